/*
 * Checks the about window shown on its own: each hand-broken line of its memo fits the box's width
 * as one row and ends above its bottom, the version caption, the link's colours under and off the
 * pointer and its hint, that a click on the link opens the caption's address exactly once through
 * the fake desktop, and that Return on the focused close button hides the window. Each test builds
 * its own AboutShown, and init turns any warning into a failure.
 */
#include "about/Unit5.h"
#include "support/eventually.h"
#include "support/pointer.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "support/windowalone.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

using namespace format;
using namespace platform;
using namespace ui;

namespace {

// The about window on its own, shown.
struct AboutShown : WindowAlone<TForm5> {
    // The window is shown on construction, so the measuring and focus tests still wait for it to
    // be exposed or active before reading sizes or sending keys.
    AboutShown() : WindowAlone(Form5) { Form5->show(); }
};

// The Qt label behind the form's Label2, to which the tests send pointer and leave events;
// assertions read the form's TLabel component instead.
QLabel* link()
{
    return widgetOf<QLabel>(Form5, QStringLiteral("Label2"));
}

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void everyMemoLineFitsTheBoxWidth();
    void everyMemoLineShowsAboveTheBoxBottom();
    void showsTheVersion();
    void linkTurnsRedUnderThePointerAndBlackOffIt();
    void clickOnTheLinkOpensTheSiteOnce();
    void enterOnTheCloseButtonCloses();
};

// The memo's lines were broken by hand for its box; a font wider than the
// one they were broken for would wrap one onto a row of its own.
void AboutTest::everyMemoLineFitsTheBoxWidth()
{
    AboutShown program;
    QVERIFY(QTest::qWaitForWindowExposed(Form5->window()));
    auto* memo = widgetOf<QTextEdit>(Form5, QStringLiteral("Memo1"));
    QVERIFY(memo);
    const QStringList lines = Form5->component<ui::TMemo>("Memo1")->lines();
    QVERIFY(lines.size() > 1);
    const QFontMetrics metrics(memo->font());
    const int width = memo->contentsRect().width();
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= width,
                 qPrintable(QStringLiteral("%1 px wide in a box of %2 px: '%3'")
                                .arg(metrics.horizontalAdvance(line))
                                .arg(width)
                                .arg(line)));
    }
    // As laid out in the box: one row per line.
    QTextDocument* document = memo->document();
    // Font metrics alone do not show how the document lays the text out, so it also needs one
    // block per memo line and one row in each block.
    QCOMPARE(document->blockCount(), lines.size());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(QStringLiteral("wraps: '%1'").arg(block.text())));
}

// The memo has no scroll bar: a line below its bottom edge is never seen.
void AboutTest::everyMemoLineShowsAboveTheBoxBottom()
{
    AboutShown program;
    QVERIFY(QTest::qWaitForWindowExposed(Form5->window()));
    auto* memo = widgetOf<QTextEdit>(Form5, QStringLiteral("Memo1"));
    QVERIFY(memo);
    QTextDocument* document = memo->document();
    const QTextBlock last = document->lastBlock();
    // A non-empty last block means a trailing empty block cannot pass as the memo's last line.
    QVERIFY(last.isValid() && !last.text().isEmpty());
    const QRectF lastRow = document->documentLayout()->blockBoundingRect(last);
    QVERIFY2(lastRow.bottom() <= memo->viewport()->height(),
             qPrintable(QStringLiteral("the last line ends at %1 px in a box %2 px high")
                            .arg(lastRow.bottom())
                            .arg(memo->viewport()->height())));
    // Besides the last row, the whole document's height must fit the viewport.
    QVERIFY(document->size().height() <= memo->viewport()->height());
}

void AboutTest::showsTheVersion()
{
    AboutShown program;
    // The expected caption joins the fixed prefix and the VELMORA_VERSION macro as adjacent
    // literals at compile time.
    QCOMPARE(Form5->component<ui::TLabel>("Label1")->caption(), QStringLiteral("Velmora Ver" VELMORA_VERSION));
}

void AboutTest::linkTurnsRedUnderThePointerAndBlackOffIt()
{
    AboutShown program;
    QCOMPARE(Form5->component<ui::TLabel>("Label2")->fontColor(), clWindowText);
    // A move to (5, 5) lies inside the label. The Leave event is sent straight to it; afterwards
    // the colour is black, not the clWindowText it started with.
    QTest::mouseMove(link(), QPoint(5, 5));
    QCOMPARE(Form5->component<ui::TLabel>("Label2")->fontColor(), clRed);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link(), &leave);
    QCOMPARE(Form5->component<ui::TLabel>("Label2")->fontColor(), clBlack);
    QCOMPARE(Form5->component<ui::TLabel>("Label2")->hint(),
             QStringLiteral("please double-click!! 作者ホームページ：他にもソフトがあります"));
}

void AboutTest::clickOnTheLinkOpensTheSiteOnce()
{
    AboutShown program;
    Pointer pointer(link());
    pointer.press(QPoint(10, 5));
    pointer.release();
    // One press and release must record exactly one address, equal to the caption; a second open
    // would make the list two long.
    QCOMPARE(program.fake.desktop.openedUrls, QStringList{Form5->component<ui::TLabel>("Label2")->caption()});
    QVERIFY(Form5->component<ui::TLabel>("Label2")->caption().startsWith(QStringLiteral("https://")));
}

// The clock's command gives the close button the focus (tst_clockmenu).
void AboutTest::enterOnTheCloseButtonCloses()
{
    AboutShown program;
    // Keyboard focus needs an active window, and focused() is then polled until the close button
    // holds it.
    QVERIFY(QTest::qWaitForWindowActive(Form5->window()));
    Form5->component<ui::TButton>("Button1")->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return Form5->component<ui::TButton>("Button1")->focused(); }));
    // The key goes to whichever widget the application reports as focused, which the wait above
    // makes Button1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!Form5->visible());
}

// Runs the test class inside a Qt application.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
