#include "platform/eventsound.h"

#include <canberra.h>

namespace platform {

EventSound::EventSound(const QString& applicationName, const QString& applicationId)
    : applicationName_(applicationName), applicationId_(applicationId)
{}

EventSound::~EventSound() = default;

void EventSound::Release::operator()(ca_context* context) const
{
    ca_context_destroy(context);
}

// Made on first use: most runs never play a sound, and opening the audio
// device costs time at start-up.
ca_context* EventSound::context()
{
    if (!context_) {
        ca_context* made = nullptr;
        if (ca_context_create(&made) != CA_SUCCESS)
            return nullptr;
        context_.reset(made);
        const QByteArray name = applicationName_.toUtf8();
        const QByteArray id = applicationId_.toUtf8();
        ca_context_change_props(made, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID,
                                id.constData(), CA_PROP_APPLICATION_ICON_NAME, id.constData(), nullptr);
    }
    return context_.get();
}

void EventSound::play(quint32 id, const QString& eventId)
{
    if (ca_context* sound = context())
        ca_context_play(sound, id, CA_PROP_EVENT_ID, eventId.toUtf8().constData(), nullptr);
}

void EventSound::cancel(quint32 id)
{
    if (context_)
        ca_context_cancel(context_.get(), id);
}

} // namespace platform
