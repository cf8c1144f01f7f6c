#include "platform/fontwarnings.h"

#include <QString>
#include <QtGlobal>

namespace platform {

namespace {

// Qt's handlers are plain functions: the one to pass the rest on to is kept
// where the new one can reach it.
QtMessageHandler& previousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

void dropNoFontComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QFont::setPointSizeF: Point size <= 0")))
        return;
    previousHandler()(type, context, message);
}

} // namespace

void dropNoFontComplaints()
{
    QtMessageHandler& previous = previousHandler();
    if (!previous)
        previous = qInstallMessageHandler(dropNoFontComplaint);
}

} // namespace platform
