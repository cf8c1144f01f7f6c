#include "platform/regional.h"

#include <algorithm>

namespace platform {

namespace {

// Drops quoted literals, so letters inside them are not taken as fields.
QString withoutLiterals(const QString& pattern)
{
    QString result;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        else
            result += quoted ? QChar(u' ') : c;
    }
    return result;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString hoursMinutesSeconds(qint64 hours, int minutes, int seconds, const RegionalSettings& settings)
{
    const QString hourText = QStringLiteral("%1").arg(hours, settings.hourLeadingZero ? 2 : 1, 10, QLatin1Char('0'));
    return hourText + settings.timeSeparator + twoDigits(minutes) + settings.timeSeparator + twoDigits(seconds);
}

} // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale)
{
    RegionalSettings settings;
    const QString time = withoutLiterals(locale.timeFormat(QLocale::ShortFormat));
    const qsizetype hour = time.indexOf(u'h', 0, Qt::CaseInsensitive);
    const qsizetype designator = time.indexOf(u'a', 0, Qt::CaseInsensitive);
    if (hour >= 0) {
        qsizetype end = hour;
        while (end < time.size() && time[end].toLower() == u'h')
            ++end;
        settings.hourLeadingZero = end - hour >= 2;
        const qsizetype minutes = time.indexOf(u'm', end);
        if (minutes > end)
            settings.timeSeparator = time.mid(end, minutes - end).trimmed();
        if (settings.timeSeparator.isEmpty())
            settings.timeSeparator = QStringLiteral(":");
    }
    settings.twelveHour = designator >= 0;
    settings.designatorFirst = designator >= 0 && designator < hour;
    settings.amDesignator = locale.amText();
    settings.pmDesignator = locale.pmText();
    settings.shortDatePattern = locale.dateFormat(QLocale::ShortFormat);
    settings.locale = locale;
    settings.firstDayOfWeek = locale.firstDayOfWeek();
    return settings;
}

std::optional<QLocale> namedLocale(const QString& name)
{
    const QString bare = name.section(u'.', 0, 0).section(u'@', 0, 0);
    if (bare.isEmpty())
        return std::nullopt;
    const QLocale locale(bare);
    if (locale.language() == QLocale::C && bare != u"C" && bare != u"POSIX")
        return std::nullopt;
    return locale;
}

bool sessionIncludes(const QString& session, QStringView desktop)
{
    const auto names = QStringView(session).split(u':');
    return std::any_of(names.begin(), names.end(),
                       [desktop](QStringView name) { return name.compare(desktop, Qt::CaseInsensitive) == 0; });
}

namespace {

bool inSession(const DesktopRegionalSources& sources, QStringView desktop)
{
    return sessionIncludes(sources.session, desktop);
}

std::optional<QLocale> regionLocale(const DesktopRegionalSources& sources)
{
    if (inSession(sources, u"GNOME"))
        return namedLocale(sources.gnomeRegion);
    if (inSession(sources, u"KDE")) {
        const std::optional<QLocale> time = namedLocale(sources.plasmaTime);
        return time ? time : namedLocale(sources.plasmaLanguage);
    }
    return std::nullopt;
}

bool inCinnamon(const DesktopRegionalSources& sources)
{
    return inSession(sources, u"X-Cinnamon") || inSession(sources, u"Cinnamon");
}

std::optional<bool> twentyFourHour(const DesktopRegionalSources& sources)
{
    if (inCinnamon(sources) && sources.cinnamonClockUse24h)
        return sources.cinnamonClockUse24h;
    // GNOME's key defaults to 24 hours; elsewhere that default would put
    // every en_US user on 24 hours, so only the user's own choice counts.
    const bool gnome = inSession(sources, u"GNOME");
    if (sources.gnomeClockFormat.isEmpty() || (!gnome && !sources.gnomeClockFormatSetByUser))
        return std::nullopt;
    return sources.gnomeClockFormat != u"12h";
}

std::optional<Qt::DayOfWeek> firstDayOfWeek(const DesktopRegionalSources& sources)
{
    const int day = sources.cinnamonFirstDayOfWeek.value_or(7);
    if (!inCinnamon(sources) || day < 0 || day > 6)
        return std::nullopt;
    return day == 0 ? Qt::Sunday : Qt::DayOfWeek(day);
}

} // namespace

RegionalSettings combine(const DesktopRegionalSources& sources)
{
    RegionalSettings settings = RegionalSettings::fromLocale(regionLocale(sources).value_or(sources.environment));
    if (const std::optional<bool> forced = twentyFourHour(sources)) {
        // A forced 12-hour cycle on a 24-hour locale writes the designator
        // after the time; one the locale places itself stays where it is.
        if (!*forced && !settings.twelveHour)
            settings.designatorFirst = false;
        settings.twelveHour = !*forced;
    }
    if (const std::optional<Qt::DayOfWeek> day = firstDayOfWeek(sources))
        settings.firstDayOfWeek = *day;
    return settings;
}

QString formatDuration(std::chrono::milliseconds span, const RegionalSettings& settings)
{
    const qint64 seconds = std::max<qint64>(0, span.count() / 1000);
    return hoursMinutesSeconds(seconds / 3600, int(seconds / 60 % 60), int(seconds % 60), settings);
}

QString formatLongTime(QTime time, const RegionalSettings& settings)
{
    int hour = time.hour();
    if (settings.twelveHour)
        hour = hour % 12 == 0 ? 12 : hour % 12;
    const QString text = hoursMinutesSeconds(hour, time.minute(), time.second(), settings);
    const QString& designator = time.hour() < 12 ? settings.amDesignator : settings.pmDesignator;
    if (!settings.twelveHour || designator.isEmpty())
        return text;
    return settings.designatorFirst ? designator + u' ' + text : text + u' ' + designator;
}

QString formatShortDate(QDate date, const RegionalSettings& settings)
{
    return settings.locale.toString(date, settings.shortDatePattern);
}

int weekdayNumber(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace platform
