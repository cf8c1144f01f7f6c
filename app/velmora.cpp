#include "app/velmora.h"

#include "app/windowset.h"
#include "clock/Unit1.h"
#include "format/layouterror.h"
#include "format/texts.h"
#include "platform/dbusnotifications.h"
#include "platform/desktop.h"
#include "platform/endsignals.h"
#include "platform/singleinstance.h"
#include "platform/systemregionalformats.h"
#include "platform/systemtimesource.h"
#include "ui/application.h"
#include "ui/qtvalues.h"
#include "ui/tooltiptimings.h"
#include "ui/translation.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace app {

namespace {

// How long start-up waits for the session bus to say whether the program
// already runs.
constexpr std::chrono::milliseconds busPatience{1000};
// How long start-up waits for the clock to come on screen before it makes
// the other windows anyway.
constexpr std::chrono::milliseconds clockPatience{300};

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

int run()
{
    // Asked first and answered while the windows are built.
    platform::SingleInstance instance(QStringLiteral(VELMORA_APP_ID));
    try {
        ui::installFontSubstitutes();
        ui::installToolTipTimings();
        // Lets a Wayland shell pair the windows with the installed desktop entry.
        QApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));

        // In the user's language from the first window on; a translation
        // written right to left lays the windows out so.
        const QString language = ui::translationFor(QLocale::system().uiLanguages());
        const std::unique_ptr<QTranslator> qtTranslation = ui::loadQtTranslation(language);
        const std::unique_ptr<QTranslator> translation = ui::loadTranslation(language);
        for (QTranslator* translator : {qtTranslation.get(), translation.get()}) {
            if (translator)
                QCoreApplication::installTranslator(translator);
        }
        const format::StringTable strings =
            format::StringTable::fromResource(QStringLiteral(":/strings.dfm"))
                .translated([](const QString& context, const QString& text) { return ui::translated(context, text); });
        ui::TApplication application;
        application.setTitle(strings.string(QStringLiteral("ApplicationTitle")));
        platform::SystemTimeSource time;
        platform::SystemRegionalFormats regional;
        platform::SystemDesktop desktop;
        platform::DBusNotifications notifications(application.title(), QStringLiteral(VELMORA_APP_ID));
        const ui::Services services{time, regional, desktop, application, notifications, strings};

        // Not quit(): it first asks every window to close, and the forms
        // answer a close by hiding or by asking for this very end.
        QObject::connect(
            &application, &ui::TApplication::terminated, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        // A request to end from outside ends the program as closing the clock does.
        platform::EndSignals endSignals;
        QObject::connect(&endSignals, &platform::EndSignals::received, &application, [] {
            if (Form1)
                Form1->close();
        });
        // A start that ran because the clock already running did not answer
        // in time gives way once it does.
        QObject::connect(&instance, &platform::SingleInstance::handedOver, &application,
                         [&application] { application.terminate(); });

        bool second = false;
        WindowSet windows(services, [&] {
            second = instance.role(busPatience) == platform::SingleInstance::Role::Second;
            if (second)
                return false;
            // The clock is on screen and drawn before the other windows are
            // made: making them meanwhile would slow the X server and window
            // manager that put it there. Input waits for the event loop,
            // when they all exist.
            Form1->show();
            waitUntilExposed(Form1->window()->windowHandle(), clockPatience);
            // Reading the icon wakes Qt's image plugins, which the clock's
            // first appearance need not wait for.
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.png")));
            return true;
        });
        // Ended already while the clock came on screen: no loop to leave.
        if (second || application.isTerminated())
            return 0;
        QObject::connect(&instance, &platform::SingleInstance::activationRequested, Form1, [] { Form1->show(); });
        return QApplication::exec();
    } catch (const format::LayoutError& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
}

} // namespace app
