#pragma once

#include "platform/instance.h"

#include <QDBusConnection>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

class LateBus;

// One program per desktop session. The first start owns the application id
// as a name on the session bus; a later start asks that one to come forward
// and ends. The bus is asked on a thread of its own, so the caller builds
// its windows meanwhile; without a bus every start simply runs.
//
// A start whose question the owner does not answer in time (it is stopped,
// or swapped out) runs too, but keeps listening without ever blocking: once
// the owner answers, this one asks it to come forward and hands over; if the
// owner goes away instead, this one takes the name and stays.
//
// A start that found no bus takes up one that comes later (`lateBus`): it
// takes the name and serves later starts as a first start does. Should
// another start own the name by then, this one keeps running beside it,
// rather than end and lose what its windows hold (a countdown, say), and
// takes the name once that one ends.
class SingleInstance : public Instance
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& applicationId, LateBus* lateBus = nullptr, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The bus's answer, waiting for it until `patience` has passed since
    // construction.
    Role role(std::chrono::milliseconds patience) override;

signals:
    // This start, which ran without the name, owns it now: the owner that
    // had not answered went away, or a bus came late.
    void becameFirst();

private slots:
    void onOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    struct Probe;

    // The session bus: the one that came later, else Qt's own.
    QDBusConnection bus() const;
    void answeredLate(Role found, bool ownerSilent);
    void takeUpLateBus();
    bool waiting() const;
    void pingOwner();
    void activateOwner();
    void takeName();
    void handOver();

    // While running alone: after an owner that did not answer, which it
    // hands over to once it answers; or on a bus that came late, where it
    // only waits for the name.
    enum class Listening { No, ForOwner, ForName, Ended };
    void listen(Listening how);

    std::shared_ptr<Probe> probe_;
    QString applicationId_;
    QString objectPath_;
    QObject* object_ = nullptr;
    Listening listening_ = Listening::No;
    std::optional<QDBusConnection> lateBus_;
};

} // namespace platform
