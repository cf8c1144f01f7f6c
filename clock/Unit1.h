#pragma once

#include "platform/regional.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/timer.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QStringList>

// The clock strip, the main window: the time of day, refreshed on every
// whole second, with today's date and weekday in its tooltip. Its menu is the
// way to every other window.
class TForm1 : public ui::TForm
{
    Q_OBJECT
public:
    explicit TForm1(const ui::Services& services);

    // Whether the companions follow the clock after it is dragged; agrees
    // with the check mark of the menu's move-together item.
    int MoveTogether = 0;

    // The menu command that shows the timer strip.
    ui::TMenuItem* timerCommand() const { return timerItem_; }

public slots:
    void FormCreate(ui::TObject* Sender);
    void Timer1Timer(ui::TObject* Sender);
    void Label1DblClick(ui::TObject* Sender);
    void Label1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void N1Click(ui::TObject* Sender);
    void N2Click(ui::TObject* Sender);
    void N5Click(ui::TObject* Sender);
    void N6Click(ui::TObject* Sender);
    void N3Click(ui::TObject* Sender);
    void N7Click(ui::TObject* Sender);
    void N4Click(ui::TObject* Sender);
    void Exit1Click(ui::TObject* Sender);

public:
    // Places the companions below the clock after a drag of its face, shown
    // or hidden, when move-together is on.
    void FollowClockFace();

private:
    struct Offset {
        int top;
        int left;
    };
    struct CompanionOffsets {
        Offset calendar;
        Offset timer;
        Offset stopwatch;
    };
    // Where the companions stand from the clock's top-left corner: when the
    // clock's menu shows them, and when they follow the clock's drag. The
    // calendar and the timer follow a few pixels higher than they are shown,
    // as they always have, so users who drag with their strips find them
    // where they are used to.
    static constexpr CompanionOffsets shownAt{{77, -3}, {29, 0}, {50, 0}};
    static constexpr CompanionOffsets followingAt{{75, -3}, {25, 0}, {50, 0}};
    void place(ui::TForm* companion, Offset offset) const;
    void placeOnPrimaryMonitor();
    void monitorsChanged();
    void showCalendar();
    void showTimer();
    void showStopwatch();

    ui::TLabel* face_ = nullptr;
    ui::TMenuItem* timerItem_ = nullptr;
    ui::TMenuItem* translucentItem_ = nullptr;
    ui::TMenuItem* togetherItem_ = nullptr;

    QString todayPrefix_;
    QStringList weekdaySuffixes_;
    QString farewell_;
    QList<QRect> monitors_; // as last seen
    // What the tooltip was last written for: it changes once a day, or with
    // the regional settings, not with every tick.
    QDate hintDate_;
    platform::RegionalSettings hintRegional_;
};

extern TForm1* Form1;
