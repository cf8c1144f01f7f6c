/*
 * Tests the timer window's countdown strip on fake services: each row's steps are played through a
 * Steps table bound to the form, virtual time and the fake desktop, then the strip's captions,
 * colours, pause mark, timer state and remaining seconds are compared. Other tests cover the
 * locale's digits, a change of regional formats while running, the real duration menu, counting
 * while hidden, and the end-of-run notification: when it is posted and withdrawn, what it says,
 * and that clicking it runs the command handed to the timer.
 */
#include "support/fakeservices.h"
#include "support/steps.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "support/windowalone.h"
#include "timer/Unit3.h"

#include <QApplication>
#include <QTest>

using namespace format;
using namespace platform;
using namespace ui;
using std::chrono::milliseconds;

namespace {

// Plays steps such as "pick:3 wait:1000 N2 stall:5000" on the strip:
// pick a duration, let time pass, let it pass with the program stalled,
// use a menu command (N2, N3, Close1) or double-click the strip (dbl); and
// on the desktop's side: the notification server's replies come in (reply),
// the user clicks or dismisses the notification (click, dismiss), the user
// picks other formats (de_DE, ar_EG).
[[nodiscard]] bool play(FakeServices& fake, TForm3& form, const QString& steps)
{
    // A fresh table per call; pick takes minutes, wait and stall milliseconds, and the N2, N3,
    // Close1 and dbl handlers are called directly with a null sender.
    return Steps()
        .on("de_DE", [&] { fake.regional.set(RegionalSettings::fromLocale(QLocale(QStringLiteral("de_DE")))); })
        .on("ar_EG", [&] { fake.regional.set(RegionalSettings::fromLocale(QLocale(QStringLiteral("ar_EG")))); })
        .on("pick", [&](qint64 minutes) { form.pickDuration(int(minutes)); })
        .on("wait", [&](qint64 ms) { fake.time.advance(milliseconds(ms)); })
        .on("stall", [&](qint64 ms) { fake.time.stall(milliseconds(ms)); })
        .on("N2", [&] { form.N2Click(nullptr); })
        .on("N3", [&] { form.N3Click(nullptr); })
        .on("Close1", [&] { form.Close1Click(nullptr); })
        .on("dbl", [&] { form.Label2DblClick(nullptr); })
        .on("reply", [&] { fake.notifications.reply(); })
        .on("click", [&] { fake.notifications.click(); })
        .on("dismiss", [&] { fake.notifications.dismiss(); })
        .play(steps);
}

// Stands for the window that commands the strip: the window set hands the
// timer a command of another window's menu, as it does the clock's.
class Commander final : public TForm
{
    Q_OBJECT
public:
    // Loads an inline layout whose one popup item, ShowTimer1, is wired by OnClick to the slot
    // below; its caption is what the notification's action label must read.
    explicit Commander(const Services& services) : TForm(services, QStringLiteral("Form9"), QStringLiteral("TForm9"))
    {
        loadFromText(QStringLiteral("commander.dfm"),
                     "object Form9: TForm9\n"
                     "  object PopupMenu1: TPopupMenu\n"
                     "    object ShowTimer1: TMenuItem\n"
                     "      Caption = 'タイマーを見る'\n"
                     "      OnClick = ShowTimer1Click\n"
                     "    end\n"
                     "  end\n"
                     "end\n");
    }

    // Looked up by name on each call; this item is what the tests hand to the timer through
    // setShowCommand.
    TMenuItem* command() const { return findChild<TMenuItem*>(QStringLiteral("ShowTimer1")); }
    int runs = 0;

public slots:
    void ShowTimer1Click(ui::TObject*)
    {
        ++runs;
        // Relies on Form3 being set, which the WindowAlone made before every Commander does.
        Form3->show();
    }
};

} // namespace

// Lets the server mode be a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(FakeNotifications::Server)

class CountdownTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void countsDown_data();
    void countsDown();
    void aResetDrawsTheStripInBlack_data();
    void aResetDrawsTheStripInBlack();
    void countsInTheLocalesDigits_data();
    void countsInTheLocalesDigits();
    void followsNewFormatsAtOnce_data();
    void followsNewFormatsAtOnce();
    void picksThroughTheRealMenu();
    void goesOnWhileHidden();
    void notifiesTheEnd_data();
    void notifiesTheEnd();
    void theNotificationSaysWhatEnded();
    void aClickOnTheNotificationRunsTheHandedCommand();
    void theWindowsEndWithdrawsTheNotification();
};

void CountdownTest::countsDown_data()
{
    // Columns: the steps, then Label1's caption and colour, Label2's caption, N2's check mark,
    // whether Timer1 ticks, and RemainingSeconds.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("count");
    QTest::addColumn<TColor>("countColor");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("ticking");
    QTest::addColumn<int>("remaining");

    QTest::newRow("idle at start-up") << ""
                                      << "00:00" << clWindowText << "Timer" << false << false << 0;
    // At 999 ms the first one-second tick has not come, so the caption still reads the idle 00:00
    // while 180 seconds are already set.
    QTest::newRow("nothing changes until the first tick") << "pick:3 wait:999"
                                                          << "00:00" << clWindowText << "Timer" << false << true << 180;
    // At 1000 ms the first tick takes 180 to 179, shown as 02:59.
    QTest::newRow("three minutes show 02:59 a second later")
        << "pick:3 wait:1000"
        << "02:59" << clWindowText << "Timer" << false << true << 179;
    QTest::newRow("ten minutes show 09:59 after one tick")
        << "pick:10 wait:1000"
        << "09:59" << clWindowText << "Timer" << false << true << 599;
    QTest::newRow("thirty minutes first show 29:59") << "pick:30 wait:1000"
                                                     << "29:59" << clWindowText << "Timer" << false << true << 1799;
    // 180 ticks of 1000 ms bring 180 to 0: the strip shows the end message in yellow, Label2
    // empties and ticking stops.
    QTest::newRow("the 180th tick after picking three minutes ends it")
        << "pick:3 wait:180000"
        << "時間です!!" << clYellow << "" << false << false << 0;
    QTest::newRow("one second before the end") << "pick:3 wait:179999"
                                               << "00:01" << clWindowText << "Timer" << false << true << 1;
    // Ticks keep their phase: after 10500 ms of a ten-minute run pick:1 sets 60, and the next
    // tick, due at 11000 ms, comes 500 ms later and gives 59.
    QTest::newRow("picking mid-count keeps the phase") << "pick:10 wait:10500 pick:1 wait:500"
                                                       << "00:59" << clWindowText << "Timer" << false << true << 59;
    // N2 pauses after two ticks at 178; five more seconds take nothing, the count turns red and
    // the interval is zero.
    QTest::newRow("pause turns the count red and stops") << "pick:3 wait:2000 N2 wait:5000"
                                                         << "02:58" << clRed << "Timer" << true << false << 178;
    // The second N2 resumes from 178; one tick gives 177, now drawn in black rather than the
    // layout's window text colour.
    QTest::newRow("resume goes on from what was left") << "pick:3 wait:2000 N2 wait:5000 N2 wait:1000"
                                                       << "02:57" << clBlack << "Timer" << false << true << 177;
    // N3 draws 00:00 in black but leaves the pause mark and the 178 seconds left.
    QTest::newRow("reset while paused keeps the pause mark") << "pick:3 wait:2000 N2 N3"
                                                             << "00:00" << clBlack << "Timer" << true << false << 178;
    // So the next N2 resumes from the 178 kept, not from zero.
    QTest::newRow("after reset while paused the next N2 resumes the old count")
        << "pick:3 wait:2000 N2 N3 N2 wait:1000"
        << "02:57" << clBlack << "Timer" << false << true << 177;
    // After an ended run a new pick keeps the count yellow and Label2 empty: 120 minus one tick is
    // 119.
    QTest::newRow("a new count after a finished run is yellow without its title")
        << "pick:1 wait:60000 pick:2 wait:1000"
        << "01:59" << clYellow << "" << false << true << 119;
    // Picking while paused ticks again though N2 stays checked and the count stays red: 60 minus
    // one tick is 59.
    QTest::newRow("picking while paused runs on in red, still marked")
        << "pick:3 wait:2000 N2 pick:1 wait:1000"
        << "00:59" << clRed << "Timer" << true << true << 59;
    // pick:1 at 2000 ms ticks at 3000 to 59; N2 at 3500 resumes, and the tick at 4000, only 500 ms
    // later, gives 58, so the phase survives both the pick and the resume.
    QTest::newRow("resume after picking while paused keeps the phase")
        << "pick:3 wait:2000 N2 pick:1 wait:1500 N2 wait:500"
        << "00:58" << clBlack << "Timer" << false << true << 58;
    // A double-click resets as N3 does: 00:00 in black, ticking stopped, 178 still left.
    QTest::newRow("double-click resets; the count left survives")
        << "pick:3 wait:2000 dbl"
        << "00:00" << clBlack << "Timer" << false << false << 178;
    // Close1 stops ticking and leaves the captions and colour, so three more seconds still show
    // 02:58.
    QTest::newRow("ending the timer stops it and keeps its texts")
        << "pick:3 wait:2000 Close1 wait:3000"
        << "02:58" << clWindowText << "Timer" << false << false << 178;
    // With nothing picked 0 seconds are left, so the resume starts no ticks, though it still draws
    // the count in black.
    QTest::newRow("resuming with nothing ever picked counts nothing")
        << "N2 N2 wait:5000"
        << "00:00" << clBlack << "Timer" << false << false << 0;
    // After the end the resume leaves the end message with no ticks but turns it black.
    QTest::newRow("resuming after a finished run counts nothing")
        << "pick:1 wait:60000 N2 N2 wait:5000"
        << "時間です!!" << clBlack << "" << false << false << 0;
    // At 10000 ms 170 are left; the stall holds the tick due at 11000 until 16000, and it takes
    // off the six seconds since the last tick: 170 − 6 = 164, shown as 02:44.
    QTest::newRow("a tick five seconds late takes off the seconds that passed")
        << "pick:3 wait:10000 stall:6000"
        << "02:44" << clWindowText << "Timer" << false << true << 164;
    // One more second of waiting takes exactly one second: 163.
    QTest::newRow("ticks after a late one stay on the second")
        << "pick:3 wait:10000 stall:6000 wait:1000"
        << "02:43" << clWindowText << "Timer" << false << true << 163;
    // At 50000 ms 10 are left; the late tick counts 30 seconds, yet the count stops at 0 with the
    // end message and ticking stops.
    QTest::newRow("a stall past the end finishes without going negative")
        << "pick:1 wait:50000 stall:30000"
        << "時間です!!" << clYellow << "" << false << false << 0;
}

void CountdownTest::countsDown()
{
    QFETCH(QString, steps);
    QFETCH(QString, count);
    QFETCH(TColor, countColor);
    QFETCH(QString, title);
    QFETCH(bool, paused);
    QFETCH(bool, ticking);
    QFETCH(int, remaining);
    // Fresh services and form for each row, so virtual time starts at the same moment every time.
    FakeServices fake;
    TForm3 form(fake.services);
    // A false return means play has already failed the test.
    if (!play(fake, form, steps))
        return;
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), count);
    QCOMPARE(form.component<ui::TLabel>("Label1")->fontColor(), countColor);
    QCOMPARE(form.component<ui::TLabel>("Label2")->caption(), title);
    QCOMPARE(form.component<ui::TMenuItem>("N2")->checked(), paused);
    // Ticking is read as a nonzero Timer1 interval.
    QCOMPARE(form.component<ui::TTimer>("Timer1")->interval() != 0, ticking);
    QCOMPARE(form.RemainingSeconds, remaining);
}

void CountdownTest::aResetDrawsTheStripInBlack_data()
{
    QTest::addColumn<QString>("steps");

    QTest::newRow("reset from the menu") << "pick:3 wait:2000 N3";
    QTest::newRow("reset by a double-click") << "pick:3 wait:2000 dbl";
    QTest::newRow("reset of a paused count") << "pick:3 wait:2000 N2 N3";
    // Even after the end, whose count is yellow, a reset draws both labels black.
    QTest::newRow("reset after the end") << "pick:1 wait:60000 N3";
}

// The layout draws the strip in the window text colour; a reset draws both
// its title and its count in black.
void CountdownTest::aResetDrawsTheStripInBlack()
{
    QFETCH(QString, steps);
    FakeServices fake;
    TForm3 form(fake.services);
    if (!play(fake, form, steps))
        return;
    QCOMPARE(form.component<ui::TLabel>("Label2")->fontColor(), clBlack);
    QCOMPARE(form.component<ui::TLabel>("Label1")->fontColor(), clBlack);
}

void CountdownTest::countsInTheLocalesDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("count");

    // The idle count too is written in the locale's digits.
    QTest::newRow("idle under ar_EG") << "ar_EG"
                                      << ""
                                      << "٠٠:٠٠";
    QTest::newRow("three minutes under ar_EG") << "ar_EG"
                                               << "pick:3 wait:1000"
                                               << "٠٢:٥٩";
    QTest::newRow("reset under ar_EG") << "ar_EG"
                                       << "pick:3 wait:1000 N3"
                                       << "٠٠:٠٠";
    QTest::newRow("ten minutes under fa_IR") << "fa_IR"
                                             << "pick:10 wait:1000"
                                             << "۰۹:۵۹";
    // de_DE keeps the Latin digits, the same caption as the default rows.
    QTest::newRow("Latin digits under de_DE") << "de_DE"
                                              << "pick:10 wait:1000"
                                              << "09:59";
}

// The count is written in the digits of the clock's face and tooltip.
void CountdownTest::countsInTheLocalesDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, steps);
    QFETCH(QString, count);
    FakeServices fake;
    // Formats are set before the form is made, so its first caption is already in them.
    fake.regional.set(RegionalSettings::fromLocale(QLocale(locale)));
    TForm3 form(fake.services);
    if (!play(fake, form, steps))
        return;
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), count);
}

void CountdownTest::followsNewFormatsAtOnce_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("count");
    QTest::addColumn<TColor>("countColor");

    const QString timesUp = QStringLiteral("時間です!!");
    QTest::newRow("idle count") << "de_DE"
                                << "00:00" << clWindowText;
    // A paused count is rewritten at once in the new digits from the seconds left, and stays red.
    QTest::newRow("paused count, still red") << "pick:3 wait:2000 N2 de_DE"
                                             << "02:58" << clRed;
    // At 2500 ms two ticks have passed, so the rewrite shows 178 as 02:58 without waiting for the
    // next tick.
    QTest::newRow("running count, before its next tick") << "pick:3 wait:2500 de_DE"
                                                         << "02:58" << clWindowText;
    // Before the first tick the rewrite shows the idle 00:00, not the 180 picked, matching what
    // was on screen.
    QTest::newRow("picked, before its first tick: the idle count") << "pick:3 wait:500 de_DE"
                                                                   << "00:00" << clWindowText;
    // After a reset while paused 178 are still left, yet the rewrite keeps the idle 00:00 in
    // black.
    QTest::newRow("reset while paused: the idle count, not the one left") << "pick:3 wait:2000 N2 N3 de_DE"
                                                                          << "00:00" << clBlack;
    // The end message holds no count, so it stays, yellow.
    QTest::newRow("ended: the message stays") << "pick:1 wait:60000 de_DE" << timesUp << clYellow;
    // Picking after the end leaves the message until the first tick, and the rewrite keeps it too.
    QTest::newRow("picked after the end, before its first tick: the message stays")
        << "pick:1 wait:60000 pick:2 wait:500 de_DE" << timesUp << clYellow;
    QTest::newRow("reset after the end") << "pick:1 wait:60000 N3 de_DE"
                                         << "00:00" << clBlack;
    // pick:2 after the reset ticks at 61000 ms to 119; N2 at 61500 pauses it, so the rewrite shows
    // 01:59 in red.
    QTest::newRow("a second run after a reset, paused") << "pick:1 wait:60000 N3 pick:2 wait:1500 N2 de_DE"
                                                        << "01:59" << clRed;
    // Close1 stops the strip, but a format change still rewrites its caption.
    QTest::newRow("ended by its menu, hidden") << "pick:3 wait:2000 Close1 de_DE"
                                               << "02:58" << clWindowText;
    // The change back to ar_EG rewrites the caption again, red as paused.
    QTest::newRow("formats changed twice") << "pick:3 wait:2000 N2 de_DE ar_EG"
                                           << "٠٢:٥٨" << clRed;
    // The resumed tick at 3000 ms writes 177 in the de_DE digits, black as every resume draws it.
    QTest::newRow("resumed, the ticks go on in the new digits") << "pick:3 wait:2000 N2 de_DE N2 wait:1000"
                                                                << "02:57" << clBlack;
}

// Under ar_EG the user turns to other formats while the program runs.
void CountdownTest::followsNewFormatsAtOnce()
{
    QFETCH(QString, steps);
    QFETCH(QString, count);
    QFETCH(TColor, countColor);
    FakeServices fake;
    // Starts under ar_EG so that the change to de_DE shows as a change of digits.
    fake.regional.set(RegionalSettings::fromLocale(QLocale(QStringLiteral("ar_EG"))));
    TForm3 form(fake.services);
    if (!play(fake, form, steps))
        return;
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), count);
    QCOMPARE(form.component<ui::TLabel>("Label1")->fontColor(), countColor);
}

void CountdownTest::picksThroughTheRealMenu()
{
    FakeServices fake;
    TForm3 form(fake.services);
    // Each caption ends in one character after the minutes, which chopped(1) drops; that number
    // times 60 must be what triggering the item sets.
    for (const char* name : {"N11", "N101", "N111", "N201", "N261", "N27271", "N28s1", "N29t1", "N30u1"}) {
        TMenuItem* item = form.findChild<TMenuItem*>(QLatin1String(name));
        QVERIFY2(item, name);
        item->action()->trigger();
        QCOMPARE(form.RemainingSeconds, item->caption().chopped(1).toInt() * 60);
    }
    // The first submenu item's caption is checked word for word, its leading space included.
    TMenuItem* first = form.findChild<TMenuItem*>(QStringLiteral("N1101"));
    QCOMPARE(first->caption(), QStringLiteral(" 1～10分"));
}

void CountdownTest::goesOnWhileHidden()
{
    WindowAlone<TForm3> program(Form3);
    Form3->show();
    Form3->pickDuration(2);
    Form3->close(); // as the window manager's close does
    QVERIFY(!Form3->visible());
    // Thirty seconds of a two-minute run pass while hidden: 120 − 30 = 90, shown as 01:30 once the
    // window is shown again.
    program.fake.time.advance(milliseconds(30'000));
    Form3->show();
    QCOMPARE(Form3->component<ui::TLabel>("Label1")->caption(), QStringLiteral("01:30"));
}

void CountdownTest::notifiesTheEnd_data()
{
    using Server = FakeNotifications::Server;
    // Columns: the server mode, the steps, the number of posts, the ids withdrawn, how many ids
    // the fake still shows, and Label1's caption.
    QTest::addColumn<Server>("server");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("posted");
    QTest::addColumn<QList<quint64>>("withdrawn");
    QTest::addColumn<int>("onScreen");
    QTest::addColumn<QString>("count");

    const QString timesUp = QStringLiteral("時間です!!");
    // 65 seconds of a one-minute run post once at the end and nothing after.
    QTest::newRow("the end of a run notifies once")
        << Server::Shows << "pick:1 wait:65000" << 1 << QList<quint64>{} << 1 << timesUp;
    // At 59999 ms one second is left and nothing is posted.
    QTest::newRow("nothing before the end")
        << Server::Shows << "pick:1 wait:59999" << 0 << QList<quint64>{} << 0 << "00:01";
    QTest::newRow("a stall past the end notifies once")
        << Server::Shows << "pick:1 wait:50000 stall:30000" << 1 << QList<quint64>{} << 1 << timesUp;
    // The two-minute run is replaced at 30000 ms before it ends, so only the one-minute run's end,
    // at 90000 ms, posts.
    QTest::newRow("a pick mid-run posts nothing; the new end notifies")
        << Server::Shows << "pick:2 wait:30000 pick:1 wait:60000" << 1 << QList<quint64>{} << 1 << timesUp;
    // The second pick withdraws id 1, and the two-minute run's end posts id 2, which is left on
    // screen.
    QTest::newRow("a pick withdraws the last end's notification; the new end notifies")
        << Server::Shows << "pick:1 wait:60000 pick:2 wait:120000" << 2 << QList<quint64>{1} << 1 << timesUp;
    QTest::newRow("reset withdraws") << Server::Shows << "pick:1 wait:60000 N3" << 1 << QList<quint64>{1} << 0
                                     << "00:00";
    QTest::newRow("double-click withdraws")
        << Server::Shows << "pick:1 wait:60000 dbl" << 1 << QList<quint64>{1} << 0 << "00:00";
    QTest::newRow("ending the timer withdraws")
        << Server::Shows << "pick:1 wait:60000 Close1" << 1 << QList<quint64>{1} << 0 << timesUp;
    // Only the first of reset, double-click, Close1 and a new pick withdraws; the others find
    // nothing left to withdraw.
    QTest::newRow("withdrawn once, however many gestures follow")
        << Server::Shows << "pick:1 wait:60000 N3 dbl Close1 pick:1" << 1 << QList<quint64>{1} << 0 << "00:00";
    // Pausing and resuming after the end neither withdraws nor posts.
    QTest::newRow("pause after the end leaves it on screen")
        << Server::Shows << "pick:1 wait:60000 N2 N2" << 1 << QList<quint64>{} << 1 << timesUp;
    // Paused with 59 left, the count never ends, so nothing is posted and the reset has nothing to
    // withdraw.
    QTest::newRow("a paused, then reset countdown never notifies")
        << Server::Shows << "pick:1 wait:1000 N2 wait:70000 N3 wait:70000" << 0 << QList<quint64>{} << 0 << "00:00";
    // dismiss makes the fake emit closed for id 1, after which neither the reset nor the pick asks
    // to withdraw it.
    QTest::newRow("one the user dismissed is not closed again")
        << Server::Shows << "pick:1 wait:60000 dismiss N3 pick:1" << 1 << QList<quint64>{} << 0 << "00:00";
    // Under Fails the id never shows and reply emits closed for it; the strip still shows the end
    // message.
    QTest::newRow("no server or an error reply: the strip ends as ever")
        << Server::Fails << "pick:1 wait:60000 reply" << 1 << QList<quint64>{} << 0 << timesUp;
    // Once reply has closed it, the reset withdraws nothing.
    QTest::newRow("no server or an error reply: nothing is left to withdraw")
        << Server::Fails << "pick:1 wait:60000 reply N3" << 1 << QList<quint64>{} << 0 << "00:00";
    // A reset before the reply still withdraws id 1, and the closed signal that follows changes
    // nothing.
    QTest::newRow("an error reply after the reset changes nothing")
        << Server::Fails << "pick:1 wait:60000 N3 reply" << 1 << QList<quint64>{1} << 0 << "00:00";
    // Under Silent no closed signal ever comes and the id never shows, yet the reset asks to
    // withdraw id 1.
    QTest::newRow("a server that never answers is still asked to withdraw")
        << Server::Silent << "pick:1 wait:60000 N3" << 1 << QList<quint64>{1} << 0 << "00:00";
}

void CountdownTest::notifiesTheEnd()
{
    QFETCH(FakeNotifications::Server, server);
    QFETCH(QString, steps);
    QFETCH(int, posted);
    QFETCH(QList<quint64>, withdrawn);
    QFETCH(int, onScreen);
    QFETCH(QString, count);
    FakeServices fake;
    // The mode decides what the fake does with every id the form posts.
    fake.notifications.server = server;
    TForm3 form(fake.services);
    if (!play(fake, form, steps))
        return;
    QCOMPARE(fake.notifications.posted.size(), posted);
    QCOMPARE(fake.notifications.withdrawn, withdrawn);
    QCOMPARE(fake.notifications.onScreen().size(), onScreen);
    QCOMPARE(form.component<ui::TLabel>("Label1")->caption(), count);
    // No row leaves a message box open, whatever the server does.
    QVERIFY(!shownMessageBox());
}

void CountdownTest::theNotificationSaysWhatEnded()
{
    WindowAlone<TForm3> program(Form3);
    Commander commander(program.fake.services);
    // The handed item's caption is what the notification's action label must read.
    Form3->setShowCommand(commander.command());
    // Each item is run to its end in turn, and each end posts a notification whose body is that
    // item's caption.
    for (const char* name : {"N31", "N30u1"}) {
        TMenuItem* item = Form3->findChild<TMenuItem*>(QLatin1String(name));
        item->action()->trigger();
        // Advances exactly the seconds just set, which ends the run on its last tick.
        program.fake.time.advance(milliseconds(Form3->RemainingSeconds * 1000));
        const Notification& notification = program.fake.notifications.posted.last().notification;
        QCOMPARE(notification.summary, QStringLiteral("時間です!!"));
        QCOMPARE(notification.body, item->caption());
        QCOMPARE(notification.actionLabel, QStringLiteral("タイマーを見る"));
        QCOMPARE(notification.soundName, QStringLiteral("alarm-clock-elapsed"));
    }
    // The last post belongs to N30u1, the second item run.
    QCOMPARE(program.fake.notifications.posted.last().notification.body, QStringLiteral("30分"));
}

void CountdownTest::aClickOnTheNotificationRunsTheHandedCommand()
{
    WindowAlone<TForm3> program(Form3);
    Commander commander(program.fake.services);
    Form3->setShowCommand(commander.command());
    Form3->pickDuration(1);
    program.fake.time.advance(milliseconds(60'000));
    // The window was never shown, so only the click can bring it forward.
    QVERIFY(!Form3->visible());
    // The fake clicks the newest shown id, the one the end posted; the timer then runs the handed
    // command, which shows Form3.
    program.fake.notifications.click();
    QCOMPARE(commander.runs, 1);
    QVERIFY(Form3->visible());
    QCOMPARE(Form3->component<ui::TLabel>("Label1")->caption(), QStringLiteral("時間です!!"));
}

void CountdownTest::theWindowsEndWithdrawsTheNotification()
{
    WindowAlone<TForm3> program(Form3);
    if (!play(program.fake, *Form3, QStringLiteral("pick:1 wait:60000")))
        return;
    QCOMPARE(program.fake.notifications.onScreen().size(), 1);
    // Destroying the form, as the program's end does, withdraws id 1, still on screen.
    program.release();
    QCOMPARE(program.fake.notifications.withdrawn, QList<quint64>{1});
    QVERIFY(program.fake.notifications.onScreen().isEmpty());
}

// QTEST_MAIN makes the application object the widget forms need before running the slots.
QTEST_MAIN(CountdownTest)
#include "tst_countdown.moc"
