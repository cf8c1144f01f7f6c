#pragma once

#include <QDBusConnection>
#include <QObject>

namespace platform {

// A session bus that was not there at start-up, once it comes. Qt's own
// session-bus connection keeps the start-up verdict for the whole run (it
// never connects again), so a bus that comes later is reached through a
// connection of its own, which came() hands out. SessionBusWatch watches
// for it.
class LateBus : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The bus came and answered; at most once in a run.
    void came(const QDBusConnection& connection);
};

} // namespace platform
