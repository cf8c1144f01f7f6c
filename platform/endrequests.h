#pragma once

#include <QObject>

namespace platform {

// Requests from outside the program to end it, as events of the event loop.
// EndSignals hears them as SIGTERM, SIGINT and SIGHUP.
class EndRequests : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void received(int signalNumber);
};

} // namespace platform
