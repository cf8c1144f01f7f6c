#include "platform/sessionbus.h"
#include "support/warnings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace platform;

// Before Qt starts, the session bus is settled: without an address libdbus
// and GIO would each start a bus of their own through dbus-launch, which
// outlives the program; the user's bus in the runtime folder serves where
// there is one, and otherwise there is none.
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
};

void SessionBusTest::settlesTheAddress_data()
{
    QTest::addColumn<QString>("address");  // as the environment gives it; "user bus": unset
    QTest::addColumn<bool>("userBusRuns"); // a bus listening at the runtime folder's "bus"
    QTest::addColumn<QString>("settled");  // "user bus": its unix:path= address
    QTest::newRow("no address, no bus in the runtime folder") << "" << false << "none:";
    QTest::newRow("no address, the user's bus in the runtime folder") << "" << true << "user bus";
    QTest::newRow("an address where nothing listens") << "unix:path=/nonexistent/bus" << false << "none:";
    QTest::newRow("an address given wins over the runtime folder's bus")
        << "unix:path=/nonexistent/bus" << true << "none:";
}

void SessionBusTest::settlesTheAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, userBusRuns);
    QFETCH(QString, settled);
    // A folder whose path needs escaping in an address.
    QTemporaryDir runtime(QDir::temp().filePath(QStringLiteral("velmora run time-XXXXXX")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString busPath = runtime.filePath(QStringLiteral("bus"));
    QProcess bus;
    const auto stopBus = qScopeGuard([&bus] {
        bus.kill();
        bus.waitForFinished();
    });
    if (userBusRuns) {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("no dbus-daemon");
        bus.start(daemon,
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                   QStringLiteral("--address=unix:path=") + QString::fromUtf8(QUrl::toPercentEncoding(busPath, "/"))});
        QVERIFY(bus.waitForReadyRead(5000));
    }
    if (address.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    settleSessionBus(std::chrono::milliseconds(1000));
    const QString expected = settled == u"user bus"
        ? QStringLiteral("unix:path=") + QString::fromUtf8(QUrl::toPercentEncoding(busPath, "/"))
        : settled;
    QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), expected);
}

QTEST_GUILESS_MAIN(SessionBusTest)
#include "tst_sessionbus.moc"
