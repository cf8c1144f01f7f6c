#include "platform/dbusnotifications.h"

#include "platform/eventsound.h"
#include "platform/latebus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>

namespace platform {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");

// Servers answer this at once; one that does not gets no longer to hold back
// the sound, which then plays here.
constexpr int capabilitiesTimeout = 3000;

constexpr uchar criticalUrgency = 2;

// How long the end waits for a server's numbers, and then for the
// withdrawals to leave; a bus or server that takes longer is hung, and the
// program ends anyway.
constexpr int endPatience = 500;

QDBusMessage methodCall(const QString& method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

} // namespace

DBusNotifications::DBusNotifications(const QString& applicationName, const QString& applicationId, LateBus* lateBus,
                                     QObject* parent)
    : Notifications(parent), applicationName_(applicationName), applicationId_(applicationId),
      sound_(std::make_unique<EventSound>(applicationName, applicationId))
{
    if (lateBus)
        connect(lateBus, &LateBus::came, this, [this](const QDBusConnection& connection) {
            bus_ = connection;
            // Listened to, and its server asked, afresh at the next notification.
            listening_ = false;
            serverPlaysSound_.reset();
        });
}

DBusNotifications::DBusNotifications(const QString& applicationName, const QString& applicationId,
                                     const QDBusConnection& bus, std::unique_ptr<SoundPlayer> sound, QObject* parent)
    : DBusNotifications(applicationName, applicationId, nullptr, parent)
{
    bus_ = bus;
    if (sound)
        sound_ = std::move(sound);
}

DBusNotifications::~DBusNotifications()
{
    // A notification withdrawn before the server numbered it is closed when
    // the number comes: on screen by then, it would otherwise stay there.
    if (awaitingNumbers()) {
        QEventLoop ending;
        ending_ = &ending;
        QTimer::singleShot(endPatience, &ending, &QEventLoop::quit);
        ending.exec(QEventLoop::ExcludeUserInputEvents);
        ending_ = nullptr;
    }
    // QtDBus sends from a thread of its own, which the program's end stops
    // without sending what it has not taken up yet: a withdrawal sent last
    // could be lost on a busy machine. A connection's messages leave in
    // order, so once the bus answers a ping the withdrawals have gone out.
    if (closeSent_ && bus_ && bus_->isConnected())
        bus_->call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                  QStringLiteral("/org/freedesktop/DBus"),
                                                  QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
                   QDBus::Block, endPatience);
}

QDBusMessage DBusNotifications::notifyCall(const Notification& notification, bool serverPlaysSound) const
{
    QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(criticalUrgency)},
        {QStringLiteral("desktop-entry"), applicationId_},
    };
    if (serverPlaysSound)
        hints.insert(QStringLiteral("sound-name"), notification.soundName);
    else
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    call << applicationName_ << uint(0) << applicationId_ << notification.summary << notification.body
         << QStringList{defaultAction, notification.actionLabel} << hints << int(0);
    return call;
}

// Taken, and listened to, from the first notification on: the session bus
// is still connecting at start-up, which need not wait for it.
QDBusConnection& DBusNotifications::bus()
{
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    if (!listening_) {
        listening_ = true;
        listen();
    }
    return *bus_;
}

void DBusNotifications::listen()
{
    // No sender named: matching a well-known name would make QtDBus look up
    // its owner with a blocking call. Only the server's numbers of our own
    // notifications are listened to anyway.
    bus_->connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
    bus_->connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    // Only the server's name: the bus announces every program's coming and
    // going, and those must not wake us.
    bus_->connect(QString(), QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                  QStringLiteral("NameOwnerChanged"), {service}, QString(), this,
                  SLOT(onServerChanged(QString, QString, QString)));
}

Notifications::Id DBusNotifications::post(const Notification& notification)
{
    const Id id = ++lastId_;
    posted_.insert(id, Posted{});
    if (serverPlaysSound_) {
        send(id, notification, *serverPlaysSound_);
    } else {
        waiting_.emplace_back(id, notification);
        askCapabilities();
    }
    return id;
}

QDBusPendingCall DBusNotifications::call(const QDBusMessage& message, int timeout)
{
    // Without a bus QtDBus hands back a call that never finishes.
    if (!bus().isConnected())
        return QDBusPendingCall::fromError(QDBusError(QDBusError::Disconnected, QStringLiteral("no session bus")));
    return bus().asyncCall(message, timeout);
}

void DBusNotifications::askCapabilities()
{
    if (askingCapabilities_)
        return;
    askingCapabilities_ = true;
    auto* watcher =
        new QDBusPendingCallWatcher(call(methodCall(QStringLiteral("GetCapabilities")), capabilitiesTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        askingCapabilities_ = false;
        const QDBusPendingReply<QStringList> reply = *call;
        // A failed question is asked again at the next notification: the
        // server may have started since.
        bool playsSound = false;
        if (!reply.isError()) {
            playsSound = reply.value().contains(QStringLiteral("sound"));
            serverPlaysSound_ = playsSound;
        }
        for (const auto& [id, notification] : std::exchange(waiting_, {}))
            send(id, notification, playsSound);
    });
}

void DBusNotifications::send(Id id, const Notification& notification, bool serverPlaysSound)
{
    const auto posted = posted_.find(id);
    if (posted == posted_.end())
        return;
    if (posted->withdrawn) {
        posted_.erase(posted);
        return;
    }
    if (!serverPlaysSound && !notification.soundName.isEmpty())
        sound_->play(quint32(id), notification.soundName);
    auto* watcher = new QDBusPendingCallWatcher(call(notifyCall(notification, serverPlaysSound)), this);
    posted->sent = true;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, id](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        onNotifyAnswered(id, *call);
        if (ending_ && !awaitingNumbers())
            ending_->quit();
    });
}

void DBusNotifications::onNotifyAnswered(Id id, const QDBusPendingReply<uint>& reply)
{
    const auto entry = posted_.find(id);
    if (entry == posted_.end())
        return;
    if (reply.isError()) {
        const bool withdrawn = entry->withdrawn;
        posted_.erase(entry);
        if (!withdrawn)
            emit closed(id);
        return;
    }
    if (entry->withdrawn) {
        posted_.erase(entry);
        sendClose(reply.value());
        return;
    }
    entry->serverId = reply.value();
}

bool DBusNotifications::awaitingNumbers() const
{
    return std::any_of(posted_.cbegin(), posted_.cend(),
                       [](const Posted& posted) { return posted.withdrawn && posted.sent; });
}

void DBusNotifications::withdraw(Id id)
{
    const auto posted = posted_.find(id);
    if (posted == posted_.end())
        return;
    sound_->cancel(quint32(id));
    if (posted->serverId == 0) {
        // Not known to the server yet: closed once it answers, or never sent.
        posted->withdrawn = true;
        return;
    }
    sendClose(posted->serverId);
    posted_.erase(posted);
}

void DBusNotifications::sendClose(uint serverId)
{
    QDBusMessage call = methodCall(QStringLiteral("CloseNotification"));
    call << serverId;
    call.setAutoStartService(false);
    if (bus().send(call))
        closeSent_ = true;
}

Notifications::Id DBusNotifications::idOf(uint serverId) const
{
    if (serverId == 0)
        return 0;
    for (auto posted = posted_.cbegin(); posted != posted_.cend(); ++posted) {
        if (posted->serverId == serverId)
            return posted.key();
    }
    return 0;
}

void DBusNotifications::onNotificationClosed(uint serverId, uint)
{
    const Id id = idOf(serverId);
    if (id == 0)
        return;
    posted_.remove(id);
    sound_->cancel(quint32(id));
    emit closed(id);
}

// A server that went away took our notifications with it; its successor
// knows nothing of their numbers, and may or may not play sounds.
void DBusNotifications::onServerChanged(const QString& name, const QString&, const QString&)
{
    if (name != service)
        return;
    serverPlaysSound_.reset();
    QList<Id> gone;
    for (auto posted = posted_.cbegin(); posted != posted_.cend(); ++posted) {
        if (posted->serverId != 0)
            gone << posted.key();
    }
    for (Id id : gone) {
        posted_.remove(id);
        emit closed(id);
    }
}

void DBusNotifications::onActionInvoked(uint serverId, const QString& action)
{
    const Id id = idOf(serverId);
    if (id != 0 && action == defaultAction)
        emit clicked(id);
}

} // namespace platform
