/*
 * Keeps virtual time as an uptime plus the wall time at uptime zero, so the wall clock moves with
 * uptime yet can be reset alone. Alarms join the source's list on creation and leave it on
 * destruction; advance repeatedly fires the earliest armed alarm due by the span's end, ties going
 * to the one armed first.
 */
#include "support/virtualtimesource.h"

#include <algorithm>

class VirtualTimeSource::VirtualAlarm final : public platform::Alarm
{
public:
    VirtualAlarm(VirtualTimeSource& source, std::function<void()> onDue) : source_(source), onDue_(std::move(onDue))
    {
        source_.alarms_.push_back(this);
    }

    ~VirtualAlarm() override { std::erase(source_.alarms_, this); }

    void arm(platform::Milliseconds due) override
    {
        due_ = due;
        armed_ = true;
        sequence_ = ++source_.armSequence_;
    }

    void disarm() override { armed_ = false; }
    bool isArmed() const override { return armed_; }

    VirtualTimeSource& source_;
    std::function<void()> onDue_;
    platform::Milliseconds due_{0};
    quint64 sequence_ = 0;
    bool armed_ = false;
};

VirtualTimeSource::VirtualTimeSource(const QDateTime& start) : wallAtZero_(start.addMSecs(-uptime_.count()))
{}

VirtualTimeSource::~VirtualTimeSource() = default;

QDateTime VirtualTimeSource::localNow() const
{
    return wallAtZero_.addMSecs(uptime_.count());
}

std::unique_ptr<platform::Alarm> VirtualTimeSource::createAlarm(std::function<void()> onDue)
{
    return std::make_unique<VirtualAlarm>(*this, std::move(onDue));
}

void VirtualTimeSource::advance(platform::Milliseconds span)
{
    const platform::Milliseconds end = uptime_ + span;
    for (;;) {
        VirtualAlarm* next = nullptr;
        for (VirtualAlarm* alarm : alarms_) {
            if (alarm->armed_ && alarm->due_ <= end &&
                (!next || alarm->due_ < next->due_ ||
                 (alarm->due_ == next->due_ && alarm->sequence_ < next->sequence_)))
                next = alarm;
        }
        if (!next)
            break;
        // max keeps time from running back when an alarm was due before now; such an alarm fires
        // at the current uptime, late, which is what stall relies on.
        uptime_ = std::max(uptime_, next->due_);
        // Disarmed before its callback, so the callback may arm it again; a new due time inside
        // the span fires in this same advance.
        next->armed_ = false;
        next->onDue_();
    }
    uptime_ = end;
}

void VirtualTimeSource::stall(platform::Milliseconds span)
{
    uptime_ += span;
    advance(platform::Milliseconds(0));
}

void VirtualTimeSource::setWallClock(const QDateTime& now, Notice notice)
{
    wallAtZero_ = now.addMSecs(-uptime_.count());
    if (notice == Notice::Given)
        emit wallClockChanged();
}
