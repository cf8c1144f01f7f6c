/*
 * Checks the calendar window on its own. It must show and mark today, build its month widget only
 * when first shown, and close by a double-click, its menu or a click on the strip. It must also
 * follow the regional settings for the first day of the week, weekend colours, fonts and digits.
 * Each test builds a CalendarShown or WindowAlone around Form2 with fake time and fake regional
 * settings. The helpers reach the QCalendarWidget inside Form2's window and its QTableView cells.
 * The time tests advance the fake clock across midnights, including the days summer time starts
 * and ends, and check where today's bold underline moves.
 */
#include "calendar/Unit2.h"
#include "support/pointer.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "support/windowalone.h"

#include <QAction>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>

using namespace format;
using namespace platform;
using namespace ui;

namespace {

// The calendar on its own, shown, on Wednesday 2026-12-09 unless told otherwise.
struct CalendarShown : WindowAlone<TForm2> {
    // Builds the calendar window alone with the fake clock started at `start` and shows it.
    // Showing it makes the month widget that the helpers below search for.
    explicit CalendarShown(const QDateTime& start = FakeServices::firstMoment()) : WindowAlone(Form2, start)
    {
        Form2->show();
    }
};

// The formats of `locale` reach the calendar: while it shows those of
// `earlier`, or while it is closed, before it is shown `timesShown` times.
void takeFormats(CalendarShown& program, const QString& locale, int timesShown, bool changedWhileShown,
                 const QString& earlier)
{
    // There are two paths. On a change while shown, the calendar first takes `earlier`'s formats
    // and then `locale`'s without ever closing. Otherwise it is closed, the formats change, and
    // the loop shows it timesShown times, closing it between showings. With timesShown 2 it is
    // shown, closed and shown again; with 0 it stays closed.
    if (changedWhileShown)
        program.fake.regional.set(RegionalSettings::fromLocale(QLocale(earlier)));
    else
        Form2->close();
    program.fake.regional.set(RegionalSettings::fromLocale(QLocale(locale)));
    for (int shown = 0; shown < timesShown && !changedWhileShown; ++shown) {
        Form2->show();
        if (shown + 1 < timesShown)
            Form2->close();
    }
}

QCalendarWidget* calendar()
{
    // Null until the month widget has been made, which makesTheMonthWhenFirstShown relies on. The
    // other helpers use the result directly, so the calendar must have been shown once.
    return Form2->window()->findChild<QCalendarWidget*>();
}

QWidget* grid()
{
    // The viewport is the widget that receives mouse events over the day cells, so clicks and
    // right-clicks are sent there.
    return calendar()->findChild<QTableView*>()->viewport();
}

// The centre of a day's cell in the grid, by row and column from 0.
QPoint cell(int row, int column)
{
    // Row 0 is the row of day names. With no vertical header, column 0 is already a day.
    auto* view = calendar()->findChild<QTableView*>();
    return view->visualRect(view->model()->index(row, column)).center();
}

void rightClick(QWidget* widget, QPoint at)
{
    // A mouse context-menu event, with its global position mapped from `at`, is sent straight to
    // the widget, so the menu opens without a real pointer.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class CalendarTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void showsToday();
    void makesTheMonthWhenFirstShown();
    void singleClickSelectsAndStays();
    void rightClickMenuOnlyOnTheCalendar();
    void closesEveryTimeItIsShown_data();
    void closesEveryTimeItIsShown();
    void weekStartsWhereTheLocaleSays_data();
    void weekStartsWhereTheLocaleSays();
    void marksTheLocalesWeekend_data();
    void marksTheLocalesWeekend();
    void drawsTheFormatsWordsInAFontOfTheirScript_data();
    void drawsTheFormatsWordsInAFontOfTheirScript();
    void writesTheLocalesDigits_data();
    void writesTheLocalesDigits();
    void marksTheNewToday_data();
    void marksTheNewToday();
    void todayLeftSelectedFollowsAtMidnight_data();
    void todayLeftSelectedFollowsAtMidnight();
    void marksTodayOnTheDaysTheClocksChange_data();
    void marksTodayOnTheDaysTheClocksChange();
};

void CalendarTest::showsToday()
{
    CalendarShown program;
    QVERIFY(Form2->visible());
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->date(), QDate(2026, 12, 9));
    // The calendar's holder sits 14 pixels down, below the strip, at 134 by 143, and the
    // QCalendarWidget fills it exactly.
    QCOMPARE(widgetOf(Form2, QStringLiteral("MonthCalendar1"))->geometry(), QRect(0, 14, 134, 143));
    QCOMPARE(calendar()->geometry(), QRect(0, 0, 134, 143));
    QVERIFY(calendar()->isVisible());
    QCOMPARE(calendar()->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
}

// The month's widgets are most of the program's memory; a run that never
// shows the calendar never makes them.
void CalendarTest::makesTheMonthWhenFirstShown()
{
    // Built but not shown: the form exists without its month widget, yet it already answers the
    // date and the month.
    WindowAlone<TForm2> program(Form2);
    QVERIFY(!calendar());
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->date(), QDate(2026, 12, 9));
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->shownMonth(), 12);
    Form2->show();
    QVERIFY(calendar() && calendar()->isVisible());
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->date(), QDate(2026, 12, 9));
    // Today is marked in bold, underlined.
    const QTextCharFormat today = calendar()->dateTextFormat(QDate(2026, 12, 9));
    QVERIFY(today.fontUnderline() && today.fontWeight() == QFont::Bold);
    QVERIFY(!calendar()->dateTextFormat(QDate(2026, 12, 8)).fontUnderline());
}

void CalendarTest::singleClickSelectsAndStays()
{
    CalendarShown program;
    // A single click on a day changes the selection away from today and leaves the window open.
    QTest::mouseClick(grid(), Qt::LeftButton, {}, cell(3, 3));
    QVERIFY(Form2->visible());
    QVERIFY(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->date() != QDate(2026, 12, 9));
}

void CalendarTest::rightClickMenuOnlyOnTheCalendar()
{
    CalendarShown program;
    QMenu* menu = Form2->component<ui::TPopupMenu>("PopupMenu1")->menu();
    // A right-click at (50, 7) lands on the strip above the grid and must not open the popup; only
    // a right-click on the grid does.
    rightClick(widgetOf(Form2, QStringLiteral("Image1")), QPoint(50, 7));
    QVERIFY(!menu->isVisible());
    rightClick(grid(), cell(2, 2));
    QVERIFY(menu->isVisible());
    // The menu holds exactly one action, the one closesEveryTimeItIsShown triggers in its menu
    // row.
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("閉じる"));
    // Hidden so that no open menu outlives the test.
    menu->hide();
}

void CalendarTest::closesEveryTimeItIsShown_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::newRow("a double-click on a day") << QStringLiteral("day");
    QTest::newRow("閉じる from the menu") << QStringLiteral("menu");
    QTest::newRow("a click on the strip") << QStringLiteral("strip");
}

void CalendarTest::closesEveryTimeItIsShown()
{
    QFETCH(QString, gesture);
    CalendarShown program;
    // Each gesture runs twice, and the window is shown again before the second try. A close that
    // works only once fails on opening 2, which the failure message names.
    for (int opening = 1; opening <= 2; ++opening) {
        if (opening > 1)
            Form2->show();
        QVERIFY(Form2->visible());
        if (gesture == u"day") {
            QTest::mouseDClick(grid(), Qt::LeftButton, {}, cell(2, 2));
        } else if (gesture == u"menu") {
            Form2->component<ui::TPopupMenu>("PopupMenu1")->menu()->actions().front()->trigger();
        } else {
            // A press on the strip followed by a release is the click that must close the window.
            Pointer pointer(widgetOf(Form2, QStringLiteral("Image1")));
            pointer.press(QPoint(60, 7));
            pointer.release();
        }
        QVERIFY2(!Form2->visible(), qPrintable(QStringLiteral("opening %1").arg(opening)));
    }
}

void CalendarTest::weekStartsWhereTheLocaleSays_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("changedWhileShown");
    QTest::addColumn<int>("firstDay");
    QTest::newRow("de_DE starts on Monday") << "de_DE" << false << int(Qt::Monday);
    QTest::newRow("en_US starts on Sunday") << "en_US" << false << int(Qt::Sunday);
    QTest::newRow("a change while shown keeps the month and selection") << "de_DE" << true << int(Qt::Monday);
}

void CalendarTest::weekStartsWhereTheLocaleSays()
{
    QFETCH(QString, locale);
    QFETCH(bool, changedWhileShown);
    QFETCH(int, firstDay);
    CalendarShown program;
    // The page and the selection move to 15 January 2027 first. A change while shown can then be
    // checked not to reset them to today.
    const QDate picked(2027, 1, 15);
    calendar()->setCurrentPage(picked.year(), picked.month());
    calendar()->setSelectedDate(picked);
    if (!changedWhileShown)
        Form2->close();
    program.fake.regional.set(RegionalSettings::fromLocale(QLocale(locale)));
    // Rows that were closed take the new formats while hidden and are shown again. Rows changed
    // while shown take them live, and the month and date must stay at the pick.
    if (!changedWhileShown) {
        Form2->show();
    } else {
        QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->shownMonth(), picked.month());
        QCOMPARE(calendar()->yearShown(), picked.year());
        QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->date(), picked);
    }
    QCOMPARE(int(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->firstDayOfWeek()), firstDay);
}

using Days = QList<int>;

// timesShown and changedWhileShown choose a path through takeFormats. For rows changed while shown
// the earlier locale is fa_IR, so the last row proves that Friday loses its mark and Saturday and
// Sunday gain theirs.
void CalendarTest::marksTheLocalesWeekend_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("timesShown");
    QTest::addColumn<bool>("changedWhileShown");
    QTest::addColumn<Days>("weekend");
    const Days saturdayAndSunday{Qt::Saturday, Qt::Sunday};
    QTest::newRow("ja_JP rests on Saturday and Sunday") << "ja_JP" << 1 << false << saturdayAndSunday;
    QTest::newRow("en_US rests on Saturday and Sunday") << "en_US" << 1 << false << saturdayAndSunday;
    QTest::newRow("ar_EG rests on Friday and Saturday") << "ar_EG" << 1 << false << Days{Qt::Friday, Qt::Saturday};
    QTest::newRow("fa_IR rests on Friday only") << "fa_IR" << 1 << false << Days{Qt::Friday};
    QTest::newRow("he_IL rests on Friday and Saturday") << "he_IL" << 1 << false << Days{Qt::Friday, Qt::Saturday};
    QTest::newRow("ar_EG taken while shown") << "ar_EG" << 1 << true << Days{Qt::Friday, Qt::Saturday};
    QTest::newRow("ar_EG, shown a second time") << "ar_EG" << 2 << false << Days{Qt::Friday, Qt::Saturday};
    QTest::newRow("back to ja_JP while shown, after fa_IR") << "ja_JP" << 1 << true << saturdayAndSunday;
}

// The days drawn as a weekend, found in the week of 13 to 19 December 2026,
// Sunday to Saturday, in the grid as the calendar shows it.
void CalendarTest::marksTheLocalesWeekend()
{
    QFETCH(QString, locale);
    QFETCH(int, timesShown);
    QFETCH(bool, changedWhileShown);
    QFETCH(Days, weekend);
    CalendarShown program;
    // fa_IR is the earlier locale here, with Friday as its only day of rest; a row changed while
    // shown must replace that weekend entirely.
    takeFormats(program, locale, timesShown, changedWhileShown, QStringLiteral("fa_IR"));
    auto* view = calendar()->findChild<QTableView*>();
    // Working days are drawn in the palette's text colour, and any other foreground counts as a
    // weekend mark.
    const QColor working = calendar()->palette().color(QPalette::Text);
    Days red;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            const int day = index.data(Qt::DisplayRole).toInt();
            // Row 0 holds the day names. The days from other months that fill the grid are late
            // November and early January numbers, none between 13 and 19. Each kept cell is
            // therefore a December day.
            if (row == 0 || day < 13 || day > 19)
                continue;
            const QColor drawn = index.data(Qt::ForegroundRole).value<QBrush>().color();
            // Each marked day is recorded by weekday, 1 for Monday to 7 for Sunday, so the result
            // does not depend on which column the locale put it in.
            if (drawn != working)
                red << QDate(2026, 12, day).dayOfWeek();
        }
    }
    // Both lists are sorted, because the grid's order follows the first day of the week while the
    // expected lists are written in any order.
    std::sort(red.begin(), red.end());
    std::sort(weekend.begin(), weekend.end());
    QCOMPARE(red, weekend);
}

void CalendarTest::drawsTheFormatsWordsInAFontOfTheirScript_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("timesShown");
    QTest::addColumn<bool>("changedWhileShown");
    QTest::addColumn<QString>("family");
    // Latin and Japanese formats keep the layout's own family; other scripts switch to one that
    // covers them. The family names must be installed where the tests run.
    QTest::newRow("ja_JP: the layout's font") << "ja_JP" << 1 << false << "IPAPGothic";
    QTest::newRow("en_US: the layout's font") << "en_US" << 1 << false << "IPAPGothic";
    QTest::newRow("ru_RU: Cyrillic, proportional") << "ru_RU" << 1 << false << "Noto Sans";
    QTest::newRow("zh_CN: simplified Chinese") << "zh_CN" << 1 << false << "Noto Sans CJK SC";
    QTest::newRow("zh_TW: traditional Chinese") << "zh_TW" << 1 << false << "Noto Sans CJK TC";
    QTest::newRow("hi_IN: Devanagari, with no complaint") << "hi_IN" << 1 << false << "Noto Sans Devanagari UI";
    QTest::newRow("ar_EG taken while shown") << "ar_EG" << 1 << true << "Noto Sans Arabic UI";
    QTest::newRow("back to ja_JP while shown, after ru_RU") << "ja_JP" << 1 << true << "IPAPGothic";
    QTest::newRow("ru_RU, shown a second time") << "ru_RU" << 2 << false << "Noto Sans";
    QTest::newRow("hi_IN, the system's locale, when the month is first made")
        << "hi_IN" << 0 << false << "Noto Sans Devanagari UI";
}

// The month's and the days' names as the calendar draws them: the font that
// draws its heading and its grid, and no warning from the text engine about
// a font asked to shape a script it lacks.
void CalendarTest::drawsTheFormatsWordsInAFontOfTheirScript()
{
    QFETCH(QString, locale);
    QFETCH(int, timesShown);
    QFETCH(bool, changedWhileShown);
    QFETCH(QString, family);
    // The default locale is restored right after the first show, so no later test inherits it.
    // Only the day grid's font is checked on this path.
    if (timesShown == 0) {
        // As at a start under that locale: Qt's widgets speak it before the
        // calendar is told its formats.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        WindowAlone<TForm2> program(Form2);
        program.fake.regional.set(RegionalSettings::fromLocale(QLocale(locale)));
        Form2->show();
        QLocale::setDefault(before);
        // grab() draws the whole calendar, so the text engine shapes the month and day names now,
        // while this test is still running.
        calendar()->grab();
        QCOMPARE(QFontInfo(calendar()->findChild<QTableView*>()->font()).family(), family);
        return;
    }
    CalendarShown program;
    takeFormats(program, locale, timesShown, changedWhileShown, QStringLiteral("ru_RU"));
    calendar()->grab();
    // qt_calendar_monthbutton, and qt_calendar_yearbutton further down, are the object names Qt
    // gives the navigation bar's tool buttons.
    auto* month = calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    // QFontInfo gives the family actually resolved rather than the one requested, so a missing
    // font shows up here as a substitute.
    QCOMPARE(QFontInfo(month->font()).family(), family);
    QCOMPARE(QFontInfo(calendar()->findChild<QTableView*>()->font()).family(), family);
    QCOMPARE(QFontInfo(calendar()->headerTextFormat().font()).family(), family);
}

void CalendarTest::writesTheLocalesDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("changedWhileShown");
    QTest::addColumn<QString>("ninth");
    QTest::addColumn<QString>("year");
    // ninth is the 9th and year is 2026, both written in the locale's digits; de_DE keeps the
    // digits 0 to 9.
    QTest::newRow("ar_EG") << "ar_EG" << false << "٩"
                           << "٢٠٢٦";
    QTest::newRow("ar_EG while shown") << "ar_EG" << true << "٩"
                                       << "٢٠٢٦";
    QTest::newRow("fa_IR") << "fa_IR" << false << "۹"
                           << "۲۰۲۶";
    QTest::newRow("de_DE") << "de_DE" << true << "9"
                           << "2026";
}

// The days and the year in the digits of the clock's tooltip.
void CalendarTest::writesTheLocalesDigits()
{
    QFETCH(QString, locale);
    QFETCH(bool, changedWhileShown);
    QFETCH(QString, ninth);
    QFETCH(QString, year);
    CalendarShown program;
    if (!changedWhileShown)
        Form2->close();
    program.fake.regional.set(RegionalSettings::fromLocale(QLocale(locale)));
    if (!changedWhileShown)
        Form2->show();
    // The delegate's displayText is what the grid draws, so passing each cell's value through it
    // with the view's locale gives the digits shown rather than the stored numbers.
    auto* view = calendar()->findChild<QTableView*>();
    auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate());
    QVERIFY(delegate);
    QStringList days;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column)
            days += delegate->displayText(view->model()->index(row, column).data(), view->locale());
    }
    // On failure, the message lists the text of every cell.
    QVERIFY2(days.contains(ninth), qPrintable(days.join(u' ')));
    auto* yearButton = calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    QVERIFY(yearButton);
    QCOMPARE(yearButton->text(), year);
}

void CalendarTest::marksTheNewToday_data()
{
    // clockSet chooses between setting the wall clock to `then` and letting time pass until it.
    // Passing time starts from the default start on 2026-12-09.
    QTest::addColumn<bool>("clockSet");
    QTest::addColumn<QDateTime>("then");
    QTest::addColumn<QDate>("today");
    const QDate wednesday(2026, 12, 9);
    QTest::newRow("on the stroke of midnight")
        << false << QDateTime(wednesday.addDays(1), QTime(0, 0)) << QDate(2026, 12, 10);
    QTest::newRow("days later") << false << QDateTime(wednesday.addDays(3), QTime(8, 0)) << QDate(2026, 12, 12);
    QTest::newRow("a clock set into next year")
        << true << QDateTime(QDate(2027, 1, 2), QTime(10, 0)) << QDate(2027, 1, 2);
    // Setting the clock back across midnight must move the mark backwards too, to the 8th.
    QTest::newRow("a clock set back across midnight")
        << true << QDateTime(wednesday.addDays(-1), QTime(23, 59, 59)) << QDate(2026, 12, 8);
}

// Only the mark moves: the month shown and the user's pick stay.
void CalendarTest::marksTheNewToday()
{
    QFETCH(bool, clockSet);
    QFETCH(QDateTime, then);
    QFETCH(QDate, today);
    CalendarShown program;
    const QDate picked(2026, 12, 20);
    calendar()->setSelectedDate(picked);
    if (clockSet)
        program.fake.time.setWallClock(then);
    else
        program.fake.time.advance(std::chrono::milliseconds(program.fake.time.localNow().msecsTo(then)));
    const QTextCharFormat mark = calendar()->dateTextFormat(today);
    QVERIFY(mark.fontUnderline() && mark.fontWeight() == QFont::Bold);
    // The old today, the 9th, must lose its underline.
    QVERIFY(!calendar()->dateTextFormat(QDate(2026, 12, 9)).fontUnderline());
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->shownMonth(), 12);
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->date(), picked);
}

void CalendarTest::todayLeftSelectedFollowsAtMidnight_data()
{
    // Each row starts two seconds before midnight at the end of lastDay. With today left selected,
    // the selection and the shown page follow into the next day, month or year. Otherwise the 3rd
    // of lastDay's month stays selected and its month stays shown.
    QTest::addColumn<QDate>("lastDay");
    QTest::addColumn<bool>("todayLeftSelected");
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<int>("shownYear");
    QTest::addColumn<int>("shownMonth");
    const QDate november30(2026, 11, 30);
    const QDate december31(2026, 12, 31);
    QTest::newRow("today selected, at a month's end") << november30 << true << QDate(2026, 12, 1) << 2026 << 12;
    QTest::newRow("today selected, at a year's end") << december31 << true << QDate(2027, 1, 1) << 2027 << 1;
    QTest::newRow("another day selected, at a month's end") << november30 << false << QDate(2026, 11, 3) << 2026 << 11;
    QTest::newRow("another day selected, at a year's end") << december31 << false << QDate(2026, 12, 3) << 2026 << 12;
    QTest::newRow("today selected within the month") << QDate(2026, 12, 9) << true << QDate(2026, 12, 10) << 2026 << 12;
}

// Today's mark always moves; the selection and the month with it only when
// the calendar was left on today.
void CalendarTest::todayLeftSelectedFollowsAtMidnight()
{
    QFETCH(QDate, lastDay);
    QFETCH(bool, todayLeftSelected);
    QFETCH(QDate, selected);
    QFETCH(int, shownYear);
    QFETCH(int, shownMonth);
    CalendarShown program(QDateTime(lastDay, QTime(23, 59, 58)));
    if (!todayLeftSelected)
        calendar()->setSelectedDate(QDate(lastDay.year(), lastDay.month(), 3));
    // 23:59:58 plus three seconds lands at 00:00:01 the next day, just past midnight.
    program.fake.time.advance(std::chrono::seconds(3));
    const QDate today = lastDay.addDays(1);
    QVERIFY(calendar()->dateTextFormat(today).fontUnderline());
    QVERIFY(!calendar()->dateTextFormat(lastDay).fontUnderline());
    QCOMPARE(calendar()->selectedDate(), selected);
    QCOMPARE(calendar()->yearShown(), shownYear);
    QCOMPARE(calendar()->monthShown(), shownMonth);
}

// The tests' zone has summer time: its spring day has 23 hours, its autumn
// day 25, so the next midnight is not 24 hours less the time of day.
void CalendarTest::marksTodayOnTheDaysTheClocksChange_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("hours");

    QTest::newRow("spring: a 23-hour day") << QDate(2026, 3, 29) << 23;
    QTest::newRow("autumn: a 25-hour day") << QDate(2026, 10, 25) << 25;
}

void CalendarTest::marksTodayOnTheDaysTheClocksChange()
{
    QFETCH(QDate, day);
    QFETCH(int, hours);
    // Five seconds past midnight. The advance below then stops two seconds before the next
    // midnight: on the spring day that is 23 × 3600 − 5 = 82,795 seconds away, of which 82,793 are
    // advanced.
    const QDateTime start(day, QTime(0, 0, 5));
    const QDateTime midnight(day.addDays(1), QTime(0, 0));
    // Confirms that the tests' zone really changes its clocks on this day, so the row tests the
    // day length it claims.
    QCOMPARE(start.secsTo(midnight), hours * 3600 - 5);
    CalendarShown program(start);
    program.fake.time.advance(std::chrono::milliseconds(start.msecsTo(midnight) - 2000));
    QVERIFY(calendar()->dateTextFormat(day).fontUnderline());
    QVERIFY(!calendar()->dateTextFormat(day.addDays(1)).fontUnderline());
    // Three more seconds cross midnight by one second, after which only the next day may carry the
    // mark.
    program.fake.time.advance(std::chrono::seconds(3));
    QVERIFY(!calendar()->dateTextFormat(day).fontUnderline());
    QVERIFY(calendar()->dateTextFormat(day.addDays(1)).fontUnderline());
}

QTEST_MAIN(CalendarTest)
#include "tst_calendar.moc"
