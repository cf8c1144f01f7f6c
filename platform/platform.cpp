#include "platform/platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdio>

namespace platform {

namespace {

// Qt's xcb platform takes a display from "-display NAME" (or "--display
// NAME") before the environment's.
QByteArray displayArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"-display" || arguments[i] == u"--display")
            return arguments[i + 1].toLocal8Bit();
    }
    return {};
}

bool platformArgument(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("-platform")) || arguments.contains(QStringLiteral("--platform"));
}

// Qt aborts when its xcb platform cannot open the display: a stale DISPLAY,
// or an autostart that runs before the X server is up, would meet a core
// dump instead of a word.
bool opens(const QByteArray& display)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

} // namespace

bool preparePlatform(const QStringList& arguments)
{
    // The windows are placed at absolute positions and kept on top, which
    // Wayland does not let clients do: run through Xwayland unless the user
    // picked a platform.
    const QByteArray picked = qgetenv("QT_QPA_PLATFORM");
    if ((picked.isEmpty() || picked == "xcb") && !platformArgument(arguments)) {
        QByteArray display = displayArgument(arguments);
        if (display.isEmpty())
            display = qgetenv("DISPLAY");
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (display.isEmpty()) {
            std::fputs(wayland ? "velmora: this Wayland session has no Xwayland; install the Debian package xwayland\n"
                               : "velmora: no X display to show the clock on (DISPLAY is not set)\n",
                       stderr);
            return false;
        }
        if (!opens(display)) {
            std::fprintf(stderr,
                         wayland ? "velmora: cannot reach this Wayland session's Xwayland at display %s\n"
                                 : "velmora: cannot open the X display %s\n",
                         display.constData());
            return false;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The strips are tiny and repaint once a second; shared-memory images
    // would add an X completion event, and two wake-ups, to every repaint.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    return true;
}

} // namespace platform
