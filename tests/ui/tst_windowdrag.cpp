/*
 * Checks that a borderless strip tells clicks from window drags. The strip's label counts clicks,
 * calls `BeginWindowDrag` on every mouse move with a callback that counts drags, and carries a
 * popup menu. `ShownStrip` owns the fake services, the shown form, its label and a `Pointer` on
 * that label. The tests press, move and release through it, or send raw events. They then check
 * the window's position, the click and drag counts, and that `WindowDrag::of(...).active()` ends
 * false.
 */
#include "support/fakeservices.h"
#include "support/pointer.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/windowdrag.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

using namespace ui;

namespace {

// A strip whose face counts clicks, drags the window and has a menu.
class DragForm final : public TForm
{
    Q_OBJECT
public:
    // The label fills the 125×25 client area, and Left 300, Top 200 is the position
    // `moveWithoutButtonDoesNothing` expects to stay unchanged.
    explicit DragForm(const Services& services) : TForm(services, QStringLiteral("Form9"), QStringLiteral("TForm9"))
    {
        loadFromText(QStringLiteral("drag.dfm"),
                     "object Form9: TForm9\n  Left = 300\n  Top = 200\n  ClientWidth = 125\n  ClientHeight = 25\n"
                     "  BorderStyle = bsNone\n"
                     "  object Label1: TLabel\n    Align = alClient\n    OnClick = Label1Click\n"
                     "    OnMouseMove = Label1MouseMove\n    PopupMenu = PopupMenu1\n  end\n"
                     "  object PopupMenu1: TPopupMenu\n    object N1: TMenuItem\n      Caption = 'Close'\n    end\n"
                     "  end\nend\n");
    }

    int clicks = 0;
    int drags = 0;

public slots:
    void Label1Click(ui::TObject*) { ++clicks; }
    void Label1MouseMove(ui::TObject*, ui::TShiftState Shift, int, int)
    {
        // Called on every move with the current shift state. `clickOrDrag` expects one drag after
        // three moves of one left-button drag, and none for the right button.
        BeginWindowDrag(this, Shift, [this] { ++drags; });
    }
};

// The strip shown on the screen, its face under a hand on the mouse.
struct ShownStrip {
    // Members are initialized in declaration order: `fake` before `form`, which takes its
    // services, and `face` before `pointer`, which is built on it.
    FakeServices fake;
    DragForm form{fake.services};
    QLabel* face = widgetOf<QLabel>(&form, QStringLiteral("Label1"));
    Pointer pointer{face};

    ShownStrip() { form.show(); }
    // Callers that send pointer events QVERIFY this first, so they fail instead of acting on an
    // unexposed window.
    [[nodiscard]] bool exposed() const { return QTest::qWaitForWindowExposed(form.window()); }
    bool dragging() const { return WindowDrag::of(*form.window(), form.application()).active(); }

    // The left button pressed on the face and the pointer moved well past
    // the drag threshold.
    static constexpr QPoint grip{40, 12};
    void startDrag()
    {
        pointer.press(grip);
        pointer.moveTo(face->mapToGlobal(grip) + QPoint(30, 5));
    }
};

} // namespace

class WindowDragTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void clickOrDrag_data();
    void clickOrDrag();
    void rightClickOpensTheMenuUnlessDragging_data();
    void rightClickOpensTheMenuUnlessDragging();
    void moveWithoutButtonDoesNothing();
    void aLostGrabEndsTheDrag();
};

void WindowDragTest::clickOrDrag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<QPoint>>("path"); // pointer moves, relative to the press
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("drags");

    QTest::newRow("press and release in place is a click")
        << Qt::LeftButton << QList<QPoint>{} << QPoint(0, 0) << 1 << 0;
    QTest::newRow("a tremble within the drag distance is still a click")
        << Qt::LeftButton << QList<QPoint>{{1, 1}, {2, 0}} << QPoint(0, 0) << 1 << 0;
    QTest::newRow("a press released just outside the control is not a click")
        << Qt::LeftButton << QList<QPoint>{{0, 6}} << QPoint(0, 0) << 0 << 0;
    QTest::newRow("a drag follows the pointer and is not a click")
        << Qt::LeftButton << QList<QPoint>{{30, 5}, {-120, 40}, {-100, 60}} << QPoint(-100, 60) << 0 << 1;
    QTest::newRow("the right button never drags")
        << Qt::RightButton << QList<QPoint>{{30, 5}, {-100, 60}} << QPoint(0, 0) << 0 << 0;
}

void WindowDragTest::clickOrDrag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<QPoint>, path);
    QFETCH(QPoint, moved);
    QFETCH(int, clicks);
    QFETCH(int, drags);
    ShownStrip strip;
    QVERIFY(strip.exposed());
    DragForm& form = strip.form;
    Pointer& pointer = strip.pointer;
    const QPoint start = position(&form);
    // The label is 25 px high, so the {0, 6} row releases at y 26, just below it, and no click is
    // counted.
    const QPoint grip(40, 20); // near the lower edge, within the drag distance of it
    pointer.press(grip, button);
    // Each step is relative to the press point, in the same frame as `start` and `grip`.
    for (const QPoint step : path)
        pointer.moveTo(start + grip + step);
    pointer.release();
    // The window moves by the drag's final offset: the last step (-100, 60) is the expected move.
    QCOMPARE(position(&form) - start, moved);
    QCOMPARE(form.clicks, clicks);
    QCOMPARE(form.drags, drags);
    // Every row, click or drag, must leave no drag active after the release.
    QVERIFY(!strip.dragging());
}

void WindowDragTest::rightClickOpensTheMenuUnlessDragging_data()
{
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<bool>("menuShown");

    QTest::newRow("a right click on a still strip opens its menu") << false << true;
    QTest::newRow("a right click during a drag is swallowed") << true << false;
}

void WindowDragTest::rightClickOpensTheMenuUnlessDragging()
{
    QFETCH(bool, dragging);
    QFETCH(bool, menuShown);
    ShownStrip strip;
    QVERIFY(strip.exposed());
    if (dragging) {
        strip.startDrag();
        QVERIFY(strip.dragging());
    }
    // What the desktop sends for a right click.
    const QPoint grip = ShownStrip::grip;
    // Reason Mouse, with the same point given in label and global coordinates.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, grip, strip.face->mapToGlobal(grip));
    QApplication::sendEvent(strip.face, &rightClick);
    // Checks the visibility of the first QMenu found among the window's children.
    QCOMPARE(strip.form.window()->findChild<QMenu*>()->isVisible(), menuShown);
    // Ends the started drag before the strip is destroyed.
    if (dragging)
        strip.pointer.release();
}

void WindowDragTest::moveWithoutButtonDoesNothing()
{
    ShownStrip strip;
    // No button is pressed, so these moves should leave the strip at 300, 200 and count no drag.
    QTest::mouseMove(strip.face, QPoint(5, 5));
    QTest::mouseMove(strip.face, QPoint(100, 20));
    QCOMPARE(position(&strip.form), QPoint(300, 200));
    QCOMPARE(strip.form.drags, 0);
}

// The release went to another client (a grab taken by the desktop), so the
// next move comes with no button held.
void WindowDragTest::aLostGrabEndsTheDrag()
{
    ShownStrip strip;
    QVERIFY(strip.exposed());
    strip.startDrag();
    const QPoint dropped = position(&strip.form);
    QVERIFY(strip.dragging());

    QLabel* face = strip.face;
    const QPoint elsewhere = face->mapToGlobal(ShownStrip::grip) + QPoint(80, 40);
    // A move carrying no buttons, sent straight to the label as if the release had gone elsewhere.
    QMouseEvent unheld(QEvent::MouseMove, face->mapFromGlobal(elsewhere), elsewhere, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(face, &unheld);
    QVERIFY(!strip.dragging());
    QCOMPARE(strip.form.drags, 1);
    // The window stays where the drag left it; the buttonless move does not shift it.
    QCOMPARE(position(&strip.form), dropped);
}

QTEST_MAIN(WindowDragTest)
#include "tst_windowdrag.moc"
