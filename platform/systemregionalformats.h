#pragma once

#include "platform/plasmaformats.h"
#include "platform/regional.h"

#include <QFileSystemWatcher>

#include <memory>

namespace platform {

class GSettingsWatch;

// The formats of the user's session, kept up to date while the program runs:
// GNOME's and Cinnamon's settings through GSettings, KDE's formats file, and
// the environment's locale beneath them. Only the current session's settings
// are watched; without any, the environment's locale serves.
class SystemRegionalFormats final : public RegionalFormats
{
    Q_OBJECT
public:
    explicit SystemRegionalFormats(QObject* parent = nullptr);
    ~SystemRegionalFormats() override;

    const RegionalSettings& current() const override { return settings_; }

private:
    DesktopRegionalSources read() const;
    void reread();
    void watchPlasmaFormats();
    void watchGnomeClockFormat();
    void openGnomeInterface();

    const QString session_;
    const QLocale environment_;
    const bool plasma_;
    std::unique_ptr<GSettingsWatch> gnomeInterface_;
    std::unique_ptr<GSettingsWatch> gnomeLocale_;
    std::unique_ptr<GSettingsWatch> cinnamonInterface_;
    QFileSystemWatcher plasmaFiles_;
    QFileSystemWatcher userSettings_; // till GNOME's hour cycle is set, outside GNOME
    PlasmaFormatsFiles plasmaFormats_;
    RegionalSettings settings_;
};

} // namespace platform
