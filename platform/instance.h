#pragma once

#include <QObject>

#include <chrono>

namespace platform {

// This start's place among the program's starts in the desktop session, as
// start-up sees it. SingleInstance asks the session bus.
class Instance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        Alone,  // no bus to ask, or no answer in time
        First,  // owns the name; later starts come to this one
        Second, // another start owns the name and has been asked to come forward
    };

    using QObject::QObject;

    // The answer, waiting for it until `patience` has passed since construction.
    virtual Role role(std::chrono::milliseconds patience) = 0;

signals:
    // A later start asked this one to come forward.
    void activationRequested();
    // The owner that had not answered in time is alive after all and has
    // been asked to come forward: this start should end.
    void handedOver();
};

} // namespace platform
