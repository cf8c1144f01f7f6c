/*
 * Checks that EndSignals reports SIGTERM, SIGINT and SIGHUP through its received signal from the
 * event loop, not from inside the signal handler. It also checks that destroying it puts back the
 * handler that was installed before.
 */
#include "platform/endsignals.h"
#include "support/eventually.h"
#include "support/warnings.h"

#include <QSignalSpy>
#include <QTest>

#include <signal.h>

using namespace platform;

class EndSignalsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void reachTheEventLoop_data();
    void reachTheEventLoop();
    void theEarlierHandlersComeBack();
};

void EndSignalsTest::reachTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM, as a session or service manager ends a program") << SIGTERM;
    QTest::newRow("SIGINT, Ctrl+C in a terminal") << SIGINT;
    QTest::newRow("SIGHUP, the terminal or session going away") << SIGHUP;
}

void EndSignalsTest::reachTheEventLoop()
{
    QFETCH(int, signalNumber);
    EndSignals endSignals;
    QSignalSpy received(&endSignals, &EndSignals::received);
    ::raise(signalNumber);
    // Right after raise() the spy must still be empty: the number may reach received only once the
    // event loop runs.
    QVERIFY(received.isEmpty()); // not from within the handler
    QCOMPARE(eventually([&] { return received.size(); }, 1), 1);
    QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
}

void EndSignalsTest::theEarlierHandlersComeBack()
{
    ::signal(SIGHUP, SIG_IGN);
    {
        // It is made and destroyed at once, so only the destructor's restoring of the earlier
        // SIG_IGN handler is tested.
        const EndSignals endSignals;
    }
    struct sigaction now = {};
    ::sigaction(SIGHUP, nullptr, &now);
    QVERIFY(now.sa_handler == SIG_IGN);
    ::signal(SIGHUP, SIG_DFL);
}

QTEST_GUILESS_MAIN(EndSignalsTest)

#include "tst_endsignals.moc"
