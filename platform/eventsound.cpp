/*
 * Plays theme event sounds by loading libcanberra at run time and calling its context functions
 * through pointers resolved from it. The first play creates the Library, resolves its five
 * functions and creates one context labelled with the application's name and id; that context
 * serves every later play and cancel. Where loading, resolving or creating fails, the context
 * stays null, play and cancel do nothing, and no later call tries again.
 */
#include "platform/eventsound.h"

#include <QLibrary>

#include <canberra.h>

namespace platform {

// libcanberra, opened when the first sound plays: most runs never play one,
// and opened at start-up it would bring its codecs and sound drivers along.
struct EventSound::Library {
    // Version 0 makes QLibrary load libcanberra.so.0.
    QLibrary file{QStringLiteral("canberra"), 0};
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    ca_context* context = nullptr;

    template <class Function>
    bool resolve(Function& function, const char* symbol)
    {
        function = reinterpret_cast<Function>(file.resolve(symbol));
        return function != nullptr;
    }

    void open(const QByteArray& name, const QByteArray& id)
    {
        // The context is created only after all five functions resolve, so the destructor always
        // has destroy when it has a context.
        if (!resolve(create, "ca_context_create") || !resolve(destroy, "ca_context_destroy") ||
            !resolve(changeProps, "ca_context_change_props") || !resolve(play, "ca_context_play") ||
            !resolve(cancel, "ca_context_cancel"))
            return;
        if (create(&context) != CA_SUCCESS) {
            // Reset so that the destructor does not destroy a context that was never made.
            context = nullptr;
            return;
        }
        // The trailing nullptr ends the variadic list of property pairs.
        changeProps(context, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID, id.constData(),
                    CA_PROP_APPLICATION_ICON_NAME, id.constData(), nullptr);
    }

    ~Library()
    {
        if (context)
            destroy(context);
    }
};

EventSound::EventSound(const QString& applicationName, const QString& applicationId)
    : applicationName_(applicationName), applicationId_(applicationId)
{}

EventSound::~EventSound() = default;

// Made on first use; opening the audio device costs time too.
ca_context* EventSound::context()
{
    if (!library_) {
        library_ = std::make_unique<Library>();
        library_->open(applicationName_.toUtf8(), applicationId_.toUtf8());
    }
    return library_->context;
}

void EventSound::play(quint32 id, const QString& eventId)
{
    if (ca_context* sound = context())
        library_->play(sound, id, CA_PROP_EVENT_ID, eventId.toUtf8().constData(), nullptr);
}

void EventSound::cancel(quint32 id)
{
    // Never loads the library: if nothing has played, there is nothing to stop.
    if (library_ && library_->context)
        library_->cancel(library_->context, id);
}

} // namespace platform
