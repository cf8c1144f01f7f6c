#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "support/program.h"
#include "support/warnings.h"
#include "timer/Unit3.h"

#include <QTest>
#include <QWidget>

#include <csignal>

// What reaches the program from outside its windows, through the wiring
// start-up itself uses: requests to end, the running clock's answers and a
// later start's request to come forward.
class WiringTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void answersTheWorldOutside_data();
    void answersTheWorldOutside();
    void anEndRequestWithdrawsTheCountdownsNotification();
};

void WiringTest::answersTheWorldOutside_data()
{
    QTest::addColumn<bool>("anotherRuns"); // the session bus's answer at start-up
    QTest::addColumn<bool>("clockHidden"); // before the event
    QTest::addColumn<QString>("event");    // end, handOver, activate; empty: none
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("clockShown");
    QTest::addColumn<bool>("othersMade");

    QTest::newRow("a first start shows the clock and makes the others")
        << false << false << "" << false << true << true;
    QTest::newRow("a start that finds the clock running gives way once its own clock exists")
        << true << false << "" << true << false << false;
    QTest::newRow("an end request closes the clock and ends the program")
        << false << false << "end" << true << true << true;
    QTest::newRow("a late hand-over ends the program") << false << false << "handOver" << true << true << true;
    QTest::newRow("an activation request shows the hidden clock")
        << false << true << "activate" << false << true << true;
}

void WiringTest::answersTheWorldOutside()
{
    QFETCH(bool, anotherRuns);
    QFETCH(bool, clockHidden);
    QFETCH(QString, event);
    QFETCH(bool, ended);
    QFETCH(bool, clockShown);
    QFETCH(bool, othersMade);
    Program program({.handsOver = anotherRuns});
    QVERIFY(Form1);
    QVERIFY(program.clockMadeAlone);
    if (clockHidden)
        Form1->window()->hide();
    if (event == u"end")
        emit program.endRequests.received(SIGTERM);
    else if (event == u"handOver")
        emit program.instance.handedOver();
    else if (event == u"activate")
        emit program.instance.activationRequested();
    QCOMPARE(program.fake.application.isTerminated(), ended);
    QCOMPARE(Form1->visible(), clockShown);
    QCOMPARE(Form2 != nullptr, othersMade);
}

// Ended from outside, the program ends as closing the clock does: its
// windows go, and the countdown's notification with them.
void WiringTest::anEndRequestWithdrawsTheCountdownsNotification()
{
    Program program;
    Form3->pickDuration(1);
    program.fake.time.advance(std::chrono::minutes(1));
    QCOMPARE(program.fake.notifications.onScreen().size(), 1);
    emit program.endRequests.received(SIGTERM);
    QVERIFY(program.fake.application.isTerminated());
    program.windows.reset();
    QCOMPARE(program.fake.notifications.withdrawn, QList<quint64>{1});
    QVERIFY(program.fake.notifications.onScreen().isEmpty());
}

QTEST_MAIN(WiringTest)
#include "tst_wiring.moc"
