/*
 * Drives the clock's main form, TForm1, through a FakeServices instance whose virtual time each
 * slot advances by hand, then checks the label's caption, the form's hint, the accessible texts
 * and how the face is drawn. Every slot builds its own fake and form, so no state passes between
 * slots. A check made right after an advance sees the text of the latest whole second passed.
 * Regional settings and wall-clock jumps are injected through the fake between advances, so each
 * slot also fixes when the form must notice them.
 */
#include "clock/Unit1.h"
#include "support/eventually.h"
#include "support/fakeservices.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "ui/qtvalues.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <QTimeZone>
#include <QToolTip>

#include <algorithm>

using namespace format;
using namespace platform;
using namespace ui;
using std::chrono::milliseconds;

namespace {

QLabel* face(const TForm1& form)
{
    // Reaches the Qt label behind the form's Label1 component, for checks on what Qt itself draws,
    // reports to accessibility and receives as events.
    return widgetOf<QLabel>(&form, QStringLiteral("Label1"));
}

// How many of the label's signs its font, with every font Qt falls back to,
// draws as a box.
qsizetype boxesOf(const QLabel* label)
{
    // Laying the text out as one line in the label's current font makes Qt apply its per-sign font
    // fallback, as it does when painting.
    QTextLayout layout(label->text(), label->font());
    // The layout yields no glyph runs until it has been begun, given a line and ended.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype boxes = 0;
    // Each run covers the signs drawn by one font. Glyph index 0 is a font's missing-glyph box, so
    // counting zeros over all runs counts the signs that no font could draw.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        boxes += std::count(glyphs.begin(), glyphs.end(), 0U);
    }
    return boxes;
}

} // namespace

// Each slot runs with failOnWarnings armed by init, so any Qt warning fails it. Each _data slot
// feeds rows to the slot of the same name.
class ClockFaceTest : public QObject
{
    Q_OBJECT
private slots:
    // The face in the fonts the program draws it in, not in whatever
    // fallback the machine has for the layout's font names.
    void initTestCase() { installFontSubstitutes(); }
    void init() { failOnWarnings(); }
    void showsHelloThenTheTime();
    void drawsEverySignOfTheLocale_data();
    void drawsEverySignOfTheLocale();
    void tooltipNamesTodayAndWeekday_data();
    void tooltipNamesTodayAndWeekday();
    void followsRegionalChangesAtTheNextTick();
    void showsANewWallClockAtOnce();
    void ticksOnAfterAWallClockSetBackUnnoticed();
    void tooltipShowsTheLatestText();
    void doubleClickEndsTheProgram();
    void ticksThroughTheClockChanges_data();
    void ticksThroughTheClockChanges();
};

// The greeting stays until the first tick. From 09:05:07.250, 749 ms leaves the clock at
// 09:05:07.999. The next millisecond reaches 09:05:08.000 and brings the tick. So ticks land on
// whole wall-clock seconds, not a second after the start, and the hour has no leading zero.
void ClockFaceTest::showsHelloThenTheTime()
{
    FakeServices fake; // 09:05:07.250
    TForm1 form(fake.services);
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("Hello!!"));
    QCOMPARE(form.hint(), QString());
    fake.time.advance(milliseconds(749));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("Hello!!"));
    fake.time.advance(milliseconds(1));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("9:05:08"));
    // The hint is filled in by the first tick, together with the time.
    QCOMPARE(form.hint(), QStringLiteral("Today 2026/12/09(水)"));
    fake.time.advance(milliseconds(1000));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("9:05:09"));
    // Three minutes of ticks, each on its own whole second.
    fake.time.advance(milliseconds(180'000));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("9:08:09"));
}

void ClockFaceTest::tooltipNamesTodayAndWeekday_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("caption");

    const QTime morning(9, 0, 0);
    // Each weekday row starts on the hour, so the one-second advance gives 9:00:01 and only the
    // date and its weekday sign differ.
    QTest::newRow("Sunday") << QDateTime(QDate(2026, 12, 6), morning) << "Today 2026/12/06(日)"
                            << "9:00:01";
    QTest::newRow("Monday") << QDateTime(QDate(2026, 12, 7), morning) << "Today 2026/12/07(月)"
                            << "9:00:01";
    QTest::newRow("Tuesday") << QDateTime(QDate(2026, 12, 8), morning) << "Today 2026/12/08(火)"
                             << "9:00:01";
    QTest::newRow("Wednesday") << QDateTime(QDate(2026, 12, 9), morning) << "Today 2026/12/09(水)"
                               << "9:00:01";
    QTest::newRow("Thursday") << QDateTime(QDate(2026, 12, 10), morning) << "Today 2026/12/10(木)"
                              << "9:00:01";
    QTest::newRow("Friday") << QDateTime(QDate(2026, 12, 11), morning) << "Today 2026/12/11(金)"
                            << "9:00:01";
    QTest::newRow("Saturday") << QDateTime(QDate(2026, 12, 12), morning) << "Today 2026/12/12(土)"
                              << "9:00:01";
    // Starting 600 ms before midnight, the first tick lands at 00:00:00.000 of the next day. The
    // hint must then carry the tick's date and weekday, not the start's.
    QTest::newRow("first tick after midnight pairs the new date with its weekday")
        << QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59, 400)) << "Today 2026/12/13(日)"
        << "0:00:00";
}

void ClockFaceTest::tooltipNamesTodayAndWeekday()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, hint);
    QFETCH(QString, caption);
    // The fake starts at the row's local time, and the form is built after it so its first tick is
    // timed from that start.
    FakeServices fake(start);
    TForm1 form(fake.services);
    fake.time.advance(milliseconds(1000));
    QCOMPARE(form.hint(), hint);
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), caption);
    // A screen reader hears the time as the face's name and the date as the window's description.
    QCOMPARE(form.window()->accessibleDescription(), hint);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(face(form));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
}

// From 21:05:06.900, 1100 ms passes ticks at :07 and :08. The locale change is then checked only
// after the next whole second, 21:05:09.
void ClockFaceTest::followsRegionalChangesAtTheNextTick()
{
    FakeServices fake(QDateTime(QDate(2026, 12, 9), QTime(21, 5, 6, 900)));
    TForm1 form(fake.services);
    fake.time.advance(milliseconds(1100));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("21:05:08"));
    fake.regional.set(RegionalSettings::fromLocale(QLocale(QStringLiteral("en_US"))));
    fake.time.advance(milliseconds(1000));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("9:05:09 PM"));
    // The short date follows en_US, while the weekday sign is the same one the Wednesday row
    // expects.
    QCOMPARE(form.hint(), QStringLiteral("Today 12/9/26(水)"));
    // The longer text, once drawn, narrows the font to stay whole on the face.
    QLabel* label = face(form);
    // grab() renders the label off screen and runs its paint path, so any font fitting done while
    // drawing has happened before the checks.
    label->grab();
    QVERIFY(label->font().pixelSize() < 24);
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
}

void ClockFaceTest::drawsEverySignOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("caption");
    // Each caption is the locale's rendering of the row's time one second later; for example,
    // 10:18:51 gives the time 10:18:52.
    QTest::newRow("ar_EG morning") << "ar_EG" << QTime(10, 18, 51) << "١٠:١٨:٥٢ ص";
    QTest::newRow("ar_EG evening") << "ar_EG" << QTime(21, 5, 6) << "٩:٠٥:٠٧ م";
    QTest::newRow("fa_IR") << "fa_IR" << QTime(21, 5, 6) << "۲۱:۰۵:۰۷";
    QTest::newRow("zh_TW") << "zh_TW" << QTime(21, 5, 6) << "下午 9:05:07";
    QTest::newRow("ko_KR") << "ko_KR" << QTime(9, 5, 6) << "오전 9:05:07";
}

// Each sign of the face is drawn, by the face's own font or another
// installed one that has it, in the face's italics.
void ClockFaceTest::drawsEverySignOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, caption);
    FakeServices fake(QDateTime(QDate(2026, 12, 9), time));
    // Set before the form exists, so the very first tick is already formatted in this locale.
    fake.regional.set(RegionalSettings::fromLocale(QLocale(locale)));
    TForm1 form(fake.services);
    fake.time.advance(milliseconds(1000));
    QLabel* label = face(form);
    QCOMPARE(label->text(), caption);
    label->grab();
    // The font is read after drawing, so the fitted font must still be italic.
    QVERIFY(label->font().italic());
    QCOMPARE(boxesOf(label), 0);
}

// From 09:05:07.250, 800 ms gives 09:05:08.050. The new wall clock, 10:30:00.300, is shown with no
// advance at all. 699 ms more reaches 10:30:00.999 with no change, and 1 ms more gives 10:30:01.
// So the ticks realign to the new clock's seconds.
void ClockFaceTest::showsANewWallClockAtOnce()
{
    FakeServices fake;
    TForm1 form(fake.services);
    fake.time.advance(milliseconds(800));
    fake.time.setWallClock(QDateTime(QDate(2026, 12, 9), QTime(10, 30, 0, 300)));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("10:30:00"));
    fake.time.advance(milliseconds(699));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("10:30:00"));
    fake.time.advance(milliseconds(1));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("10:30:01"));
}

void ClockFaceTest::ticksOnAfterAWallClockSetBackUnnoticed()
{
    FakeServices fake;
    TForm1 form(fake.services);
    fake.time.advance(milliseconds(800));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("9:05:08"));
    // With Notice::Missed the clock drops from 09:05:08.050 to 08:05:08.050. The 950 ms advance
    // lands exactly on 08:05:09.000, so the form must neither stall for the lost hour nor keep the
    // old hour.
    fake.time.setWallClock(fake.time.localNow().addSecs(-3600), VirtualTimeSource::Notice::Missed);
    fake.time.advance(milliseconds(950));
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), QStringLiteral("8:05:09"));
}

void ClockFaceTest::tooltipShowsTheLatestText()
{
    FakeServices fake;
    TForm1 form(fake.services);
    form.show();
    // QToolTip only opens for a shown window, so the slot waits until the form is active before
    // sending help events.
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
    QLabel* label = face(form);
    const QPoint centre = label->rect().center();

    QHelpEvent beforeFirstTick(QEvent::ToolTip, centre, label->mapToGlobal(centre));
    QCoreApplication::sendEvent(label, &beforeFirstTick);
    // Before the first tick the hint is empty, so the help event opens no tooltip.
    QVERIFY(!QToolTip::isVisible());

    fake.time.advance(milliseconds(1000));
    QHelpEvent afterTick(QEvent::ToolTip, centre, label->mapToGlobal(centre));
    QCoreApplication::sendEvent(label, &afterTick);
    // The slot polls because the tooltip window may appear only after the event has been handled.
    QVERIFY(QTest::qWaitFor([&] { return QToolTip::isVisible(); }));
    QCOMPARE(QToolTip::text(), QStringLiteral("Today 2026/12/09(水)"));
    // Closes the tooltip so it cannot linger into the slots that run after this one.
    QToolTip::hideText();
}

void ClockFaceTest::doubleClickEndsTheProgram()
{
    FakeServices fake;
    TForm1 form(fake.services);
    form.show();
    // The window must be exposed before the double-click can reach the label.
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    QTest::mouseDClick(face(form), Qt::LeftButton);
    QVERIFY(fake.application.isTerminated());
}

// The tests run in a zone with summer time, whose spring day has 23 hours
// and whose autumn day has 25.
void ClockFaceTest::ticksThroughTheClockChanges_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QStringList>("captions"); // one a second from the start

    // In this zone 02:00 does not exist that day, so the third tick goes from 1:59:59 straight to
    // 3:00:00.
    QTest::newRow("spring: an hour left out")
        << QDateTime(QDate(2026, 3, 29), QTime(1, 59, 57)) << QStringList{"1:59:58", "1:59:59", "3:00:00", "3:00:01"};
    // The local 2:59:57 that morning happens twice. Building it from a UTC instant fixes it to the
    // first pass, so the clocks go back between the second caption and the third.
    QTest::newRow("autumn: an hour shown twice")
        << QDateTime(QDate(2026, 10, 25), QTime(0, 59, 57), QTimeZone::utc()).toLocalTime()
        << QStringList{"2:59:58", "2:59:59", "2:00:00", "2:00:01"};
}

void ClockFaceTest::ticksThroughTheClockChanges()
{
    QFETCH(QDateTime, start);
    QFETCH(QStringList, captions);
    // Fails at once with a message if the machine's zone has no change that day, so that a later
    // mismatch is not blamed on the clock.
    QVERIFY2(start.isDaylightTime() != start.addDays(1).isDaylightTime(), "the tests' zone changes its clocks");
    FakeServices fake(start);
    TForm1 form(fake.services);
    QStringList shown;
    // Each pass advances before it reads, so captions[0] is the text one second after the start.
    for (int second = 0; second < captions.size(); ++second) {
        fake.time.advance(milliseconds(1000));
        shown << form.component<ui::TLabel>("Label1")->caption();
    }
    QCOMPARE(shown, captions);
}

QTEST_MAIN(ClockFaceTest)
#include "tst_clockface.moc"
