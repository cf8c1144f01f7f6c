/*
 * Checks that platform::dropNoFontComplaints, installed once for the test case, swallows QFont's
 * warning about a point size of zero or below and lets other warnings through. Each row runs a
 * lambda that warns. A row with no expected text fails on any warning, and a row with text expects
 * exactly that text to get through.
 */
#include "platform/fontwarnings.h"
#include "support/warnings.h"

#include <QFont>
#include <QRegularExpression>
#include <QTest>

#include <functional>

// Lets the warning lambdas be stored in a QTest data column.
Q_DECLARE_METATYPE(std::function<void()>)

class FontWarningsTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void initTestCase();
    void dropsOnlyTheComplaintOfNoFont_data();
    void dropsOnlyTheComplaintOfNoFont();
};

// Installed over the test's own handler, which sees what gets through.
void FontWarningsTest::initTestCase()
{
    platform::dropNoFontComplaints();
}

void FontWarningsTest::dropsOnlyTheComplaintOfNoFont_data()
{
    QTest::addColumn<std::function<void()>>("warn");
    QTest::addColumn<QString>("passed");

    QTest::newRow("a point size below zero, as with no font installed")
        << std::function<void()>([] { QFont().setPointSizeF(-0.75); }) << QString();
    QTest::newRow("a point size of zero") << std::function<void()>([] { QFont().setPointSizeF(0); }) << QString();
    QTest::newRow("another of the font's complaints")
        << std::function<void()>([] { QFont().setPixelSize(0); }) << "QFont::setPixelSize: Pixel size <= 0 (0)";
    QTest::newRow("any other warning") << std::function<void()>([] { qWarning("the clock is late"); })
                                       << "the clock is late";
}

void FontWarningsTest::dropsOnlyTheComplaintOfNoFont()
{
    QFETCH(std::function<void()>, warn);
    QFETCH(QString, passed);
    // An empty expected text means the message must have been dropped, so any warning that reaches
    // the test's handler fails the row.
    if (passed.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(passed));
    warn();
}

QTEST_GUILESS_MAIN(FontWarningsTest)
#include "tst_fontwarnings.moc"
