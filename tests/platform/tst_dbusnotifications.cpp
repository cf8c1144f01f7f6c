#include "platform/dbusnotifications.h"
#include "support/eventually.h"
#include "support/warnings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace platform;

namespace {

const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");

// A notification server at the far end of a private connection: it records
// the calls and answers as the test tells it.
class StandInServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // At_once replies straight away, Error sends an error reply, and Later holds the call until
    // answerHeld is called.
    enum class Answer { At_once, Error, Later };

    // The list that GetCapabilities returns.
    QStringList capabilities;
    Answer notifyAnswer = Answer::At_once;
    // Every call to one of the three slots, in the order it arrived.
    QList<QDBusMessage> calls;
    // Notify calls whose reply was delayed, oldest first.
    QList<QDBusMessage> heldCalls;
    // Each Notify pre-increments this, so the first one numbers its notification 42, and
    // afterwards nextId holds the number last given out. A held Notify still uses up a number: its
    // call takes 42 and answerHeld then replies with 43.
    uint nextId = 41;
    // This connection has an empty name and is not connected until the server's newConnection
    // handler assigns it.
    QDBusConnection connection{QString()};

    QList<QDBusMessage> callsOf(const QString& method) const
    {
        QList<QDBusMessage> found;
        for (const QDBusMessage& call : calls) {
            if (call.member() == method)
                found << call;
        }
        return found;
    }

    // The signal is sent over the server side of the connection, so it reaches the client.
    void emitSignal(const QString& name, const QVariantList& arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(objectPath, notificationsInterface, name);
        signal.setArguments(arguments);
        connection.send(signal);
    }

    // The answer to the oldest Notify held back.
    void answerHeld() { connection.send(heldCalls.takeFirst().createReply(QVariant(++nextId))); }

public slots:
    // message() is the incoming call from QDBusContext, and it is recorded before the slot
    // answers.
    QStringList GetCapabilities()
    {
        calls << message();
        return capabilities;
    }

    uint Notify(const QString&, uint, const QString&, const QString&, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        calls << message();
        if (notifyAnswer == Answer::Error) {
            // Once an error reply has been sent, the return value below is not sent.
            sendErrorReply(QDBusError::Failed, QStringLiteral("no room"));
        } else if (notifyAnswer == Answer::Later) {
            // With a delayed reply the return value is not sent. The message is kept so that
            // answerHeld can create the reply later.
            setDelayedReply(true);
            heldCalls << message();
        }
        return ++nextId;
    }

    // Answers by signalling NotificationClosed for the same number straight away, with 3u as its
    // second argument.
    void CloseNotification(uint)
    {
        calls << message();
        emitSignal(QStringLiteral("NotificationClosed"), {message().arguments().value(0), 3u});
    }
};

// What the service asked its sound player to do, in order: "play 1
// alarm-clock-elapsed", "cancel 1".
struct SoundLog {
    // One entry per request, such as "play 1 alarm-clock-elapsed".
    QStringList requests;
};

class RecordingSound final : public SoundPlayer
{
public:
    // The log is shared, so the test can still read it after the player has been handed to the
    // service inside a unique_ptr.
    explicit RecordingSound(std::shared_ptr<SoundLog> log) : log_(std::move(log)) {}
    void play(quint32 id, const QString& eventId) override
    {
        log_->requests << QStringLiteral("play %1 %2").arg(id).arg(eventId);
    }
    void cancel(quint32 id) override { log_->requests << QStringLiteral("cancel %1").arg(id); }

private:
    std::shared_ptr<SoundLog> log_;
};

// The service under test on a private connection to a stand-in server.
struct Peer {
    Peer()
    {
        QObject::connect(&server, &QDBusServer::newConnection, [this](const QDBusConnection& connection) {
            standIn.connection = connection;
            standIn.connection.registerObject(objectPath, &standIn, QDBusConnection::ExportAllSlots);
        });
        // The connection name "client" is the one the destructor disconnects.
        client = QDBusConnection::connectToPeer(server.address(), QStringLiteral("client"));
        QVERIFY(QTest::qWaitFor([&] { return standIn.connection.isConnected(); }));
        notifications = std::make_unique<DBusNotifications>(QStringLiteral("Velmora"), QStringLiteral("example.app"),
                                                            client, std::make_unique<RecordingSound>(sound));
    }
    // Lets everything the server has sent so far reach the service: messages
    // arrive in order, so once a ping's answer is back the earlier replies
    // and signals are in, and their events only wait to be processed.
    void settle()
    {
        // The Ping is answered by the peer connection itself. client.call blocks until the answer
        // comes, and every message sent before it arrives first. Three rounds of processEvents
        // also run events that were posted while earlier ones were handled.
        client.call(QDBusMessage::createMethodCall(QStringLiteral("org.example.Server"), objectPath,
                                                   QStringLiteral("org.freedesktop.DBus.Peer"),
                                                   QStringLiteral("Ping")));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The service is destroyed first, while its connection is still up, because its end may still
    // send calls, as theEndWaitsForTheNumberOfOneWithdrawn shows.
    ~Peer()
    {
        notifications.reset();
        QDBusConnection::disconnectFromPeer(QStringLiteral("client"));
    }

    // No sound: the tests play none on the machine they run on.
    Notification alarm{QStringLiteral("Time!"), QStringLiteral("3 min"), QStringLiteral("Show"), QString()};
    // This is created in the member initializers, before the constructor body hands it to
    // RecordingSound.
    std::shared_ptr<SoundLog> sound = std::make_shared<SoundLog>();
    // A default QDBusServer listens on a private address, and that address is what connectToPeer
    // is given.
    QDBusServer server;
    QDBusConnection client{QString()};
    StandInServer standIn;
    std::unique_ptr<DBusNotifications> notifications;
};

QVariantMap hintsOf(const QDBusMessage& notify)
{
    // Argument 6 is the a{sv} hints map. A received message holds it as a QDBusArgument, so it
    // needs qdbus_cast rather than toMap().
    return qdbus_cast<QVariantMap>(notify.arguments().value(6));
}

} // namespace

class DBusNotificationsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function.
    void init() { failOnWarnings(); }
    void notifyCall_data();
    void notifyCall();
    void asksTheCapabilitiesOnce();
    void reportsClicksAndDismissals();
    void withdrawsWhatIsOnScreen();
    void aNewServerKnowsNothingOfTheOldOnes();
    void withdrawsOneTheServerHasNotAnsweredYet();
    void theEndWaitsForTheNumberOfOneWithdrawn();
    void withdrawnBeforeTheCapabilitiesAreKnownItIsNeverSent();
    void anErrorReplyLosesItQuietly();
    void withoutABusNothingShows();
    void theSoundEndsWithTheNotification_data();
    void theSoundEndsWithTheNotification();
};

void DBusNotificationsTest::notifyCall_data()
{
    QTest::addColumn<bool>("serverPlaysSound");
    QTest::addColumn<QVariantMap>("soundHint");
    QTest::newRow("a server that plays sounds is given the sound's name")
        << true << QVariantMap{{"sound-name", "alarm-clock-elapsed"}};
    QTest::newRow("a server without sounds is asked to stay quiet") << false << QVariantMap{{"suppress-sound", true}};
}

void DBusNotificationsTest::notifyCall()
{
    QFETCH(bool, serverPlaysSound);
    QFETCH(QVariantMap, soundHint);
    // notifyCall only builds the message and never sends it, so a connection named "none" that was
    // never connected is enough.
    QDBusConnection noBus(QStringLiteral("none"));
    const DBusNotifications notifications(QStringLiteral("Velmora"), QStringLiteral("example.app"), noBus);
    const QDBusMessage call = notifications.notifyCall({QStringLiteral("Time!"), QStringLiteral("3 min"),
                                                        QStringLiteral("Show"), QStringLiteral("alarm-clock-elapsed")},
                                                       serverPlaysSound);
    QCOMPARE(call.service(), QStringLiteral("org.freedesktop.Notifications"));
    QCOMPARE(call.path(), objectPath);
    QCOMPARE(call.interface(), notificationsInterface);
    QCOMPARE(call.member(), QStringLiteral("Notify"));
    const QVariantList arguments = call.arguments();
    QCOMPARE(arguments.value(0).toString(), QStringLiteral("Velmora"));
    // 0 means the call replaces no earlier notification.
    QCOMPARE(arguments.value(1).toUInt(), 0u);
    QCOMPARE(arguments.value(2).toString(), QStringLiteral("example.app"));
    QCOMPARE(arguments.value(3).toString(), QStringLiteral("Time!"));
    QCOMPARE(arguments.value(4).toString(), QStringLiteral("3 min"));
    // Actions come in key and label pairs: the "default" key with the label "Show".
    QCOMPARE(arguments.value(5).toStringList(), (QStringList{"default", "Show"}));
    // The hints are compared by value, and the urgency's type is checked separately below because
    // it has to go out as a byte.
    QVariantMap hints{{"urgency", QVariant::fromValue(uchar(2))}, {"desktop-entry", "example.app"}};
    hints.insert(soundHint);
    QCOMPARE(arguments.value(6).toMap(), hints);
    QCOMPARE(arguments.value(6).toMap().value("urgency").metaType(), QMetaType::fromType<uchar>());
    // The last argument is an int 0.
    QCOMPARE(arguments.value(7), QVariant(0));
}

void DBusNotificationsTest::asksTheCapabilitiesOnce()
{
    Peer peer;
    peer.standIn.capabilities = {"actions", "body", "sound"};
    peer.alarm.soundName = QStringLiteral("alarm-clock-elapsed");
    // Two posts in a row still bring only one GetCapabilities call.
    peer.notifications->post(peer.alarm);
    peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("Notify").size(); }, 2), 2);
    QCOMPARE(peer.standIn.callsOf("GetCapabilities").size(), 1);
    for (const QDBusMessage& notify : peer.standIn.callsOf("Notify")) {
        // String, uint, three strings, a string array, a dictionary and an int.
        QCOMPARE(notify.signature(), QStringLiteral("susssasa{sv}i"));
        QCOMPARE(hintsOf(notify).value("sound-name").toString(), QStringLiteral("alarm-clock-elapsed"));
    }
}

void DBusNotificationsTest::reportsClicksAndDismissals()
{
    Peer peer;
    QSignalSpy clicked(peer.notifications.get(), &Notifications::clicked);
    QSignalSpy closed(peer.notifications.get(), &Notifications::closed);
    const Notifications::Id id = peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("Notify").size(); }, 1), 1);
    // With replies at once, the single Notify took 42, which is the server's number for this
    // notification.
    const uint serverId = peer.standIn.nextId;
    peer.settle(); // the reply with the server's number comes in

    // Only the default action on this notification's own number counts, so the first two signals
    // must not produce a click.
    peer.standIn.emitSignal("ActionInvoked", {serverId + 1, QStringLiteral("default")}); // another program's
    peer.standIn.emitSignal("ActionInvoked", {serverId, QStringLiteral("other")});
    peer.standIn.emitSignal("ActionInvoked", {serverId, QStringLiteral("default")});
    QCOMPARE(eventually([&] { return clicked.size(); }, 1), 1);
    QCOMPARE(clicked.at(0).at(0).value<Notifications::Id>(), id);

    // The user closed it, so closed() reports the service's own id.
    peer.standIn.emitSignal("NotificationClosed", {serverId, 2u});
    QCOMPARE(eventually([&] { return closed.size(); }, 1), 1);
    QCOMPARE(closed.at(0).at(0).value<Notifications::Id>(), id);
    // Dismissed: nothing is left to close.
    peer.notifications->withdraw(id);
    peer.settle();
    // No CloseNotification is sent for a notification that is already closed.
    QVERIFY(peer.standIn.callsOf("CloseNotification").isEmpty());
}

void DBusNotificationsTest::withdrawsWhatIsOnScreen()
{
    Peer peer;
    QSignalSpy closed(peer.notifications.get(), &Notifications::closed);
    const Notifications::Id id = peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("Notify").size(); }, 1), 1);
    const uint serverId = peer.standIn.nextId;
    peer.settle();
    // The second withdraw of the same id must not send a second CloseNotification.
    peer.notifications->withdraw(id);
    peer.notifications->withdraw(id);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("CloseNotification").size(); }, 1), 1);
    // The close carries the server's number, not the service's own id.
    QCOMPARE(peer.standIn.callsOf("CloseNotification").at(0).arguments(), QVariantList{serverId});
    peer.settle(); // the server's NotificationClosed
    // The NotificationClosed that answers the service's own close must not be reported as
    // closed().
    QVERIFY(closed.isEmpty());
}

void DBusNotificationsTest::aNewServerKnowsNothingOfTheOldOnes()
{
    Peer peer;
    QSignalSpy closed(peer.notifications.get(), &Notifications::closed);
    const Notifications::Id id = peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("Notify").size(); }, 1), 1);
    peer.settle();

    const QString bus = QStringLiteral("org.freedesktop.DBus");
    // The arguments are the name, the old owner and the new owner. This change concerns another
    // name, so it must be ignored.
    QDBusMessage otherProgram = QDBusMessage::createSignal("/org/freedesktop/DBus", bus, "NameOwnerChanged");
    otherProgram << QStringLiteral("org.example.Other") << QStringLiteral(":1.4") << QString();
    peer.standIn.connection.send(otherProgram);
    peer.settle();
    QVERIFY(closed.isEmpty());

    QDBusMessage newServer = QDBusMessage::createSignal("/org/freedesktop/DBus", bus, "NameOwnerChanged");
    // A new owner for the notifications name loses every notification on screen, and each is
    // reported closed.
    newServer << QStringLiteral("org.freedesktop.Notifications") << QStringLiteral(":1.5") << QStringLiteral(":1.9");
    peer.standIn.connection.send(newServer);
    QCOMPARE(eventually([&] { return closed.size(); }, 1), 1);
    QCOMPARE(closed.at(0).at(0).value<Notifications::Id>(), id);
    // Its number may now be another program's: it is not closed.
    peer.notifications->withdraw(id);
    // The new server's capabilities are asked anew.
    peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("Notify").size(); }, 2), 2);
    // Capabilities are asked again after a change of owner, so there are two calls in all.
    QCOMPARE(peer.standIn.callsOf("GetCapabilities").size(), 2);
    QVERIFY(peer.standIn.callsOf("CloseNotification").isEmpty());
}

void DBusNotificationsTest::withdrawsOneTheServerHasNotAnsweredYet()
{
    Peer peer;
    // The Notify is held, so the service has no server number for the notification yet.
    peer.standIn.notifyAnswer = StandInServer::Answer::Later;
    QSignalSpy closed(peer.notifications.get(), &Notifications::closed);
    const Notifications::Id id = peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.heldCalls.size(); }, 1), 1);
    peer.notifications->withdraw(id);
    peer.settle();
    // A close cannot be sent before the number is known.
    QVERIFY(peer.standIn.callsOf("CloseNotification").isEmpty());
    peer.standIn.answerHeld();
    // Once the held reply arrives, the withdrawn notification is closed under its new number.
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("CloseNotification").size(); }, 1), 1);
    // The held call used up 42, and answerHeld replied with 43, which is now nextId.
    QCOMPARE(peer.standIn.callsOf("CloseNotification").at(0).arguments(), QVariantList{peer.standIn.nextId});
    // A notification the service withdrew itself is not reported as closed.
    QVERIFY(closed.isEmpty());
}

// The program ends just after the countdown's end withdrew its notification.
void DBusNotificationsTest::theEndWaitsForTheNumberOfOneWithdrawn()
{
    Peer peer;
    peer.standIn.notifyAnswer = StandInServer::Answer::Later;
    const Notifications::Id id = peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.heldCalls.size(); }, 1), 1);
    peer.notifications->withdraw(id);
    // The server answers while the end waits.
    QTimer::singleShot(0, &peer.standIn, [&peer] { peer.standIn.answerHeld(); });
    peer.notifications.reset();
    // The close arrives even though the service is gone, so its end had to wait for the held reply
    // and send the close before finishing.
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("CloseNotification").size(); }, 1), 1);
    QCOMPARE(peer.standIn.callsOf("CloseNotification").at(0).arguments(), QVariantList{peer.standIn.nextId});
}

void DBusNotificationsTest::withdrawnBeforeTheCapabilitiesAreKnownItIsNeverSent()
{
    Peer peer;
    QSignalSpy closed(peer.notifications.get(), &Notifications::closed);
    peer.notifications->withdraw(peer.notifications->post(peer.alarm));
    peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("Notify").size(); }, 1), 1);
    peer.settle();
    // Settling first makes sure that a late Notify for the withdrawn one would have shown up here.
    QCOMPARE(peer.standIn.callsOf("Notify").size(), 1);
    QVERIFY(closed.isEmpty());
}

void DBusNotificationsTest::anErrorReplyLosesItQuietly()
{
    Peer peer;
    peer.standIn.notifyAnswer = StandInServer::Answer::Error;
    QSignalSpy closed(peer.notifications.get(), &Notifications::closed);
    const Notifications::Id id = peer.notifications->post(peer.alarm);
    // An error reply loses the notification, and closed() reports it.
    QCOMPARE(eventually([&] { return closed.size(); }, 1), 1);
    QCOMPARE(closed.at(0).at(0).value<Notifications::Id>(), id);
    peer.notifications->withdraw(id);
    peer.settle();
    // Without a server number there is nothing to close.
    QVERIFY(peer.standIn.callsOf("CloseNotification").isEmpty());
}

void DBusNotificationsTest::withoutABusNothingShows()
{
    QDBusConnection noBus(QStringLiteral("none"));
    DBusNotifications notifications(QStringLiteral("Velmora"), QStringLiteral("example.app"), noBus);
    QSignalSpy closed(&notifications, &Notifications::closed);
    // post still hands out a nonzero id when no bus can be reached.
    const Notifications::Id id = notifications.post({QStringLiteral("Time!"), {}, {}, {}});
    QVERIFY(id != 0);
    QVERIFY(closed.isEmpty()); // never from within post()
    // The close is reported later, from the event loop, not from inside post().
    QCOMPARE(eventually([&] { return closed.size(); }, 1), 1);
    QCOMPARE(closed.at(0).at(0).value<Notifications::Id>(), id);
    // Withdrawing after the close has been reported is allowed.
    notifications.withdraw(id);
}

void DBusNotificationsTest::theSoundEndsWithTheNotification_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("requests");

    // Without the "sound" capability the service plays the sound itself, under its own id 1.
    const QStringList silent{"actions", "body"};
    QTest::newRow("withdrawn: its sound stops")
        << silent << "withdraw" << QStringList{"play 1 alarm-clock-elapsed", "cancel 1"};
    QTest::newRow("withdrawn before the server numbered it: its sound stops")
        << silent << "withdraw unanswered" << QStringList{"play 1 alarm-clock-elapsed", "cancel 1"};
    QTest::newRow("dismissed by the user: its sound stops")
        << silent << "dismiss" << QStringList{"play 1 alarm-clock-elapsed", "cancel 1"};
    // When the server plays the sound, nothing plays locally, but the end of the notification
    // still sends a cancel.
    QTest::newRow("a server that plays the sound itself: none plays here")
        << QStringList{"actions", "body", "sound"} << "withdraw" << QStringList{"cancel 1"};
}

void DBusNotificationsTest::theSoundEndsWithTheNotification()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, ending);
    QFETCH(QStringList, requests);
    Peer peer;
    peer.standIn.capabilities = capabilities;
    peer.alarm.soundName = QStringLiteral("alarm-clock-elapsed");
    // With the reply held back, the withdraw below comes before the server has numbered the
    // notification.
    if (ending == u"withdraw unanswered")
        peer.standIn.notifyAnswer = StandInServer::Answer::Later;
    const Notifications::Id id = peer.notifications->post(peer.alarm);
    QCOMPARE(eventually([&] { return peer.standIn.callsOf("Notify").size(); }, 1), 1);
    // The number the server gave, which the dismiss signal uses.
    const uint serverId = peer.standIn.nextId;
    peer.settle();
    if (ending == u"dismiss")
        peer.standIn.emitSignal("NotificationClosed", {serverId, 2u});
    else
        peer.notifications->withdraw(id);
    if (ending == u"withdraw unanswered")
        peer.standIn.answerHeld();
    peer.settle();
    // Every ending stops the sound exactly once, after any play.
    QCOMPARE(peer.sound->requests, requests);
}

// Builds a main function with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(DBusNotificationsTest)
#include "tst_dbusnotifications.moc"
