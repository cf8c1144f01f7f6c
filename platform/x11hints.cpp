#include "platform/x11hints.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace platform {

namespace {

// _NET_WM_DESKTOP's value for a window on every workspace.
constexpr uint32_t everyWorkspace = 0xFFFFFFFF;
// The source of a request to the window manager: a normal application.
constexpr uint32_t fromApplication = 1;
// What a request for a change of _NET_WM_STATE does with its atoms.
constexpr uint32_t removeState = 0;
constexpr uint32_t addState = 1;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name, std::size_t length)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(length), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

template <std::size_t N>
xcb_atom_t internAtom(xcb_connection_t* connection, const char (&name)[N])
{
    return internAtom(connection, name, N - 1);
}

std::vector<xcb_atom_t> atomsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* current = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (current) {
        if (current->format == 32 && current->type == XCB_ATOM_ATOM) {
            const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(current));
            atoms.assign(begin, begin + std::size_t(xcb_get_property_value_length(current)) / sizeof(xcb_atom_t));
        }
        free(current);
    }
    return atoms;
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    // Monitors share one X screen, the first.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Asks the window manager for a change to a mapped window, as EWMH has it.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<uint32_t, 5>& data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// The workspace number a window holds in `property`.
std::optional<uint32_t> workspaceOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    std::optional<uint32_t> value;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (reply) {
        if (reply->format == 32 && xcb_get_property_value_length(reply) == sizeof(uint32_t))
            value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        free(reply);
    }
    return value;
}

xcb_connection_t* x11Connection()
{
    // The offscreen platform may answer as X11 too, but without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

// Qt keeps the atoms it finds on an unmapped window when it writes its own
// (above, modal …) before mapping, so these survive the show that follows.
// Once the window is mapped the window manager owns the properties, and a
// window manager still busy forgetting an earlier withdrawal of the window
// may drop them (KWin now and then does); the messages that ask for a change
// to a mapped window settle it either way.
void showWith(QWindow* window, WindowPresence presence, const std::function<void()>& show)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || window->isVisible() || (!presence.outOfTaskbars && !presence.onEveryWorkspace)) {
        show();
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t desktop = internAtom(connection, "_NET_WM_DESKTOP");
    std::vector<xcb_atom_t> wanted;
    if (presence.outOfTaskbars) {
        wanted.push_back(internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"));
        wanted.push_back(internAtom(connection, "_NET_WM_STATE_SKIP_PAGER"));
    }
    if (presence.onEveryWorkspace)
        wanted.push_back(internAtom(connection, "_NET_WM_STATE_STICKY"));

    std::vector<xcb_atom_t> atoms = atomsOf(connection, id, state);
    for (const xcb_atom_t atom : wanted) {
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    if (presence.onEveryWorkspace)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1, &everyWorkspace);

    show();

    // A message carries two atoms at most.
    for (std::size_t i = 0; i < wanted.size(); i += 2) {
        const xcb_atom_t second = i + 1 < wanted.size() ? wanted[i + 1] : xcb_atom_t(XCB_ATOM_NONE);
        sendToWindowManager(connection, id, state, {addState, wanted[i], second, fromApplication, 0});
    }
    if (presence.onEveryWorkspace)
        sendToWindowManager(connection, id, desktop, {everyWorkspace, fromApplication, 0, 0, 0});
    xcb_flush(connection);
}

void keepWorkspaces(const QList<std::pair<QWindow*, WindowPresence>>& windows)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t desktop = internAtom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t sticky = internAtom(connection, "_NET_WM_STATE_STICKY");
    bool putBack = false;
    for (const auto& [window, presence] : windows) {
        if (!presence.onEveryWorkspace || !window->isVisible())
            continue;
        const auto id = static_cast<xcb_window_t>(window->winId());
        if (workspaceOf(connection, id, desktop) == everyWorkspace)
            continue;
        sendToWindowManager(connection, id, state, {addState, sticky, XCB_ATOM_NONE, fromApplication, 0});
        sendToWindowManager(connection, id, desktop, {everyWorkspace, fromApplication, 0, 0, 0});
        putBack = true;
    }
    for (const auto& [window, presence] : windows) {
        if (putBack && !presence.onEveryWorkspace && window->isVisible())
            sendToWindowManager(connection, static_cast<xcb_window_t>(window->winId()), state,
                                {removeState, sticky, XCB_ATOM_NONE, fromApplication, 0});
    }
    xcb_flush(connection);
}

} // namespace platform
