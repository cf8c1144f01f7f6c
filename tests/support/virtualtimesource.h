#pragma once

#include "platform/timesource.h"

#include <vector>

// Time that moves only when a test says so. Alarms fire in order of their
// due time, each seeing the clocks at that moment.
class VirtualTimeSource final : public platform::TimeSource
{
    Q_OBJECT
public:
    explicit VirtualTimeSource(const QDateTime& start);
    ~VirtualTimeSource() override;

    QDateTime localNow() const override;
    platform::Milliseconds uptime() const override { return uptime_; }
    std::unique_ptr<platform::Alarm> createAlarm(std::function<void()> onDue) override;

    // Lets time pass, firing every alarm that falls due on the way.
    void advance(platform::Milliseconds span);
    // Lets time pass with the program not running (a busy desktop, a
    // suspended machine); what fell due fires late, afterwards.
    void stall(platform::Milliseconds span);
    enum class Notice { Given, Missed };
    // Sets the wall clock, leaving uptime alone, and says so unless the
    // program is to miss it (as under a clock faked inside the process).
    void setWallClock(const QDateTime& now, Notice notice = Notice::Given);

private:
    class VirtualAlarm;

    // A machine is seldom just booted: an uptime of days keeps code honest
    // that would read a never-set start time of 0 as "now".
    platform::Milliseconds uptime_{std::chrono::days(3) + std::chrono::hours(7) + std::chrono::milliseconds(421)};
    QDateTime wallAtZero_; // after uptime_, from which it is computed
    std::vector<VirtualAlarm*> alarms_;
    quint64 armSequence_ = 0;
};
