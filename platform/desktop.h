#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QScreen;

namespace platform {

// The desktop the program runs on: its monitors and its shell.
class Desktop : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The primary monitor's rectangle in screen coordinates; it need not
    // start at (0, 0). Empty while there is no monitor.
    virtual QRect primaryScreenGeometry() const = 0;
    // Every monitor's rectangle, the primary among them; none at times.
    virtual QList<QRect> screenGeometries() const = 0;
    // Asks the desktop to open a web address in the user's browser.
    virtual void openUrl(const QString& address) = 0;

signals:
    // Monitors came, went or changed; sent once for a burst of changes.
    void screensChanged();
};

class SystemDesktop final : public Desktop
{
    Q_OBJECT
public:
    explicit SystemDesktop(QObject* parent = nullptr);

    QRect primaryScreenGeometry() const override;
    QList<QRect> screenGeometries() const override;
    void openUrl(const QString& address) override;

private:
    void watch(QScreen* screen);

    // A monitor unplugged or rearranged arrives as several signals in a row;
    // the windows are checked once, against the layout they end in.
    QTimer settled_;
};

} // namespace platform
