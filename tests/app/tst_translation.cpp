/*
 * Checks which translation the program picks and what its windows, notifications and Qt's own
 * widgets then say in it. The environment cases start a separate probe process for each row,
 * because the locale is read once a process. The in-process cases call install before a Program is
 * built, so every form is made in that language. install chooses the code with ui::translationFor,
 * loads it with ui::loadTranslation and installs the translator on the application. cleanup takes
 * off and frees whatever translator a test left, so no language carries into the next test or row.
 */
#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "stopwatch/Unit4.h"
#include "support/program.h"
#include "support/warnings.h"
#include "timer/Unit3.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/translation.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <memory>

using namespace std::chrono;

// The user's language, as the environment names it: which translation the
// program picks, and what its windows then say.
class TranslationTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and before every data row of one.
    void init() { failOnWarnings(); }
    void cleanup();
    void everyLanguageIsShipped();
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void windowsSpeakIt_data();
    void windowsSpeakIt();
    void arabicLaysOutRightToLeft();
    void qtsOwnTextsFollow_data();
    void qtsOwnTextsFollow();

private:
    // Chooses a translation for a list of UI language tags, loads it and installs it. When loading
    // gives no translator, nothing is installed and the texts read as written.
    void install(const QStringList& uiLanguages);

    // Owned here while it is installed on the application. cleanup takes it off the application
    // before freeing it.
    std::unique_ptr<QTranslator> translator_;
};

namespace {

// Joins the captions of the named menu items with '|', in the order given, so a row's whole menu
// compares as one string. Each name must belong to an item on the form, because findChild's result
// is used directly.
QString menuCaptions(const ui::TForm* form, const QStringList& items)
{
    QStringList captions;
    for (const QString& item : items)
        captions << form->findChild<ui::TMenuItem*>(item)->caption();
    return captions.join(u'|');
}

// Collects the accessible name of each window programForms returns, in that order, joined with '|'
// to match a row's names column.
QString accessibleNames()
{
    QStringList names;
    for (const ui::TForm* form : programForms())
        names << form->window()->accessibleName();
    return names.join(u'|');
}

} // namespace

// Removes the test's translator from the application and then frees it. A test that loaded none
// leaves translator_ null and skips the removal.
void TranslationTest::cleanup()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

void TranslationTest::install(const QStringList& uiLanguages)
{
    // translationFor turns the language list into a code such as "de". When loadTranslation
    // returns no translator, nothing is installed.
    translator_ = ui::loadTranslation(ui::translationFor(uiLanguages));
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
}

void TranslationTest::everyLanguageIsShipped()
{
    // Compared as an ordered list, so shippedTranslations must return exactly these codes in this
    // order. Adding or dropping a translation changes this expectation.
    QCOMPARE(ui::shippedTranslations(), (QStringList{"ar", "de", "en", "es", "fr", "ko", "pt_BR", "zh_CN", "zh_TW"}));
}

// Each row sets LANGUAGE, LC_MESSAGES and LANG and names the code expected; an empty cell leaves
// that variable unset.
void TranslationTest::languageFollowsTheEnvironment_data()
{
    QTest::addColumn<QString>("language");    // LANGUAGE
    QTest::addColumn<QString>("messages");    // LC_MESSAGES
    QTest::addColumn<QString>("lang");        // LANG
    QTest::addColumn<QString>("translation"); // empty: the Japanese as written

    QTest::newRow("LANG alone") << ""
                                << ""
                                << "de_DE.UTF-8"
                                << "de";
    // These rows fix the precedence LANGUAGE, then LC_MESSAGES, then LANG. Each row also sets a
    // lower variable to a different language, so only the precedence can give the expected code.
    QTest::newRow("LANGUAGE wins over LANG") << "fr"
                                             << ""
                                             << "de_DE.UTF-8"
                                             << "fr";
    QTest::newRow("LC_MESSAGES wins over LANG") << ""
                                                << "ko_KR.UTF-8"
                                                << "de_DE.UTF-8"
                                                << "ko";
    QTest::newRow("LANGUAGE wins over LC_MESSAGES") << "es"
                                                    << "ko_KR.UTF-8"
                                                    << "de_DE.UTF-8"
                                                    << "es";
    // LANGUAGE is a colon-separated list. "eo" has no shipped translation and is passed over, so
    // pt_BR, the first entry that has one, wins even though LANG is C.
    QTest::newRow("LANGUAGE's first language with a translation") << "eo:pt_BR:de"
                                                                  << ""
                                                                  << "C.UTF-8"
                                                                  << "pt_BR";
    // Meeting Japanese in the list ends the search with the texts as written, before "de" is
    // reached, even though LANG is German.
    QTest::newRow("LANGUAGE's Japanese before any translation") << "eo:ja:de"
                                                                << ""
                                                                << "de_DE.UTF-8"
                                                                << "";
    QTest::newRow("Japanese reads the texts as written") << ""
                                                         << ""
                                                         << "ja_JP.UTF-8"
                                                         << "";
    // Finnish has no shipped translation, so the fallback is English rather than the Japanese as
    // written.
    QTest::newRow("a language without a translation reads English") << ""
                                                                    << ""
                                                                    << "fi_FI.UTF-8"
                                                                    << "en";
    QTest::newRow("C reads English") << ""
                                     << ""
                                     << "C.UTF-8"
                                     << "en";
    QTest::newRow("POSIX reads English") << ""
                                         << ""
                                         << "POSIX"
                                         << "en";
    // With all three variables unset, and LC_ALL removed by the test, English is still chosen.
    QTest::newRow("no locale at all reads English") << ""
                                                    << ""
                                                    << ""
                                                    << "en";
    QTest::newRow("British English reads English") << ""
                                                   << ""
                                                   << "en_GB.UTF-8"
                                                   << "en";
    QTest::newRow("Austrian German reads German") << ""
                                                  << ""
                                                  << "de_AT.UTF-8"
                                                  << "de";
    // Regional variants map to a shipped translation of the same script or language: Hong Kong to
    // zh_TW, Singapore to zh_CN, Portugal to pt_BR and Morocco to ar.
    QTest::newRow("Hong Kong reads Traditional Chinese") << ""
                                                         << ""
                                                         << "zh_HK.UTF-8"
                                                         << "zh_TW";
    QTest::newRow("Singapore reads Simplified Chinese") << ""
                                                        << ""
                                                        << "zh_SG.UTF-8"
                                                        << "zh_CN";
    QTest::newRow("Taiwan reads Traditional Chinese") << ""
                                                      << ""
                                                      << "zh_TW.UTF-8"
                                                      << "zh_TW";
    QTest::newRow("Portugal reads Brazilian Portuguese") << ""
                                                         << ""
                                                         << "pt_PT.UTF-8"
                                                         << "pt_BR";
    QTest::newRow("Morocco reads Arabic") << ""
                                          << ""
                                          << "ar_MA.UTF-8"
                                          << "ar";
}

void TranslationTest::languageFollowsTheEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, translation);
    // Qt reads these once a process: each row asks a process of its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL would override both LC_MESSAGES and LANG, so it is removed to let each row's
    // variables decide.
    environment.remove(QStringLiteral("LC_ALL"));
    // An empty column removes the variable rather than setting it to an empty value. This keeps a
    // value inherited from the test's own environment out of the row.
    for (const auto& [name, value] : {std::pair{"LANGUAGE", language}, {"LC_MESSAGES", messages}, {"LANG", lang}}) {
        if (value.isEmpty())
            environment.remove(QLatin1StringView(name));
        else
            environment.insert(QLatin1StringView(name), value);
    }
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // The probe takes no arguments and reports its choice on standard output.
    probe.start(QStringLiteral(VELMORA_UILANGUAGE), {});
    // waitForFinished waits for its default of 30 seconds. A probe that fails to start or does not
    // end fails here.
    QVERIFY(probe.waitForFinished());
    // An empty answer is one too: only a probe that ended well gives it.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    // The output is read as UTF-8 and must be exactly the code plus a newline, for example
    // "pt_BR\n", or just "\n" in the Japanese rows.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), translation + u'\n');
}

// Three rows: Japanese, German, and C read as English. Columns holding several texts join them
// with '|' in the order the test collects them.
void TranslationTest::windowsSpeakIt_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("clockMenu");
    QTest::addColumn<QString>("names");   // the windows' accessible names
    QTest::addColumn<QString>("titles");  // the companions' window titles
    QTest::addColumn<QString>("tooltip"); // on a Wednesday
    QTest::addColumn<QString>("timesUp");
    QTest::addColumn<QString>("oneMinute");
    QTest::addColumn<QString>("stopwatch"); // its face before and after a reset
    QTest::addColumn<QString>("close");     // the about window's button
    QTest::addColumn<QString>("refused");   // the command line's word for an unknown option

    // The Japanese row expects the texts as written, so the titles differ from the accessible
    // names and the command-line text comes back unchanged.
    QTest::newRow("Japanese, as written")
        << QStringList{"ja-JP"}
        << "カレンダー表示|タイマー表示|ストップウォッチ表示|全て表示|透明化|フォーム同時移動|バージョン|終了"
        << "Velmora|カレンダー|タイマー|ストップウォッチ|バージョン"
        << "Calender|Timer|Form4|Form5"
        << "Today 2026/12/09(水)"
        << "時間です!!"
        << "1分"
        << "stopwatch|StopWatch"
        << "閉じる"
        << "unknown option '%1'";
    QTest::newRow("German") << QStringList{"de-DE", "de"}
                            << "Kalender anzeigen|Timer anzeigen|Stoppuhr anzeigen|Alle anzeigen|Durchscheinend|"
                               "Fenster gemeinsam verschieben|Über Velmora|Beenden"
                            << "Velmora|Kalender|Timer|Stoppuhr|Über Velmora"
                            << "Kalender|Timer|Stoppuhr|Über Velmora"
                            << "Heute 2026/12/09 (Mi)"
                            << "Zeit ist um!!"
                            << "1 Min."
                            << "Stoppuhr|Stoppuhr"
                            << "Schließen"
                            << "unbekannte Option „%1“";
    // C reads English, and the English command-line text is the same as its source.
    QTest::newRow("C, in English")
        << QStringList{"C"}
        << "Show Calendar|Show Timer|Show Stopwatch|Show All|Translucent|Move Windows Together|About Velmora|Quit"
        << "Velmora|Calendar|Timer|Stopwatch|About Velmora"
        << "Calendar|Timer|Stopwatch|About Velmora"
        << "Today 2026/12/09 (Wed)"
        << "Time's up!!"
        << "1 min"
        << "stopwatch|StopWatch"
        << "Close"
        << "unknown option '%1'";
}

void TranslationTest::windowsSpeakIt()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, clockMenu);
    QFETCH(QString, names);
    QFETCH(QString, titles);
    QFETCH(QString, tooltip);
    QFETCH(QString, timesUp);
    QFETCH(QString, oneMinute);
    QFETCH(QString, stopwatch);
    QFETCH(QString, close);
    QFETCH(QString, refused);

    // Installed before Program is built, so each form takes its texts from the translator as it is
    // made.
    install(uiLanguages);
    // The command line's texts, read before there is an application.
    QCOMPARE(ui::translated(translator_.get(), QStringLiteral("CommandLine"), QStringLiteral("unknown option '%1'")),
             refused);
    Program program({.clockShown = true}); // Wednesday, 09:05:07.250
    // The eight item names are listed in the order in which the clockMenu column gives their
    // captions.
    QCOMPARE(menuCaptions(Form1, {"N1", "N2", "N5", "N6", "N3", "N7", "N4", "Exit1"}), clockMenu);
    QCOMPARE(accessibleNames(), names);
    QCOMPARE((QStringList{Form2->caption(), Form3->caption(), Form4->caption(), Form5->caption()}.join(u'|')), titles);
    // The program's name, version and greeting read the same in every language.
    QCOMPARE(Form1->caption(), QStringLiteral("Velmora"));
    QCOMPARE(Form1->component<ui::TLabel>("Label1")->caption(), QStringLiteral("Hello!!"));
    QCOMPARE(Form5->component<ui::TLabel>("Label1")->caption(), QStringLiteral("Velmora Ver" VELMORA_VERSION));
    QCOMPARE(Form5->window()->findChild<QPushButton*>()->text(), close);

    // Moves the fake clock from the start's 09:05:07.250 to a whole second, 09:05:08.000, before
    // the tooltip is read. The tooltip shows the date 2026/12/09 with its weekday.
    program.fake.time.advance(milliseconds(750));
    QCOMPARE(Form1->hint(), tooltip);

    // The face is read before the stopwatch's N3 item is triggered and again after it. The two are
    // joined with '|', for example "Stoppuhr|Stoppuhr" in German.
    const QString face = Form4->component<ui::TLabel>("Label2")->caption();
    Form4->findChild<ui::TMenuItem*>(QStringLiteral("N3"))->action()->trigger();
    QCOMPARE(face + u'|' + Form4->component<ui::TLabel>("Label2")->caption(), stopwatch);

    // Triggering the timer's N11 and advancing one fake minute must end the countdown. Its label
    // and its notification's summary and body must then read the row's texts.
    Form3->findChild<ui::TMenuItem*>(QStringLiteral("N11"))->action()->trigger();
    program.fake.time.advance(milliseconds(60'000));
    QCOMPARE(Form3->component<ui::TLabel>("Label1")->caption(), timesUp);
    const platform::Notification& notification = program.fake.notifications.posted.last().notification;
    QCOMPARE(notification.summary, timesUp);
    QCOMPARE(notification.body, oneMinute);
    // The notification's action label must equal the clock menu's second caption, section 1 of the
    // '|'-joined list, for example "Timer anzeigen" in German.
    QCOMPARE(notification.actionLabel, clockMenu.section(u'|', 1, 1));
}

// Under a translation written right to left the windows lay out so, the
// calendar mirrored, while the clock keeps its place at the top right.
void TranslationTest::arabicLaysOutRightToLeft()
{
    // The clock's place is first taken from an untranslated run, in its own scope. That Program is
    // gone before the Arabic translator is installed and a second Program is made.
    QRect clockPlace;
    {
        Program program({.clockShown = true});
        clockPlace = Form1->window()->geometry();
        program.run(QStringLiteral("N1"));
        QCOMPARE(Form2->window()->findChild<QCalendarWidget*>()->layoutDirection(), Qt::LeftToRight);
    }
    install({"ar-EG", "ar"});
    // Qt takes the application's layout direction from the installed translation, so it flips
    // before any window exists.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Program program({.clockShown = true});
    program.run(QStringLiteral("N1"));
    QCOMPARE(Form2->window()->findChild<QCalendarWidget*>()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Form3->window()->layoutDirection(), Qt::RightToLeft);
    // The geometry is the same as in the left-to-right run, so the clock is not mirrored to the
    // other side.
    QCOMPARE(Form1->window()->geometry(), clockPlace);
    // N1's caption must come from the Arabic translation rather than the source text.
    QCOMPARE(Form1->findChild<ui::TMenuItem*>(QStringLiteral("N1"))->caption(), QStringLiteral("إظهار التقويم"));
}

// Qt's own texts, such as the about window's text menu, in the same language.
void TranslationTest::qtsOwnTextsFollow_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("selectAll");

    QTest::newRow("German") << QStringList{"de-DE"} << "Alles auswählen";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "すべてを選択";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "Selecionar tudo";
    QTest::newRow("English, as Qt writes it") << QStringList{"C"} << "Select All";
}

void TranslationTest::qtsOwnTextsFollow()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, selectAll);
    // Loads Qt's own catalogue for the chosen language instead of the program's. It is kept in
    // translator_, so cleanup removes it the same way.
    translator_ = ui::loadQtTranslation(ui::translationFor(uiLanguages));
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
    // Looked up through the application with the context and source text Qt's text widgets use.
    // The C row expects Qt's source text unchanged.
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), selectAll);
}

QTEST_MAIN(TranslationTest)
#include "tst_translation.moc"
