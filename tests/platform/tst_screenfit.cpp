/*
 * Table tests for two screen helpers. rescuedPosition returns a new top-left for a window
 * rectangle that is not wholly inside some monitor rectangle. It returns nothing when the window
 * already fits one, or when there are no monitors. firstMonitorCame tells whether a change in
 * monitor layout went from none to at least one.
 */
#include "platform/screenfit.h"
#include "support/warnings.h"

#include <QTest>

#include <optional>

using namespace platform;

// Registering the optional QPoint lets it serve as a QTest data column and be compared by
// QCOMPARE.
Q_DECLARE_METATYPE(std::optional<QPoint>)

class ScreenFitTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void rescuesOnlyWhatIsNotWhollyOnAMonitor_data();
    void rescuesOnlyWhatIsNotWhollyOnAMonitor();
    void firstMonitorPlacesAnew_data();
    void firstMonitorPlacesAnew();
};

void ScreenFitTest::rescuesOnlyWhatIsNotWhollyOnAMonitor_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<std::optional<QPoint>>("moved");

    const QRect left(0, 0, 1024, 768);
    const QRect right(1024, 0, 1280, 800);
    const QList<QRect> pair{right, left};

    QTest::newRow("wholly on one monitor stays") << QRect(884, 37, 125, 28) << pair << std::optional<QPoint>();
    // The window's bottom row is 772 + 28 - 1 = 799, the right monitor's last row, so it lies
    // wholly on that monitor.
    QTest::newRow("touching both edges of a monitor stays")
        << QRect(1024, 772, 125, 28) << pair << std::optional<QPoint>();
    // Here 24 pixels lie on the left monitor and 101 on the right one, so x moves to 1024 and y is
    // kept.
    QTest::newRow("across two monitors moves onto the one it overlaps most")
        << QRect(1000, 100, 125, 28) << pair << std::optional<QPoint>(QPoint(1024, 100));
    // The bottom edge is clamped: 768 - 28 = 740.
    QTest::newRow("hanging off the bottom moves up")
        << QRect(884, 760, 125, 28) << QList<QRect>{left} << std::optional<QPoint>(QPoint(884, 740));
    // The right edge is clamped onto the only monitor: 1024 - 125 = 899.
    QTest::newRow("on an unplugged monitor moves to the nearest")
        << QRect(2164, 37, 125, 28) << QList<QRect>{left} << std::optional<QPoint>(QPoint(899, 37));
    QTest::newRow("far off to the upper left moves to its corner")
        << QRect(-5000, -3000, 125, 28) << pair << std::optional<QPoint>(QPoint(0, 0));
    // The window lies below the right monitor, so it moves up to 800 - 28 = 772, keeping x.
    QTest::newRow("off screen picks the closer of two monitors")
        << QRect(1100, 900, 125, 28) << pair << std::optional<QPoint>(QPoint(1100, 772));
    QTest::newRow("larger than the monitor keeps its top-left on it")
        << QRect(100, 100, 307, 242) << QList<QRect>{{0, 0, 200, 150}} << std::optional<QPoint>(QPoint(0, 0));
    QTest::newRow("no monitors leaves it alone")
        << QRect(5000, 5000, 125, 28) << QList<QRect>{} << std::optional<QPoint>();
}

void ScreenFitTest::rescuesOnlyWhatIsNotWhollyOnAMonitor()
{
    QFETCH(QRect, window);
    QFETCH(QList<QRect>, screens);
    QFETCH(std::optional<QPoint>, moved);
    QCOMPARE(rescuedPosition(window, screens), moved);
}

void ScreenFitTest::firstMonitorPlacesAnew_data()
{
    QTest::addColumn<QList<QRect>>("before");
    QTest::addColumn<QList<QRect>>("after");
    QTest::addColumn<bool>("placeAnew");
    const QList<QRect> none;
    const QList<QRect> one{{0, 0, 1280, 800}};
    const QList<QRect> two{{1024, 0, 1280, 800}, {0, 0, 1024, 768}};
    // True only when there were no monitors before and there is at least one after.
    QTest::newRow("no monitor, then one") << none << one << true;
    QTest::newRow("no monitor, then two") << none << two << true;
    QTest::newRow("no monitor still") << none << none << false;
    QTest::newRow("the last monitor gone") << one << none << false;
    QTest::newRow("one monitor, then another beside it") << one << two << false;
    QTest::newRow("one of two unplugged") << two << one << false;
}

void ScreenFitTest::firstMonitorPlacesAnew()
{
    QFETCH(QList<QRect>, before);
    QFETCH(QList<QRect>, after);
    QFETCH(bool, placeAnew);
    QCOMPARE(firstMonitorCame(before, after), placeAnew);
}

QTEST_APPLESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
