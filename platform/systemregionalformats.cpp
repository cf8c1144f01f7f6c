#include "platform/systemregionalformats.h"

#include "platform/gsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

SystemRegionalFormats::SystemRegionalFormats(QObject* parent)
    : RegionalFormats(parent), session_(qEnvironmentVariable("XDG_CURRENT_DESKTOP")), environment_(QLocale::system()),
      plasma_(sessionIncludes(session_, u"KDE"))
{
    const bool gnome = sessionIncludes(session_, u"GNOME");
    const bool cinnamon = sessionIncludes(session_, u"X-Cinnamon") || sessionIncludes(session_, u"Cinnamon");
    // GNOME's hour cycle counts in any session where the user has set it.
    // Elsewhere GIO is loaded, with its threads, only once the user's
    // settings may hold it.
    if (gnome || cinnamon || GSettingsWatch::userMayHaveSet("clock-format"))
        openGnomeInterface();
    else
        watchGnomeClockFormat();
    if (gnome)
        gnomeLocale_ = GSettingsWatch::open("org.gnome.system.locale");
    if (cinnamon)
        cinnamonInterface_ = GSettingsWatch::open("org.cinnamon.desktop.interface");
    for (GSettingsWatch* watch : {gnomeLocale_.get(), cinnamonInterface_.get()}) {
        if (watch)
            connect(watch, &GSettingsWatch::changed, this, &SystemRegionalFormats::reread);
    }
    if (plasma_)
        watchPlasmaFormats();
    settings_ = combine(read());
}

SystemRegionalFormats::~SystemRegionalFormats() = default;

void SystemRegionalFormats::openGnomeInterface()
{
    gnomeInterface_ = GSettingsWatch::open("org.gnome.desktop.interface");
    if (gnomeInterface_)
        connect(gnomeInterface_.get(), &GSettingsWatch::changed, this, &SystemRegionalFormats::reread);
}

// GIO saves the user's settings by writing a new file and renaming it over
// the old, which the file's folder sees; the file is looked through only
// then, and GIO loaded once it holds the key.
void SystemRegionalFormats::watchGnomeClockFormat()
{
    const QString file = GSettingsWatch::userSettingsFile();
    if (file.isEmpty() || !userSettings_.addPath(QFileInfo(file).path()))
        return;
    connect(&userSettings_, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!GSettingsWatch::userMayHaveSet("clock-format"))
            return;
        userSettings_.removePaths(userSettings_.directories());
        openGnomeInterface();
        reread();
    });
}

// KDE saves the file by writing a new one and renaming it over the old, which
// only its folder sees; an edit in place only the file itself.
void SystemRegionalFormats::watchPlasmaFormats()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString file = QDir(folder).filePath(QStringLiteral("plasma-localerc"));
    if (QFileInfo::exists(folder))
        plasmaFiles_.addPath(folder);
    const auto watchFile = [this, file] {
        if (QFileInfo::exists(file) && !plasmaFiles_.files().contains(file))
            plasmaFiles_.addPath(file);
    };
    watchFile();
    plasmaFormats_.refresh();
    const auto changed = [this, watchFile] {
        watchFile();
        if (plasmaFormats_.refresh())
            reread();
    };
    connect(&plasmaFiles_, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(&plasmaFiles_, &QFileSystemWatcher::fileChanged, this, changed);
}

DesktopRegionalSources SystemRegionalFormats::read() const
{
    DesktopRegionalSources sources;
    sources.session = session_;
    sources.environment = environment_;
    sources.allCategories = qEnvironmentVariable("LC_ALL");
    if (gnomeInterface_) {
        sources.gnomeClockFormat = gnomeInterface_->string("clock-format").value_or(QString());
        sources.gnomeClockFormatSetByUser = gnomeInterface_->setByUser("clock-format");
    }
    if (gnomeLocale_)
        sources.gnomeRegion = gnomeLocale_->string("region").value_or(QString());
    if (cinnamonInterface_) {
        sources.cinnamonClockUse24h = cinnamonInterface_->boolean("clock-use-24h");
        sources.cinnamonFirstDayOfWeek = cinnamonInterface_->integer("first-day-of-week");
    }
    if (plasma_) {
        sources.plasmaTime = plasmaFormats_.time();
        sources.plasmaLanguage = plasmaFormats_.language();
    }
    return sources;
}

void SystemRegionalFormats::reread()
{
    RegionalSettings settings = combine(read());
    if (settings == settings_)
        return;
    settings_ = std::move(settings);
    emit changed();
}

} // namespace platform
