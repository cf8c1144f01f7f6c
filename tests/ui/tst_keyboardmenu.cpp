/*
 * Checks that the Menu key or Shift+F10 opens a form's popup menu at the top-left corner of the
 * label carrying it, kept wholly on one monitor of the fake desktop. The menu's geometry is
 * compared with that corner or with the monitor edges it must be pushed against. A second test
 * sends near-miss keys and expects no menu.
 */
#include "support/fakeservices.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

using namespace ui;

namespace {

// A strip whose face, under a 14-pixel top strip of its own, has a menu.
class MenuForm final : public TForm
{
public:
    explicit MenuForm(const Services& services) : TForm(services, QStringLiteral("Form9"), QStringLiteral("TForm9"))
    {
        loadFromText(QStringLiteral("menu.dfm"),
                     "object Form9: TForm9\n  ClientWidth = 125\n  ClientHeight = 54\n  BorderStyle = bsNone\n"
                     "  object Label1: TLabel\n    Align = alClient\n    PopupMenu = PopupMenu1\n  end\n"
                     "  object Label2: TLabel\n    Align = alTop\n    Height = 14\n  end\n"
                     "  object PopupMenu1: TPopupMenu\n    AutoHotkeys = maManual\n"
                     "    object N1: TMenuItem\n      Caption = 'one'\n    end\n"
                     "    object N2: TMenuItem\n      Caption = 'two'\n    end\n"
                     "    object N3: TMenuItem\n      Caption = 'three'\n    end\n  end\nend\n");
    }
};

// Label2 takes the form's top 14 pixels, so the face, Label1, begins 14 below the borderless
// form's top-left, which is where the test places the window.
constexpr QPoint faceOffset(0, 14);

} // namespace

Q_DECLARE_METATYPE(Qt::Edges)

class KeyboardMenuTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void cleanup();
    void opensAtTheFaceKeptOnTheMonitor_data();
    void opensAtTheFaceKeptOnTheMonitor();
    void otherKeysOpenNothing_data();
    void otherKeysOpenNothing();
};

void KeyboardMenuTest::cleanup()
{
    // Closes any popup a row left open, so the next row starts with none.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The offscreen platform's one screen is 800 x 600: the monitors lie inside
// it, so only the program's own placement keeps the menu on them.
void KeyboardMenuTest::opensAtTheFaceKeptOnTheMonitor_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRect>("monitor");   // the one the menu must lie wholly on
    QTest::addColumn<Qt::Edges>("flush"); // its edges the menu is pushed against; else at the face's corner

    // A single 640 x 480 monitor at the origin; two is two 320-wide monitors side by side.
    const QList<QRect> one{{0, 0, 640, 480}};
    const QList<QRect> two{{0, 0, 320, 480}, {320, 0, 320, 480}};
    QTest::newRow("Menu key in the open: at the face's corner")
        << one << QPoint(100, 100) << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << one[0] << Qt::Edges();
    QTest::newRow("Shift+F10 in the open: at the face's corner")
        << one << QPoint(100, 100) << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << one[0]
        << Qt::Edges();
    // Corner at (600, 114): the menu is pushed left until it ends on the monitor's last column,
    // 639.
    QTest::newRow("at the right edge: moved left") << one << QPoint(600, 100) << int(Qt::Key_Menu)
                                                   << Qt::KeyboardModifiers() << one[0] << Qt::Edges(Qt::RightEdge);
    // Corner at (100, 454), 26 rows above the bottom: the menu is pushed up to end on row 479.
    QTest::newRow("at the bottom edge: moved up") << one << QPoint(100, 440) << int(Qt::Key_Menu)
                                                  << Qt::KeyboardModifiers() << one[0] << Qt::Edges(Qt::BottomEdge);
    QTest::newRow("in the bottom-right corner: moved up and left")
        << one << QPoint(600, 440) << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << one[0]
        << Qt::Edges(Qt::RightEdge | Qt::BottomEdge);
    const QList<QRect> inset{{80, 0, 560, 480}};
    // Corner x 40 lies left of a monitor starting at x 80, so the menu starts at 80.
    QTest::newRow("hanging off the left edge: moved right")
        << inset << QPoint(40, 100) << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << inset[0]
        << Qt::Edges(Qt::LeftEdge);
    // Corner x 250 is near the left monitor's last column, 319: the menu must end there rather
    // than spill onto the right monitor.
    QTest::newRow("at the right edge of the left monitor: stays on it")
        << two << QPoint(250, 100) << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << two[0]
        << Qt::Edges(Qt::RightEdge);
    // Corner (330, 114) is on the right monitor, which starts at x 320, so the menu opens there
    // unmoved.
    QTest::newRow("on the right monitor: at the face's corner there")
        << two << QPoint(330, 100) << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << two[1] << Qt::Edges();
}

void KeyboardMenuTest::opensAtTheFaceKeptOnTheMonitor()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, window);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRect, monitor);
    QFETCH(Qt::Edges, flush);
    FakeServices fake;
    fake.desktop.screens = screens;
    MenuForm form(fake.services);
    form.setLeft(window.x());
    form.setTop(window.y());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));

    QTest::keyClick(form.window(), Qt::Key(key), modifiers);
    QMenu* menu = widgetOf<QMenu>(&form, QStringLiteral("PopupMenu1"));
    QVERIFY(menu->isVisible());
    const QRect shown = menu->geometry();
    // For a window at (100, 100) the face's corner is (100, 114).
    const QPoint corner = window + faceOffset;
    QVERIFY2(monitor.contains(shown),
             qPrintable(QStringLiteral("menu at %1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
    // Flush right uses right() - width + 1 because QRect::right() is left + width - 1; e.g. 639 -
    // 150 + 1 = 490 puts a 150-wide menu on columns 490 to 639.
    QCOMPARE(shown.left(),
             flush & Qt::LeftEdge        ? monitor.left()
                 : flush & Qt::RightEdge ? monitor.right() - shown.width() + 1
                                         : corner.x());
    // No row pushes the menu against a monitor's top, so only the bottom edge is checked.
    QCOMPARE(shown.top(), flush & Qt::BottomEdge ? monitor.bottom() - shown.height() + 1 : corner.y());
}

void KeyboardMenuTest::otherKeysOpenNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Near misses of Shift+F10: F10 without Shift, Shift+F10 with Ctrl added, and Shift with F9.
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+Shift+F10") << int(Qt::Key_F10)
                                    << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Shift+F9") << int(Qt::Key_F9) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void KeyboardMenuTest::otherKeysOpenNothing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FakeServices fake;
    MenuForm form(fake.services);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    QTest::keyClick(form.window(), Qt::Key(key), modifiers);
    QVERIFY(!widgetOf<QMenu>(&form, QStringLiteral("PopupMenu1"))->isVisible());
}

QTEST_MAIN(KeyboardMenuTest)
#include "tst_keyboardmenu.moc"
