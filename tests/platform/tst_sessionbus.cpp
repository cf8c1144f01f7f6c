#include "platform/sessionbus.h"
#include "support/eventually.h"
#include "support/warnings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

QString addressOf(const QString& socket)
{
    return QStringLiteral("unix:path=") + QString::fromUtf8(QUrl::toPercentEncoding(socket, "/"));
}

// A private dbus-daemon at `address`; whether it listens there.
bool startBus(QProcess& bus, const QString& address)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return false;
    bus.start(daemon,
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
               QStringLiteral("--address=") + address});
    return bus.waitForReadyRead(5000);
}

// A bus on a socket the test made, handed over as systemd hands its sockets
// to a bus it starts on demand.
bool startBusOn(QProcess& bus, int socket)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return false;
    bus.setChildProcessModifier([socket] {
        if (socket == 3)
            ::fcntl(socket, F_SETFD, 0);
        else
            ::dup2(socket, 3);
    });
    bus.start(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"),
               QStringLiteral("LISTEN_PID=$$ LISTEN_FDS=1 exec \"$0\" --session --nofork --print-address=1 "
                              "--address=systemd:"),
               daemon});
    return bus.waitForReadyRead(5000);
}

// A unix socket bound at `path` that does not listen yet: connections to it
// are refused.
int boundSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::copy(name.cbegin(), name.cend(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

void stopBus(QProcess& bus)
{
    if (bus.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(bus.processId()), SIGCONT);
    bus.kill();
    bus.waitForFinished();
}

// The process of the bus that answers on `connection`.
qint64 busProcess(const QDBusConnection& connection)
{
    return connection
        .call(QDBusMessage::createMethodCall(
                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"))
              << QStringLiteral("org.freedesktop.DBus"))
        .arguments()
        .value(0)
        .toLongLong();
}

// Counts the timers that fire on this thread, whichever object set them.
class TimerEvents final : public QObject
{
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    int fired = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++fired;
        return false;
    }
};

// What a watch handed out.
struct Came {
    explicit Came(SessionBusWatch& watch)
    {
        QObject::connect(&watch, &LateBus::came, [this](const QDBusConnection& taken) {
            ++count;
            connection = taken;
        });
    }
    int count = 0;
    std::optional<QDBusConnection> connection;
};

} // namespace

// Before Qt starts, the session bus is settled: without an address libdbus
// and GIO would each start a bus of their own through dbus-launch, which
// outlives the program; the user's bus in the runtime folder serves where
// there is one, and otherwise there is none. A bus that was not there is
// watched for, where it leaves a socket to watch, and taken up once it comes.
class SessionBusTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void cleanup()
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void settlesTheAddress_data();
    void settlesTheAddress();
    void takesUpABusThatComesLater_data();
    void takesUpABusThatComesLater();
    void nothingHappensWhileNoBusComes_data();
    void nothingHappensWhileNoBusComes();
};

void SessionBusTest::settlesTheAddress_data()
{
    QTest::addColumn<QString>("address"); // as the environment gives it; "user bus": unset
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<bool>("userBusRuns"); // a bus listening at the runtime folder's "bus"
    QTest::addColumn<QString>("settled");  // "user bus": its unix:path= address
    QTest::addColumn<QString>("awaited");  // the socket watched for; "user bus": the runtime folder's
    QTest::newRow("no address, no bus in the runtime folder: the user's bus is awaited")
        << "" << true << false << "none:"
        << "user bus";
    QTest::newRow("no address, the user's bus in the runtime folder") << "" << true << true << "user bus"
                                                                      << "";
    QTest::newRow("no address and no runtime folder: nothing is awaited") << "" << false << false << "none:"
                                                                          << "";
    QTest::newRow("an address where nothing listens: its socket is awaited")
        << "unix:path=/nonexistent/velmora%20bus" << true << false << "none:"
        << "/nonexistent/velmora bus";
    QTest::newRow("an address given wins over the runtime folder's bus")
        << "unix:path=/nonexistent/bus" << true << true << "none:"
        << "/nonexistent/bus";
    QTest::newRow("the first socket of several addresses is awaited")
        << "tcp:host=127.0.0.1,port=1;unix:path=/nonexistent/bus;unix:path=/nonexistent/other" << true << false
        << "none:"
        << "/nonexistent/bus";
    QTest::newRow("an abstract socket leaves no file: nothing is awaited")
        << "unix:abstract=/nonexistent/velmora" << true << false << "none:"
        << "";
    QTest::newRow("a TCP address leaves no file: nothing is awaited")
        << "tcp:host=127.0.0.1,port=1" << true << false << "none:"
        << "";
}

void SessionBusTest::settlesTheAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, runtimeFolder);
    QFETCH(bool, userBusRuns);
    QFETCH(QString, settled);
    QFETCH(QString, awaited);
    // A folder whose path needs escaping in an address.
    QTemporaryDir runtime(QDir::temp().filePath(QStringLiteral("velmora run time-XXXXXX")));
    if (runtimeFolder)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString busPath = runtime.filePath(QStringLiteral("bus"));
    QProcess bus;
    const auto stop = qScopeGuard([&bus] { stopBus(bus); });
    if (userBusRuns && !startBus(bus, addressOf(busPath)))
        QSKIP("no dbus-daemon");
    if (address.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    const AwaitedBus found = settleSessionBus(1000ms);
    QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), settled == u"user bus" ? addressOf(busPath) : settled);
    QCOMPARE(found.socket, awaited == u"user bus" ? busPath : awaited);
    // The watch connects to the awaited socket only, never to another
    // address of the list (one that would start a bus, say).
    QCOMPARE(found.address, found.socket.isEmpty() ? QByteArray() : addressOf(found.socket).toUtf8());
}

enum class Before {
    Nothing,         // the folder is there, the socket not yet
    NoFolder,        // not even the socket's folder
    StoppedBus,      // a bus that does not answer yet, as one started on demand
    SocketOfDeadBus, // a socket left behind by a bus that was killed
    NotListening,    // a bus's socket, made a moment before the bus listens
    MadeAnew,        // such a socket, refusing past its few questions, then made anew
};

void SessionBusTest::takesUpABusThatComesLater_data()
{
    QTest::addColumn<Before>("before");
    QTest::newRow("a bus started after the program") << Before::Nothing;
    QTest::newRow("the runtime folder made after the program, then its bus") << Before::NoFolder;
    QTest::newRow("a bus there at start-up that answers only after a long while") << Before::StoppedBus;
    QTest::newRow("a dead bus's socket, then a new bus in its place") << Before::SocketOfDeadBus;
    // Nothing changes in the folder as the bus begins to listen.
    QTest::newRow("a socket made before its bus listens, asked again shortly") << Before::NotListening;
    QTest::newRow("a socket refusing past its few questions, made anew, asked again shortly") << Before::MadeAnew;
}

void SessionBusTest::takesUpABusThatComesLater()
{
    QFETCH(Before, before);
    QTemporaryDir runtime;
    const QString folder = runtime.filePath(QStringLiteral("user bus"));
    const QString socket = QDir(folder).filePath(QStringLiteral("bus"));
    if (before != Before::NoFolder)
        QVERIFY(QDir().mkdir(folder));
    QProcess early;
    QProcess bus;
    const auto stop = qScopeGuard([&] {
        stopBus(early);
        stopBus(bus);
    });
    if (before == Before::StoppedBus || before == Before::SocketOfDeadBus) {
        if (!startBus(early, addressOf(socket)))
            QSKIP("no dbus-daemon");
        if (before == Before::StoppedBus) {
            ::kill(pid_t(early.processId()), SIGSTOP);
        } else {
            early.kill();
            QVERIFY(early.waitForFinished());
        }
        QVERIFY(QFile::exists(socket));
    }
    const bool refusing = before == Before::NotListening || before == Before::MadeAnew;
    int notListening = refusing ? boundSocket(socket) : -1;
    const auto close = qScopeGuard([&notListening] {
        if (notListening >= 0)
            ::close(notListening);
    });
    QCOMPARE(notListening >= 0, refusing);

    std::optional<SessionBusWatch> watch(std::in_place, AwaitedBus{addressOf(socket).toUtf8(), socket});
    Came came(*watch);
    QCOMPARE(watch->watchedFolder(), before == Before::NoFolder ? runtime.path() : folder);
    if (before == Before::MadeAnew) {
        // Past every question a refusal brings; the change in the folder
        // brings a few more.
        QTest::qWait(2500);
        ::close(notListening);
        QVERIFY(QFile::remove(socket));
        notListening = boundSocket(socket);
        QVERIFY(notListening >= 0);
    }
    // Long past a few quick questions after a change: a bus started on
    // demand may take its time.
    QTest::qWait(before == Before::StoppedBus ? 2500 : 300);
    QCOMPARE(came.count, 0);

    if (before == Before::StoppedBus) {
        ::kill(pid_t(early.processId()), SIGCONT);
    } else if (refusing) {
        QCOMPARE(::listen(notListening, 16), 0);
        if (!startBusOn(bus, notListening))
            QSKIP("no dbus-daemon");
    } else {
        if (before == Before::NoFolder)
            QVERIFY(QDir().mkdir(folder));
        if (!startBus(bus, addressOf(socket)))
            QSKIP("no dbus-daemon");
    }
    QCOMPARE(eventually([&] { return came.count; }, 1, 5000), 1);
    QVERIFY(came.connection->isConnected());
    // The very bus that listens there.
    QCOMPARE(busProcess(*came.connection), (before == Before::StoppedBus ? early : bus).processId());
    QVERIFY(watch->watchedFolder().isEmpty());

    // Once the watch and those who took the connection let it go, the bus
    // sees it leave.
    const QString taken = came.connection->baseService();
    came.connection.reset();
    watch.reset();
    const QString observer = QStringLiteral("velmora-test-observer");
    const auto disconnect = qScopeGuard([&observer] { QDBusConnection::disconnectFromBus(observer); });
    const QDBusConnection other = QDBusConnection::connectToBus(addressOf(socket), observer);
    QCOMPARE(eventually([&] { return other.interface()->isServiceRegistered(taken).value(); }, false), false);
}

void SessionBusTest::nothingHappensWhileNoBusComes_data()
{
    QTest::addColumn<QString>("address"); // "socket": the row's folder's "bus"
    QTest::addColumn<bool>("busComesThere");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<bool>("refusing"); // a socket there that refuses every connection
    QTest::newRow("a socket that never comes: only its folder is watched") << "socket" << false << true << false;
    QTest::newRow("a socket that refuses: asked a few more times, then no more") << "socket" << false << true << true;
    // The kernel tells of no abstract socket: only asking it again and again
    // would find one, and that is never done.
    QTest::newRow("an abstract socket: not watched, and a bus that comes there is not taken up")
        << "unix:abstract=velmora-late-%1" << true << false << false;
    QTest::newRow("a TCP address: not watched") << "tcp:host=127.0.0.1,port=1" << false << false << false;
}

void SessionBusTest::nothingHappensWhileNoBusComes()
{
    QFETCH(QString, address);
    QFETCH(bool, busComesThere);
    QFETCH(bool, watched);
    QFETCH(bool, refusing);
    QTemporaryDir runtime;
    const QString socket = runtime.filePath(QStringLiteral("bus"));
    const int refused = refusing ? boundSocket(socket) : -1;
    const auto close = qScopeGuard([refused] {
        if (refused >= 0)
            ::close(refused);
    });
    QCOMPARE(refused >= 0, refusing);
    if (address == u"socket")
        address = addressOf(socket);
    else if (address.contains(u"%1"))
        address = address.arg(QCoreApplication::applicationPid());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    const AwaitedBus awaited = settleSessionBus(300ms);
    QCOMPARE(awaited.socket.isEmpty(), !watched);

    TimerEvents timers;
    SessionBusWatch watch(awaited);
    const Came came(watch);
    QCOMPARE(watch.watchedFolder(), watched ? runtime.path() : QString());
    // Other files come and go in the folder.
    QFile other(runtime.filePath(QStringLiteral("other")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QVERIFY(other.remove());
    QProcess bus;
    const auto stop = qScopeGuard([&bus] { stopBus(bus); });
    if (busComesThere && !startBus(bus, address))
        QSKIP("no dbus-daemon");
    if (refusing) {
        // The few questions after a refusal, each after a longer pause.
        QTest::qWait(2500);
        QVERIFY(timers.fired > 0);
        timers.fired = 0;
    }
    QTest::qWait(1000);
    QCOMPARE(came.count, 0);
    QCOMPARE(timers.fired, 0);
    QCOMPARE(watch.watchedFolder(), watched ? runtime.path() : QString());
}

QTEST_GUILESS_MAIN(SessionBusTest)
#include "tst_sessionbus.moc"
