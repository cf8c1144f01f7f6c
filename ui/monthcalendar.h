#pragma once

#include "format/fonts.h"
#include "ui/control.h"

#include <QDate>
#include <QLocale>
#include <QTextCharFormat>

#include <memory>

namespace platform {
class Alarm;
class RegionalFormats;
class TimeSource;
} // namespace platform

class QCalendarWidget;

namespace ui {

// A one-month calendar with arrows to the months before and after, today
// marked (the mark moves at midnight and when the clock is set), the days
// the formats' locale does not work marked as its weekend, one selected day
// and no week numbers. It takes its own mouse
// input, and no keyboard focus.
class TMonthCalendar : public TControl
{
    Q_OBJECT
public:
    TMonthCalendar(const Placement& placement, const QString& name, const Services& services);

    QDate date() const;
    // Selects the day and brings its month into view.
    void setDate(QDate date);
    int shownMonth() const;
    Qt::DayOfWeek firstDayOfWeek() const;

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCalendarWidget* calendar();
    QCalendarWidget* makeCalendar();
    void followFormats();
    void followFormatsFont(const QLocale& locale);
    void markToday();
    void followToday();

    platform::TimeSource& time_;
    platform::RegionalFormats& regional_;
    format::TFont font_;
    QCalendarWidget* calendar_ = nullptr; // owned by the widget() it fills
    QString family_;                      // the font the formats' words are drawn in
    QTextCharFormat weekend_;
    QDate markedToday_;
    std::unique_ptr<platform::Alarm> midnight_;
};

} // namespace ui
