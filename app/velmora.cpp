#include "app/velmora.h"

#include "app/windowset.h"
#include "clock/Unit1.h"
#include "ui/application.h"
#include "ui/dbusnotifications.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/hints.h"
#include "ui/layouterror.h"
#include "ui/regional.h"
#include "ui/singleinstance.h"
#include "ui/systemtimesource.h"
#include "ui/texts.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace app {

namespace {

// How long start-up waits for the session bus to say whether the program
// already runs.
constexpr std::chrono::milliseconds busPatience{1000};

} // namespace

int run()
{
    // Asked first and answered while the windows are built.
    ui::SingleInstance instance(QStringLiteral(VELMORA_APP_ID));
    try {
        ui::installFontSubstitutes();
        ui::installToolTipTimings();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.png")));
        // Lets a Wayland shell pair the windows with the installed desktop entry.
        QApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));

        ui::TApplication application;
        application.setTitle(
            ui::StringTable::fromResource(QStringLiteral(":/strings.dfm")).string(QStringLiteral("ApplicationTitle")));
        ui::SystemTimeSource time;
        ui::SystemRegionalFormats regional;
        ui::SystemDesktop desktop;
        ui::DBusNotifications notifications(application.title(), QStringLiteral(VELMORA_APP_ID));
        const ui::Services services{time, regional, desktop, application, notifications};

        WindowSet windows(services);
        // Not quit(): it first asks every window to close, and the forms
        // answer a close by hiding or by asking for this very end.
        QObject::connect(
            &application, &ui::TApplication::terminated, qApp, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
        if (instance.role(busPatience) == ui::SingleInstance::Role::Second)
            return 0;
        QObject::connect(&instance, &ui::SingleInstance::activationRequested, Form1, [] { Form1->show(); });
        Form1->show();
        return QApplication::exec();
    } catch (const ui::LayoutError& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
}

} // namespace app
