#pragma once

#include "platform/timesource.h"

namespace platform {

// The machine's clocks: CLOCK_BOOTTIME for uptime, Qt's precise timers for
// alarms, a cancel-on-set timerfd to hear of wall-clock changes, and a watch
// on the system's time zone.
class SystemTimeSource final : public TimeSource
{
    Q_OBJECT
public:
    explicit SystemTimeSource(QObject* parent = nullptr);
    ~SystemTimeSource() override;

    QDateTime localNow() const override;
    Milliseconds uptime() const override;
    std::unique_ptr<Alarm> createAlarm(std::function<void()> onDue) override;

private:
    void watchWallClock();
    void onWallClockEvent();
    void watchTimeZone();
    void onTimeZoneFolderChanged();

    int wallClockFd_ = -1;
    QString zone_; // the local zone's name and offset as last seen
};

} // namespace platform
