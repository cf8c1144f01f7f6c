#pragma once

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTime>

#include <chrono>
#include <optional>

namespace platform {

// The user's regional date and time formats, as far as the program uses them.
struct RegionalSettings {
    QString timeSeparator = QStringLiteral(":");
    bool hourLeadingZero = false;
    bool twelveHour = false;
    QString amDesignator;
    QString pmDesignator;
    bool designatorFirst = false;
    QString shortDatePattern = QStringLiteral("yyyy/MM/dd");
    QLocale locale = QLocale::c(); // month and day names in date patterns
    char32_t zeroDigit = U'0';     // the locale's digits, 0 to 9 in a row
    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday;

    static RegionalSettings fromLocale(const QLocale& locale);

    bool operator==(const RegionalSettings&) const = default;
};

// The user's settings as the desktop keeps them, read but not yet weighed:
// which of them count depends on the session they were read in.
struct DesktopRegionalSources {
    QString session;                    // XDG_CURRENT_DESKTOP: desktop names separated by ':'
    QLocale environment = QLocale::c(); // LC_ALL, LC_TIME, LANG
    QString allCategories;              // LC_ALL as the user set it, or empty
    QString gnomeClockFormat;           // "24h" or "12h"; empty without the schema
    bool gnomeClockFormatSetByUser = false;
    QString gnomeRegion;                       // a locale name; empty means the environment's
    std::optional<bool> cinnamonClockUse24h;   // absent without the schema
    std::optional<int> cinnamonFirstDayOfWeek; // 0 = Sunday ... 6 = Saturday; 7 = the locale's
    QString plasmaTime;                        // plasma-localerc [Formats] LC_TIME
    QString plasmaLanguage;                    // plasma-localerc [Formats] LANG
};

// Combines the sources field by field: the desktop's own hour cycle and
// first day of the week over the locale its region setting names, over the
// environment's locale. An LC_ALL that names a locale outranks them all, as
// it does for every POSIX program.
RegionalSettings combine(const DesktopRegionalSources& sources);

// Whether a session's XDG_CURRENT_DESKTOP list names the desktop.
bool sessionIncludes(const QString& session, QStringView desktop);

// The locale a setting names, or nothing when it names none (Qt would
// quietly read such a name as "C").
std::optional<QLocale> namedLocale(const QString& name);

// The formats in use. A tick only reads the value held here; the value
// changes, and says so, when the user changes the settings it comes from.
class RegionalFormats : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual const RegionalSettings& current() const = 0;

signals:
    void changed();
};

// Hour, separator, two-digit minutes, separator, two-digit seconds, with the
// AM/PM designator where a 12-hour setting puts it, in the locale's digits.
QString formatLongTime(QTime time, const RegionalSettings& settings);
// A span of time written like a time of day, but without a designator and
// with hours that go on past 24.
QString formatDuration(std::chrono::milliseconds span, const RegionalSettings& settings);
QString formatShortDate(QDate date, const RegionalSettings& settings);
// The text with its digits 0 to 9 written in the locale's own digits.
QString withLocaleDigits(const QString& text, const RegionalSettings& settings);
// 1 = Sunday ... 7 = Saturday.
int weekdayNumber(QDate date);

} // namespace platform
