/*
 * Tests app::answerCommandLine, which takes the whole argument list with the program's name first,
 * plus output and error streams, and returns an exit status, or no value when the program is to
 * start. The table pairs arguments with the expected status, the start of the output and the whole
 * error text. Help and version answer 0. Qt's own options start the program when their value is
 * the next argument, and are refused with 2 when joined to it by '='. Unknown options and plain
 * arguments are refused with 2.
 */
#include "app/commandline.h"
#include "support/warnings.h"

#include <QTest>
#include <QTextStream>

class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void answersOrStarts_data();
    void answersOrStarts();
    void readsNoOptionInItsOwnName();
};

// An exit status of -1 means the program starts.
void CommandLineTest::answersOrStarts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // out is checked only as a prefix, so rows give just the usage's first words; err is compared
    // whole.
    QTest::addColumn<QString>("out"); // how its output begins
    QTest::addColumn<QString>("err");

    QTest::newRow("nothing starts the clock") << QStringList{} << -1 << ""
                                              << "";
    // The --help row pins the whole first line with its newline, while -h checks only its first
    // words.
    QTest::newRow("--help prints the usage") << QStringList{"--help"} << 0 << "Usage: velmora [--help | --version]\n"
                                             << "";
    QTest::newRow("-h prints the usage") << QStringList{"-h"} << 0 << "Usage: velmora"
                                         << "";
    QTest::newRow("--version prints the name and version")
        << QStringList{"--version"} << 0 << "Velmora " VELMORA_VERSION "\n"
        << "";
    // -session takes "x" as its value, and the --help after it still answers 0.
    QTest::newRow("help wins over a Qt option") << QStringList{"-session", "x", "--help"} << 0 << "Usage:"
                                                << "";
    QTest::newRow("a session manager's -session with its id starts")
        << QStringList{"-session", "10d2e3f4a5b6c7_1234"} << -1 << ""
        << "";
    QTest::newRow("Qt's -style=NAME starts") << QStringList{"-style=fusion"} << -1 << ""
                                             << "";
    QTest::newRow("Qt's X11 -display with two dashes starts") << QStringList{"--display", ":1"} << -1 << ""
                                                              << "";
    QTest::newRow("Qt's X11 -display with one dash starts") << QStringList{"-display", ":1"} << -1 << ""
                                                            << "";
    // The refusal shows the form to type instead: '--display=:151' becomes '--display :151', with
    // status 2.
    QTest::newRow("--display=NAME, which Qt passes over, is refused")
        << QStringList{"--display=:151"} << 2 << ""
        << "velmora: option '--display' takes its value as the next argument: '--display :151'; see 'velmora --help'\n";
    // The single dash is kept as typed in both forms of the message.
    QTest::newRow("-display=NAME is refused in the form typed")
        << QStringList{"-display=:151"} << 2 << ""
        << "velmora: option '-display' takes its value as the next argument: '-display :151'; see 'velmora --help'\n";
    QTest::newRow("another of Qt's options joined to its value is refused")
        << QStringList{"--platform=offscreen"} << 2 << ""
        << "velmora: option '--platform' takes its value as the next argument: '--platform offscreen'; see 'velmora "
           "--help'\n";
    // Unlike '--platform=offscreen', this joined form starts the program.
    QTest::newRow("Qt's --stylesheet=FILE, which Qt reads, starts") << QStringList{"--stylesheet=a.qss"} << -1 << ""
                                                                    << "";
    // -session takes the next argument as its id whatever it looks like, so '--display=:1' here is
    // never checked as an option.
    QTest::newRow("a session id that looks like a joined option is only the id")
        << QStringList{"-session", "--display=:1"} << -1 << ""
        << "";
    // With "id" taken as the session's value, '--display=:1' is the third argument and is refused.
    QTest::newRow("a joined option after Qt's value-taking one is refused")
        << QStringList{"-session", "id", "--display=:1"} << 2 << ""
        << "velmora: option '--display' takes its value as the next argument: '--display :1'; see 'velmora --help'\n";
    // --help alone answers 0, but a joined option after it still yields 2 and its message.
    QTest::newRow("help does not hide a joined option") << QStringList{"--help", "--display=:1"} << 2 << ""
                                                        << "velmora: option '--display' takes its value as the next "
                                                           "argument: '--display :1'; see 'velmora --help'\n";
    QTest::newRow("an unknown option is refused") << QStringList{"--bogus"} << 2 << ""
                                                  << "velmora: unknown option '--bogus'; see 'velmora --help'\n";
    // The unknown option is named with its '=red' still attached.
    QTest::newRow("an unknown option with a value is named as typed")
        << QStringList{"--colour=red"} << 2 << ""
        << "velmora: unknown option '--colour=red'; see 'velmora --help'\n";
    // --version alone answers 0; an unknown '-x' after it turns the answer into 2.
    QTest::newRow("an unknown option after a known one is refused")
        << QStringList{"--version", "-x"} << 2 << ""
        << "velmora: unknown option '-x'; see 'velmora --help'\n";
    QTest::newRow("an argument that is no option is refused")
        << QStringList{"today"} << 2 << ""
        << "velmora: unexpected argument 'today'; see 'velmora --help'\n";
}

void CommandLineTest::answersOrStarts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QString printed;
    QString complained;
    QTextStream outStream(&printed);
    QTextStream errStream(&complained);
    // A program path goes first because the first argument is the program's name and is never read
    // as an option.
    const auto answered = app::answerCommandLine(QStringList{"/usr/bin/velmora"} + arguments, outStream, errStream);
    // value_or(-1) turns "starts" into -1, so one int column covers both outcomes.
    QCOMPARE(answered.value_or(-1), status);
    // An empty expected out demands no output at all; otherwise the output must begin with it. The
    // printed text is the failure message.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    QCOMPARE(complained, err);
}

// The first argument is the program's name as it was started, whatever it
// looks like (`exec -a -session velmora`): Qt reads no option there, nor
// the next argument as its value.
void CommandLineTest::readsNoOptionInItsOwnName()
{
    QString printed;
    QString complained;
    QTextStream outStream(&printed);
    QTextStream errStream(&complained);
    // "-session" is the program's name here. Read as Qt's option, it would take '--display=:1' as
    // its id and start, as in the row above; instead the joined option is refused with 2.
    const auto answered = app::answerCommandLine({"-session", "--display=:1"}, outStream, errStream);
    QCOMPARE(answered.value_or(-1), 2);
    QVERIFY2(complained.contains(u"'--display :1'"), qPrintable(complained));
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
