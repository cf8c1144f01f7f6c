#pragma once

#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/timer.h"

#include <optional>

// The stopwatch strip: the time elapsed since it was started, refreshed once
// a second, with pause, resume and reset.
class TForm4 : public ui::TForm
{
    Q_OBJECT
public:
    explicit TForm4(const ui::Services& services);

    // Measured on the uptime clock, which neither jumps with the wall clock
    // nor stops during suspend.
    platform::Milliseconds StartTime{0};   // when the current run segment began
    platform::Milliseconds CarriedTime{0}; // carried over from earlier segments
    platform::Milliseconds ElapsedTime{0}; // the latest reading: a tick's, or a pause's

public slots:
    void N1Click(ui::TObject* Sender);
    void Timer1Timer(ui::TObject* Sender);
    void N2Click(ui::TObject* Sender);
    void N3Click(ui::TObject* Sender);
    void Label2Click(ui::TObject* Sender);
    void Exit1Click(ui::TObject* Sender);
    void Label2MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);

private:
    platform::Milliseconds reading() const;
    void showReading(platform::Milliseconds reading);
    void followFormats();

    ui::TLabel* face_ = nullptr;
    ui::TTimer* ticks_ = nullptr;
    ui::TMenuItem* pauseItem_ = nullptr;

    QString resetFace_;
    // The reading the face shows, which a pause does not change; none while
    // it shows a word.
    std::optional<platform::Milliseconds> shownReading_;
};

extern TForm4* Form4;
