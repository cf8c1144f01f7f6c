// Writes, one a line, every text the program takes from each locale named on
// its command line: the face's time with both day periods, the tooltip's
// date, a duration, the calendar's month and day names and its year, each in
// the locale's own digits. The font test asks fontconfig for every character.
#include "platform/regional.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <chrono>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QStringList names = QCoreApplication::arguments();
    names.removeFirst();
    for (const QString& name : names) {
        const QLocale locale(name);
        platform::RegionalSettings settings = platform::RegionalSettings::fromLocale(locale);
        settings.twelveHour = true;
        const QDate date(2026, 12, 9);
        QStringList texts{formatLongTime(QTime(9, 58, 47), settings), formatLongTime(QTime(21, 36, 10), settings),
                          formatShortDate(date, settings),
                          formatDuration(std::chrono::hours(123) + std::chrono::seconds(4567), settings),
                          locale.toString(date.year())};
        for (int month = 1; month <= 12; ++month) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat})
                texts << locale.monthName(month, format) << locale.standaloneMonthName(month, format);
        }
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat})
                texts << locale.dayName(day, format) << locale.standaloneDayName(day, format);
        }
        for (const QString& text : texts)
            out << name << '\t' << text << '\n';
    }
    return 0;
}
