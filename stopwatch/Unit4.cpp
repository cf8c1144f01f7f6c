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
}

platform::Milliseconds TForm4::reading() const
{
    return services().time.uptime() - StartTime + CarriedTime;
}

// Starting again while running restarts the reading; the ticks keep their phase.
void TForm4::N1Click(TObject*)
{
    StartTime = services().time.uptime();
    component<TTimer>("Timer1")->setInterval(tickInterval);
    CarriedTime = platform::Milliseconds(0);
}

void TForm4::Timer1Timer(TObject*)
{
    ElapsedTime = reading();
    component<TLabel>("Label2")->setCaption(platform::formatDuration(ElapsedTime, services().regional.current()));
}

// The check mark of N2 is the paused flag. A pause keeps the exact reading,
// so pausing and resuming loses no time; the face still changes only on ticks.
void TForm4::N2Click(TObject*)
{
    TMenuItem* pause = component<TMenuItem>("N2");
    TTimer* ticks = component<TTimer>("Timer1");
    TLabel* face = component<TLabel>("Label2");
    const bool running = ticks->interval() != 0;
    ticks->setInterval(0);
    if (pause->checked()) {
        ticks->setInterval(tickInterval);
        face->setFontColor(format::clBlack);
        CarriedTime = ElapsedTime;
        StartTime = services().time.uptime();
    } else {
        if (running)
            ElapsedTime = reading();
        face->setFontColor(format::clRed);
    }
    pause->setChecked(!pause->checked());
}

void TForm4::N3Click(TObject*)
{
    component<TTimer>("Timer1")->setInterval(0);
    CarriedTime = platform::Milliseconds(0);
    component<TLabel>("Label2")->setCaption(resetFace_);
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
