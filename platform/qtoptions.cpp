#include "platform/qtoptions.h"

#include <QStringList>

namespace platform {

QList<QCommandLineOption> qtCommandLineOptions()
{
    // What Qt 6 reads in QGuiApplication, QApplication and the xcb platform.
    const QStringList taking{QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                             QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                             QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
                             QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
                             QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
                             QStringLiteral("session"),         QStringLiteral("style"),
                             QStringLiteral("stylesheet"),      QStringLiteral("qmljsdebugger"),
                             QStringLiteral("display"),         QStringLiteral("name"),
                             QStringLiteral("visual")};
    const QStringList flags{QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("widgetcount"),
                            QStringLiteral("nograb"), QStringLiteral("dograb")};
    QList<QCommandLineOption> options;
    for (const QString& name : taking) {
        options.append(QCommandLineOption(name, QString(), QStringLiteral("value")));
        options.back().setFlags(QCommandLineOption::HiddenFromHelp);
    }
    for (const QString& name : flags) {
        options.append(QCommandLineOption(name));
        options.back().setFlags(QCommandLineOption::HiddenFromHelp);
    }
    return options;
}

} // namespace platform
