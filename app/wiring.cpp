#include "app/wiring.h"

#include "clock/Unit1.h"
#include "platform/endrequests.h"
#include "platform/instance.h"
#include "ui/application.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

// Leaves the processor to the window system while it puts `window` on
// screen, then lets Qt draw it; gives up after `patience`.
void waitUntilExposed(const QWindow* window, std::chrono::milliseconds patience)
{
    QTimer patienceLeft; // its end also wakes the wait below
    patienceLeft.setSingleShot(true);
    patienceLeft.start(patience);
    while (!window->isExposed() && patienceLeft.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace

std::function<bool()> wire(ui::TApplication& application, platform::Instance& instance,
                           platform::EndRequests& endRequests, Patience patience)
{
    QObject::connect(&endRequests, &platform::EndRequests::received, &application, [] {
        if (Form1)
            Form1->close();
    });
    QObject::connect(&instance, &platform::Instance::handedOver, &application,
                     [&application] { application.terminate(); });

    return [&application, &instance, patience] {
        if (instance.role(patience.bus) == platform::Instance::Role::Second) {
            application.terminate();
            return false;
        }
        QObject::connect(&instance, &platform::Instance::activationRequested, Form1, [] { Form1->show(); });
        // The clock is on screen and drawn before the other windows are
        // made: making them meanwhile would slow the X server and window
        // manager that put it there. Input waits for the event loop, when
        // they all exist.
        Form1->show();
        waitUntilExposed(Form1->window()->windowHandle(), patience.clock);
        // Reading the icon wakes Qt's image plugins, which the clock's first
        // appearance need not wait for.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.png")));
        return true;
    };
}

} // namespace app
