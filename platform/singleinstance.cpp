#include "platform/singleinstance.h"

#include "platform/latebus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

#include <dbus/dbus-shared.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");

// How long a start waits for the owner to answer Activate before it runs.
constexpr int activateTimeout = 1000;
// Between questions to an owner that failed to answer one; a stopped owner
// holds a question until it wakes, so this only paces the failures.
constexpr std::chrono::milliseconds askAgainAfter{500};

// The freedesktop application interface, as desktop shells call it too.
class ApplicationObject final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    using QObject::QObject;

public slots:
    void Activate(const QVariantMap& platformData)
    {
        Q_UNUSED(platformData);
        emit activated();
    }

signals:
    void activated();
};

QDBusMessage busCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral(DBUS_SERVICE_DBUS), QStringLiteral(DBUS_PATH_DBUS),
                                          QStringLiteral(DBUS_INTERFACE_DBUS), method);
}

} // namespace

struct SingleInstance::Probe {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Role> role;
    bool ownerSilent = false; // another start owns the name and did not answer
    bool abandoned = false;   // the program went on without an answer
    SingleInstance* owner = nullptr;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    void answer(Role found, bool silent = false)
    {
        {
            const std::lock_guard lock(mutex);
            role = found;
            ownerSilent = silent;
            // Once the program has gone on, the answer reaches it through its
            // event loop; the object cannot go meanwhile, as it takes this lock.
            if (abandoned && owner)
                QMetaObject::invokeMethod(
                    owner, [object = owner, found, silent] { object->answeredLate(found, silent); },
                    Qt::QueuedConnection);
        }
        answered.notify_all();
    }
};

SingleInstance::SingleInstance(const QString& applicationId, LateBus* lateBus, QObject* parent)
    : Instance(parent), probe_(std::make_shared<Probe>()), applicationId_(applicationId),
      objectPath_(QLatin1Char('/') + QString(applicationId).replace(QLatin1Char('.'), QLatin1Char('/')))
{
    probe_->owner = this;
    auto* object = new ApplicationObject(this);
    object_ = object;
    connect(object, &ApplicationObject::activated, this, &SingleInstance::activationRequested);
    if (lateBus)
        connect(lateBus, &LateBus::came, this, [this](const QDBusConnection& connection) {
            lateBus_ = connection;
            std::optional<Role> found;
            {
                const std::lock_guard lock(probe_->mutex);
                found = probe_->role;
            }
            // Otherwise the start-up answer decides once it is in: role(), answeredLate().
            if (found == Role::Alone)
                takeUpLateBus();
        });

    // Connecting blocks until the bus answers, however long that takes; the
    // thread is let go, so an unanswering bus never holds the program up.
    std::thread([probe = probe_, object = object_, id = applicationId, path = objectPath_] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return probe->answer(Role::Alone);
        {
            // Ready for callers before the name is ours. Once the program has
            // gone on without an answer, it asks for the name itself.
            std::unique_lock lock(probe->mutex);
            if (probe->abandoned) {
                lock.unlock();
                return probe->answer(Role::Alone, true);
            }
            bus.registerObject(path, object, QDBusConnection::ExportAllSlots);
        }
        const QDBusMessage owned =
            bus.call(busCall(QStringLiteral("RequestName")) << id << uint(DBUS_NAME_FLAG_DO_NOT_QUEUE));
        if (owned.type() == QDBusMessage::ReplyMessage &&
            owned.arguments().value(0).toUInt() == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
            return probe->answer(Role::First);
        bus.unregisterObject(path);
        if (owned.type() != QDBusMessage::ReplyMessage)
            return probe->answer(Role::Alone);
        const QDBusMessage activated = bus.call(
            QDBusMessage::createMethodCall(id, path, applicationInterface, QStringLiteral("Activate")) << QVariantMap(),
            QDBus::Block, activateTimeout);
        if (activated.type() == QDBusMessage::ReplyMessage)
            return probe->answer(Role::Second);
        probe->answer(Role::Alone, true);
    }).detach();
}

SingleInstance::~SingleInstance()
{
    const std::lock_guard lock(probe_->mutex);
    probe_->owner = nullptr;
    probe_->abandoned = true;
    if (probe_->role == Role::First || listening_ != Listening::No)
        bus().unregisterObject(objectPath_);
}

QDBusConnection SingleInstance::bus() const
{
    return lateBus_ ? *lateBus_ : QDBusConnection::sessionBus();
}

SingleInstance::Role SingleInstance::role(std::chrono::milliseconds patience)
{
    std::unique_lock lock(probe_->mutex);
    if (!probe_->answered.wait_until(lock, probe_->started + patience, [this] { return probe_->role.has_value(); }))
        probe_->abandoned = true;
    const std::optional<Role> answer = probe_->role;
    const bool ownerSilent = answer && probe_->ownerSilent;
    lock.unlock();
    if (ownerSilent)
        listen(Listening::ForOwner);
    else if (answer == Role::Alone)
        takeUpLateBus();
    return answer.value_or(Role::Alone);
}

void SingleInstance::answeredLate(Role found, bool ownerSilent)
{
    if (found == Role::Second)
        handOver();
    else if (ownerSilent)
        listen(Listening::ForOwner);
    else if (found == Role::Alone)
        takeUpLateBus();
}

// Without a bus at start-up, once one has come.
void SingleInstance::takeUpLateBus()
{
    if (lateBus_)
        listen(Listening::ForName);
}

bool SingleInstance::waiting() const
{
    return listening_ == Listening::ForOwner || listening_ == Listening::ForName;
}

// The bus is connected by now: the probe got past connecting, or it came late.
void SingleInstance::listen(Listening how)
{
    if (listening_ != Listening::No)
        return;
    listening_ = how;
    QDBusConnection connection = bus();
    connection.registerObject(objectPath_, object_, QDBusConnection::ExportAllSlots);
    connection.connect(QString(), QStringLiteral(DBUS_PATH_DBUS), QStringLiteral(DBUS_INTERFACE_DBUS),
                       QStringLiteral("NameOwnerChanged"), {applicationId_}, QString(), this,
                       SLOT(onOwnerChanged(QString, QString, QString)));
    // In the queue behind the owner, this start gets the name from the bus
    // the moment the owner lets it go, however it ends.
    auto* watcher = new QDBusPendingCallWatcher(
        connection.asyncCall(busCall(QStringLiteral("RequestName")) << applicationId_ << uint(0)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<uint> queued = *call;
        if (!waiting() || queued.isError())
            return;
        if (queued.value() != DBUS_REQUEST_NAME_REPLY_IN_QUEUE)
            takeName();
        else if (listening_ == Listening::ForOwner)
            pingOwner();
    });
}

// A ping waits in a stopped owner until it wakes, and fails at once when the
// owner has gone.
void SingleInstance::pingOwner()
{
    if (listening_ != Listening::ForOwner)
        return;
    QDBusConnection connection = bus();
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        applicationId_, objectPath_, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(ping), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (listening_ != Listening::ForOwner)
            return;
        // The name may have come to this very start meanwhile.
        if (!call->isError() && call->reply().service() != bus().baseService())
            activateOwner();
        else
            QTimer::singleShot(askAgainAfter, this, &SingleInstance::pingOwner);
    });
}

void SingleInstance::activateOwner()
{
    QDBusConnection connection = bus();
    auto* watcher = new QDBusPendingCallWatcher(
        connection.asyncCall(QDBusMessage::createMethodCall(applicationId_, objectPath_, applicationInterface,
                                                            QStringLiteral("Activate"))
                             << QVariantMap()),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (listening_ != Listening::ForOwner)
            return;
        if (!call->isError())
            return handOver();
        // The owner went between the ping and this call, or stalled again;
        // an owner that refuses the call is no clock to hand over to.
        if (call->error().type() == QDBusError::NoReply)
            QTimer::singleShot(askAgainAfter, this, &SingleInstance::pingOwner);
    });
}

void SingleInstance::onOwnerChanged(const QString& name, const QString&, const QString& newOwner)
{
    if (waiting() && name == applicationId_ && newOwner == bus().baseService())
        takeName();
}

void SingleInstance::takeName()
{
    listening_ = Listening::Ended;
    {
        const std::lock_guard lock(probe_->mutex);
        probe_->role = Role::First;
    }
    emit becameFirst();
}

void SingleInstance::handOver()
{
    if (listening_ != Listening::No)
        bus().unregisterObject(objectPath_);
    listening_ = Listening::Ended;
    emit handedOver();
}

} // namespace platform

#include "singleinstance.moc"
