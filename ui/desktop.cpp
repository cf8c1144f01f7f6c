/*
 * Reports the real monitors through Qt: their geometries, the primary one, and a single
 * screensChanged signal after screens are added, removed, made primary or change geometry. Each
 * screen present at start or added later has its geometry watched, and addresses go to
 * QDesktopServices.
 */
#include "ui/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace ui {

SystemDesktop::SystemDesktop(QObject* parent) : Desktop(parent)
{
    // A new screen's geometry is watched from now on, and its arrival is itself a change.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        noteChange();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &SystemDesktop::noteChange);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &SystemDesktop::noteChange);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

QRect SystemDesktop::primaryScreenGeometry() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the result is a null rectangle.
    return screen ? screen->geometry() : QRect();
}

QList<QRect> SystemDesktop::screenGeometries() const
{
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries << screen->geometry();
    return geometries;
}

void SystemDesktop::openUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

void SystemDesktop::watch(QScreen* screen)
{
    // Qt drops the connection when the screen object is destroyed, so a removed screen needs no
    // disconnect.
    connect(screen, &QScreen::geometryChanged, this, &SystemDesktop::noteChange);
}

// A monitor unplugged or rearranged arrives as several signals in a row;
// the windows are checked once, against the layout they end in.
void SystemDesktop::noteChange()
{
    // While an emission is pending, further changes are absorbed into it.
    if (changePending_)
        return;
    changePending_ = true;
    // A zero-delay single shot runs once control returns to the event loop, so a removal followed
    // by two geometry changes emits screensChanged once.
    QTimer::singleShot(0, this, [this] {
        // Clearing the flag before emitting lets a change caused by a receiver schedule a fresh
        // emission.
        changePending_ = false;
        emit screensChanged();
    });
}

} // namespace ui
