#include "stopwatch/Unit4.h"

#include "format/texts.h"
#include "platform/regional.h"
#include "ui/windowdrag.h"

using namespace ui;

TForm4* Form4 = nullptr;

namespace {

constexpr int tickInterval = 1000;

} // namespace

TForm4::TForm4(const Services& services) : TForm(services, QStringLiteral("Form4"), QStringLiteral("TForm4"))
{
    resetFace_ = services.strings.string(QStringLiteral("StopwatchReset"));

    load(QStringLiteral("Unit4"));
    face_ = bind<TLabel>("Label2");
    ticks_ = bind<TTimer>("Timer1");
    pauseItem_ = bind<TMenuItem>("N2");

    connect(&services.regional, &platform::RegionalFormats::changed, this, &TForm4::followFormats);
}

platform::Milliseconds TForm4::reading() const
{
    return services().time.uptime() - StartTime + CarriedTime;
}

// Starting again while running restarts the reading; the ticks keep their phase.
void TForm4::N1Click(TObject*)
{
    StartTime = services().time.uptime();
    ticks_->setInterval(tickInterval);
    CarriedTime = platform::Milliseconds(0);
}

void TForm4::Timer1Timer(TObject*)
{
    ElapsedTime = reading();
    showReading(ElapsedTime);
}

void TForm4::showReading(platform::Milliseconds reading)
{
    shownReading_ = reading;
    face_->setCaption(platform::formatDuration(reading, services().regional.current()));
}

// New formats show at once, as the clock's face shows them: a paused
// reading has no tick to bring them.
void TForm4::followFormats()
{
    if (shownReading_)
        showReading(*shownReading_);
}

// The pause item's check mark is the paused flag. A pause keeps the exact reading,
// so pausing and resuming loses no time; the face still changes only on ticks.
void TForm4::N2Click(TObject*)
{
    const bool running = ticks_->interval() != 0;
    ticks_->setInterval(0);
    if (pauseItem_->checked()) {
        ticks_->setInterval(tickInterval);
        face_->setFontColor(format::clBlack);
        CarriedTime = ElapsedTime;
        StartTime = services().time.uptime();
    } else {
        if (running)
            ElapsedTime = reading();
        face_->setFontColor(format::clRed);
    }
    pauseItem_->setChecked(!pauseItem_->checked());
}

void TForm4::N3Click(TObject*)
{
    ticks_->setInterval(0);
    CarriedTime = platform::Milliseconds(0);
    shownReading_.reset();
    face_->setCaption(resetFace_);
}

void TForm4::Label2Click(TObject* Sender)
{
    N3Click(Sender);
    close();
}

// A running stopwatch keeps going while hidden.
void TForm4::Exit1Click(TObject*)
{
    close();
}

void TForm4::Label2MouseMove(TObject*, TShiftState Shift, int, int)
{
    BeginWindowDrag(this, Shift);
}
