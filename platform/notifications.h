#pragma once

#include <QObject>
#include <QString>

namespace platform {

// What a window asks the desktop to tell the user.
struct Notification {
    QString summary;
    QString body;
    // The label of the notification's default action, the one a click on it
    // runs; clicked() reports it.
    QString actionLabel;
    // An event sound of the freedesktop sound theme, played once as it shows.
    QString soundName;
};

// The desktop's notifications, which stay on screen until the user or the
// program takes them away. Nothing here waits on the desktop: a notification
// that cannot be shown is lost quietly, and closed() says so later.
class Notifications : public QObject
{
    Q_OBJECT
public:
    // The program's own number for a posted notification; never 0.
    using Id = quint64;

    using QObject::QObject;

    virtual Id post(const Notification& notification) = 0;
    // Takes the notification off the screen; does nothing once it is gone.
    virtual void withdraw(Id id) = 0;

signals:
    // The user clicked the notification (its default action).
    void clicked(platform::Notifications::Id id);
    // The notification is gone without being withdrawn: the user dismissed
    // it, or it could not be shown at all. Never emitted from within post().
    void closed(platform::Notifications::Id id);
};

} // namespace platform
