#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct _GSettings;
struct _GSettingsSchema;

namespace platform {

// One GSettings schema of the desktop's, read and watched through GIO. Its
// change signals arrive through GLib's main context, which Qt's event loop
// runs. GIO is loaded with the first schema opened, not linked: where no
// GNOME or Cinnamon setting can count, it and its threads stay away.
class GSettingsWatch final : public QObject
{
    Q_OBJECT
public:
    // Nothing when GIO or the schema is not installed: another desktop's
    // settings are simply absent, where GIO itself would abort.
    static std::unique_ptr<GSettingsWatch> open(const char* schema);
    ~GSettingsWatch() override;

    // The file GIO keeps the user's settings in: dconf's database, or the
    // keyfile GSETTINGS_BACKEND names; empty where it keeps none, or where
    // the backend is not known here.
    static QString userSettingsFile();
    // Whether the user's settings may hold `key`, by a look for its name in
    // that file, without GIO: false only where no schema can have it set.
    static bool userMayHaveSet(const char* key);

    // Each is nothing when the schema lacks the key or it has another type.
    std::optional<QString> string(const char* key) const;
    std::optional<bool> boolean(const char* key) const;
    std::optional<int> integer(const char* key) const;
    // Whether the user has set the key, rather than left it at its default.
    bool setByUser(const char* key) const;

signals:
    void changed();

private:
    GSettingsWatch(_GSettings* settings, _GSettingsSchema* schema);

    _GSettings* settings_;
    _GSettingsSchema* schema_;
};

} // namespace platform
