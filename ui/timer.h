#pragma once

#include "platform/timesource.h"
#include "ui/component.h"

#include <memory>

namespace ui {

// Ticks every Interval milliseconds, shown or hidden. Interval 0 stops it; a
// different non-zero value restarts it with the first tick one full interval
// later; the value it already has keeps the running phase. A tick never comes
// early, and a late one does not shift the ticks after it.
//
// With AlignToClock the ticks land on whole multiples of the interval of the
// local wall clock instead, re-armed from the clock at every tick, the first
// at least half an interval after the start; when the wall clock is set or
// the machine resumes, a tick comes at once. A wall clock set back without
// that notice never holds a tick back by more than one interval.
class TTimer : public TComponent
{
    Q_OBJECT
public:
    TTimer(const Placement& placement, const QString& name, const Services& services);

    int interval() const { return interval_; }
    void setInterval(int interval);
    // The whole intervals that the tick being delivered stands for, counted
    // on the uptime clock from the start: one, or more when it came late
    // (a busy program, a suspended machine). Clock-aligned ticks count one.
    int periods() const { return periods_; }

    TNotifyEvent OnTimer;

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;
    void loaded() override;

private:
    void start();
    void armForWallClock(qint64 wallTarget);
    void tickAligned(qint64 wallNow);
    void onAlarm();
    void onWallClockChanged();
    void tick();

    platform::TimeSource& time_;
    std::unique_ptr<platform::Alarm> alarm_;
    platform::Milliseconds due_{0};
    qint64 wallTarget_ = 0;            // ms since the epoch, aligned ticks only
    platform::Milliseconds latest_{0}; // aligned ticks: the uptime the next one comes by
    int interval_ = 1000;
    int periods_ = 1;
    bool alignToClock_ = false;
    bool loaded_ = false;
};

} // namespace ui
