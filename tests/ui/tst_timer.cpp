/*
 * Checks a form's TTimer against a virtual clock. Each test builds a form from layout text. Its
 * timer's OnTimer slot records three things per tick: the uptime offset, the reported periods and
 * the local wall time. `play` then drives the fake time source through scripted steps to a fixed
 * end. Two data-driven tests compare those records with the expected rows: one checks interval and
 * phase rules on an unaligned timer, the other checks ticks aligned to whole wall-clock seconds.
 */
#include "support/fakeservices.h"
#include "support/steps.h"
#include "support/warnings.h"
#include "ui/form.h"
#include "ui/timer.h"

#include <QTest>

using namespace ui;
using std::chrono::milliseconds;

namespace {

// A form with one timer that notes the uptime since it was made, and the wall
// time, of every tick.
class TimerForm final : public TForm
{
    Q_OBJECT
public:
    // `origin` is read in the initializer list, before `loadFromText` creates the timer, so tick
    // offsets count from before the timer exists. The layout text wires OnTimer to `Timer1Timer`
    // by name, so the slot must keep that name.
    TimerForm(const Services& services, int interval, bool aligned)
        : TForm(services, QStringLiteral("Form9"), QStringLiteral("TForm9")), origin(services.time.uptime())
    {
        loadFromText(QStringLiteral("timer.dfm"),
                     QStringLiteral("object Form9: TForm9\n  ClientWidth = 10\n  ClientHeight = 10\n"
                                    "  object Timer1: TTimer\n    Interval = %1\n    AlignToClock = %2\n"
                                    "    OnTimer = Timer1Timer\n  end\nend\n")
                         .arg(interval)
                         .arg(aligned ? "True" : "False")
                         .toUtf8());
    }

    // Finds the timer by the name "Timer1" given in the layout text.
    TTimer* timer() const { return component<TTimer>("Timer1"); }

    const milliseconds origin;
    // Uptime in ms since `origin` at each tick; with interval 1000 run to 3500 this is 1000, 2000,
    // 3000.
    QList<qint64> ticks;
    // The timer's `periods()` at each tick. A stall of 1500 at 900 delays the first tick to 2400,
    // and the row expects 2 there, for the 1000 and 2000 slots it covers.
    QList<int> periods;
    // Local time of each tick as HH:mm:ss.zzz, so aligned rows compare to the millisecond.
    QStringList wallTicks;

public slots:
    void Timer1Timer(ui::TObject*)
    {
        ticks << (services().time.uptime() - origin).count();
        periods << timer()->periods();
        wallTicks << services().time.localNow().time().toString(QStringLiteral("HH:mm:ss.zzz"));
    }
};

// Plays steps such as "at:1500 set:-10500", then runs to `until`: at:<ms>
// lets time run to that much after the start, interval:<ms> sets the interval, stall:<ms>
// stalls the program, set:<ms> steps the wall clock with the notice of a
// clock set, wall:<ms> steps it unnoticed.
[[nodiscard]] bool play(VirtualTimeSource& time, TTimer& timer, const QString& steps, int until)
{
    const milliseconds origin = time.uptime();
    // Targets are absolute offsets from `play`'s start, so the step is the difference from the
    // current uptime: "at:1500" followed by until 6000 advances by a further 4500.
    const auto runTo = [&](qint64 ms) { time.advance(origin + milliseconds(ms) - time.uptime()); };
    // Both "set" and "wall" shift the wall clock relative to its current local time; they differ
    // only in the notice passed.
    const auto setWallClock = [&time](qint64 ms, VirtualTimeSource::Notice notice) {
        time.setWallClock(time.localNow().addMSecs(ms), notice);
    };
    const bool played = Steps()
                            .on("at", runTo)
                            .on("interval", [&](qint64 ms) { timer.setInterval(int(ms)); })
                            .on("stall", [&](qint64 ms) { time.stall(milliseconds(ms)); })
                            .on("set", [&](qint64 ms) { setWallClock(ms, VirtualTimeSource::Notice::Given); })
                            .on("wall", [&](qint64 ms) { setWallClock(ms, VirtualTimeSource::Notice::Missed); })
                            .play(steps);
    // Only a fully played script runs on to `until`; on false the caller returns before comparing.
    if (played)
        runTo(until);
    return played;
}

} // namespace

class TimerTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void intervalSemantics_data();
    void intervalSemantics();
    void alignedToTheClock_data();
    void alignedToTheClock();
};

void TimerTest::intervalSemantics_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("until");
    QTest::addColumn<QList<qint64>>("ticks");
    QTest::addColumn<QList<int>>("periods");

    // Interval 0 yields no tick even after 5000 ms.
    QTest::newRow("zero is stopped") << 0 << "" << 5000 << QList<qint64>{} << QList<int>{};
    QTest::newRow("ticks every interval")
        << 1000 << "" << 3500 << QList<qint64>{1000, 2000, 3000} << QList<int>{1, 1, 1};
    QTest::newRow("a tick is never early") << 1000 << "" << 999 << QList<qint64>{} << QList<int>{};
    // Setting 1000 at 300 gives a first tick at 300 + 1000 = 1300, not at 1000.
    QTest::newRow("starting from zero waits a full interval")
        << 0 << "at:300 interval:1000" << 2500 << QList<qint64>{1300, 2300} << QList<int>{1, 1};
    // The change at 1500 restarts the phase from 1500, so ticks fall at 3500 and 5500 instead of
    // 3000 and 5000.
    QTest::newRow("a new value restarts the phase")
        << 1000 << "at:1500 interval:2000" << 6000 << QList<qint64>{1000, 3500, 5500} << QList<int>{1, 1, 1};
    QTest::newRow("the same value keeps the phase")
        << 1000 << "at:1500 interval:1000" << 3500 << QList<qint64>{1000, 2000, 3000} << QList<int>{1, 1, 1};
    QTest::newRow("zero stops") << 1000 << "at:1500 interval:0" << 5000 << QList<qint64>{1000} << QList<int>{1};
    // Restarted at 1700, the next tick is at 2700, one full interval later.
    QTest::newRow("stop and start again restarts")
        << 1000 << "at:1500 interval:0 at:1700 interval:1000" << 3000 << QList<qint64>{1000, 2700} << QList<int>{1, 1};
    QTest::newRow("a late tick keeps the later ones in phase and counts what passed")
        << 1000 << "at:900 stall:1500" << 3500 << QList<qint64>{2400, 3000} << QList<int>{2, 1};
    // The stall from 500 delays the tick to 180500, which reports 180 periods; the next tick falls
    // back on the 1000 grid at 181000.
    QTest::newRow("a tick late by minutes counts every interval")
        << 1000 << "at:500 stall:180000" << 181500 << QList<qint64>{180500, 181000} << QList<int>{180, 1};
}

void TimerTest::intervalSemantics()
{
    QFETCH(int, interval);
    QFETCH(QString, steps);
    QFETCH(int, until);
    QFETCH(QList<qint64>, ticks);
    QFETCH(QList<int>, periods);
    FakeServices fake;
    // `false` leaves AlignToClock off, so only uptime matters here.
    TimerForm form(fake.services, interval, false);
    if (!play(fake.time, *form.timer(), steps, until))
        return;
    QCOMPARE(form.ticks, ticks);
    QCOMPARE(form.periods, periods);
}

void TimerTest::alignedToTheClock_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("until");
    QTest::addColumn<QStringList>("wallTicks");

    // From 07.250 the next second is 750 ms away, at least half a second, so the first tick is on
    // 08.000.
    QTest::newRow("first tick on the next second at least half a second away")
        << QTime(9, 5, 7, 250) << "" << 2800 << QStringList{"09:05:08.000", "09:05:09.000", "09:05:10.000"};
    // From 07.600 only 400 ms remain, so 08.000 is skipped and the first tick is on 09.000.
    QTest::newRow("less than half a second to go waits for the second after")
        << QTime(9, 5, 7, 600) << "" << 2500 << QStringList{"09:05:09.000", "09:05:10.000"};
    QTest::newRow("a late tick does not drift the next") << QTime(9, 5, 7, 250) << "at:700 stall:900" << 2800
                                                         << QStringList{"09:05:08.850", "09:05:09.000", "09:05:10.000"};
    // At 1500 the wall reads 08.750; setting it back 10500 gives 58.250. The timer ticks there at
    // once, then on 59.000.
    QTest::newRow("a clock set ticks at once and on the next whole second after")
        << QTime(9, 5, 7, 250) << "at:1500 set:-10500" << 3800
        << QStringList{"09:05:08.000", "09:04:58.250", "09:04:59.000", "09:05:00.000"};
    QTest::newRow("set back an hour unnoticed ticks on the next second")
        << QTime(9, 5, 7, 250) << "at:1500 wall:-3600000" << 3800
        << QStringList{"09:05:08.000", "08:05:09.000", "08:05:10.000", "08:05:11.000"};
    QTest::newRow("set back unnoticed off the second ticks within the interval, then on the second")
        << QTime(9, 5, 7, 250) << "at:1500 wall:-10500" << 3800
        << QStringList{"09:05:08.000", "09:04:58.510", "09:04:59.000", "09:05:00.000"};
    // The wall jumps from 08.750 to 19.250. The tick due 250 ms later by uptime lands on 19.500,
    // then ticks return to whole seconds.
    QTest::newRow("set forward unnoticed ticks on time, then on the second")
        << QTime(9, 5, 7, 250) << "at:1500 wall:10500" << 3800
        << QStringList{"09:05:08.000", "09:05:19.500", "09:05:20.000", "09:05:21.000"};
    QTest::newRow("a wall clock a little slow keeps the tick on its second")
        << QTime(9, 5, 7, 250) << "at:1500 wall:-3" << 3800
        << QStringList{"09:05:08.000", "09:05:09.000", "09:05:10.000", "09:05:11.000"};
}

void TimerTest::alignedToTheClock()
{
    QFETCH(QTime, start);
    QFETCH(QString, steps);
    QFETCH(int, until);
    QFETCH(QStringList, wallTicks);
    // The date is fixed so that each row's `start` alone sets the wall clock.
    FakeServices fake(QDateTime(QDate(2026, 12, 9), start));
    TimerForm form(fake.services, 1000, true);
    if (!play(fake.time, *form.timer(), steps, until))
        return;
    QCOMPARE(form.wallTicks, wallTicks);
}

QTEST_MAIN(TimerTest)
#include "tst_timer.moc"
