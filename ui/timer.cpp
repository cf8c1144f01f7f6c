#include "ui/timer.h"

#include "format/propertyvalue.h"
#include "ui/services.h"

namespace ui {

namespace {

qint64 wallMs(const platform::TimeSource& time)
{
    return time.localNow().toMSecsSinceEpoch();
}

// The first whole multiple of `step` at or after `ms`.
qint64 ceilTo(qint64 ms, qint64 step)
{
    const qint64 rest = ms % step;
    return rest == 0 ? ms : ms + (step - rest);
}

} // namespace

TTimer::TTimer(const Placement&, const QString& name, const Services& services)
    : TComponent(name, services), time_(services.time), alarm_(time_.createAlarm([this] { onAlarm(); }))
{
    connect(&time_, &platform::TimeSource::wallClockChanged, this, &TTimer::onWallClockChanged);
}

void TTimer::setInterval(int interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    start();
}

void TTimer::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    if (property.name == u"Interval")
        interval_ = format::intValue(property, 0, 24 * 60 * 60 * 1000);
    else if (property.name == u"AlignToClock")
        alignToClock_ = format::boolValue(property);
    else if (property.name == u"OnTimer")
        OnTimer = context.notifyHandler(property);
    else
        TComponent::applyLayoutProperty(property, context);
}

void TTimer::loaded()
{
    loaded_ = true;
    start();
}

void TTimer::start()
{
    alarm_->disarm();
    if (!loaded_ || interval_ == 0)
        return;
    if (alignToClock_) {
        latest_ = time_.uptime() + platform::Milliseconds(interval_ + interval_ / 2);
        armForWallClock(ceilTo(wallMs(time_) + interval_ / 2, interval_));
        return;
    }
    due_ = time_.uptime() + platform::Milliseconds(interval_);
    alarm_->arm(due_);
}

// Wall-clock targets are reached through the uptime clock, and never later
// than `latest_`: a wall clock set back unnoticed would otherwise hold the
// tick back by as much as it was set back. onAlarm checks the wall clock
// again before ticking.
void TTimer::armForWallClock(qint64 wallTarget)
{
    wallTarget_ = wallTarget;
    const auto untilTarget = platform::Milliseconds(std::max<qint64>(0, wallTarget - wallMs(time_)));
    due_ = std::min(time_.uptime() + untilTarget, latest_);
    alarm_->arm(due_);
}

// A wall clock slewed slower runs a little behind the uptime clock; the
// slack keeps such a tick on its whole second.
void TTimer::tickAligned(qint64 wallNow)
{
    latest_ = time_.uptime() + platform::Milliseconds(interval_ + interval_ / 100);
    armForWallClock(ceilTo(wallNow + 1, interval_));
    periods_ = 1;
    tick();
}

void TTimer::onAlarm()
{
    if (alignToClock_) {
        const qint64 now = wallMs(time_);
        // Early by the wall clock only: it reads a little behind, or was set
        // back; the next whole interval it reads, unless the tick is due.
        if (now < wallTarget_ && time_.uptime() < latest_)
            armForWallClock(ceilTo(now, interval_));
        else
            tickAligned(now);
        return;
    }
    const platform::Milliseconds now = time_.uptime();
    const platform::Milliseconds period(interval_);
    const platform::Milliseconds reached = due_;
    due_ += period;
    if (due_ <= now)
        due_ += ((now - due_) / period + 1) * period;
    periods_ = int((due_ - reached) / period);
    alarm_->arm(due_);
    tick();
}

void TTimer::onWallClockChanged()
{
    if (!alignToClock_ || !alarm_->isArmed())
        return;
    tickAligned(wallMs(time_));
}

void TTimer::tick()
{
    fire(OnTimer);
}

} // namespace ui
