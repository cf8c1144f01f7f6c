#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct _GSettings;

namespace platform {

// One GSettings schema of the desktop's, read and watched through GIO. Its
// change signals arrive through GLib's main context, which Qt's event loop
// runs.
class GSettingsWatch final : public QObject
{
    Q_OBJECT
public:
    // Nothing when the schema is not installed: another desktop's settings
    // are simply absent, where GIO itself would abort.
    static std::unique_ptr<GSettingsWatch> open(const char* schema);
    ~GSettingsWatch() override;

    // Each is nothing when the schema lacks the key or it has another type.
    std::optional<QString> string(const char* key) const;
    std::optional<bool> boolean(const char* key) const;
    std::optional<int> integer(const char* key) const;
    // Whether the user has set the key, rather than left it at its default.
    bool setByUser(const char* key) const;

signals:
    void changed();

private:
    explicit GSettingsWatch(_GSettings* settings);

    _GSettings* settings_;
};

} // namespace platform
