/*
 * Drives the program at start-up through a Program fixture whose fake services stand in for
 * screens, the application and the window layouts, one fresh Program per data row. Each test
 * reaches the five windows through the globals Form1 to Form5 or through programForms(), in the
 * order clock, calendar, timer, stopwatch, about. The tests check where windows are placed, the
 * order in which they are made and released, their first properties, their menus, dragging,
 * minimising, and what happens when monitors change. The last test builds the window set directly
 * from a layout with an item cut out and expects start-up to throw.
 */
#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "format/layouterror.h"
#include "stopwatch/Unit4.h"
#include "support/pointer.h"
#include "support/program.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "timer/Unit3.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using namespace ui;

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row of every test, so the warning check set up by failOnWarnings
    // starts afresh for each row.
    void init() { failOnWarnings(); }
    void placesTheClock_data();
    void placesTheClock();
    void makesTheWindowsInOrderAndReleasesThemInReverse_data();
    void makesTheWindowsInOrderAndReleasesThemInReverse();
    void createsFiveFramesWithOnlyTheClockShown_data();
    void createsFiveFramesWithOnlyTheClockShown();
    void centresTheAboutWindowOnlyTheFirstTime_data();
    void centresTheAboutWindowOnlyTheFirstTime();
    void menuKeyOpensTheWindowsOwnMenuAtItsSurface_data();
    void menuKeyOpensTheWindowsOwnMenuAtItsSurface();
    void everyWindowDragsByItsSurface_data();
    void everyWindowDragsByItsSurface();
    void minimisesAndRestoresAsOne_data();
    void minimisesAndRestoresAsOne();
    void bringsWindowsBackWhenMonitorsChange_data();
    void bringsWindowsBackWhenMonitorsChange();
    void placesWindowsWhenTheFirstMonitorComes_data();
    void placesWindowsWhenTheFirstMonitorComes();
    void refusesALayoutWithoutAnItemItsWindowUses_data();
    void refusesALayoutWithoutAnItemItsWindowUses();
};

namespace {

// The layout without the item `name` and all it holds.
QByteArray without(const QByteArray& layout, const QString& name)
{
    // Matches a newline, the item's indentation (captured), its "object NAME:" line, then lazily
    // everything up to the first line that has that same indentation followed by "end". The
    // backreference \1 keeps the "end" lines of nested items, which are indented deeper, from
    // closing the match early. The colon after the name keeps Label1 from matching Label10.
    const QRegularExpression item(QStringLiteral("\\n( *)object %1: [^\\n]*\\n.*?\\n\\1end\\n").arg(name),
                                  QRegularExpression::DotMatchesEverythingOption);
    // Every match is replaced by a single newline, so the lines before and after the item stay
    // apart. For example "\n  object Label1: TLabel\n    Left = 0\n  end\n" becomes "\n".
    return QString::fromUtf8(layout).replace(item, QStringLiteral("\n")).toUtf8();
}

} // namespace

void StartupTest::placesTheClock_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("topLeft");
    // In every row the expected point lies 140 left of the first screen's right edge and 37 below
    // its top. Here 1024 - 140 = 884.
    QTest::newRow("1024 wide") << QList<QRect>{{0, 0, 1024, 768}} << QPoint(884, 37);
    QTest::newRow("1920 wide") << QList<QRect>{{0, 0, 1920, 1080}} << QPoint(1780, 37);
    // The first rect is the primary: 1024 + 1280 - 140 = 2164.
    QTest::newRow("primary right of another monitor")
        << QList<QRect>{{1024, 0, 1280, 800}, {0, 0, 1024, 768}} << QPoint(2164, 37);
    // The primary starts at y 768, so the top is 768 + 37 = 805 and x is 1280 - 140 = 1140.
    QTest::newRow("primary below another monitor")
        << QList<QRect>{{0, 768, 1280, 800}, {0, 0, 1024, 768}} << QPoint(1140, 805);
    // A negative origin: -1280 + 1280 - 140 = -140.
    QTest::newRow("primary left of the origin")
        << QList<QRect>{{-1280, 0, 1280, 1024}, {0, 0, 1920, 1080}} << QPoint(-140, 37);
}

void StartupTest::placesTheClock()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, topLeft);
    // The clock starts hidden, so the next check reads the place start-up gave it before any show
    // can move it.
    Program program({.screens = screens, .clockShown = false});
    QCOMPARE(position(Form1), topLeft);
    Form1->show();
    // Showing the window must not move it from the place already set.
    QCOMPARE(Form1->window()->pos(), topLeft);
}

void StartupTest::makesTheWindowsInOrderAndReleasesThemInReverse_data()
{
    QTest::addColumn<bool>("handsOver");
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QStringList>("released");
    QTest::newRow("a first start makes all five") << false << QStringList{"Form1", "Form2", "Form3", "Form4", "Form5"}
                                                  << QStringList{"Form5", "Form4", "Form3", "Form2", "Form1"};
    // When start-up gives way, only the clock is made, and only the clock is released.
    QTest::newRow("a start that gives way stops after the clock")
        << true << QStringList{"Form1"} << QStringList{"Form1"};
}

void StartupTest::makesTheWindowsInOrderAndReleasesThemInReverse()
{
    QFETCH(bool, handsOver);
    QFETCH(QStringList, made);
    QFETCH(QStringList, released);
    QStringList releasedNow;
    {
        // The inner scope ends Program's life before releasedNow is compared. releasedNow is
        // declared outside the scope, so the destroyed handlers can still append to it while the
        // forms go away.
        Program program({.clockShown = false, .handsOver = handsOver});
        QStringList madeNow;
        for (const TForm* form : program.fake.application.forms()) {
            madeNow.append(form->objectName());
            connect(form, &QObject::destroyed, this,
                    [&releasedNow](QObject* gone) { releasedNow.append(gone->objectName()); });
        }
        QCOMPARE(madeNow, made);
        // When start-up gives way, the calendar's global stays null.
        QCOMPARE(Form2 != nullptr, !handsOver);
    }
    QCOMPARE(releasedNow, released);
    // Once the Program is gone, every global form pointer must be null again.
    for (const TForm* form : programForms())
        QVERIFY(!form);
}

void StartupTest::createsFiveFramesWithOnlyTheClockShown_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("stayOnTop");
    QTest::addColumn<int>("alphaBlendValue");
    QTest::addColumn<QString>("accessibleName");

    // The caption and the accessible name are checked apart. Only the clock's two are the same.
    QTest::newRow("clock") << 0 << "Velmora" << QSize(125, 28) << true << 55 << "Velmora";
    QTest::newRow("calendar") << 1 << "Calender" << QSize(134, 157) << true << 55 << "カレンダー";
    QTest::newRow("timer") << 2 << "Timer" << QSize(125, 25) << true << 100 << "タイマー";
    QTest::newRow("stopwatch") << 3 << "Form4" << QSize(125, 25) << true << 55 << "ストップウォッチ";
    QTest::newRow("about") << 4 << "Form5" << QSize(307, 242) << false << 255 << "バージョン";
}

void StartupTest::createsFiveFramesWithOnlyTheClockShown()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, stayOnTop);
    QFETCH(int, alphaBlendValue);
    QFETCH(QString, accessibleName);
    Program program;
    // A Program built with default options reports that the clock was made alone.
    QVERIFY(program.clockMadeAlone);
    const std::vector<TForm*> forms{Form1, Form2, Form3, Form4, Form5};
    QCOMPARE(program.fake.application.forms(), forms);
    QCOMPARE(program.fake.application.mainForm(), Form1);
    TForm* form = forms[std::size_t(index)];
    // Only the clock, index 0, is visible after start-up.
    QCOMPARE(form->visible(), index == 0);
    QCOMPARE(form->caption(), caption);
    QCOMPARE(form->window()->windowTitle(), caption);
    QCOMPARE(form->window()->accessibleName(), accessibleName);
    QCOMPARE(form->window()->size(), size);
    QVERIFY(form->window()->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(bool(form->window()->windowFlags() & Qt::WindowStaysOnTopHint), stayOnTop);
    QCOMPARE(form->alphaBlendValue(), alphaBlendValue);
    // Every form keeps a blend value even though blending is off, so the window's opacity stays at
    // a full 1.0.
    QVERIFY(!form->alphaBlend());
    QCOMPARE(form->window()->windowOpacity(), 1.0);
}

void StartupTest::centresTheAboutWindowOnlyTheFirstTime_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("centre");
    // The about window is 307x242: (1024 - 307) / 2 = 358 and (768 - 242) / 2 = 263, with the half
    // pixels dropped.
    QTest::newRow("1024 x 768") << QList<QRect>{{0, 0, 1024, 768}} << QPoint(358, 263);
    // On a screen smaller than the window, the window goes to the screen's top-left corner instead
    // of a negative point.
    QTest::newRow("screen smaller than the window") << QList<QRect>{{0, 0, 200, 100}} << QPoint(0, 0);
    // Centred on the primary: 1024 + (1280 - 307) / 2 = 1510 and (800 - 242) / 2 = 279.
    QTest::newRow("primary right of another monitor")
        << QList<QRect>{{1024, 0, 1280, 800}, {0, 0, 1024, 768}} << QPoint(1510, 279);
    // The primary is smaller than the window, so the result is the primary's own corner, not the
    // origin.
    QTest::newRow("small primary away from the origin")
        << QList<QRect>{{1024, 500, 300, 200}, {0, 0, 1024, 768}} << QPoint(1024, 500);
}

void StartupTest::centresTheAboutWindowOnlyTheFirstTime()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, centre);
    Program program({.screens = screens, .clockShown = false});
    Form5->show();
    QCOMPARE(position(Form5), centre);
    Form5->close();
    QVERIFY(!Form5->visible());
    // After the window is closed and moved by hand, showing it again must keep (20, 30). Centring
    // happens only on the first show.
    Form5->setLeft(20);
    Form5->setTop(30);
    Form5->show();
    QCOMPARE(position(Form5), QPoint(20, 30));
}

void StartupTest::menuKeyOpensTheWindowsOwnMenuAtItsSurface_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("menu");  // empty: the window has none
    // An empty point for the window that has no menu. The value is not read in that case.
    QTest::addColumn<QPoint>("corner"); // of its surface, within the window
    QTest::newRow("clock face") << 0 << "PopupMenu1" << QPoint(0, 0);
    // The calendar's menu opens at its grid, which begins 14 pixels below the top, under the
    // strip.
    QTest::newRow("calendar grid, below its strip") << 1 << "PopupMenu1" << QPoint(0, 14);
    QTest::newRow("timer strip") << 2 << "PopupMenu1" << QPoint(0, 0);
    QTest::newRow("stopwatch face") << 3 << "PopupMenu1" << QPoint(0, 0);
    QTest::newRow("about window, which has no menu") << 4 << "" << QPoint();
}

void StartupTest::menuKeyOpensTheWindowsOwnMenuAtItsSurface()
{
    QFETCH(int, index);
    QFETCH(QString, menu);
    QFETCH(QPoint, corner);
    Program program({.screens = {{0, 0, 640, 480}}});
    TForm* form = programForms()[index];
    form->setLeft(200);
    form->setTop(100);
    form->show();
    // Waits until the window is exposed, so the key click reaches a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    QTest::keyClick(form->window(), Qt::Key_Menu);
    // This is null when the key opened no popup, which the about row expects.
    QWidget* popup = QApplication::activePopupWidget();
    if (menu.isEmpty()) {
        QVERIFY(!popup);
        return;
    }
    QVERIFY(popup);
    QCOMPARE(popup, widgetOf(form, menu));
    // The expected point is the window's own place, (200, 100), plus the corner of its surface.
    QCOMPARE(popup->pos(), QPoint(200, 100) + corner);
    // Closes the popup so none stays open after the row.
    popup->close();
}

void StartupTest::everyWindowDragsByItsSurface_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QPoint>("grip");
    // Grip points are in the surface widget's own coordinates.
    QTest::newRow("clock face") << 0 << "Label1" << QPoint(20, 10);
    QTest::newRow("calendar strip") << 1 << "Image1" << QPoint(60, 7);
    QTest::newRow("timer strip") << 2 << "Label2" << QPoint(60, 12);
    QTest::newRow("stopwatch face") << 3 << "Label2" << QPoint(60, 12);
    QTest::newRow("about picture") << 4 << "Image1" << QPoint(10, 230);
    QTest::newRow("about version label") << 4 << "Label1" << QPoint(5, 5);
}

void StartupTest::everyWindowDragsByItsSurface()
{
    QFETCH(int, index);
    QFETCH(QString, surface);
    QFETCH(QPoint, grip);
    Program program({.clockShown = false});
    TForm* form = programForms()[index];
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    // The window is placed only after it is exposed, so the drag starts from a known (100, 100).
    form->setLeft(100);
    form->setTop(100);
    auto* widget = widgetOf(form, surface);
    QVERIFY(widget);
    Pointer pointer(widget);
    pointer.press(grip);
    // The pointer moves 150 right and 80 down in global coordinates, so the window must land at
    // (250, 180).
    pointer.moveTo(widget->mapToGlobal(grip) + QPoint(150, 80));
    pointer.release();
    QCOMPARE(position(form), QPoint(250, 180));
}

void StartupTest::minimisesAndRestoresAsOne_data()
{
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<bool>("restoredByShow");
    // The shown values are the companion indices shown next to the clock, which a default Program
    // already shows.
    QTest::newRow("clock alone") << QList<int>{} << false;
    QTest::newRow("timer only") << QList<int>{2} << false;
    QTest::newRow("every window") << QList<int>{1, 2, 3, 4} << false;
    // Restores by showing the clock instead of clearing its window state.
    QTest::newRow("restored by showing the clock") << QList<int>{1, 3} << true;
}

void StartupTest::minimisesAndRestoresAsOne()
{
    QFETCH(QList<int>, shown);
    QFETCH(bool, restoredByShow);
    Program program;
    const auto forms = programForms();
    for (const int index : shown) {
        forms[index]->show();
        // Each window gets its own place, for example index 2 at (200, 220), so the check after
        // restoring can tell which window came back where.
        forms[index]->setLeft(100 + 50 * index);
        forms[index]->setTop(200 + 10 * index);
    }

    // Minimising the clock must hide every companion, including those that were shown.
    Form1->window()->setWindowState(Qt::WindowMinimized);
    for (int index = 1; index < 5; ++index)
        QVERIFY2(!forms[index]->visible(), qPrintable(forms[index]->name()));

    if (restoredByShow)
        Form1->show();
    else
        Form1->window()->setWindowState(Qt::WindowNoState);
    QVERIFY(!Form1->window()->isMinimized());
    for (int index = 1; index < 5; ++index) {
        TForm* form = forms[std::size_t(index)];
        // After restoring, only the windows shown before come back, each at its own place and none
        // minimised.
        QCOMPARE(form->visible(), shown.contains(index));
        if (form->visible()) {
            QCOMPARE(position(form), QPoint(100 + 50 * index, 200 + 10 * index));
            QVERIFY(!form->window()->isMinimized());
        }
    }
}

void StartupTest::bringsWindowsBackWhenMonitorsChange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QPoint>("after");

    // Two monitors, the primary on the right; then the right one is unplugged.
    QTest::newRow("clock on the unplugged monitor") << 0 << QPoint(2164, 37) << true << QPoint(899, 37);
    // 1024 - 307 = 717. The bottom, 300 + 242, still fits, so y stays 300.
    QTest::newRow("about window on the unplugged monitor") << 4 << QPoint(1500, 300) << true << QPoint(717, 300);
    // The stopwatch spans 950..1075 and crosses the right edge, so it is pulled back to 1024 - 125
    // = 899.
    QTest::newRow("stopwatch across both monitors") << 3 << QPoint(950, 87) << true << QPoint(899, 87);
    QTest::newRow("timer wholly on the remaining monitor") << 2 << QPoint(500, 66) << true << QPoint(500, 66);
    // A window never shown keeps its place, even off every monitor.
    QTest::newRow("calendar hidden since start-up") << 1 << QPoint(2161, 114) << false << QPoint(2161, 114);
}

void StartupTest::bringsWindowsBackWhenMonitorsChange()
{
    QFETCH(int, index);
    QFETCH(QPoint, placed);
    QFETCH(bool, shownBefore);
    QFETCH(QPoint, after);
    Program program({.screens = {{1024, 0, 1280, 800}, {0, 0, 1024, 768}}, .clockShown = false});
    TForm* form = programForms()[index];
    if (shownBefore)
        form->show();
    form->setLeft(placed.x());
    form->setTop(placed.y());

    // Only the primary's left neighbour stays, as the single screen.
    program.fake.desktop.setScreens({{0, 0, 1024, 768}});
    QCOMPARE(position(form), after);
}

void StartupTest::placesWindowsWhenTheFirstMonitorComes_data()
{
    QTest::addColumn<QList<QRect>>("monitors");
    QTest::addColumn<QPoint>("clock");
    // These are the same points placesTheClock expects for the same screens.
    QTest::newRow("no monitor, then one") << QList<QRect>{{0, 0, 1280, 800}} << QPoint(1140, 37);
    QTest::newRow("no monitor, then two, the primary on the right")
        << QList<QRect>{{1024, 0, 1280, 800}, {0, 0, 1024, 768}} << QPoint(2164, 37);
}

// Started on an X screen without an active monitor, the clock keeps its
// layout's place and the windows stay put; the first monitor to come gets
// the clock and the companions shown where start-up would put them.
void StartupTest::placesWindowsWhenTheFirstMonitorComes()
{
    QFETCH(QList<QRect>, monitors);
    QFETCH(QPoint, clock);
    // No screens at all, as on an X screen without an active monitor.
    Program program({.screens = {}});
    QCOMPARE(position(Form1), QPoint(0, 0));
    // Shows the calendar and then the stopwatch, the companions checked below. The timer stays
    // hidden.
    program.run(QStringLiteral("N1"));
    program.run(QStringLiteral("N5"));
    Form1->setLeft(30);
    Form2->setLeft(-3000);
    // Another change that still leaves no monitor keeps both windows exactly where they were set,
    // even at x -3000.
    program.fake.desktop.setScreens({});
    QCOMPARE(position(Form1), QPoint(30, 0));
    QCOMPARE(position(Form2).x(), -3000);

    program.fake.desktop.setScreens(monitors);
    QCOMPARE(position(Form1), clock);
    // The calendar sits at the clock's place plus (-3, 77), and the stopwatch at plus (0, 50).
    QCOMPARE(position(Form2), clock + QPoint(-3, 77));
    QCOMPARE(position(Form4), clock + QPoint(0, 50));
    QVERIFY(!Form3->visible());

    // A later change only brings a window back onto a monitor.
    Form1->setLeft(clock.x() - 200);
    // After a third monitor is added, the clock, moved 200 left but still on a monitor, stays
    // where it was moved.
    program.fake.desktop.setScreens(monitors + QList<QRect>{{0, 800, 640, 480}});
    QCOMPARE(position(Form1), clock - QPoint(200, 0));
}

void StartupTest::refusesALayoutWithoutAnItemItsWindowUses_data()
{
    QTest::addColumn<QString>("layout");
    // The item taken out and, where one follows, the item given its name.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("error");
    QTest::newRow("clock without its face")
        << "Unit1.dfm" << QStringList{"Label1"} << "Unit1.dfm:0: Label1: no such item; TForm1 needs a TLabel";
    QTest::newRow("clock without the command that shows the timer")
        << "Unit1.dfm" << QStringList{"N2"} << "Unit1.dfm:0: N2: no such item; TForm1 needs a TMenuItem";
    QTest::newRow("clock whose face's name its timer bears")
        << "Unit1.dfm" << QStringList{"Label1", "Timer1"} << "Unit1.dfm:0: Label1: a TTimer; TForm1 needs a TLabel";
    QTest::newRow("calendar without its month")
        << "Unit2.dfm" << QStringList{"MonthCalendar1"}
        << "Unit2.dfm:0: MonthCalendar1: no such item; TForm2 needs a TMonthCalendar";
    QTest::newRow("timer without its count")
        << "Unit3.dfm" << QStringList{"Label1"} << "Unit3.dfm:0: Label1: no such item; TForm3 needs a TLabel";
    QTest::newRow("timer without its 30 minutes")
        << "Unit3.dfm" << QStringList{"N30u1"} << "Unit3.dfm:0: N30u1: no such item; TForm3 needs a TMenuItem";
    QTest::newRow("stopwatch without its pause")
        << "Unit4.dfm" << QStringList{"N2"} << "Unit4.dfm:0: N2: no such item; TForm4 needs a TMenuItem";
    QTest::newRow("about window without its close button")
        << "Unit5.dfm" << QStringList{"Button1"} << "Unit5.dfm:0: Button1: no such item; TForm5 needs a TButton";
}

// Each window binds the items it uses as it is made, so a layout without
// one stops start-up there, with the error a broken layout gives, and the
// windows made before it are released.
void StartupTest::refusesALayoutWithoutAnItemItsWindowUses()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, items);
    QFETCH(QString, error);
    // Only the fake services, with no Program, so the window set can be built directly and its
    // exception caught.
    FakeServices fake;
    const QByteArray shipped = fake.layouts.text(layout);
    QByteArray broken = without(shipped, items.front());
    // Fails the row when the regex removed nothing, since a misspelt item would otherwise test
    // nothing.
    QVERIFY2(broken.size() < shipped.size(), "the layout has no such item");
    if (items.size() > 1)
        broken.replace("object " + items.back().toUtf8() + ':', "object " + items.front().toUtf8() + ':');
    // Registers the broken text under the layout's file name.
    fake.layouts.replaced.insert(layout, broken);
    try {
        // Building the window set must throw format::LayoutError. Reaching QFAIL means it did not.
        app::WindowSet windows(fake.services);
        QFAIL("the windows were made");
    } catch (const format::LayoutError& refused) {
        QCOMPARE(QString::fromUtf8(refused.what()), error);
    }
    // After the throw, no form is left registered and every global is null, so the windows made
    // before the faulty one have been released.
    QVERIFY(fake.application.forms().empty());
    for (const TForm* form : programForms())
        QVERIFY(!form);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
