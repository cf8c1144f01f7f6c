/*
 * Tests taking up a session bus that comes after start, using a private dbus-daemon while the
 * process's own session-bus address cannot connect. A connection to that daemon reaches the code
 * under test only when LateBus::came is emitted. One test checks that SingleInstance, having
 * answered Alone, then claims its name, waits while a helper process holds it, and answers
 * Activate calls. Another checks that DBusNotifications posts, hears clicks and withdraws on the
 * late bus, with StandInServer recording the calls. main runs either the tests or, given --older,
 * that helper.
 */
#include "platform/dbusnotifications.h"
#include "platform/latebus.h"
#include "platform/singleinstance.h"
#include "support/olderstart.h"
#include "support/warnings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using namespace platform;
using namespace std::chrono_literals;

namespace {

const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");

QString objectPathOf(const QString& id)
{
    // Swaps dots for slashes, so example.velmora.Late1 becomes /example/velmora/Late1. The copy is
    // needed because replace works in place on a const argument.
    return QLatin1Char('/') + QString(id).replace(QLatin1Char('.'), QLatin1Char('/'));
}

// A notification server on the bus, which records the calls it gets.
class StandInServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Every call the slots receive, in arrival order. count() and the tests read the calls'
    // members and arguments from here.
    QList<QDBusMessage> calls;
    // The id given by the last Notify: zero before any, 1 after the first.
    uint lastId = 0;

    int count(const QString& method) const
    {
        return int(std::count_if(calls.cbegin(), calls.cend(),
                                 [&method](const QDBusMessage& call) { return call.member() == method; }));
    }

public slots:
    QStringList GetCapabilities()
    {
        // message() comes from QDBusContext and is the incoming call now being handled.
        calls << message();
        return {QStringLiteral("actions"), QStringLiteral("body")};
    }
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        calls << message();
        return ++lastId;
    }
    void CloseNotification(uint) { calls << message(); }
};

} // namespace

// A start that found no session bus takes up one that comes later: the
// single-instance name, and the notifications. Qt's own session-bus
// connection keeps finding none, as in the program once start-up has settled
// that there is none.
class LateBusTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void initTestCase();
    void cleanupTestCase();
    void takesTheNameOnceTheBusComes_data();
    void takesTheNameOnceTheBusComes();
    void notifiesOnTheBusThatCame();

private:
    QString address_;
    QProcess bus_;
};

void LateBusTest::initTestCase()
{
    // Set before sessionBus() is first used, so Qt's own connection can never reach a bus; the
    // check at the end relies on this.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "none:");
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("no dbus-daemon");
    // --print-address=1 writes the daemon's address as one line on standard output, which is read
    // next. --nofork keeps the daemon a child that cleanupTestCase can kill.
    bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(bus_.waitForReadyRead(5000));
    address_ = QString::fromUtf8(bus_.readLine().trimmed());
    QVERIFY(!QDBusConnection::sessionBus().isConnected());
}

void LateBusTest::cleanupTestCase()
{
    bus_.kill();
    bus_.waitForFinished();
}

void LateBusTest::takesTheNameOnceTheBusComes_data()
{
    QTest::addColumn<bool>("anotherOwnsIt"); // by the time the bus comes
    QTest::addColumn<bool>("comesEarly");    // before start-up has asked for its answer
    QTest::newRow("no clock runs yet: the name is taken, and later starts reach this one") << false << false;
    QTest::newRow("the bus comes while the windows are made: the name is taken") << false << true;
    QTest::newRow("another start owns the name: this one runs on beside it, and takes the name when it ends")
        << true << false;
}

void LateBusTest::takesTheNameOnceTheBusComes()
{
    QFETCH(bool, anotherOwnsIt);
    QFETCH(bool, comesEarly);
    // Each row gets its own id, Late1, Late2, Late3, so no row meets a name or connection left by
    // an earlier one.
    static int round = 0;
    const QString id = QStringLiteral("example.velmora.Late%1").arg(++round);

    QProcess older;
    // The guard stops the helper even when a failed check returns early.
    const auto stopOlder = qScopeGuard([&older] {
        older.kill();
        older.waitForFinished();
    });
    if (anotherOwnsIt) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        older.setProcessEnvironment(environment);
        // Starts this same binary as the helper (see main), with the private daemon as its session
        // bus. Its first line must be "first" before this instance is made.
        older.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--older"), id});
        QVERIFY(older.waitForReadyRead(5000));
        QCOMPARE(older.readLine(), QByteArray("first\n"));
    }

    LateBus lateBus;
    SingleInstance instance(id, &lateBus);
    QSignalSpy becameFirst(&instance, &SingleInstance::becameFirst);
    QSignalSpy handedOver(&instance, &SingleInstance::handedOver);
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);
    const QDBusConnection connection = QDBusConnection::connectToBus(address_, id);
    QVERIFY(connection.isConnected());
    // comesEarly hands over the bus before role() is asked; otherwise it comes only after the
    // answer.
    if (comesEarly)
        emit lateBus.came(connection);
    // The answer is Alone in every row, because no bus was there to ask when start-up began.
    QCOMPARE(instance.role(1s), SingleInstance::Role::Alone);
    if (!comesEarly)
        emit lateBus.came(connection);

    if (anotherOwnsIt) {
        // For half a second while the helper holds the name, this instance must neither claim it
        // nor hand over, and the helper must print no activation.
        QTest::qWait(500);
        QCOMPARE(becameFirst.count(), 0);
        QCOMPARE(handedOver.count(), 0);
        QVERIFY(!older.readAll().contains("activated"));
        // Killing the helper frees its name, which this instance must then take within three
        // seconds.
        older.kill();
        older.waitForFinished();
    }
    QTRY_COMPARE_WITH_TIMEOUT(becameFirst.count(), 1, 3000);
    // The daemon itself confirms that the name's owner is this connection's unique name.
    QCOMPARE(connection.interface()->serviceOwner(id).value(), connection.baseService());
    QCOMPARE(handedOver.count(), 0);

    // A later start asks this one to come forward (without blocking: this
    // thread answers).
    QDBusConnection later = QDBusConnection::connectToBus(address_, id + QStringLiteral("-later"));
    const QDBusPendingCall reply = later.asyncCall(
        QDBusMessage::createMethodCall(id, objectPathOf(id), QStringLiteral("org.freedesktop.Application"),
                                       QStringLiteral("Activate"))
        << QVariantMap());
    // QTRY_VERIFY runs the event loop while it waits, and that is where this instance makes its
    // reply.
    QTRY_VERIFY(reply.isFinished());
    QVERIFY(!reply.isError());
    QCOMPARE(activated.count(), 1);
    QDBusConnection::disconnectFromBus(id + QStringLiteral("-later"));
    QDBusConnection::disconnectFromBus(id);
}

// A countdown that ends before the bus comes tells no one; one that ends
// after it is notified, clicked and withdrawn there.
void LateBusTest::notifiesOnTheBusThatCame()
{
    LateBus lateBus;
    DBusNotifications notifications(QStringLiteral("Velmora"), QStringLiteral("example.app"), &lateBus);
    QSignalSpy closed(&notifications, &Notifications::closed);
    QSignalSpy clicked(&notifications, &Notifications::clicked);
    // No sound: the tests play none on the machine they run on.
    const Notification alarm{QStringLiteral("Time!"), QStringLiteral("3 min"), QStringLiteral("Show"), QString()};
    const Notifications::Id before = notifications.post(alarm);
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<Notifications::Id>(), before);

    QDBusConnection serverBus = QDBusConnection::connectToBus(address_, QStringLiteral("server"));
    StandInServer server;
    QVERIFY(serverBus.registerObject(notificationsPath, &server, QDBusConnection::ExportAllSlots));
    QVERIFY(serverBus.registerService(notificationsInterface));
    const QDBusConnection late = QDBusConnection::connectToBus(address_, QStringLiteral("late"));
    emit lateBus.came(late);

    const Notifications::Id after = notifications.post(alarm);
    QTRY_COMPARE(server.count(QStringLiteral("Notify")), 1);
    // The capabilities are asked for exactly once.
    QCOMPARE(server.count(QStringLiteral("GetCapabilities")), 1);
    // Argument 3 of Notify is the summary, here the alarm's title.
    QCOMPARE(server.calls.last().arguments().value(3).toString(), QStringLiteral("Time!"));

    // The server's number is in once the answer to a later ping is: a
    // connection's messages come in order.
    late.call(QDBusMessage::createMethodCall(notificationsInterface, notificationsPath,
                                             QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    // A few passes of the event loop deliver what is already queued on "late", including the
    // answer to Notify.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QDBusMessage click =
        QDBusMessage::createSignal(notificationsPath, notificationsInterface, QStringLiteral("ActionInvoked"));
    // ActionInvoked carries the server's id and the action key "default". clicked must map it back
    // to after, the id the notification code gave out.
    click << server.lastId << QStringLiteral("default");
    QVERIFY(serverBus.send(click));
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<Notifications::Id>(), after);
    notifications.withdraw(after);
    QTRY_COMPARE(server.count(QStringLiteral("CloseNotification")), 1);
    // CloseNotification's argument 0 must be the server's id, not the notification code's own id.
    QCOMPARE(server.calls.last().arguments().value(0).toUInt(), server.lastId);
    // Withdrawing adds no closed emission: the count stays at the one from before the bus came.
    QCOMPARE(closed.count(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("late"));
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Three arguments starting with --older run the helper that holds the given name. Anything
    // else runs the tests with the same argument list.
    if (argc == 3 && qstrcmp(argv[1], "--older") == 0)
        return runOlderStart(QString::fromLocal8Bit(argv[2]));
    LateBusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_latebus.moc"
