#include "platform/singleinstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <dbus/dbus-shared.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");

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

} // namespace

struct SingleInstance::Probe {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Role> role;
    bool abandoned = false; // the program went on without an answer
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    void answer(Role found)
    {
        {
            const std::lock_guard lock(mutex);
            role = found;
        }
        answered.notify_all();
    }
};

SingleInstance::SingleInstance(const QString& applicationId, QObject* parent)
    : QObject(parent), probe_(std::make_shared<Probe>()),
      objectPath_(QLatin1Char('/') + QString(applicationId).replace(QLatin1Char('.'), QLatin1Char('/')))
{
    auto* object = new ApplicationObject(this);
    connect(object, &ApplicationObject::activated, this, &SingleInstance::activationRequested);

    // Connecting blocks until the bus answers, however long that takes; the
    // thread is let go, so an unanswering bus never holds the program up.
    std::thread([probe = probe_, object, id = applicationId, path = objectPath_] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return probe->answer(Role::Alone);
        {
            // Ready for callers before the name is ours; nothing once given up.
            const std::lock_guard lock(probe->mutex);
            if (probe->abandoned)
                return;
            bus.registerObject(path, object, QDBusConnection::ExportAllSlots);
        }
        const QDBusMessage owned =
            bus.call(QDBusMessage::createMethodCall(QStringLiteral(DBUS_SERVICE_DBUS), QStringLiteral(DBUS_PATH_DBUS),
                                                    QStringLiteral(DBUS_INTERFACE_DBUS), QStringLiteral("RequestName"))
                     << id << uint(DBUS_NAME_FLAG_DO_NOT_QUEUE));
        if (owned.type() == QDBusMessage::ReplyMessage &&
            owned.arguments().value(0).toUInt() == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
            return probe->answer(Role::First);
        bus.unregisterObject(path);
        if (owned.type() != QDBusMessage::ReplyMessage)
            return probe->answer(Role::Alone);
        const QDBusMessage activated = bus.call(
            QDBusMessage::createMethodCall(id, path, applicationInterface, QStringLiteral("Activate")) << QVariantMap(),
            QDBus::Block, 1000);
        probe->answer(activated.type() == QDBusMessage::ReplyMessage ? Role::Second : Role::Alone);
    }).detach();
}

SingleInstance::~SingleInstance()
{
    const std::lock_guard lock(probe_->mutex);
    probe_->abandoned = true;
    if (probe_->role == Role::First)
        QDBusConnection::sessionBus().unregisterObject(objectPath_);
}

SingleInstance::Role SingleInstance::role(std::chrono::milliseconds patience)
{
    std::unique_lock lock(probe_->mutex);
    if (!probe_->answered.wait_until(lock, probe_->started + patience, [this] { return probe_->role.has_value(); }))
        probe_->abandoned = true;
    return probe_->role.value_or(Role::Alone);
}

} // namespace platform

#include "singleinstance.moc"
