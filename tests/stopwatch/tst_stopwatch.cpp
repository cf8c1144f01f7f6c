/*
 * Drives the stopwatch form TForm4 through its menu handlers against FakeServices, whose fake
 * clock and regional settings stand in for the machine's. Each test then checks the face label,
 * its colour, the pause item's check mark and whether Timer1 runs. A row's steps are played by
 * play(), so time passes only when a step advances the fake clock, and formats change only when a
 * step sets new regional settings. Going by the rows, N1 starts or restarts the reading, N2
 * toggles pause, N3 resets the face and Exit1 hides the window while the count goes on. The last
 * two tests show Form4 as a real window through WindowAlone.
 */
#include "stopwatch/Unit4.h"
#include "support/fakeservices.h"
#include "support/pointer.h"
#include "support/steps.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "support/windowalone.h"

#include <QLabel>
#include <QTest>

using namespace format;
using namespace platform;
using namespace ui;
using std::chrono::milliseconds;

namespace {

// Looks up a locale's formats, except for the made-up key "dot, leading zero", which builds
// settings by hand with a dot between the fields and a zero-padded hour.
RegionalSettings settingsOf(const QString& locale)
{
    if (locale == u"dot, leading zero") {
        RegionalSettings settings;
        settings.timeSeparator = QStringLiteral(".");
        settings.hourLeadingZero = true;
        return settings;
    }
    return RegionalSettings::fromLocale(QLocale(locale));
}

// Plays steps such as "N1 wait:1000 N2 jump:3600000" on the stopwatch: its
// menu commands, time passing, the wall clock set forward, and the user
// picking other formats (de_DE, ar_EG, or dotted: a dot between the fields
// and a leading zero on the hour).
[[nodiscard]] bool play(FakeServices& fake, TForm4& form, const QString& steps)
{
    // Callers stop the test when this returns false, before checking the face; jump sets only the
    // fake wall clock, an offset from its local now, without advancing the time that wait
    // advances.
    return Steps()
        .on("N1", [&] { form.N1Click(nullptr); })
        .on("N2", [&] { form.N2Click(nullptr); })
        .on("N3", [&] { form.N3Click(nullptr); })
        .on("Exit1", [&] { form.Exit1Click(nullptr); })
        .on("wait", [&](qint64 ms) { fake.time.advance(milliseconds(ms)); })
        .on("jump", [&](qint64 ms) { fake.time.setWallClock(fake.time.localNow().addMSecs(ms)); })
        .on("de_DE", [&] { fake.regional.set(settingsOf(QStringLiteral("de_DE"))); })
        .on("ar_EG", [&] { fake.regional.set(settingsOf(QStringLiteral("ar_EG"))); })
        .on("dotted", [&] { fake.regional.set(settingsOf(QStringLiteral("dot, leading zero"))); })
        .play(steps);
}

} // namespace

class StopwatchTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void measures_data();
    void measures();
    void followsNewFormatsAtOnce_data();
    void followsNewFormatsAtOnce();
    void goesOnWhileHidden();
    void clickOnTheFaceResetsAndHides();
};

void StopwatchTest::measures_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("face");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("ticking");

    // The fixed start matters only to the midnight row, which starts ten seconds before midnight
    // instead.
    const QDateTime morning(QDate(2026, 12, 9), QTime(9, 0, 0));
    QString cycles = QStringLiteral("N1");
    // Builds N1 followed by twenty rounds of 1.3 s running and 5 s paused: 20 × 1.3 s = 26 s of
    // running, and the final wait:1000 brings it to 27 s, which adds up only if each 0.3 s
    // remainder carries across the pause.
    for (int i = 0; i < 20; ++i)
        cycles += QStringLiteral(" wait:1300 N2 wait:5000 N2");

    QTest::newRow("fresh") << morning << "C"
                           << ""
                           << "stopwatch" << clWindowText << false << false;
    // 65000 ms is 65 one-second ticks, 1 min 5 s, shown with an unpadded hour.
    QTest::newRow("65 ticks read 0:01:05") << morning << "ja_JP"
                                           << "N1 wait:65000"
                                           << "0:01:05" << clWindowText << false << true;
    QTest::newRow("nothing shows before the first tick") << morning << "ja_JP"
                                                         << "N1 wait:999"
                                                         << "stopwatch" << clWindowText << false << true;
    // 10.9 s holds ten whole ticks; the 5 s spent paused adds nothing, and the timer is stopped,
    // so ticking is false.
    QTest::newRow("pause after 10.9 s keeps the face and turns it red") << morning << "ja_JP"
                                                                        << "N1 wait:10900 N2 wait:5000"
                                                                        << "0:00:10" << clRed << true << false;
    // Resuming turns the colour to clBlack, unlike the clWindowText of a plain start; 10.9 s plus
    // 1 s reads 11 whole seconds.
    QTest::newRow("pause at 10.9 s, resume at once: the next tick reads 11 s") << morning << "ja_JP"
                                                                               << "N1 wait:10900 N2 N2 wait:1000"
                                                                               << "0:00:11" << clBlack << false << true;
    const QString pauses = cycles + " wait:1000";
    QTest::newRow("twenty pauses lose nothing in sum")
        << morning << "ja_JP" << pauses << "0:00:27" << clBlack << false << true;
    QTest::newRow("a run across midnight") << QDateTime(QDate(2026, 12, 9), QTime(23, 59, 50)) << "ja_JP"
                                           << "N1 wait:15000"
                                           << "0:00:15" << clWindowText << false << true;
    // Only the fake elapsed time counts: 5 s plus 1 s reads 6 s although the wall clock moved an
    // hour.
    QTest::newRow("the wall clock set an hour on changes nothing") << morning << "ja_JP"
                                                                   << "N1 wait:5000 jump:3600000 wait:1000"
                                                                   << "0:00:06" << clWindowText << false << true;
    // 90000000 ms is exactly 25 hours; the hour field does not wrap at a day.
    QTest::newRow("hours go on past 24") << morning << "ja_JP"
                                         << "N1 wait:90000000"
                                         << "25:00:00" << clWindowText << false << true;
    QTest::newRow("a 12-hour locale adds no designator") << morning << "en_US"
                                                         << "N1 wait:65000"
                                                         << "0:01:05" << clWindowText << false << true;
    QTest::newRow("a designator-first locale adds none either") << morning << "ko_KR"
                                                                << "N1 wait:65000"
                                                                << "0:01:05" << clWindowText << false << true;
    QTest::newRow("Arabic digits under ar_EG") << morning << "ar_EG"
                                               << "N1 wait:65000"
                                               << "٠:٠١:٠٥" << clWindowText << false << true;
    QTest::newRow("Bengali digits under bn_BD") << morning << "bn_BD"
                                                << "N1 wait:65000"
                                                << "০:০১:০৫" << clWindowText << false << true;
    QTest::newRow("the user's separator and hour leading zero") << morning << "dot, leading zero"
                                                                << "N1 wait:65000"
                                                                << "00.01.05" << clWindowText << false << true;
    // The second N1 drops the first 3.5 s: 1.5 s later the face reads 1 s, not 5.
    QTest::newRow("start while running restarts the reading, keeping the phase")
        << morning << "ja_JP"
        << "N1 wait:3500 N1 wait:1500"
        << "0:00:01" << clWindowText << false << true;
    // N3 while paused shows the reset word StopWatch, capitalised unlike the fresh face, yet the
    // face stays red and the item checked.
    QTest::newRow("reset keeps the colour and the mark") << morning << "ja_JP"
                                                         << "N1 wait:5500 N2 N3"
                                                         << "StopWatch" << clRed << true << false;
    // The reading survives the reset: 5.5 s then 1 s more reads 6 s.
    QTest::newRow("resume after a reset goes on from the reading before it") << morning << "ja_JP"
                                                                             << "N1 wait:5500 N2 N3 N2 wait:1000"
                                                                             << "0:00:06" << clBlack << false << true;
    QTest::newRow("pause in the fresh state only marks it") << morning << "ja_JP"
                                                            << "N2"
                                                            << "stopwatch" << clRed << true << false;
    // From the fresh state the 60 s spent paused is not counted, so one second after resuming
    // reads 1 s.
    QTest::newRow("the next pause command then counts from zero") << morning << "ja_JP"
                                                                  << "N2 wait:60000 N2 wait:1000"
                                                                  << "0:00:01" << clBlack << false << true;
}

void StopwatchTest::measures()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, locale);
    QFETCH(QString, steps);
    QFETCH(QString, face);
    QFETCH(TColor, color);
    QFETCH(bool, paused);
    QFETCH(bool, ticking);
    FakeServices fake(start);
    fake.regional.set(settingsOf(locale));
    TForm4 form(fake.services);
    if (!play(fake, form, steps))
        return;
    QCOMPARE(form.component<ui::TLabel>("Label2")->caption(), face);
    QCOMPARE(form.component<ui::TLabel>("Label2")->fontColor(), color);
    QCOMPARE(form.component<ui::TMenuItem>("N2")->checked(), paused);
    // A zero interval means Timer1 is stopped, which is how ticking is judged.
    QCOMPARE(form.component<ui::TTimer>("Timer1")->interval() != 0, ticking);
}

void StopwatchTest::followsNewFormatsAtOnce_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("face");
    QTest::addColumn<TColor>("color");

    QTest::newRow("fresh: the word stays") << "de_DE"
                                           << "stopwatch" << clWindowText;
    // Every row starts under ar_EG, so these check that the face is re-rendered when de_DE
    // arrives: 3.5 s reads 00:00:03 with German's padded hour.
    QTest::newRow("paused reading, still red, its hour padded as German writes it") << "N1 wait:3500 N2 de_DE"
                                                                                    << "00:00:03" << clRed;
    QTest::newRow("paused reading in the new pattern") << "N1 wait:3500 N2 dotted"
                                                       << "00.00.03" << clRed;
    QTest::newRow("running reading, before its next tick") << "N1 wait:3500 de_DE"
                                                           << "00:00:03" << clWindowText;
    // 0.5 s is before the first tick, so there is no reading to re-render and the word stays.
    QTest::newRow("started, before its first tick: the word stays") << "N1 wait:500 de_DE"
                                                                    << "stopwatch" << clWindowText;
    QTest::newRow("reset while paused: the reset word, not the reading") << "N1 wait:3500 N2 N3 de_DE"
                                                                         << "StopWatch" << clRed;
    // The 3.5 s kept across the reset plus 1 s is 4.5 s, shown as 4.
    QTest::newRow("resumed after a reset, paused again") << "N1 wait:3500 N2 N3 N2 wait:1000 N2 de_DE"
                                                         << "00:00:04" << clRed;
    // 2 s before the first pause plus 2 s after resuming gives 4 s at the second pause.
    QTest::newRow("a second pause shows its own reading") << "N1 wait:2000 N2 N2 wait:2000 N2 de_DE"
                                                          << "00:00:04" << clRed;
    // Exit1 hides the window, but the hidden face still follows the new formats.
    QTest::newRow("ended by its menu, hidden and paused") << "N1 wait:3500 N2 Exit1 de_DE"
                                                          << "00:00:03" << clRed;
    // Only the latest settings count: ar_EG after de_DE brings back its own digits and unpadded
    // hour.
    QTest::newRow("formats changed twice") << "N1 wait:3500 N2 de_DE ar_EG"
                                           << "٠:٠٠:٠٣" << clRed;
    QTest::newRow("a paused reading does not move on") << "N1 wait:3500 N2 wait:5000 de_DE"
                                                       << "00:00:03" << clRed;
}

// Under ar_EG the user turns to other formats while the program runs.
void StopwatchTest::followsNewFormatsAtOnce()
{
    QFETCH(QString, steps);
    QFETCH(QString, face);
    QFETCH(TColor, color);
    FakeServices fake;
    fake.regional.set(settingsOf(QStringLiteral("ar_EG")));
    TForm4 form(fake.services);
    if (!play(fake, form, steps))
        return;
    QCOMPARE(form.component<ui::TLabel>("Label2")->caption(), face);
    QCOMPARE(form.component<ui::TLabel>("Label2")->fontColor(), color);
}

void StopwatchTest::goesOnWhileHidden()
{
    WindowAlone<TForm4> program(Form4);
    Form4->show();
    Form4->N1Click(nullptr);
    // Exit1 only hides the window and Timer1 keeps running, so after 42 s of fake time the face
    // reads 0:00:42 when shown again.
    Form4->Exit1Click(nullptr);
    QVERIFY(!Form4->visible());
    program.fake.time.advance(milliseconds(42'000));
    Form4->show();
    QCOMPARE(Form4->component<ui::TLabel>("Label2")->caption(), QStringLiteral("0:00:42"));
}

void StopwatchTest::clickOnTheFaceResetsAndHides()
{
    WindowAlone<TForm4> program(Form4);
    Form4->show();
    // The pointer's press must reach a shown widget, so the window has to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(Form4->window()));
    Form4->N1Click(nullptr);
    program.fake.time.advance(milliseconds(3000));
    auto* face = widgetOf<QLabel>(Form4, QStringLiteral("Label2"));
    Pointer pointer(face);
    // A press and release on the face label, at (30, 10) in its own coordinates, resets the face
    // to StopWatch, stops Timer1 and hides the window.
    pointer.press(QPoint(30, 10));
    pointer.release();
    QVERIFY(!Form4->visible());
    QCOMPARE(Form4->component<ui::TLabel>("Label2")->caption(), QStringLiteral("StopWatch"));
    QCOMPARE(Form4->component<ui::TTimer>("Timer1")->interval(), 0);
}

QTEST_MAIN(StopwatchTest)
#include "tst_stopwatch.moc"
