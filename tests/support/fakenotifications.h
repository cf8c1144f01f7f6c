#pragma once

#include "platform/notifications.h"

#include <QList>

// The desktop's notifications under the test's hand: it records what the
// program posts and withdraws, and plays the desktop's side: the user's
// click or dismissal, and a server that fails or never answers.
class FakeNotifications final : public platform::Notifications
{
    Q_OBJECT
public:
    // What becomes of a posted notification.
    enum class Server {
        Shows,  // it shows until withdrawn or dismissed
        Fails,  // no server, or an error reply: reported closed at the reply
        Silent, // no reply ever comes
    };

    struct Posted {
        Id id;
        platform::Notification notification;
    };

    Id post(const platform::Notification& notification) override;
    void withdraw(Id id) override;

    // The replies come in: every failed notification is reported closed.
    void reply();
    // The user clicks, or dismisses, the newest notification on screen.
    void click();
    void dismiss();

    // The notifications the user sees now.
    QList<Id> onScreen() const;

    Server server = Server::Shows;
    QList<Posted> posted;
    QList<Id> withdrawn;

private:
    QList<Id> shown_;
    QList<Id> failed_;
};
