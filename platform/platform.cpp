#include "platform/platform.h"

#include "platform/sessionbus.h"

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <cstdio>

namespace platform {

bool preparePlatform()
{
    // The windows are placed at absolute positions and kept on top, which
    // Wayland does not let clients do: run through Xwayland unless the user
    // picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fputs(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                           ? "velmora: no X display to show the clock on (DISPLAY is not set)\n"
                           : "velmora: this Wayland session has no Xwayland; install the Debian package xwayland\n",
                       stderr);
            return false;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The strips are tiny and repaint once a second; shared-memory images
    // would add an X completion event, and two wake-ups, to every repaint.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    settleSessionBus(std::chrono::milliseconds(1000));
    return true;
}

} // namespace platform
