/*
 * Entry point. It first answers the command line with no Qt application object, returning that
 * exit status when there is one. Otherwise it prepares the platform and waits briefly for the
 * session bus. Only after that does it build QApplication and hand the bus outcome to app::run,
 * whose return value is the process exit code.
 */
#include "app/commandline.h"
#include "app/velmora.h"
#include "format/layouterror.h"
#include "platform/fontwarnings.h"
#include "platform/platform.h"
#include "platform/sessionbus.h"

#include <QApplication>
#include <QTextStream>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Help, version and a wrong argument are answered without a display and
    // without asking a running clock.
    QStringList arguments;
    // Arguments are decoded with the local 8-bit encoding, with the program's path first, as
    // answerCommandLine expects.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        if (const auto answered = app::answerCommandLine(arguments, out, err))
            return *answered;
    } catch (const format::LayoutError& error) {
        // Raised only when the built-in texts cannot be read; the process ends with 1 before any
        // window exists.
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 1;
    }

    if (!platform::preparePlatform(arguments))
        return 1;
    // The wait is capped at one second, and its outcome travels to run so that a bus that answers
    // later can still be taken up.
    const platform::AwaitedBus awaitedBus = platform::settleSessionBus(std::chrono::seconds(1));
    platform::dropNoFontComplaints();
    QApplication qt(argc, argv);
    return app::run(awaitedBus);
}
