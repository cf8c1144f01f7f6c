#include "app/velmora.h"

#include "app/windowset.h"
#include "app/wiring.h"
#include "format/layouterror.h"
#include "format/texts.h"
#include "platform/dbusnotifications.h"
#include "platform/desktop.h"
#include "platform/endsignals.h"
#include "platform/sessionbus.h"
#include "platform/singleinstance.h"
#include "platform/systemregionalformats.h"
#include "platform/systemtimesource.h"
#include "ui/application.h"
#include "ui/layoutsource.h"
#include "ui/qtvalues.h"
#include "ui/tooltiptimings.h"
#include "ui/translation.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace app {

int run(const platform::AwaitedBus& awaitedBus)
{
    // Watched for from the start, and outliving all that takes it up.
    platform::SessionBusWatch lateBus(awaitedBus);
    // Asked first and answered while the windows are built.
    platform::SingleInstance instance(QStringLiteral(VELMORA_APP_ID), &lateBus);
    try {
        ui::installToolTipTimings();
        // Lets a Wayland shell pair the windows with the installed desktop entry.
        QApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));

        // In the user's language from the first window on; a translation
        // written right to left lays the windows out so.
        const QString language = ui::translationFor(QLocale::system().uiLanguages());
        // The layouts' fonts for Japanese, and for another language's texts
        // fonts made for its script.
        const QLocale written = language.isEmpty() ? QLocale(QLocale::Japanese) : QLocale(language);
        ui::installFontSubstitutes(written);
        ui::installDesktopFont(written);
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
        platform::DBusNotifications notifications(application.title(), QStringLiteral(VELMORA_APP_ID), &lateBus);
        const ui::CompiledLayouts layouts;
        const ui::Services services{time, regional, desktop, application, notifications, strings, layouts};

        // Not quit(): it first asks every window to close, and the forms
        // answer a close by hiding or by asking for this very end.
        QObject::connect(
            &application, &ui::TApplication::terminated, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        platform::EndSignals endSignals;

        // The windows are made after the services and released before them:
        // they hold on to them to the last, as the timer's end withdraws its
        // notification and every form leaves the application as it goes.
        WindowSet windows(services, wire(application, instance, endSignals));
        // Ended already while the clock came on screen (another start runs,
        // or an end was asked for): no loop to leave.
        if (application.isTerminated())
            return 0;
        return QApplication::exec();
    } catch (const format::LayoutError& error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }
}

} // namespace app
