/*
 * Checks which role a SingleInstance takes for a bus name and how it then behaves. Each row may
 * first launch this same executable as an older start that holds the name, and may freeze it with
 * SIGSTOP. The row then builds a SingleInstance, compares the role it reports and checks its
 * handedOver, becameFirst and activationRequested signals against the row's columns. Where this
 * process ends up owning the name, a second connection calls Activate on it. Every row shares the
 * private bus from initTestCase, so each row uses a name of its own, and any older start still
 * running is woken and killed at the row's end.
 */
#include "platform/singleinstance.h"
#include "support/olderstart.h"
#include "support/warnings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>

using namespace platform;
using namespace std::chrono_literals;

class SingleInstanceTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void initTestCase();
    void cleanupTestCase();
    void oneClockPerSession_data();
    void oneClockPerSession();

private:
    QProcess bus_;
};

// A bus of the test's own, never the machine's.
void SingleInstanceTest::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("no dbus-daemon");
    // --nofork keeps the daemon as this QProcess's own child, so cleanupTestCase can kill it;
    // --print-address=1 writes the bus address to standard output, where the next lines read it.
    bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(bus_.waitForReadyRead(5000));
    // Must be set before the first use of QDBusConnection::sessionBus(), which connects to the
    // address in this variable.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.readLine().trimmed());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void SingleInstanceTest::cleanupTestCase()
{
    bus_.kill();
    bus_.waitForFinished();
}

// How the older start behaves; every value but None and Answers is frozen with SIGSTOP right after
// it reports holding the name.
enum class Older {
    None,       // nobody owns the name
    Answers,    // the older start answers at once
    WakesLate,  // stopped beyond the start's wait, woken within the probe's second
    WakesLater, // stopped until long after
    DiesWhileStopped,
};

void SingleInstanceTest::oneClockPerSession_data()
{
    QTest::addColumn<Older>("older");
    QTest::addColumn<SingleInstance::Role>("role");
    QTest::addColumn<bool>("handsOver");    // ends in favour of the older start
    QTest::addColumn<bool>("becomesFirst"); // takes the name later
    QTest::newRow("no clock runs yet: this one is first")
        << Older::None << SingleInstance::Role::First << false << false;
    QTest::newRow("a running clock answers: this start is second")
        << Older::Answers << SingleInstance::Role::Second << false << false;
    QTest::newRow("the older clock's answer comes after the wait: this start gives way")
        << Older::WakesLate << SingleInstance::Role::Alone << true << false;
    QTest::newRow("the older clock wakes long after: this start gives way")
        << Older::WakesLater << SingleInstance::Role::Alone << true << false;
    QTest::newRow("the older clock dies stopped: this start takes its place")
        << Older::DiesWhileStopped << SingleInstance::Role::Alone << false << true;
}

void SingleInstanceTest::oneClockPerSession()
{
    QFETCH(Older, older);
    QFETCH(SingleInstance::Role, role);
    QFETCH(bool, handsOver);
    QFETCH(bool, becomesFirst);
    // A name of each case's own: a start that took one keeps it.
    static int round = 0;
    // For example the third row asks for a name ending in Case3.
    const QString id = QStringLiteral("example.velmora.Case%1").arg(++round);

    QProcess olderStart;
    if (older != Older::None) {
        // The older start is this executable rerun with --older, which main hands to
        // runOlderStart; its first line must be first, showing it owns the name before this
        // process asks.
        olderStart.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--older"), id});
        QVERIFY(olderStart.waitForReadyRead(5000));
        QCOMPARE(olderStart.readLine(), QByteArray("first\n"));
    }
    // Read for every row but signalled only where a process was started; the cleanup at the end
    // checks the state before signalling.
    const auto olderPid = pid_t(olderStart.processId());
    QByteArray olderOutput;
    if (older != Older::None && older != Older::Answers)
        ::kill(olderPid, SIGSTOP);

    SingleInstance instance(id);
    QSignalSpy handedOver(&instance, &SingleInstance::handedOver);
    QSignalSpy becameFirst(&instance, &SingleInstance::becameFirst);
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);
    // The 300 ms is the start's own wait: a stopped older start cannot answer within it, so the
    // three stopped rows all expect Alone and differ only in what follows.
    QCOMPARE(instance.role(300ms), role);

    if (older == Older::WakesLate) {
        // With the 300 ms already spent in role(), the older start is woken about half a second
        // after this one began.
        QTest::qWait(200); // still within the second the probe waits for Activate
        ::kill(olderPid, SIGCONT);
    } else if (older == Older::WakesLater) {
        // 1.5 s is past the probe's second, yet the row still expects a hand-over within the next
        // 2 s.
        QTest::qWait(1500);
        ::kill(olderPid, SIGCONT);
    } else if (older == Older::DiesWhileStopped) {
        QTest::qWait(1500);
        // SIGKILL ends even a stopped process, which frees its name so this start can take it.
        olderStart.kill();
    }

    if (handsOver) {
        QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, 2000);
        // readAll drains what has arrived, so each retry appends to olderOutput, and a word split
        // across two reads still matches.
        QTRY_VERIFY((olderOutput += olderStart.readAll()).contains("activated"));
    }
    if (becomesFirst) {
        QTRY_COMPARE_WITH_TIMEOUT(becameFirst.count(), 1, 2000);
        // The name's owner on the bus must be this process's own unique connection name.
        QCOMPARE(QDBusConnection::sessionBus().interface()->serviceOwner(id).value(),
                 QDBusConnection::sessionBus().baseService());
    }
    if (role == SingleInstance::Role::First || becomesFirst) {
        // A later start reaches this one (asking without blocking: this
        // thread answers).
        QDBusConnection later = QDBusConnection::connectToBus(QDBusConnection::SessionBus, id);
        // The object path is the name with dots turned into slashes, so a.b.Case1 becomes
        // /a/b/Case1; the empty map is the call's one argument.
        const QDBusPendingCall reply =
            later.asyncCall(QDBusMessage::createMethodCall(
                                id, QLatin1Char('/') + QString(id).replace(QLatin1Char('.'), QLatin1Char('/')),
                                QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"))
                            << QVariantMap());
        // QTRY_VERIFY spins this thread's event loop, which is what lets the SingleInstance here
        // receive and answer the call.
        QTRY_VERIFY(reply.isFinished());
        QVERIFY(!reply.isError());
        QCOMPARE(activated.count(), 1);
        // Drops the named connection opened above, so no later row reuses it.
        QDBusConnection::disconnectFromBus(id);
    }
    if (!handsOver)
        QCOMPARE(handedOver.count(), 0);
    if (!becomesFirst)
        QCOMPARE(becameFirst.count(), 0);

    // A start that took the Second role is expected to have activated the older one, which then
    // prints activated.
    if (older == Older::Answers)
        QTRY_VERIFY((olderOutput += olderStart.readAll()).contains("activated"));
    // Wakes any older start that is still stopped, then kills and reaps it so it neither holds its
    // name nor outlives the row.
    if (olderStart.state() != QProcess::NotRunning) {
        ::kill(olderPid, SIGCONT);
        olderStart.kill();
        olderStart.waitForFinished();
    }
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Runs as the older start only with exactly --older and a name; any other arguments go to
    // QTest.
    if (argc == 3 && qstrcmp(argv[1], "--older") == 0)
        return runOlderStart(QString::fromLocal8Bit(argv[2]));
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
