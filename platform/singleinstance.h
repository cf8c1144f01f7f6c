#pragma once

#include "platform/instance.h"

#include <QString>

#include <memory>

namespace platform {

// One program per desktop session. The first start owns the application id
// as a name on the session bus; a later start asks that one to come forward
// and ends. The bus is asked on a thread of its own, so the caller builds
// its windows meanwhile; without a bus every start simply runs.
//
// A start whose question the owner does not answer in time (it is stopped,
// or swapped out) runs too, but keeps listening without ever blocking: once
// the owner answers, this one asks it to come forward and hands over; if the
// owner goes away instead, this one takes the name and stays.
class SingleInstance : public Instance
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& applicationId, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The bus's answer, waiting for it until `patience` has passed since
    // construction.
    Role role(std::chrono::milliseconds patience) override;

signals:
    // The owner that had not answered went away; this one owns the name now.
    void becameFirst();

private slots:
    void onOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    struct Probe;

    void answeredLate(Role found, bool ownerSilent);
    void keepListening();
    void pingOwner();
    void activateOwner();
    void takeName();
    void handOver();

    // While running alone after an owner that did not answer.
    enum class Listening { No, Yes, Ended };

    std::shared_ptr<Probe> probe_;
    QString applicationId_;
    QString objectPath_;
    QObject* object_ = nullptr;
    Listening listening_ = Listening::No;
};

} // namespace platform
