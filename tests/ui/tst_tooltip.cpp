#include "support/fakeservices.h"
#include "support/steps.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "ui/form.h"
#include "ui/label.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProxyStyle>
#include <QTest>
#include <QToolTip>
#include <QWindow>

using namespace ui;

namespace {

// Qt shows a tooltip once the pointer has rested for the style's wake-up
// delay; here the rest is over as soon as the events are through, so that
// a rest is a move of the pointer and nothing more.
class NoWaitForToolTips final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay || hint == SH_ToolTip_FallAsleepDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A borderless window with one label, Label1, across its top half, its own
// properties and the label's written into the layout.
class HintForm final : public TForm
{
public:
    HintForm(const Services& services, const QString& name, int left, const QString& formProperties,
             const QString& labelProperties)
        : TForm(services, name, QLatin1Char('T') + name)
    {
        loadFromText(name + QStringLiteral(".dfm"),
                     QStringLiteral("object %1: T%1\n  Left = %2\n  Top = 100\n  ClientWidth = 200\n"
                                    "  ClientHeight = 60\n  BorderStyle = bsNone\n%3"
                                    "  object Label1: TLabel\n    Left = 0\n    Top = 0\n    Width = 200\n"
                                    "    Height = 30\n    AutoSize = False\n    Caption = 'face'\n%4  end\nend\n")
                         .arg(name)
                         .arg(left)
                         .arg(formProperties, labelProperties)
                         .toUtf8());
    }

    QLabel* face() const { return widgetOf<QLabel>(this, QStringLiteral("Label1")); }
};

// Lets the events already queued run, the tooltip's wake-up among them.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// What the user sees: the tooltip's text, or nothing.
QString shownToolTip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The shown tooltip's time runs out.
void expireToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip)
            window->hide();
    }
}

// The program's two windows: `form` with the label to rest on, and
// `other`, further right; `form` is shown last and is active.
struct TwoWindows {
    TwoWindows(const QString& formProperties, const QString& labelProperties)
        : form(fake.services, QStringLiteral("Form8"), 100, formProperties, labelProperties),
          other(fake.services, QStringLiteral("Form9"), 500, QString(), QString())
    {
        other.show();
        form.show();
        activate(form.window());
        // The pointer starts away from both, so that coming to rest is a move.
        QCursor::setPos(QPoint(0, 0));
        settle();
    }

    ~TwoWindows() { expireToolTip(); }

    // Gives `window` the focus as the desktop would; Qt's widgets learn of it
    // from the platform, once its events are through.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Another application takes the focus: a window with no widget of the program's.
    void activateAnotherApplication()
    {
        anotherApplication.show();
        anotherApplication.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&anotherApplication));
        QVERIFY(!QApplication::activeWindow());
    }

    // Plays steps such as "rest expire leave rest", noting in `shown` what
    // each rest showed, "" for nothing:
    //   rest        the pointer comes to rest on the label
    //   expire      the shown tooltip's time runs out
    //   leave       the pointer moves onto the window beside the label
    //   click       a click on the label
    //   key         a key press in the active window
    //   other       the program's other window becomes the active one
    //   deactivate  another application becomes the active one
    //   activate    the label's window becomes the active one again
    [[nodiscard]] bool play(const QString& steps, QStringList& shown)
    {
        return Steps()
            .on("rest",
                [&] {
                    QVERIFY2(!QToolTip::isVisible(), "a rest with a tooltip still up");
                    // Qt hears of a rest only after a move: a pixel aside each time.
                    QTest::mouseMove(form.face(), QPoint(shown.size() % 2 == 0 ? 40 : 41, 15));
                    settle();
                    shown << shownToolTip();
                })
            .on("expire", [&] { expireToolTip(); })
            .on("leave",
                [&] {
                    QTest::mouseMove(form.window(), QPoint(100, 50));
                    settle();
                })
            .on("click",
                [&] {
                    QTest::mouseClick(form.face(), Qt::LeftButton, {}, QPoint(40, 15));
                    settle();
                })
            .on("key",
                [&] {
                    QVERIFY2(QApplication::activeWindow(), "a key press with no window active");
                    QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_A);
                    settle();
                })
            .on("other", [&] { activate(other.window()); })
            .on("deactivate", [&] { activateAnotherApplication(); })
            .on("activate", [&] { activate(form.window()); })
            .play(steps);
    }

    FakeServices fake;
    HintForm form;
    HintForm other;
    QWindow anotherApplication;
};

} // namespace

class ToolTipTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void initTestCase();
    void showsTheControlsTextOrElseTheForms_data();
    void showsTheControlsTextOrElseTheForms();
    void showsOnceWhileTheProgramIsActive_data();
    void showsOnceWhileTheProgramIsActive();
};

void ToolTipTest::initTestCase()
{
    QApplication::setStyle(new NoWaitForToolTips);
}

void ToolTipTest::showsTheControlsTextOrElseTheForms_data()
{
    QTest::addColumn<QString>("formProperties");
    QTest::addColumn<QString>("labelProperties");
    QTest::addColumn<QString>("shown");

    const QString formShows = QStringLiteral("  Hint = 'form text'\n  ShowHint = True\n");
    const QString formShowsNone = QStringLiteral("  Hint = 'form text'\n  ShowHint = False\n");
    QTest::newRow("its own text") << formShows << "    Hint = 'own text'\n"
                                  << "own text";
    QTest::newRow("no text of its own: the form's") << formShows << ""
                                                    << "form text";
    QTest::newRow("an empty text of its own: the form's") << formShows << "    Hint = ''\n"
                                                          << "form text";
    QTest::newRow("no text anywhere shows nothing") << "  ShowHint = True\n"
                                                    << ""
                                                    << "";
    QTest::newRow("a form showing none takes its controls with it") << formShowsNone << "    Hint = 'own text'\n"
                                                                    << "";
    QTest::newRow("a control set to show shows on a form showing none")
        << formShowsNone << "    Hint = 'own text'\n    ShowHint = True\n"
        << "own text";
    QTest::newRow("a control set not to show stays quiet on a form showing them")
        << formShows << "    Hint = 'own text'\n    ShowHint = False\n"
        << "";
    QTest::newRow("a control cut off from its form without showing its own stays quiet")
        << formShows << "    Hint = 'own text'\n    ParentShowHint = False\n"
        << "";
    QTest::newRow("a control set not to show, then back to its form's, shows")
        << formShows << "    Hint = 'own text'\n    ShowHint = False\n    ParentShowHint = True\n"
        << "own text";
}

void ToolTipTest::showsTheControlsTextOrElseTheForms()
{
    QFETCH(QString, formProperties);
    QFETCH(QString, labelProperties);
    QFETCH(QString, shown);
    TwoWindows program(formProperties, labelProperties);
    QStringList rests;
    if (!program.play(QStringLiteral("rest"), rests))
        return;
    QCOMPARE(rests, QStringList{shown});
}

void ToolTipTest::showsOnceWhileTheProgramIsActive_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("shown"); // what each rest showed

    const QString own = QStringLiteral("own text");
    QTest::newRow("shows when the pointer rests") << "rest" << QStringList{own};
    QTest::newRow("once: resting on after it timed out shows nothing")
        << "rest expire rest rest" << QStringList{own, "", ""};
    QTest::newRow("again once the pointer has left and come back") << "rest expire leave rest" << QStringList{own, own};
    QTest::newRow("again after a click on the control") << "rest click rest" << QStringList{own, own};
    QTest::newRow("again after a key press") << "rest expire key rest" << QStringList{own, own};
    QTest::newRow("again after a key press in the program's other window")
        << "rest expire other key rest" << QStringList{own, own};
    QTest::newRow("a click before the first rest changes nothing") << "click rest expire rest" << QStringList{own, ""};
    QTest::newRow("while another of the program's windows is active") << "other rest" << QStringList{own};
    QTest::newRow("not while another application is active") << "deactivate rest" << QStringList{""};
    QTest::newRow("a rest refused while inactive does not use up the showing")
        << "deactivate rest activate rest" << QStringList{"", own};
}

void ToolTipTest::showsOnceWhileTheProgramIsActive()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    TwoWindows program(QStringLiteral("  Hint = 'form text'\n  ShowHint = True\n"),
                       QStringLiteral("    Hint = 'own text'\n"));
    QStringList rests;
    if (!program.play(steps, rests))
        return;
    QCOMPARE(rests, shown);
}

QTEST_MAIN(ToolTipTest)
#include "tst_tooltip.moc"
