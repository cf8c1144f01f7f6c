#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace platform {

// One program per desktop session. The first start owns the application id
// as a name on the session bus; a later start asks that one to come forward
// and ends. The bus is asked on a thread of its own, so the caller builds
// its windows meanwhile; without a bus, or with one that does not answer in
// time, every start simply runs.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        Alone,  // no bus to ask, or no answer in time
        First,  // owns the name; later starts come to this one
        Second, // another start owns the name and has been asked to come forward
    };

    explicit SingleInstance(const QString& applicationId, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The bus's answer, waiting for it until `patience` has passed since
    // construction.
    Role role(std::chrono::milliseconds patience);

signals:
    // A later start asked this one to come forward.
    void activationRequested();

private:
    struct Probe;
    std::shared_ptr<Probe> probe_;
    QString objectPath_;
};

} // namespace platform
