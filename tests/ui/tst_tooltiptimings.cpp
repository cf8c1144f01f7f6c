#include "support/warnings.h"
#include "ui/tooltiptimings.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QWidget>

// The timings start-up installs, as a window's widgets ask for them: every
// tooltip waits for a rest of 500 ms, and the rest of the look stays the
// desktop's style's.
class ToolTipTimingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { failOnWarnings(); }
    void answersAWidget_data();
    void answersAWidget();

private:
    // The desktop's style, on which the timings stand.
    QProxyStyle desktopStyle_;
};

void ToolTipTimingsTest::initTestCase()
{
    ui::installToolTipTimings();
}

void ToolTipTimingsTest::answersAWidget_data()
{
    QTest::addColumn<QStyle::StyleHint>("hint");
    QTest::addColumn<int>("expected");
    QTest::newRow("a tooltip waits for a rest of 500 ms") << QStyle::SH_ToolTip_WakeUpDelay << 500;
    QTest::newRow("no quick second tooltip: the next one waits as long") << QStyle::SH_ToolTip_FallAsleepDelay << 0;
    QTest::newRow("a tooltip's opacity is the desktop style's")
        << QStyle::SH_ToolTipLabel_Opacity << desktopStyle_.styleHint(QStyle::SH_ToolTipLabel_Opacity);
    QTest::newRow("a submenu's delay is the desktop style's")
        << QStyle::SH_Menu_SubMenuPopupDelay << desktopStyle_.styleHint(QStyle::SH_Menu_SubMenuPopupDelay);
}

void ToolTipTimingsTest::answersAWidget()
{
    QFETCH(QStyle::StyleHint, hint);
    QFETCH(int, expected);
    QWidget widget;
    QCOMPARE(widget.style()->styleHint(hint, nullptr, &widget), expected);
}

QTEST_MAIN(ToolTipTimingsTest)
#include "tst_tooltiptimings.moc"
