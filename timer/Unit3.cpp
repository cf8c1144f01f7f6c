#include "timer/Unit3.h"

#include "format/texts.h"
#include "platform/regional.h"
#include "ui/windowdrag.h"

#include <utility>

using namespace ui;

TForm3* Form3 = nullptr;

namespace {

constexpr int tickInterval = 1000;

// The duration items, for 1 to 30 minutes in order; each one's handler is
// its name followed by "Click".
constexpr std::array<const char*, TForm3::longestMinutes> durationItemNames{
    "N11",  "N21",  "N31",  "N41",  "N51",  "N61",  "N71",    "N81",   "N91",   "N101",
    "N111", "N121", "N131", "N141", "N151", "N161", "N171",   "N181",  "N191",  "N201",
    "N211", "N221", "N231", "N241", "N251", "N261", "N27271", "N28s1", "N29t1", "N30u1",
};

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace

TForm3::TForm3(const Services& services) : TForm(services, QStringLiteral("Form3"), QStringLiteral("TForm3"))
{
    timesUp_ = services.strings.string(QStringLiteral("TimesUp"));
    timesUpSound_ = services.strings.string(QStringLiteral("TimesUpSound"));

    load(QStringLiteral("Unit3"));
    count_ = bind<TLabel>("Label1");
    title_ = bind<TLabel>("Label2");
    // The small word lies over the count, and never runs into it.
    title_->keepClearOf(count_);
    ticks_ = bind<TTimer>("Timer1");
    pauseItem_ = bind<TMenuItem>("N2");
    for (std::size_t index = 0; index < durationItemNames.size(); ++index)
        durationItems_[index] = bind<TMenuItem>(durationItemNames[index]);

    // A reset brings back the strip as the layout first draws it, its count
    // in the digits the running count will have.
    idleTitle_ = title_->caption();
    idleCount_ = count_->caption();
    showCount(idleCount_);

    connect(&services.regional, &platform::RegionalFormats::changed, this, &TForm3::followFormats);
    connect(&services.notifications, &platform::Notifications::clicked, this, &TForm3::notificationClicked);
    connect(&services.notifications, &platform::Notifications::closed, this, &TForm3::notificationClosed);
}

// The end's notification goes with the program.
TForm3::~TForm3()
{
    withdrawNotification();
}

// The duration items' handlers are all alike, one for each item: its name
// followed by "Click".
std::optional<PublishedHandler> TForm3::handler(const QString& name)
{
    for (std::size_t index = 0; index < durationItemNames.size(); ++index) {
        if (name == QLatin1StringView(durationItemNames[index]) + QStringLiteral("Click")) {
            const int minutes = int(index) + 1;
            return TNotifyEvent([this, minutes](TObject*) { pickDuration(minutes); });
        }
    }
    return TForm::handler(name);
}

void TForm3::pickDuration(int minutes)
{
    withdrawNotification();
    duration_ = durationItems_[std::size_t(minutes - 1)]->caption();
    DisplayMinutes = minutes;
    RemainingSeconds = DisplayMinutes * 60;
    ticks_->setInterval(tickInterval);
}

void TForm3::Timer1Timer(TObject*)
{
    // A late tick takes off every second that really passed.
    RemainingSeconds = std::max(0, RemainingSeconds - ticks_->periods());

    DisplayMinutes = RemainingSeconds / 60;
    DisplaySeconds = RemainingSeconds % 60;
    showCount(twoDigits(DisplayMinutes) + QStringLiteral(":") + twoDigits(DisplaySeconds));

    if (RemainingSeconds == 0) {
        ticks_->setInterval(0);
        title_->setCaption(QString());
        shownCount_.clear();
        count_->setCaption(timesUp_);
        count_->setFontColor(format::clYellow);
        notifyTimesUp();
    }
}

// The count in the digits of the user's formats.
void TForm3::showCount(const QString& count)
{
    shownCount_ = count;
    count_->setCaption(platform::withLocaleDigits(count, services().regional.current()));
}

// New formats show at once, as the clock's face shows them: an idle or
// paused count has no tick to bring them.
void TForm3::followFormats()
{
    if (!shownCount_.isEmpty())
        showCount(shownCount_);
}

void TForm3::setShowCommand(TMenuItem* command)
{
    showCommand_ = command;
}

// The click runs the command that shows the strip, so the notification
// offers that command by its caption.
void TForm3::notifyTimesUp()
{
    const QString showTimer = showCommand_ ? showCommand_->caption() : QString();
    notification_ = services().notifications.post({timesUp_, duration_, showTimer, timesUpSound_});
}

void TForm3::withdrawNotification()
{
    if (notification_ != 0)
        services().notifications.withdraw(std::exchange(notification_, 0));
}

// Shows the strip exactly as the clock's menu command does.
void TForm3::notificationClicked(platform::Notifications::Id id)
{
    if (id == notification_ && showCommand_)
        showCommand_->click();
}

// The user dismissed it: there is nothing left to withdraw.
void TForm3::notificationClosed(platform::Notifications::Id id)
{
    if (id == notification_)
        notification_ = 0;
}

// The pause item's check mark is the paused flag.
void TForm3::N2Click(TObject*)
{
    if (pauseItem_->checked()) {
        // Nothing left to count: resuming only clears the pause.
        if (RemainingSeconds > 0)
            ticks_->setInterval(tickInterval);
        count_->setFontColor(format::clBlack);
    } else {
        ticks_->setInterval(0);
        count_->setFontColor(format::clRed);
    }
    pauseItem_->setChecked(!pauseItem_->checked());
}

void TForm3::N3Click(TObject*)
{
    withdrawNotification();
    ticks_->setInterval(0);
    title_->setFontColor(format::clBlack);
    title_->setCaption(idleTitle_);
    count_->setFontColor(format::clBlack);
    showCount(idleCount_);
}

void TForm3::Label2DblClick(TObject* Sender)
{
    N3Click(Sender);
    close();
}

void TForm3::Close1Click(TObject*)
{
    withdrawNotification();
    ticks_->setInterval(0);
    close();
}

// The title covers the strip and takes its mouse input; the handler keeps
// the name it has always had.
void TForm3::Label1MouseMove(TObject*, TShiftState Shift, int, int)
{
    BeginWindowDrag(this, Shift);
}
