#include "clock/Unit1.h"

#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "format/texts.h"
#include "platform/desktop.h"
#include "platform/regional.h"
#include "platform/screenfit.h"
#include "stopwatch/Unit4.h"
#include "timer/Unit3.h"
#include "ui/windowdrag.h"

#include <algorithm>

using namespace ui;

TForm1* Form1 = nullptr;

namespace {

constexpr int clockTop = 37;         // below the primary monitor's top
constexpr int clockRightInset = 140; // the right edge sits 15 px in from the monitor's

} // namespace

TForm1::TForm1(const Services& services) : TForm(services, QStringLiteral("Form1"), QStringLiteral("TForm1"))
{
    todayPrefix_ = services.strings.string(QStringLiteral("TodayPrefix"));
    weekdaySuffixes_ = services.strings.strings(QStringLiteral("WeekdaySuffixes"));
    farewell_ = services.strings.string(QStringLiteral("Farewell"));

    load(QStringLiteral("Unit1"));
    face_ = bind<TLabel>("Label1");
    timerItem_ = bind<TMenuItem>("N2");
    translucentItem_ = bind<TMenuItem>("N3");
    togetherItem_ = bind<TMenuItem>("N7");

    monitors_ = services.desktop.screenGeometries();
    connect(&services.desktop, &platform::Desktop::screensChanged, this, &TForm1::monitorsChanged);
}

void TForm1::FormCreate(TObject*)
{
    placeOnPrimaryMonitor();
}

// Without a monitor the clock keeps its place in the layout.
void TForm1::placeOnPrimaryMonitor()
{
    const QRect primary = services().desktop.primaryScreenGeometry();
    if (primary.isEmpty())
        return;
    setTop(primary.y() + clockTop);
    setLeft(primary.x() + primary.width() - clockRightInset);
}

// The first monitor to come after none puts the clock, and the companions
// shown with it, where start-up would have; other changes only bring the
// windows back onto a monitor, each on its own.
void TForm1::monitorsChanged()
{
    const QList<QRect> monitors = services().desktop.screenGeometries();
    const bool placeAnew = platform::firstMonitorCame(monitors_, monitors);
    monitors_ = monitors;
    if (!placeAnew)
        return;
    placeOnPrimaryMonitor();
    if (Form2 && Form2->visible())
        place(Form2, shownAt.calendar);
    if (Form3 && Form3->visible())
        place(Form3, shownAt.timer);
    if (Form4 && Form4->visible())
        place(Form4, shownAt.stopwatch);
}

// One reading of the clock gives the time, the date and the weekday, so the
// tooltip never pairs one day's weekday with the next day's date.
void TForm1::Timer1Timer(TObject*)
{
    const QDateTime now = services().time.localNow();
    const platform::RegionalSettings& regional = services().regional.current();
    face_->setCaption(platform::formatLongTime(now.time(), regional));
    if (now.date() == hintDate_ && regional == hintRegional_)
        return;
    hintDate_ = now.date();
    hintRegional_ = regional;
    const int weekday = std::clamp(platform::weekdayNumber(now.date()), 1, 7);
    setHint(todayPrefix_ + platform::formatShortDate(now.date(), regional) + weekdaySuffixes_.value(weekday - 1));
}

void TForm1::Label1DblClick(TObject*)
{
    close();
}

void TForm1::Label1MouseMove(TObject*, TShiftState Shift, int, int)
{
    BeginWindowDrag(this, Shift, [this] { FollowClockFace(); });
}

void TForm1::place(TForm* companion, Offset offset) const
{
    companion->setTop(top() + offset.top);
    companion->setLeft(left() + offset.left);
}

void TForm1::showCalendar()
{
    place(Form2, shownAt.calendar);
    Form2->showMonthOf(services().time.localNow().date());
    Form2->show();
}

void TForm1::showTimer()
{
    place(Form3, shownAt.timer);
    Form3->show();
}

void TForm1::showStopwatch()
{
    place(Form4, shownAt.stopwatch);
    Form4->show();
}

void TForm1::N1Click(TObject*)
{
    showCalendar();
    setFocus();
}

void TForm1::N2Click(TObject*)
{
    showTimer();
}

void TForm1::N5Click(TObject*)
{
    showStopwatch();
}

void TForm1::N6Click(TObject*)
{
    showCalendar();
    showTimer();
    showStopwatch();
}

void TForm1::N3Click(TObject*)
{
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3, Form4})
        form->setAlphaBlend(!form->alphaBlend());
    translucentItem_->setChecked(!translucentItem_->checked());
}

void TForm1::N7Click(TObject*)
{
    togetherItem_->setChecked(!togetherItem_->checked());
    MoveTogether = togetherItem_->checked() ? 1 : 0;
}

void TForm1::N4Click(TObject*)
{
    Form5->show();
    Form5->focusCloseButton();
}

void TForm1::Exit1Click(TObject*)
{
    face_->setCaption(farewell_);
    close();
}

void TForm1::FollowClockFace()
{
    if (MoveTogether != 1)
        return;
    place(Form2, followingAt.calendar);
    place(Form3, followingAt.timer);
    place(Form4, followingAt.stopwatch);
}
