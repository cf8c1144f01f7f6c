/*
 * Starts the whole program through a Program fixture and drives the clock's popup menu by
 * component name with program.run. It then checks where the companion forms land, which of them is
 * visible and active, window opacities and on-top flags, dragging the clock, the timer's
 * notification and the exit. Forms are reached through the globals Form1 to Form5 and through
 * programForms(). The companion helper relies on that list's order: the clock first, then the
 * calendar, timer and stopwatch. Each slot builds its own Program, and init arms failOnWarnings,
 * so any Qt warning fails the slot.
 */
#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "stopwatch/Unit4.h"
#include "support/eventually.h"
#include "support/pointer.h"
#include "support/program.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "timer/Unit3.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace ui;

namespace {

// The calendar, the timer and the stopwatch, by index from 0.
TForm* companion(int index)
{
    // Skips index 0, the clock window, which the active column of placesCompanions also counts as
    // 0. Only indexes 0 to 2 are meaningful.
    return programForms()[1 + index];
}

} // namespace

class ClockMenuTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void menuHasTheItemsInOrder();
    void placesCompanions_data();
    void placesCompanions();
    void showingAllReturnsTheCalendarToToday();
    void translucencySwitchesHiddenWindowsToo();
    void theAboutWindowIsNeverTranslucentNorOnTop();
    void moveTogetherAgreesWithItsMark();
    void checkMarkFlipsOncePerRealClick();
    void companionsFollowADragOfTheClock_data();
    void companionsFollowADragOfTheClock();
    void versionShowsTheAboutWindow();
    void theCountdownsNotificationOffersTheTimerCommand();
    void aClickOnTheNotificationShowsTheStripBelowTheClock();
    void exitSaysGoodbyeAndEnds();
    void companionsAboveTheClockYieldWhileAnotherApplicationIsActive_data();
    void companionsAboveTheClockYieldWhileAnotherApplicationIsActive();
};

void ClockMenuTest::menuHasTheItemsInOrder()
{
    Program program;
    QStringList captions;
    // Reads the QAction list Qt holds for the menu, so its order and texts are what a user sees.
    for (QAction* action : Form1->component<ui::TPopupMenu>("PopupMenu1")->menu()->actions())
        captions << action->text();
    QCOMPARE(captions,
             (QStringList{"カレンダー表示", "タイマー表示", "ストップウォッチ表示", "全て表示", "透明化",
                          "フォーム同時移動", "バージョン", "終了"}));
}

void ClockMenuTest::placesCompanions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<QPoint>>("places"); // calendar, timer, stopwatch; (0,0) where untouched
    QTest::addColumn<QList<bool>>("shown");
    QTest::addColumn<int>("active"); // the window that has the focus afterwards, by index as programForms()

    QTest::newRow("calendar, the focus back on the clock")
        << "N1" << QList<QPoint>{{881, 114}, {0, 0}, {0, 0}} << QList<bool>{true, false, false} << 0;
    QTest::newRow("timer, which takes the focus")
        << "N2" << QList<QPoint>{{0, 0}, {884, 66}, {0, 0}} << QList<bool>{false, true, false} << 2;
    QTest::newRow("stopwatch, which takes the focus")
        << "N5" << QList<QPoint>{{0, 0}, {0, 0}, {884, 87}} << QList<bool>{false, false, true} << 3;
    QTest::newRow("all, the last shown taking the focus")
        << "N6" << QList<QPoint>{{881, 114}, {884, 66}, {884, 87}} << QList<bool>{true, true, true} << 3;
}

void ClockMenuTest::placesCompanions()
{
    QFETCH(QString, command);
    QFETCH(QList<QPoint>, places);
    QFETCH(QList<bool>, shown);
    QFETCH(int, active);
    Program program;
    // Positions and visibility are read right after the command, with no event processing in
    // between, so the command must set them directly.
    program.run(command);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(position(companion(i)), places[i]);
        QCOMPARE(companion(i)->visible(), shown[i]);
    }
    // The activations the command asked for are delivered first, so that a
    // window that should keep the focus is seen after them, not before.
    QCoreApplication::processEvents();
    // Activation goes through the window system and can arrive late, so the check waits for it
    // rather than reading activeWindow once.
    QCOMPARE(eventually([&] { return QApplication::activeWindow(); }, programForms()[active]->window()),
             programForms()[active]->window());
    // A shown window is placed again from where the clock is now.
    Form1->setLeft(500);
    program.run(command);
    for (int i = 0; i < 3; ++i) {
        if (shown[i])
            QCOMPARE(companion(i)->left(), places[i].x() - 384);
    }
}

void ClockMenuTest::showingAllReturnsTheCalendarToToday()
{
    Program program;
    program.run(QStringLiteral("N1"));
    // The calendar is moved to a date and month page away from the fake's today before N6.
    Form2->component<ui::TMonthCalendar>("MonthCalendar1")->setDate(QDate(2027, 3, 15));
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->shownMonth(), 3);
    program.run(QStringLiteral("N6"));
    // Both the chosen date and the month on display must return to the fake's today.
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->date(), QDate(2026, 12, 9));
    QCOMPARE(Form2->component<ui::TMonthCalendar>("MonthCalendar1")->shownMonth(), 12);
}

void ClockMenuTest::translucencySwitchesHiddenWindowsToo()
{
    Program program;
    // Translucency is switched on while the timer is still hidden.
    program.run(QStringLiteral("N3"));
    QVERIFY(Form1->component<ui::TMenuItem>("N3")->checked());
    QVERIFY(!Form3->visible());
    program.run(QStringLiteral("N2"));
    // The timer, shown only afterwards, still gets its own opacity. QCOMPARE compares doubles
    // fuzzily, so these byte fractions match the stored opacity.
    QCOMPARE(Form3->window()->windowOpacity(), 100 / 255.0);
    QCOMPARE(Form1->window()->windowOpacity(), 55 / 255.0);
    QCOMPARE(Form2->window()->windowOpacity(), 55 / 255.0);
    QCOMPARE(Form4->window()->windowOpacity(), 55 / 255.0);
    QCOMPARE(Form5->window()->windowOpacity(), 1.0);
    program.run(QStringLiteral("N3"));
    QVERIFY(!Form1->component<ui::TMenuItem>("N3")->checked());
    // Switching off restores full opacity on every form in programForms, including the ones never
    // shown.
    for (TForm* form : programForms())
        QCOMPARE(form->window()->windowOpacity(), 1.0);
}

void ClockMenuTest::theAboutWindowIsNeverTranslucentNorOnTop()
{
    Program program;
    program.run(QStringLiteral("N4"));
    // The about window is opened before translucency is switched on, so it is already on screen
    // when the switch happens.
    program.run(QStringLiteral("N3"));
    QCOMPARE(Form5->window()->windowOpacity(), 1.0);
    QVERIFY(!(Form5->window()->windowFlags() & Qt::WindowStaysOnTopHint));
}

void ClockMenuTest::moveTogetherAgreesWithItsMark()
{
    Program program;
    // MoveTogether holds 0 or 1 and must follow the menu mark in both directions.
    QCOMPARE(Form1->MoveTogether, 0);
    program.run(QStringLiteral("N7"));
    QVERIFY(Form1->component<ui::TMenuItem>("N7")->checked());
    QCOMPARE(Form1->MoveTogether, 1);
    program.run(QStringLiteral("N7"));
    QVERIFY(!Form1->component<ui::TMenuItem>("N7")->checked());
    QCOMPARE(Form1->MoveTogether, 0);
}

void ClockMenuTest::checkMarkFlipsOncePerRealClick()
{
    Program program;
    QMenu* menu = Form1->component<ui::TPopupMenu>("PopupMenu1")->menu();
    // Three real clicks must alternate the mark. Flipping twice per click would leave it
    // unchanged, and the first expected true would fail.
    for (const bool expected : {true, false, true}) {
        Form1->component<ui::TPopupMenu>("PopupMenu1")->popup(Form1->window()->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // As a hand does: the pointer travels from the menu's top down to the
        // item in steps, and clicks there. Qt 6.8's menu takes no item under
        // a pointer that has sent it only a few moves, so that a jitter
        // picks nothing.
        const QPoint item = menu->actionGeometry(Form1->component<ui::TMenuItem>("N3")->action()).center();
        for (int step = 0; step <= 8; ++step)
            QTest::mouseMove(menu, QPoint(item.x(), 2 + (item.y() - 2) * step / 8));
        QTest::mouseClick(menu, Qt::LeftButton, {}, item);
        // Waits for the menu to close, so the handler for the chosen item has run before the
        // checks.
        QVERIFY(QTest::qWaitFor([&] { return !menu->isVisible(); }));
        QCOMPARE(Form1->component<ui::TMenuItem>("N3")->checked(), expected);
        QCOMPARE(Form1->component<ui::TMenuItem>("N3")->action()->isChecked(), expected);
        // The form's alphaBlend must agree with both the menu item and its QAction.
        QCOMPARE(Form1->alphaBlend(), expected);
    }
}

void ClockMenuTest::companionsFollowADragOfTheClock_data()
{
    QTest::addColumn<bool>("moveTogether");
    QTest::addColumn<bool>("lateReport"); // the clock reported back at an earlier step just before the release
    QTest::addColumn<QList<QPoint>>("places");
    QTest::newRow("move-together on, companions hidden")
        << true << false << QList<QPoint>{{497, 275}, {500, 225}, {500, 250}};
    QTest::newRow("move-together on, a window manager acknowledging an earlier step late")
        << true << true << QList<QPoint>{{497, 275}, {500, 225}, {500, 250}};
    QTest::newRow("move-together off moves only the clock") << false << false << QList<QPoint>{{1, 1}, {1, 1}, {1, 1}};
}

void ClockMenuTest::companionsFollowADragOfTheClock()
{
    QFETCH(bool, moveTogether);
    QFETCH(bool, lateReport);
    QFETCH(QList<QPoint>, places);
    Program program;
    // Companions are first put at (1, 1), so any following they do shows up as a change.
    for (int i = 0; i < 3; ++i) {
        companion(i)->setLeft(1);
        companion(i)->setTop(1);
    }
    if (moveTogether)
        program.run(QStringLiteral("N7"));
    auto* face = widgetOf<QLabel>(Form1, QStringLiteral("Label1"));
    const QPoint grip(20, 10);
    Pointer pointer(face);
    pointer.press(grip);
    pointer.moveTo(QPoint(700, 100));
    // Nothing follows while the drag goes on.
    QCOMPARE(position(Form3), QPoint(1, 1));
    // The pointer ends at the target plus the grip offset, so the clock's top-left should land on
    // (500, 200).
    pointer.moveTo(QPoint(500, 200) + grip);
    if (lateReport)
        Form1->window()->move(QPoint(700, 100) - grip);
    pointer.release();
    QCOMPARE(position(Form1), QPoint(500, 200));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(position(companion(i)), places[i]);
        // Following moves companions without showing them.
        QVERIFY(!companion(i)->visible());
    }
}

void ClockMenuTest::versionShowsTheAboutWindow()
{
    Program program;
    program.run(QStringLiteral("N4"));
    QVERIFY(Form5->visible());
    QCOMPARE(position(Form5), QPoint(358, 263));
    QCOMPARE(eventually([&] { return QApplication::activeWindow(); }, Form5->window()), Form5->window());
    // Keyboard focus must start on the about window's Button1.
    QCOMPARE(QApplication::focusWidget(), widgetOf<QPushButton>(Form5, QStringLiteral("Button1")));
}

// The window set hands the timer the clock's command, which the end's
// notification offers under its caption.
void ClockMenuTest::theCountdownsNotificationOffersTheTimerCommand()
{
    // Runs with the clock not shown, so the notification's action label comes from the command the
    // window set hands to the timer, not from a visible clock window.
    Program program({.clockShown = false});
    Form3->pickDuration(1);
    program.fake.time.advance(std::chrono::minutes(1));
    QCOMPARE(program.fake.notifications.posted.size(), 1);
    // The action label must equal the timer item's text in the clock's menu.
    QCOMPARE(program.fake.notifications.posted.last().notification.actionLabel, QStringLiteral("タイマー表示"));
}

void ClockMenuTest::aClickOnTheNotificationShowsTheStripBelowTheClock()
{
    Program program;
    Form3->show();
    // The timer is placed away from the clock before it is closed.
    Form3->setLeft(100);
    Form3->setTop(500);
    Form3->pickDuration(1);
    Form3->close(); // as the window manager's close does; the countdown goes on
    program.fake.time.advance(std::chrono::minutes(1));
    program.fake.notifications.click();
    QVERIFY(Form3->visible());
    // After the click the timer comes back 29 below the clock, not where it was closed.
    QCOMPARE(position(Form3), position(Form1) + QPoint(0, 29));
    QCOMPARE(eventually([&] { return QApplication::activeWindow(); }, Form3->window()), Form3->window());
    QCOMPARE(Form3->component<ui::TLabel>("Label1")->caption(), QStringLiteral("時間です!!"));
}

void ClockMenuTest::exitSaysGoodbyeAndEnds()
{
    Program program;
    // A companion is shown first, so the exit happens with more than the clock open.
    program.run(QStringLiteral("N2"));
    program.run(QStringLiteral("Exit1"));
    // The farewell caption is still readable on the clock after the fake application reports
    // termination.
    QCOMPARE(Form1->component<ui::TLabel>("Label1")->caption(), QStringLiteral("Bye!Bye!"));
    QVERIFY(program.fake.application.isTerminated());
}

void ClockMenuTest::companionsAboveTheClockYieldWhileAnotherApplicationIsActive_data()
{
    QTest::addColumn<bool>("clockRaisedLast");
    QTest::addColumn<bool>("timerKeptOnTop");
    QTest::newRow("timer shown after the clock yields, the calendar hidden since does not") << false << false;
    QTest::newRow("clock raised after the timer: nothing yields") << true << true;
}

void ClockMenuTest::companionsAboveTheClockYieldWhileAnotherApplicationIsActive()
{
    QFETCH(bool, clockRaisedLast);
    QFETCH(bool, timerKeptOnTop);
    Program program;
    // The calendar is shown and then closed, so it was raised above the clock but is hidden when
    // the application is deactivated.
    program.run(QStringLiteral("N1"));
    Form2->close();
    program.run(QStringLiteral("N2"));
    if (clockRaisedLast)
        Form1->show();
    // Stands for another application taking the focus. keptOnTop is read right after, with no
    // event processing in between.
    program.fake.application.setActive(false);
    QVERIFY(Form1->keptOnTop());
    QCOMPARE(Form3->keptOnTop(), timerKeptOnTop);
    QVERIFY(Form2->keptOnTop()); // raised above the clock, then hidden: nothing to yield
    // Reactivating the application puts the timer back on top in both rows.
    program.fake.application.setActive(true);
    QVERIFY(Form3->keptOnTop());
}

QTEST_MAIN(ClockMenuTest)
#include "tst_clockmenu.moc"
