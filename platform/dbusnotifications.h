#pragma once

#include "platform/notifications.h"
#include "platform/soundplayer.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QHash>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QDBusMessage;
class QDBusPendingCall;
class QEventLoop;

namespace platform {

class LateBus;

// Notifications through the desktop's org.freedesktop.Notifications service.
// Every call is asynchronous, so a slow, silent or missing server never holds
// up the user-interface thread. The server's capabilities are asked once, at
// the first notification, and kept while the same server runs. A server that
// plays sounds itself gets the sound's name; otherwise the sound plays here
// and the server is asked to stay quiet.
class DBusNotifications final : public Notifications
{
    Q_OBJECT
public:
    // On the session bus; where there was none at start-up, on the one that
    // comes later (`lateBus`), from its coming on.
    DBusNotifications(const QString& applicationName, const QString& applicationId, LateBus* lateBus = nullptr,
                      QObject* parent = nullptr);
    // On `bus`, with the sounds the server does not play played by `sound`
    // (by default the sound theme's, through libcanberra).
    DBusNotifications(const QString& applicationName, const QString& applicationId, const QDBusConnection& bus,
                      std::unique_ptr<SoundPlayer> sound = nullptr, QObject* parent = nullptr);
    ~DBusNotifications() override;

    Id post(const Notification& notification) override;
    void withdraw(Id id) override;

    // The Notify call for a notification that stays until dismissed.
    QDBusMessage notifyCall(const Notification& notification, bool serverPlaysSound) const;

private slots:
    void onNotificationClosed(uint serverId, uint reason);
    void onActionInvoked(uint serverId, const QString& action);
    void onServerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    // A notification from post() until it is gone.
    struct Posted {
        uint serverId = 0; // 0 until the server has answered Notify
        bool withdrawn = false;
        bool sent = false; // Notify has gone to the server
    };

    QDBusConnection& bus();
    void listen();
    QDBusPendingCall call(const QDBusMessage& message, int timeout = -1);
    void askCapabilities();
    void send(Id id, const Notification& notification, bool serverPlaysSound);
    void onNotifyAnswered(Id id, const QDBusPendingReply<uint>& reply);
    void sendClose(uint serverId);
    // Withdrawn, but sent before and not yet numbered by the server.
    bool awaitingNumbers() const;
    // The notification the server knows by `serverId`, or 0.
    Id idOf(uint serverId) const;

    QString applicationName_;
    QString applicationId_;
    std::optional<QDBusConnection> bus_;
    std::unique_ptr<SoundPlayer> sound_;
    QHash<Id, Posted> posted_;
    // Posted while the capabilities were still being asked.
    std::vector<std::pair<Id, Notification>> waiting_;
    std::optional<bool> serverPlaysSound_;
    bool askingCapabilities_ = false;
    bool listening_ = false;
    bool closeSent_ = false;
    QEventLoop* ending_ = nullptr; // while the end waits for numbers
    Id lastId_ = 0;
};

} // namespace platform
