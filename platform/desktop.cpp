/*
 * Reports Qt's screens as monitor rectangles, leaving out any of empty geometry, and folds screen
 * additions, removals, primary changes and geometry changes into one screensChanged per burst
 * through a zero-interval single-shot timer. Every screen, those present at construction and each
 * added later, has its geometryChanged connected to that timer; restarting a timer that is already
 * pending only postpones it, so many triggers give one signal.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace platform {

SystemDesktop::SystemDesktop(QObject* parent) : Desktop(parent)
{
    settled_.setSingleShot(true);
    // With a zero interval the timeout comes once control returns to the event loop, after the
    // current run of signals, so restarts within that run collapse into one screensChanged.
    settled_.setInterval(0);
    connect(&settled_, &QTimer::timeout, this, &Desktop::screensChanged);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        // Watched before the timer starts, so the new screen's later geometry changes count as
        // well.
        watch(screen);
        settled_.start();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, &settled_, qOverload<>(&QTimer::start));
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, &settled_, qOverload<>(&QTimer::start));
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

// An X screen without an active monitor (after a failed resize, say) is
// one screen of no size to Qt: no monitor here.
QRect SystemDesktop::primaryScreenGeometry() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && !screen->geometry().isEmpty() ? screen->geometry() : QRect();
}

QList<QRect> SystemDesktop::screenGeometries() const
{
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Skipped for the same reason as in primaryScreenGeometry: an X screen with no active
        // monitor makes the list empty rather than one rectangle of no size.
        if (!screen->geometry().isEmpty())
            geometries << screen->geometry();
    }
    return geometries;
}

void SystemDesktop::openUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void SystemDesktop::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, &settled_, qOverload<>(&QTimer::start));
}

} // namespace platform
