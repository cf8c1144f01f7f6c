#include "ui/monthcalendar.h"

#include "platform/regional.h"
#include "platform/timesource.h"
#include "ui/menu.h"
#include "ui/qtvalues.h"
#include "ui/services.h"

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>

namespace ui {

TMonthCalendar::TMonthCalendar(const Placement& placement, const QString& name, const Services& services)
    : TControl(placement, name, services, new QWidget(placement.window)), time_(services.time),
      regional_(services.regional), font_(placement.font)
{
    // The user's new formats show at once, in the same month.
    connect(&regional_, &platform::RegionalFormats::changed, this, [this] {
        if (calendar_)
            followFormats();
    });
}

// The month's grid and its navigation are made when the calendar is first
// shown or given a date, not with the window: they weigh more than all the
// other windows together, and many runs never show the calendar.
QCalendarWidget* TMonthCalendar::calendar()
{
    if (!calendar_) {
        calendar_ = makeCalendar();
        // Told the formats, and so the font for their words, before it lays
        // out a word of them: Qt's own locale may be written in a script the
        // layout's font cannot shape.
        followFormats();
        calendar_->show();
        setDate(time_.localNow().date());
        midnight_ = time_.createAlarm([this] { followToday(); });
        connect(&time_, &platform::TimeSource::wallClockChanged, this, &TMonthCalendar::followToday);
        followToday();
    }
    return calendar_;
}

QCalendarWidget* TMonthCalendar::makeCalendar()
{
    auto* made = new QCalendarWidget(widget());
    made->setGeometry(widget()->rect());
    made->setGridVisible(false);
    made->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    made->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    made->setSelectionMode(QCalendarWidget::SingleSelection);
    made->setMinimumSize(0, 0);
    made->setFocusPolicy(Qt::NoFocus);
    // The stock navigation bar is sized for a far larger calendar: shed its
    // padding and menu arrows so a whole month fits the small window.
    made->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"
                                       "QToolButton::menu-indicator { image: none; width: 0px; }"));
    for (auto* button : made->findChildren<QToolButton*>())
        button->setIconSize(QSize(10, 10));
    for (auto* view : made->findChildren<QTableView*>()) {
        view->horizontalHeader()->setMinimumSectionSize(0);
        view->verticalHeader()->setMinimumSectionSize(0);
    }
    for (QWidget* part : made->findChildren<QWidget*>()) {
        part->setFocusPolicy(Qt::NoFocus);
        part->installEventFilter(this);
    }
    // The calendar's own look for a weekend, which it gives Saturday and
    // Sunday, goes to the days the formats' locale rests.
    weekend_ = made->weekdayTextFormat(Qt::Sunday);
    return made;
}

// The month's and the days' names are the formats' words: they are drawn in
// the font made for the script the formats' locale writes. The calendar gave
// its parts fonts of their own when it was made, and its cells' text formats
// look no substitution up: each is named the stand-in.
void TMonthCalendar::followFormatsFont(const QLocale& locale)
{
    const QString family = substituteFor(font_.name, locale);
    if (family == family_)
        return;
    family_ = family;
    QFont font = toQFont(font_);
    font.setFamily(family);
    calendar_->setFont(font);
    for (QWidget* part : calendar_->findChildren<QWidget*>()) {
        QFont partFont = font;
        partFont.setBold(part->font().bold());
        part->setFont(partFont);
    }
    QTextCharFormat header = calendar_->headerTextFormat();
    header.setFont(font);
    calendar_->setHeaderTextFormat(header);
}

void TMonthCalendar::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    if (!font_.apply(property))
        TControl::applyLayoutProperty(property, context);
}

// Until it is made, the calendar stands for what it would show: today.
QDate TMonthCalendar::date() const
{
    return calendar_ ? calendar_->selectedDate() : time_.localNow().date();
}

int TMonthCalendar::shownMonth() const
{
    return calendar_ ? calendar_->monthShown() : time_.localNow().date().month();
}

Qt::DayOfWeek TMonthCalendar::firstDayOfWeek() const
{
    return calendar_ ? calendar_->firstDayOfWeek() : regional_.current().firstDayOfWeek;
}

// The first day of the week, the weekend, and the month's names and digits
// as the clock's tooltip writes them, in a font that draws them.
void TMonthCalendar::followFormats()
{
    const platform::RegionalSettings& formats = regional_.current();
    // The font first: the locale's words are then never measured in a font
    // that cannot shape them.
    followFormatsFont(formats.locale);
    calendar_->setLocale(formats.locale);
    calendar_->setFirstDayOfWeek(formats.firstDayOfWeek);
    const QList<Qt::DayOfWeek> working = formats.locale.weekdays();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const auto weekday = Qt::DayOfWeek(day);
        calendar_->setWeekdayTextFormat(weekday, working.contains(weekday) ? QTextCharFormat() : weekend_);
    }
}

void TMonthCalendar::setDate(QDate date)
{
    QCalendarWidget* shown = calendar();
    followFormats();
    markToday();
    shown->setSelectedDate(date);
    shown->setCurrentPage(date.year(), date.month());
}

void TMonthCalendar::markToday()
{
    const QDate today = time_.localNow().date();
    if (today == markedToday_)
        return;
    calendar_->setDateTextFormat(markedToday_, QTextCharFormat());
    QTextCharFormat mark;
    mark.setFontWeight(QFont::Bold);
    mark.setFontUnderline(true);
    calendar_->setDateTextFormat(today, mark);
    markedToday_ = today;
}

// Marks the new today and waits for the next midnight: one wake-up a day,
// and one more for each clock set or resume. A calendar left on today, its
// month shown and the day selected, goes on to the new today; a month or
// day the user picked stays.
void TMonthCalendar::followToday()
{
    const QDate before = markedToday_;
    const bool leftOnToday = before.isValid() && calendar_->selectedDate() == before &&
        calendar_->yearShown() == before.year() && calendar_->monthShown() == before.month();
    markToday();
    if (leftOnToday && markedToday_ != before) {
        calendar_->setSelectedDate(markedToday_);
        calendar_->setCurrentPage(markedToday_.year(), markedToday_.month());
    }
    const QDateTime now = time_.localNow();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    midnight_->arm(time_.uptime() + platform::Milliseconds(std::max<qint64>(1, now.msecsTo(midnight))));
}

// The calendar's own parts handle the mouse first; the events are reported
// on the side, and a right-click opens the calendar's menu.
bool TMonthCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget()) {
        if (event->type() == QEvent::Show)
            calendar();
        return TControl::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            fire(OnDblClick);
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            fire(OnClick);
        return false;
    case QEvent::ContextMenu:
        return TControl::eventFilter(widget(), event);
    default:
        return false;
    }
}

} // namespace ui
