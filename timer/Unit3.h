#pragma once

#include "platform/notifications.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/timer.h"

#include <QPointer>

#include <array>

// The countdown timer strip: 1 to 30 minutes, counted down in minutes and
// seconds, ending with a message in yellow and a desktop notification, whose
// click shows the strip as the clock's menu does.
class TForm3 : public ui::TForm
{
    Q_OBJECT
public:
    explicit TForm3(const ui::Services& services);
    ~TForm3() override;

    int RemainingSeconds = 0;
    int DisplayMinutes = 0;
    int DisplaySeconds = 0;

    // The durations the strip offers: 1 to longestMinutes minutes.
    static constexpr std::size_t longestMinutes = 30;

    // Starts counting down `minutes`; while counting, the ticks keep their phase.
    void pickDuration(int minutes);

public slots:
    void Timer1Timer(ui::TObject* Sender);
    void N2Click(ui::TObject* Sender);
    void N3Click(ui::TObject* Sender);
    void Label2DblClick(ui::TObject* Sender);
    void Close1Click(ui::TObject* Sender);
    void Label1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);

public:
    // The command elsewhere that shows the strip as it should be shown;
    // the end's notification offers it, under its caption.
    void setShowCommand(ui::TMenuItem* command);

protected:
    std::optional<ui::PublishedHandler> handler(const QString& name) override;

private:
    void showCount(const QString& count);
    void followFormats();
    void notifyTimesUp();
    void withdrawNotification();
    void notificationClicked(platform::Notifications::Id id);
    void notificationClosed(platform::Notifications::Id id);

    ui::TLabel* count_ = nullptr;
    ui::TLabel* title_ = nullptr; // covers the strip and takes its mouse input
    ui::TTimer* ticks_ = nullptr;
    ui::TMenuItem* pauseItem_ = nullptr;
    std::array<ui::TMenuItem*, longestMinutes> durationItems_{}; // 1 to longestMinutes minutes

    QString idleTitle_;
    QString idleCount_;
    QString timesUp_;
    QString timesUpSound_;
    // The count the strip shows, in Latin digits; empty while it shows the
    // end's message, which holds no digits to redraw.
    QString shownCount_;
    // The picked duration as its menu item writes it.
    QString duration_;
    // The end's notification while it may be on screen, else 0.
    platform::Notifications::Id notification_ = 0;
    QPointer<ui::TMenuItem> showCommand_;
};

extern TForm3* Form3;
