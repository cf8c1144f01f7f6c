#include "platform/systemtimesource.h"
#include "support/eventually.h"
#include "support/steps.h"
#include "support/warnings.h"

#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

using namespace platform;
using std::chrono::milliseconds;

// The one test on the machine's real clocks: every wait is tens of
// milliseconds, and a wake-up that should come is given seconds to come, so
// that a loaded machine slows the test down without failing it. Where it may
// set the wall clock (as root), it sets it to the time it reads, which moves
// it by microseconds at most.

namespace {

// How long a due alarm may take to fire on a busy machine.
constexpr int patienceMs = 5000;

// The machine's uptime clock, read directly and to the nanosecond.
qint64 bootNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// An alarm from the machine's time source that notes every firing and how
// early, if at all, it came.
class WatchedAlarm
{
public:
    WatchedAlarm() : alarm_(time_.createAlarm([this] { onDue(); })) {}

    // Plays steps such as "arm:20 fire quiet:30":
    //   arm:N    arm it N ms (possibly negative) from now on the uptime clock
    //   disarm   disarm it
    //   again:N  its next firing arms it again N ms on, from the callback
    //   fire     wait for one more firing than the fire steps before it saw
    //   quiet:N  let N ms pass with no firing
    [[nodiscard]] bool play(const QString& steps)
    {
        int awaited = 0;
        return Steps()
            .on("arm",
                [&](qint64 ms) {
                    const int before = fired_;
                    arm(milliseconds(ms));
                    QVERIFY2(fired_ == before, "fired inside arm()");
                })
            .on("disarm", [&] { alarm_->disarm(); })
            .on("again", [&](qint64 ms) { again_ = milliseconds(ms); })
            .on("fire",
                [&] {
                    ++awaited;
                    QVERIFY(QTest::qWaitFor([&] { return fired_ >= awaited; }, patienceMs));
                })
            .on("quiet",
                [&](qint64 ms) {
                    const int before = fired_;
                    QTest::qWait(int(ms));
                    QCOMPARE(fired_, before);
                })
            .play(steps);
    }

    int fired() const { return fired_; }
    bool armed() const { return alarm_->isArmed(); }
    const QStringList& earlyFirings() const { return early_; }

private:
    void arm(milliseconds fromNow)
    {
        due_ = time_.uptime() + fromNow;
        alarm_->arm(due_);
    }

    void onDue()
    {
        const qint64 now = bootNanoseconds();
        ++fired_;
        const qint64 dueNs = qint64(due_.count()) * 1'000'000;
        if (now < dueNs)
            early_ << QStringLiteral("firing %1 came %2 us early").arg(fired_).arg((dueNs - now) / 1000);
        if (again_)
            arm(*std::exchange(again_, std::nullopt));
    }

    SystemTimeSource time_;
    std::unique_ptr<Alarm> alarm_;
    milliseconds due_{0};
    std::optional<milliseconds> again_;
    int fired_ = 0;
    QStringList early_;
};

} // namespace

class SystemAlarmTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void firesOnceNeverEarly_data();
    void firesOnceNeverEarly();
    void rearms_data();
    void rearms();
    void hearsEveryWallClockSet_data();
    void hearsEveryWallClockSet();

private:
    void addSteps();
    void playSteps();
};

void SystemAlarmTest::addSteps()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("fired");
    QTest::addColumn<bool>("armedAfter");
}

void SystemAlarmTest::playSteps()
{
    QFETCH(QString, steps);
    QFETCH(int, fired);
    QFETCH(bool, armedAfter);
    WatchedAlarm alarm;
    if (!alarm.play(steps))
        return;
    QVERIFY2(alarm.earlyFirings().isEmpty(), qPrintable(alarm.earlyFirings().join(u"; ")));
    QCOMPARE(alarm.fired(), fired);
    QCOMPARE(alarm.armed(), armedAfter);
}

void SystemAlarmTest::firesOnceNeverEarly_data()
{
    addSteps();
    QTest::newRow("due now") << "arm:0 fire quiet:30" << 1 << false;
    QTest::newRow("due in 1 ms, less than the timers' rounding") << "arm:1 fire quiet:30" << 1 << false;
    QTest::newRow("due in 20 ms") << "arm:20 fire quiet:30" << 1 << false;
    QTest::newRow("due in 45 ms") << "arm:45 fire quiet:30" << 1 << false;
    QTest::newRow("due before it was armed: fires from the event loop") << "arm:-100 fire quiet:30" << 1 << false;
    QTest::newRow("waiting out a far due time stays armed") << "arm:60000 quiet:30" << 0 << true;
}

void SystemAlarmTest::firesOnceNeverEarly()
{
    playSteps();
}

void SystemAlarmTest::rearms_data()
{
    addSteps();
    QTest::newRow("armed again after firing fires again") << "arm:10 fire arm:10 fire quiet:30" << 2 << false;
    QTest::newRow("armed again from its own callback fires again")
        << "again:10 arm:10 fire fire quiet:30" << 2 << false;
    QTest::newRow("moved later before due fires at the later time only") << "arm:10 arm:60 fire quiet:30" << 1 << false;
    QTest::newRow("moved earlier before due fires at the earlier time")
        << "arm:60000 arm:10 fire quiet:30" << 1 << false;
    QTest::newRow("armed twice for the same time fires once") << "arm:20 arm:20 fire quiet:30" << 1 << false;
    QTest::newRow("disarmed before due never fires") << "arm:10 disarm quiet:60" << 0 << false;
    QTest::newRow("disarmed, then armed again, fires at the new time")
        << "arm:10 disarm arm:30 fire quiet:30" << 1 << false;
}

void SystemAlarmTest::rearms()
{
    playSteps();
}

void SystemAlarmTest::hearsEveryWallClockSet_data()
{
    QTest::addColumn<int>("sets");

    QTest::newRow("one set") << 1;
    QTest::newRow("a second set is heard too") << 2;
    QTest::newRow("and a third") << 3;
}

void SystemAlarmTest::hearsEveryWallClockSet()
{
    QFETCH(int, sets);
    SystemTimeSource time;
    QSignalSpy changed(&time, &TimeSource::wallClockChanged);
    for (int set = 1; set <= sets; ++set) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        if (clock_settime(CLOCK_REALTIME, &now) != 0) {
            QVERIFY(errno == EPERM);
            QSKIP("setting the wall clock needs CAP_SYS_TIME");
        }
        QCOMPARE(eventually([&] { return changed.count(); }, set, patienceMs), set);
    }
    QTest::qWait(30);
    QCOMPARE(changed.count(), sets);
}

QTEST_GUILESS_MAIN(SystemAlarmTest)
#include "tst_systemalarm.moc"
