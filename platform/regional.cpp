#include "platform/regional.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// One run of a pattern letter, as in "hh" or "AP", or the literal text
// between such runs, quotes removed.
struct PatternPiece {
    QChar letter; // null for literal text
    qsizetype width = 0;
    QString literal;
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

std::vector<PatternPiece> patternPieces(const QString& pattern)
{
    std::vector<PatternPiece> pieces;
    const auto addLiteral = [&pieces](QChar c) {
        if (pieces.empty() || !pieces.back().letter.isNull())
            pieces.push_back({});
        pieces.back().literal += c;
    };
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                addLiteral(c);
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (quoted || !isAsciiLetter(c)) {
            addLiteral(c);
        } else if (!pieces.empty() && pieces.back().letter == c) {
            ++pieces.back().width;
        } else {
            pieces.push_back({c, 1, {}});
        }
    }
    return pieces;
}

constexpr QStringView hourLetters = u"hHkK";
constexpr QStringView twelveHourLetters = u"hK";
// Qt writes the day period as "AP" or "a"; the flexible day periods "B" and
// "b" stand in some locales' patterns, as Taiwan's "Bh:mm".
constexpr QStringView dayPeriodLetters = u"aAbB";

// The first run of one of the letters, or the end.
std::vector<PatternPiece>::const_iterator findField(const std::vector<PatternPiece>& pieces, QStringView letters)
{
    return std::find_if(pieces.begin(), pieces.end(),
                        [letters](const PatternPiece& p) { return !p.letter.isNull() && letters.contains(p.letter); });
}

// The literal text between the first run of one of `from` and the next run
// of `to`; nothing when either is missing or another field lies between.
std::optional<QString> literalBetween(const std::vector<PatternPiece>& pieces, QStringView from, QChar to)
{
    const auto first = findField(pieces, from);
    if (first == pieces.end())
        return std::nullopt;
    QString between;
    for (auto piece = first + 1; piece != pieces.end(); ++piece) {
        if (piece->letter == to)
            return between;
        if (!piece->letter.isNull())
            return std::nullopt;
        between += piece->literal;
    }
    return std::nullopt;
}

// A separator is punctuation or a symbol; a word of the locale, such as
// Dzongkha's for "minute", labels a number and would mislabel the next.
std::optional<QString> separatorFrom(const std::optional<QString>& literal)
{
    if (!literal)
        return std::nullopt;
    const QString separator = literal->trimmed();
    if (separator.isEmpty())
        return std::nullopt;
    for (const char32_t c : separator.toUcs4()) {
        if (QChar::isLetterOrNumber(c) || QChar::isMark(c))
            return std::nullopt;
    }
    return separator;
}

char32_t zeroDigitOf(const QLocale& locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    return zero.size() == 1 && QChar::digitValue(zero.front()) == 0 ? char32_t(zero.front()) : U'0';
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString hoursMinutesSeconds(qint64 hours, int minutes, int seconds, const RegionalSettings& settings)
{
    const QString hourText = QStringLiteral("%1").arg(hours, settings.hourLeadingZero ? 2 : 1, 10, QLatin1Char('0'));
    return withLocaleDigits(
        hourText + settings.timeSeparator + twoDigits(minutes) + settings.timeSeparator + twoDigits(seconds), settings);
}

} // namespace

// The face follows the locale's short time pattern: its hour cycle and
// padding, its separator, and its day period before or after the time; the
// seconds follow the minutes after the same separator.
RegionalSettings RegionalSettings::fromLocale(const QLocale& locale)
{
    RegionalSettings settings;
    const std::vector<PatternPiece> time = patternPieces(locale.timeFormat(QLocale::ShortFormat));
    const auto hour = findField(time, hourLetters);
    const auto dayPeriod = findField(time, dayPeriodLetters);
    if (hour != time.end()) {
        settings.hourLeadingZero = hour->width >= 2;
        settings.twelveHour = twelveHourLetters.contains(hour->letter);
    }
    settings.designatorFirst = dayPeriod < hour;
    // Where the short pattern parts hour and minutes with a word, the long
    // one may still part minutes and seconds with a sign.
    const std::vector<PatternPiece> longTime = patternPieces(locale.timeFormat(QLocale::LongFormat));
    settings.timeSeparator =
        separatorFrom(literalBetween(time, hourLetters, u'm'))
            .value_or(separatorFrom(literalBetween(longTime, u"m", u's')).value_or(QStringLiteral(":")));
    settings.amDesignator = locale.amText();
    settings.pmDesignator = locale.pmText();
    settings.shortDatePattern = locale.dateFormat(QLocale::ShortFormat);
    settings.locale = locale;
    settings.zeroDigit = zeroDigitOf(locale);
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
    // The environment's locale is LC_ALL's when that is set.
    if (namedLocale(sources.allCategories))
        return RegionalSettings::fromLocale(sources.environment);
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

QString withLocaleDigits(const QString& text, const RegionalSettings& settings)
{
    if (settings.zeroDigit == U'0')
        return text;
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            result += QStringView(QChar::fromUcs4(settings.zeroDigit + (c.unicode() - u'0')));
        else
            result += c;
    }
    return result;
}

int weekdayNumber(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace platform
