#include "platform/systemregionalformats.h"

#include "platform/gsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace platform {

namespace {

const QString plasmaFormatsFile = QStringLiteral("plasma-localerc");

// The [Formats] group of one KDE configuration file, into the keys read so far.
void readFormatsGroup(const QString& path, QString& time, QString& language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    bool inFormats = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inFormats = line == u"[Formats]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inFormats || equals < 0)
            continue;
        // A key may carry flags, as in "LC_TIME[$i]".
        const QString key = line.left(equals).section(u'[', 0, 0).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == u"LC_TIME")
            time = value;
        else if (key == u"LANG")
            language = value;
    }
}

} // namespace

SystemRegionalFormats::SystemRegionalFormats(QObject* parent)
    : RegionalFormats(parent), session_(qEnvironmentVariable("XDG_CURRENT_DESKTOP")), environment_(QLocale::system()),
      plasma_(sessionIncludes(session_, u"KDE"))
{
    // GNOME's hour cycle counts in any session where the user has set it.
    gnomeInterface_ = GSettingsWatch::open("org.gnome.desktop.interface");
    if (sessionIncludes(session_, u"GNOME"))
        gnomeLocale_ = GSettingsWatch::open("org.gnome.system.locale");
    if (sessionIncludes(session_, u"X-Cinnamon") || sessionIncludes(session_, u"Cinnamon"))
        cinnamonInterface_ = GSettingsWatch::open("org.cinnamon.desktop.interface");
    for (GSettingsWatch* watch : {gnomeInterface_.get(), gnomeLocale_.get(), cinnamonInterface_.get()}) {
        if (watch)
            connect(watch, &GSettingsWatch::changed, this, &SystemRegionalFormats::reread);
    }
    if (plasma_)
        watchPlasmaFormats();
    settings_ = combine(read());
}

SystemRegionalFormats::~SystemRegionalFormats() = default;

// KDE saves the file by writing a new one and renaming it over the old, which
// only its folder sees; an edit in place only the file itself.
void SystemRegionalFormats::watchPlasmaFormats()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString file = QDir(folder).filePath(plasmaFormatsFile);
    if (QFileInfo::exists(folder))
        plasmaFiles_.addPath(folder);
    const auto watchFile = [this, file] {
        if (QFileInfo::exists(file) && !plasmaFiles_.files().contains(file))
            plasmaFiles_.addPath(file);
    };
    watchFile();
    const auto changed = [this, watchFile] {
        watchFile();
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
        // The system's files first, so that the user's own overrides them.
        const QStringList files = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, plasmaFormatsFile);
        for (auto file = files.crbegin(); file != files.crend(); ++file)
            readFormatsGroup(*file, sources.plasmaTime, sources.plasmaLanguage);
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
