#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "stopwatch/Unit4.h"
#include "support/program.h"
#include "support/steps.h"
#include "support/warnings.h"
#include "timer/Unit3.h"

#include <QBackingStore>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace ui;
using std::chrono::milliseconds;

// The windows' faces as they are drawn, pixel by pixel, against pictures of
// them taken once (tests/app/faces/, one set per screen scale). What a face
// keeps from one second to the next must never show: a face after a change
// of text, colour or font looks as one drawn afresh.
//
// Run with VELMORA_WRITE_FACES=1 to take the pictures anew, after a change
// that is meant to alter how a face looks; look at each before committing.
// A Qt version that draws a face apart has that picture in a folder of its
// own (faces/qt6.8/), which it then writes instead.

namespace {

// How far a channel of a pixel may stray: anti-aliased edges come out a
// shade apart when glyphs are placed by another route.
constexpr int channelTolerance = 24;

// Plays the steps on the program: wait:MS lets time pass; the clock's menu
// commands by item (N2 shows the timer, N3 turns translucency on, ...);
// on the timer pick:MINUTES, timer.N2 (pause), timer.N3 (reset); on the
// stopwatch watch.N1 (start), watch.N2 (pause), watch.N3 (reset); hour12
// and hour24 switch the regional settings to a 12-hour clock and back.
[[nodiscard]] bool play(Program& program, const QString& steps)
{
    Steps verbs;
    for (const char* item : {"N1", "N2", "N3", "N4", "N5"})
        verbs.on(QString::fromLatin1(item), [&program, item] { program.run(QString::fromLatin1(item)); });
    return verbs.on("wait", [&](qint64 ms) { program.fake.time.advance(milliseconds(ms)); })
        .on("pick", [](qint64 minutes) { Form3->pickDuration(int(minutes)); })
        .on("timer.N2", [] { Form3->N2Click(nullptr); })
        .on("timer.N3", [] { Form3->N3Click(nullptr); })
        .on("watch.N1", [] { Form4->N1Click(nullptr); })
        .on("watch.N2", [] { Form4->N2Click(nullptr); })
        .on("watch.N3", [] { Form4->N3Click(nullptr); })
        .on("hour12",
            [&] {
                platform::RegionalSettings settings;
                settings.twelveHour = true;
                settings.amDesignator = QStringLiteral("午前");
                settings.pmDesignator = QStringLiteral("午後");
                program.fake.regional.set(settings);
            })
        .on("hour24", [&] { program.fake.regional.set(platform::RegionalSettings{}); })
        .on("paint", [] { QCoreApplication::processEvents(); })
        .play(steps);
}

QString scaleFolder()
{
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    return QStringLiteral("scale%1").arg(scale);
}

// The picture of a face: the one this Qt version draws apart where it
// does (faces/qt6.8/scale1/calendar.png: Qt 6.8 smooths the calendar's
// white-on-blue title more thinly than 6.4), else the one all versions share.
QString referencePath(const QString& picture)
{
    const QString file = scaleFolder() + u'/' + picture + QStringLiteral(".png");
    const QString ownVersion =
        QStringLiteral(VELMORA_FACES "/qt%1.%2/").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR) + file;
    return QFileInfo::exists(ownVersion) ? ownVersion : QStringLiteral(VELMORA_FACES "/") + file;
}

// Where the two pictures differ beyond the tolerance; empty when they agree.
QString difference(const QImage& shown, const QImage& reference)
{
    if (shown.size() != reference.size())
        return QStringLiteral("size %1x%2, the reference's %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(reference.width())
            .arg(reference.height());
    int strays = 0;
    int worst = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            const int off =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (off > channelTolerance && strays++ == 0)
                first = {x, y};
            worst = std::max(worst, off);
        }
    if (strays == 0)
        return {};
    return QStringLiteral("%1 pixels stray, the first at (%2, %3), by up to %4")
        .arg(strays)
        .arg(first.x())
        .arg(first.y())
        .arg(worst);
}

} // namespace

class FacesTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void looksAsBefore_data();
    void looksAsBefore();
    void repaintsOnlyWhatChanged_data();
    void repaintsOnlyWhatChanged();
};

void FacesTest::looksAsBefore_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("window"); // 1 ... 5, Form1 ... Form5
    QTest::addColumn<QString>("picture");

    // Virtual time starts at 09:05:07.250 on Wednesday 2026-12-09.
    QTest::newRow("clock before its first tick") << "" << 1 << "clock-hello";
    QTest::newRow("clock after a tick") << "wait:1000" << 1 << "clock-tick";
    QTest::newRow("clock after a second tick, the text changed") << "wait:2000" << 1 << "clock-tick2";
    QTest::newRow("clock with a wider text, the font narrowed") << "hour12 wait:2000" << 1 << "clock-12h";
    QTest::newRow("clock narrowed, then back to its own font")
        << "hour12 wait:1000 hour24 wait:1000" << 1 << "clock-tick2";
    QTest::newRow("clock translucent") << "N3 wait:2000" << 1 << "clock-tick2";
    QTest::newRow("timer idle") << "N2" << 3 << "timer-idle";
    QTest::newRow("timer counting") << "N2 pick:3 wait:3000" << 3 << "timer-counting";
    QTest::newRow("timer counting, translucent") << "N2 N3 pick:3 wait:3000" << 3 << "timer-counting";
    QTest::newRow("timer paused, in red") << "N2 pick:3 wait:2000 timer.N2" << 3 << "timer-paused";
    QTest::newRow("timer at its end, in yellow") << "N2 pick:1 wait:60000" << 3 << "timer-end";
    QTest::newRow("timer reset after its end") << "N2 pick:1 wait:60000 timer.N3" << 3 << "timer-idle";
    QTest::newRow("stopwatch fresh") << "N5" << 4 << "stopwatch-fresh";
    QTest::newRow("stopwatch running") << "N5 watch.N1 wait:65000" << 4 << "stopwatch-running";
    QTest::newRow("stopwatch running, translucent") << "N5 N3 watch.N1 wait:65000" << 4 << "stopwatch-running";
    QTest::newRow("stopwatch paused, in red") << "N5 watch.N1 wait:65000 watch.N2" << 4 << "stopwatch-paused";
    QTest::newRow("stopwatch reset") << "N5 watch.N1 wait:3000 watch.N3" << 4 << "stopwatch-reset";
    QTest::newRow("calendar") << "N1" << 2 << "calendar";
}

void FacesTest::looksAsBefore()
{
    QFETCH(QString, steps);
    QFETCH(int, window);
    QFETCH(QString, picture);
    Program program;
    if (!play(program, steps))
        return;
    QWidget* shown = programForms()[window - 1]->window();
    QVERIFY(shown->isVisible());
    const QImage face = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = referencePath(picture);
    if (qEnvironmentVariableIsSet("VELMORA_WRITE_FACES")) {
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY2(face.save(path), qPrintable(path));
        return;
    }
    const QImage reference(path);
    QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("no reference picture ") + path));
    const QString off = difference(face, reference.convertToFormat(QImage::Format_RGB32));
    if (!off.isEmpty()) {
        const QString kept = QDir::temp().filePath(QStringLiteral("velmora-face-") + picture +
                                                   QStringLiteral("@%1.png").arg(shown->devicePixelRatio()));
        face.save(kept);
        QFAIL(qPrintable(picture + QStringLiteral(": ") + off + QStringLiteral("; drawn now: ") + kept));
    }
}

// A face repainted in part, second after second, shows on the screen (the
// window's backing store) what it shows drawn whole.
void FacesTest::repaintsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("window");

    // Virtual time starts at 09:05:07.250.
    QTest::newRow("clock, the last digit changing") << "paint wait:1000 paint wait:1000 paint" << 1;
    QTest::newRow("clock, the last two digits changing") << "paint wait:1000 paint wait:3000 paint" << 1;
    QTest::newRow("clock, the text changing width") << "paint wait:1000 paint wait:53000 paint wait:1000 paint" << 1;
    QTest::newRow("clock, narrowed and back")
        << "paint wait:1000 paint hour12 wait:1000 paint hour24 wait:1000 paint" << 1;
    QTest::newRow("timer counting under its title")
        << "N2 paint pick:3 wait:1000 paint wait:1000 paint wait:9000 paint" << 3;
    QTest::newRow("stopwatch running") << "N5 paint watch.N1 wait:1000 paint wait:1000 paint wait:9000 paint" << 4;
}

void FacesTest::repaintsOnlyWhatChanged()
{
    QFETCH(QString, steps);
    QFETCH(int, window);
    Program program;
    if (!play(program, steps))
        return;
    QWidget* shown = programForms()[window - 1]->window();
    QPaintDevice* store = shown->backingStore()->paintDevice();
    QCOMPARE(store->devType(), int(QInternal::Image));
    const QImage onScreen = static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
    const QImage whole = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString off = difference(onScreen, whole);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

QTEST_MAIN(FacesTest)
#include "tst_faces.moc"
