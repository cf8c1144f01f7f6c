/*
 * Checks the regional formatting helpers. RegionalSettings are built either from a QLocale or,
 * through combine(), from DesktopRegionalSources, and are then fed to formatLongTime and
 * formatShortDate; weekdayNumber is tested on its own. The table tests pin exact faces for chosen
 * locales. everyLocalesFace instead reads back the output for every locale Qt knows: read() splits
 * the text into numbers and the text between them, and the test checks the hour cycle, the digit
 * script and the separators against the locale's own short time pattern. desktopSettingsCombined
 * shows which source wins for the hour cycle, the short date and the first day of the week.
 */
#include "platform/regional.h"
#include "support/warnings.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace platform;

// The rows name only the sources they set; GCC 12 warns about every member
// left to its default in a designated initializer.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

Q_DECLARE_METATYPE(platform::DesktopRegionalSources)

class RegionalTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function, so this runs once per function.
    void init() { failOnWarnings(); }
    void formatsOfLocales_data();
    void formatsOfLocales();
    void everyLocalesFace_data();
    void everyLocalesFace();
    void longTimeOfSettings_data();
    void longTimeOfSettings();
    void weekdayNumbers_data();
    void weekdayNumbers();
    void desktopSettingsCombined_data();
    void desktopSettingsCombined();
};

// Each row gives a locale and a time, and expects that time's long face, the short date of the
// fixed Wednesday and the locale's first day of the week as a Qt::DayOfWeek number.
void RegionalTest::formatsOfLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("longTime");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<int>("firstDayOfWeek");

    // The 999 ms must not round the seconds up: every row using this time still expects the
    // seconds to read 07.
    const QTime morning(9, 5, 7, 999);
    const QTime evening(21, 5, 7);
    QTest::newRow("C morning, leading zero") << "C" << morning << "09:05:07"
                                             << "9 Dec 2026" << int(Qt::Monday);
    QTest::newRow("en_US morning") << "en_US" << morning << "9:05:07 AM"
                                   << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("en_US evening") << "en_US" << evening << "9:05:07 PM"
                                   << "12/9/26" << int(Qt::Sunday);
    // In 12-hour faces, hour 0 is written as 12 AM and hour 12 as 12 PM, never as 0.
    QTest::newRow("en_US midnight is twelve") << "en_US" << QTime(0, 0, 5) << "12:00:05 AM"
                                              << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("en_US noon is twelve PM") << "en_US" << QTime(12, 30, 0) << "12:30:00 PM"
                                             << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("ja_JP 24 hours, no leading zero") << "ja_JP" << morning << "9:05:07"
                                                     << "2026/12/09" << int(Qt::Sunday);
    QTest::newRow("ja_JP evening") << "ja_JP" << evening << "21:05:07"
                                   << "2026/12/09" << int(Qt::Sunday);
    QTest::newRow("de_DE leading zero") << "de_DE" << morning << "09:05:07"
                                        << "09.12.26" << int(Qt::Monday);
    // The day period comes before the digits, parted from them by a space.
    QTest::newRow("ko_KR designator first, morning") << "ko_KR" << morning << "오전 9:05:07"
                                                     << "26. 12. 9." << int(Qt::Sunday);
    QTest::newRow("ko_KR designator first, evening") << "ko_KR" << evening << "오후 9:05:07"
                                                     << "26. 12. 9." << int(Qt::Sunday);
    // The expected date keeps the U+200F right-to-left marks that follow the first two numbers.
    QTest::newRow("ar_EG Arabic digits and day period") << "ar_EG" << evening << "٩:٠٥:٠٧ م"
                                                        << "٩\u200F/١٢\u200F/٢٠٢٦" << int(Qt::Saturday);
    QTest::newRow("fa_IR Persian digits in 24 hours") << "fa_IR" << evening << "۲۱:۰۵:۰۷"
                                                      << "۲۰۲۶/۱۲/۹" << int(Qt::Saturday);
    QTest::newRow("bn_BD Bengali digits, Latin day period") << "bn_BD" << evening << "৯:০৫:০৭ PM"
                                                            << "৯/১২/২৬" << int(Qt::Sunday);
    QTest::newRow("zh_TW 12 hours, its flexible day period first") << "zh_TW" << evening << "下午 9:05:07"
                                                                   << "2026/12/9" << int(Qt::Sunday);
    // As the row name says, the word for minute in this locale's pattern must not be taken for the
    // separator, and the expected face still parts its fields with ':'.
    QTest::newRow("dz_BT the word for minute is no separator") << "dz_BT" << morning << "༩:༠༥:༠༧ སྔ་ཆ་"
                                                               << "༢༠༢༦-༡༢-༠༩" << int(Qt::Sunday);
    // The text quoted in the locale's pattern must not be read as the separator, so the face falls
    // back to ':' with a padded hour.
    QTest::newRow("fr_CA a quoted letter is no separator") << "fr_CA" << morning << "09:05:07"
                                                           << "2026-12-09" << int(Qt::Sunday);
    // A dot parts the hour from the minutes as well as the minutes from the seconds, and the hour
    // is unpadded.
    QTest::newRow("fi_FI a dot between the hour and the minutes") << "fi_FI" << morning << "9.05.07"
                                                                  << "9.12.2026" << int(Qt::Monday);
}

void RegionalTest::formatsOfLocales()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, longTime);
    QFETCH(QString, shortDate);
    QFETCH(int, firstDayOfWeek);
    // All three checks read the same settings, which fromLocale derived from the one locale.
    const RegionalSettings settings = RegionalSettings::fromLocale(QLocale(locale));
    QCOMPARE(formatLongTime(time, settings), longTime);
    QCOMPARE(formatShortDate(QDate(2026, 12, 9), settings), shortDate);
    QCOMPARE(int(settings.firstDayOfWeek), firstDayOfWeek);
}

namespace {

// Whether the locale's own short time pattern writes a 12-hour hour, outside
// its quoted text.
bool patternIsTwelveHour(const QLocale& locale)
{
    // Static, so the pattern is compiled once and reused across every locale row; removing quoted
    // runs first keeps letters inside literal text from counting as hour fields.
    static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
    // The pattern counts as 12-hour when an h or a K is left in it once the quoted text is gone.
    return locale.timeFormat(QLocale::ShortFormat).remove(quoted).contains(QRegularExpression(QStringLiteral("[hK]")));
}

// A text's numbers and what lies between them, read in any script's digits.
struct Reading {
    // Each maximal run of digits as a decimal value, in order; for example, "9:05:07" gives 9, 5,
    // 7.
    QList<int> numbers;
    // Holds one entry fewer than numbers: text before the first number and after the last one is
    // dropped.
    QStringList between;   // the text between one number and the next
    // Computed as a digit's code point minus its value; '7' minus 7 gives '0'. A text that mixes
    // scripts yields more than one zero.
    QSet<char32_t> zeroes; // the zero of each digit's script
};

// Walks the text code point by code point, building numbers from digit runs and collecting the
// non-digit text in gap until the next number starts.
Reading read(const QString& text)
{
    Reading reading;
    bool inNumber = false;
    QString gap;
    // Reading UCS-4 treats a digit outside the Basic Multilingual Plane as one code point instead
    // of two surrogates.
    for (const char32_t c : text.toUcs4()) {
        // digitValue is negative for anything that is not a decimal digit in some script.
        const int digit = QChar::digitValue(c);
        if (digit < 0) {
            gap += QChar::fromUcs4(c);
            inNumber = false;
            continue;
        }
        reading.zeroes.insert(c - char32_t(digit));
        if (!inNumber) {
            // A gap is stored only once a number precedes it, which drops any leading text.
            if (!reading.numbers.isEmpty())
                reading.between += gap;
            reading.numbers += 0;
            inNumber = true;
        }
        // Cleared on every digit, so the gap holds only the text after the latest number; trailing
        // text is never stored.
        gap.clear();
        // Builds the value in base 10, so "05" goes 0 then 0*10+5 = 5, whatever script the digits
        // are in.
        reading.numbers.back() = reading.numbers.back() * 10 + digit;
    }
    return reading;
}

// True when any code point is a letter or a mark. Marks such as vowel signs count, so a word
// written with combining marks is still caught.
bool hasLetter(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(),
                       [](uint c) { return QChar::isLetter(c) || QChar::isMark(c); });
}

} // namespace

// One row for each locale Qt knows. The script code is added to the name so that locales sharing a
// name across scripts still get distinct row tags.
void RegionalTest::everyLocalesFace_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString name = locale.name() + u' ' + QLocale::scriptToCode(locale.script());
        QTest::newRow(qPrintable(name)) << locale;
    }
}

// Each face reads back to its time, in the locale's hour cycle and the
// digits of the locale's date, its numbers parted by signs, never by words.
void RegionalTest::everyLocalesFace()
{
    QFETCH(QLocale, locale);
    const RegionalSettings settings = RegionalSettings::fromLocale(locale);
    // The hour cycle of the settings must agree with the locale's own short pattern.
    const bool twelveHour = patternIsTwelveHour(locale);
    QCOMPARE(settings.twelveHour, twelveHour);
    const Reading date = read(formatShortDate(QDate(2026, 12, 9), settings));
    // The short date must use the digits of exactly one script; that zero becomes the reference
    // for the time faces below.
    QCOMPARE(date.zeroes.size(), 1);

    // Midnight and noon cover the 0-to-12 and 12-to-12 cases of the 12-hour cycle, and 23:59:58
    // covers the largest values.
    for (const QTime time : {QTime(0, 0, 5), QTime(9, 5, 7), QTime(12, 30, 0), QTime(23, 59, 58)}) {
        const QString face = formatLongTime(time, settings);
        const bool afternoon = time.hour() >= 12;
        QString numbers = face;
        if (twelveHour) {
            // The period expected in the face follows the hour: 12 and later take pmText, earlier
            // hours take amText.
            const QString dayPeriod = afternoon ? locale.pmText() : locale.amText();
            const QString otherPeriod = afternoon ? locale.amText() : locale.pmText();
            QVERIFY2(face.contains(dayPeriod), qPrintable(face));
            // The other period must be absent, unless it is part of the shown one, since then its
            // text is found inside the shown period anyway.
            QVERIFY2(dayPeriod.contains(otherPeriod) || !face.contains(otherPeriod), qPrintable(face));
            // Removing the period leaves only the digits and their separators for the checks that
            // follow.
            numbers.remove(dayPeriod);
        }
        // Any remaining letter or mark would mean the fields are parted by words rather than
        // signs.
        QVERIFY2(!hasLetter(numbers), qPrintable(face));
        const Reading reading = read(numbers);
        // Exactly three numbers must appear: hour, minutes and seconds.
        QCOMPARE(reading.numbers.size(), 3);
        // The time's digits must share the one script of the date's digits.
        QCOMPARE(reading.zeroes, date.zeroes);
        int hour = reading.numbers[0];
        if (twelveHour) {
            QVERIFY2(hour >= 1 && hour <= 12, qPrintable(face));
            // Maps the 12-hour reading back: at 00:00:05, 12 % 12 + 0 = 0; at 12:30, 12 % 12 + 12
            // = 12; at 23:59:58, 11 + 12 = 23.
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        QCOMPARE(QTime(hour, reading.numbers[1], reading.numbers[2]), time);
        // between[0] parts the hour from the minutes and between[1] the minutes from the seconds,
        // so both separators must match.
        QCOMPARE(reading.between[1], reading.between[0]);
    }
}

// These rows set four fields by hand rather than deriving them from a locale, and every row
// formats 21:05:07.
void RegionalTest::longTimeOfSettings_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("longTime");

    QTest::newRow("dot separator") << "." << false << false << "PM"
                                   << "21.05.07";
    QTest::newRow("leading zero in 12 hours") << ":" << true << true << "PM"
                                              << "09:05:07 PM";
    // With an empty pm designator, the face ends at the seconds, with no trailing space.
    QTest::newRow("empty designator adds no space") << ":" << false << true << ""
                                                    << "9:05:07";
}

void RegionalTest::longTimeOfSettings()
{
    QFETCH(QString, separator);
    QFETCH(bool, leadingZero);
    QFETCH(bool, twelveHour);
    QFETCH(QString, pm);
    QFETCH(QString, longTime);
    // Default-constructed settings: only the four fields below change, and the rest keep their
    // defaults.
    RegionalSettings settings;
    settings.timeSeparator = separator;
    settings.hourLeadingZero = leadingZero;
    settings.twelveHour = twelveHour;
    settings.pmDesignator = pm;
    QCOMPARE(formatLongTime(QTime(21, 5, 7), settings), longTime);
}

// Weekdays are numbered 1 for Sunday through 7 for Saturday; the rows cover both ends and the
// Wednesday used elsewhere.
void RegionalTest::weekdayNumbers_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("number");
    QTest::newRow("Sunday is 1") << QDate(2026, 12, 6) << 1;
    QTest::newRow("Wednesday is 4") << QDate(2026, 12, 9) << 4;
    QTest::newRow("Saturday is 7") << QDate(2026, 12, 12) << 7;
}

void RegionalTest::weekdayNumbers()
{
    QFETCH(QDate, date);
    QFETCH(int, number);
    QCOMPARE(weekdayNumber(date), number);
}

// Each row names only the sources it sets. C++20 designators must follow the declaration order of
// DesktopRegionalSources, so each row's fields keep that order. The rows show the precedence: a
// non-empty LC_ALL that names a locale wins; next come session-specific sources, used only in
// their matching session, except a clock-format set by the user; names that match no locale count
// as unset; last comes the environment's locale.
void RegionalTest::desktopSettingsCombined_data()
{
    QTest::addColumn<DesktopRegionalSources>("sources");
    QTest::addColumn<QString>("evening");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<int>("firstDayOfWeek");

    const QLocale en(QStringLiteral("en_US"));
    const QLocale de(QStringLiteral("de_DE"));
    const QString gnome = QStringLiteral("GNOME");
    const QString h24 = QStringLiteral("24h");
    const QString h12 = QStringLiteral("12h");
    const QString deName = QStringLiteral("de_DE.UTF-8");

    QTest::newRow("no source at all: the environment's locale")
        << DesktopRegionalSources{.environment = en} << "9:05:07 PM"
        << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("GNOME 24-hour over en_US keeps its unpadded hour")
        << DesktopRegionalSources{.session = gnome, .environment = en, .gnomeClockFormat = h24} << "21:05:07"
        << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("GNOME 12-hour over de_DE keeps its padded hour")
        << DesktopRegionalSources{.session = gnome, .environment = de, .gnomeClockFormat = h12} << "09:05:07 PM"
        << "09.12.26" << int(Qt::Monday);
    // A session value listing several names, such as "ubuntu:GNOME", still counts as GNOME.
    QTest::newRow("GNOME's region de_DE over LANG=en_US")
        << DesktopRegionalSources{.session = QStringLiteral("ubuntu:GNOME"), .environment = en, .gnomeRegion = deName}
        << "21:05:07"
        << "09.12.26" << int(Qt::Monday);
    QTest::newRow("GNOME's region outside GNOME is not the session's")
        << DesktopRegionalSources{.session = QStringLiteral("XFCE"), .environment = en, .gnomeRegion = deName}
        << "9:05:07 PM"
        << "12/9/26" << int(Qt::Sunday);
    // Together with the next row, this shows that outside GNOME the clock-format counts only when
    // gnomeClockFormatSetByUser is true.
    QTest::newRow("clock-format left at its default outside GNOME")
        << DesktopRegionalSources{.session = QStringLiteral("XFCE"), .environment = en, .gnomeClockFormat = h24}
        << "9:05:07 PM"
        << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("clock-format set by the user outside GNOME")
        << DesktopRegionalSources{.environment = en, .gnomeClockFormat = h24, .gnomeClockFormatSetByUser = true}
        << "21:05:07"
        << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("Cinnamon's first day and 24 hours")
        << DesktopRegionalSources{.session = QStringLiteral("X-Cinnamon"),
                                  .environment = en,
                                  .cinnamonClockUse24h = true,
                                  .cinnamonFirstDayOfWeek = 1}
        << "21:05:07"
        << "12/9/26" << int(Qt::Monday);
    // The Cinnamon first day maps 0 to Sunday and 1 to Monday, while 7 defers to the locale, as
    // the next row shows.
    QTest::newRow("Cinnamon's first day 0 is Sunday") << DesktopRegionalSources{.session = QStringLiteral("X-Cinnamon"),
                                                                                .environment = de,
                                                                                .cinnamonClockUse24h = true,
                                                                                .cinnamonFirstDayOfWeek = 0}
                                                      << "21:05:07"
                                                      << "09.12.26" << int(Qt::Sunday);
    QTest::newRow("Cinnamon's first day 7 is the locale's")
        << DesktopRegionalSources{.session = QStringLiteral("X-Cinnamon"),
                                  .environment = de,
                                  .cinnamonClockUse24h = false,
                                  .cinnamonFirstDayOfWeek = 7}
        << "09:05:07 PM"
        << "09.12.26" << int(Qt::Monday);
    // The KDE LC_TIME wins over the KDE LANG, which in turn wins over the environment.
    QTest::newRow("plasma-localerc LC_TIME over its LANG and the environment")
        << DesktopRegionalSources{.session = QStringLiteral("KDE"),
                                  .environment = en,
                                  .plasmaTime = deName,
                                  .plasmaLanguage = QStringLiteral("ja_JP.UTF-8")}
        << "21:05:07"
        << "09.12.26" << int(Qt::Monday);
    QTest::newRow("plasma-localerc LANG without LC_TIME")
        << DesktopRegionalSources{.session = QStringLiteral("KDE"), .environment = en, .plasmaLanguage = deName}
        << "21:05:07"
        << "09.12.26" << int(Qt::Monday);
    QTest::newRow("plasma-localerc outside KDE is not the session's")
        << DesktopRegionalSources{.environment = en, .plasmaTime = deName} << "9:05:07 PM"
        << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("a region that names no locale counts as unset")
        << DesktopRegionalSources{.session = gnome, .environment = de, .gnomeRegion = QStringLiteral("Nowhere_XX")}
        << "21:05:07"
        << "09.12.26" << int(Qt::Monday);
    QTest::newRow("a KDE LC_TIME that names no locale gives way to its LANG")
        << DesktopRegionalSources{.session = QStringLiteral("KDE"),
                                  .environment = en,
                                  .plasmaTime = QStringLiteral("bogus"),
                                  .plasmaLanguage = deName}
        << "21:05:07"
        << "09.12.26" << int(Qt::Monday);
    const QString enName = QStringLiteral("en_US.UTF-8");
    QTest::newRow("LC_ALL over GNOME's region and hour cycle") << DesktopRegionalSources{.session = gnome,
                                                                                         .environment = en,
                                                                                         .allCategories = enName,
                                                                                         .gnomeClockFormat = h24,
                                                                                         .gnomeRegion = deName}
                                                               << "9:05:07 PM"
                                                               << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("LC_ALL over KDE's formats") << DesktopRegionalSources{.session = QStringLiteral("KDE"),
                                                                         .environment = en,
                                                                         .allCategories = enName,
                                                                         .plasmaTime = deName}
                                               << "9:05:07 PM"
                                               << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("LC_ALL over Cinnamon's first day and 24 hours")
        << DesktopRegionalSources{.session = QStringLiteral("X-Cinnamon"),
                                  .environment = en,
                                  .allCategories = enName,
                                  .cinnamonClockUse24h = true,
                                  .cinnamonFirstDayOfWeek = 1}
        << "9:05:07 PM"
        << "12/9/26" << int(Qt::Sunday);
    QTest::newRow("LC_ALL over a user's clock-format outside GNOME")
        << DesktopRegionalSources{.environment = en,
                                  .allCategories = enName,
                                  .gnomeClockFormat = h24,
                                  .gnomeClockFormatSetByUser = true}
        << "9:05:07 PM"
        << "12/9/26" << int(Qt::Sunday);
    // An empty LC_ALL counts as unset, as does one that names no locale in the next row.
    QTest::newRow("an empty LC_ALL leaves GNOME's region in charge")
        << DesktopRegionalSources{.session = gnome,
                                  .environment = en,
                                  .allCategories = QString(),
                                  .gnomeRegion = deName}
        << "21:05:07"
        << "09.12.26" << int(Qt::Monday);
    QTest::newRow("an LC_ALL that names no locale leaves GNOME's region in charge")
        << DesktopRegionalSources{.session = gnome,
                                  .environment = en,
                                  .allCategories = QStringLiteral("Nowhere_XX.UTF-8"),
                                  .gnomeRegion = deName}
        << "21:05:07"
        << "09.12.26" << int(Qt::Monday);
    // Forcing 24 hours removes the day period that the locale's own pattern puts first.
    QTest::newRow("GNOME 24-hour over zh_TW drops its day period")
        << DesktopRegionalSources{.session = gnome,
                                  .environment = QLocale(QStringLiteral("zh_TW")),
                                  .gnomeClockFormat = h24}
        << "21:05:07"
        << "2026/12/9" << int(Qt::Sunday);
    QTest::newRow("forced 12-hour keeps ko's designator before the time")
        << DesktopRegionalSources{.session = gnome,
                                  .environment = QLocale(QStringLiteral("ko_KR")),
                                  .gnomeClockFormat = h12}
        << "오후 9:05:07"
        << "26. 12. 9." << int(Qt::Sunday);
    QTest::newRow("forced 12-hour puts en's designator after the time")
        << DesktopRegionalSources{.session = gnome, .environment = en, .gnomeClockFormat = h12} << "9:05:07 PM"
        << "12/9/26" << int(Qt::Sunday);
    // The locale's pattern has no day period position, so the forced designator goes after the
    // time, as it does for en_US.
    QTest::newRow("forced 12-hour on a 24-hour locale writes the designator after")
        << DesktopRegionalSources{.session = gnome,
                                  .environment = QLocale(QStringLiteral("ja_JP")),
                                  .gnomeClockFormat = h12}
        << "9:05:07 午後"
        << "2026/12/09" << int(Qt::Sunday);
}

void RegionalTest::desktopSettingsCombined()
{
    QFETCH(DesktopRegionalSources, sources);
    QFETCH(QString, evening);
    QFETCH(QString, shortDate);
    QFETCH(int, firstDayOfWeek);
    const RegionalSettings settings = combine(sources);
    // Every row formats 21:05:07, so the rows differ only in hour cycle, padding and designator
    // placement.
    QCOMPARE(formatLongTime(QTime(21, 5, 7), settings), evening);
    QCOMPARE(formatShortDate(QDate(2026, 12, 9), settings), shortDate);
    QCOMPARE(int(settings.firstDayOfWeek), firstDayOfWeek);
}

QTEST_GUILESS_MAIN(RegionalTest)
#include "tst_regional.moc"
