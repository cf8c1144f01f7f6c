#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "platform/regional.h"
#include "stopwatch/Unit4.h"
#include "support/program.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "timer/Unit3.h"
#include "ui/qtvalues.h"
#include "ui/translation.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>

#include <memory>

using namespace ui;
using std::chrono::milliseconds;

// Every window laid out in every shipped language and in the digits of the
// formats that write their own, with the fonts installed here: each text
// stands whole inside its control, and no two texts run into each other.
// The windows are kept as pictures, one folder a row, in fit/ beside the
// test, for a reader to look at.

namespace {

// How far beyond its label a text may be drawn and still be seen here.
constexpr int beyond = 8;

// A label's text as it draws it, alone and unclipped (drawnText), in window
// coordinates from `at`.
struct Ink {
    QImage image;
    QPoint at;
    QRect label; // in the image
};

Ink inkOf(QLabel* label, const QWidget* window)
{
    return {drawnText(label, beyond), label->mapTo(window, QPoint(-beyond, -beyond)),
            QRect(QPoint(beyond, beyond), label->size())};
}

bool inked(const QImage& ink, int x, int y)
{
    return ink.rect().contains(x, y) && qAlpha(ink.pixel(x, y)) > 0;
}

// The sides of the label beyond which its text is drawn: cut off there.
QStringList sidesCrossed(const Ink& ink)
{
    QStringList sides;
    const QRect& in = ink.label;
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < ink.image.height(); ++y)
        for (int x = 0; x < ink.image.width(); ++x) {
            if (!inked(ink.image, x, y))
                continue;
            top = top || y < in.top();
            bottom = bottom || y > in.bottom();
            left = left || x < in.left();
            right = right || x > in.right();
        }
    for (const auto& [crossed, side] : {std::pair{top, "top"}, {bottom, "bottom"}, {left, "left"}, {right, "right"}})
        if (crossed)
            sides << QString::fromLatin1(side);
    return sides;
}

QString nameOf(const QWidget* widget, const QWidget* window)
{
    const QString text = qobject_cast<const QLabel*>(widget) ? qobject_cast<const QLabel*>(widget)->text()
                                                             : qobject_cast<const QPushButton*>(widget)->text();
    return QStringLiteral("'%1' at %2,%3 in %4")
        .arg(text)
        .arg(widget->mapTo(window, QPoint()).x())
        .arg(widget->mapTo(window, QPoint()).y())
        .arg(window->objectName().isEmpty() ? window->accessibleName() : window->objectName());
}

// The strokes of a line of a memo, in the memo's document.
QRectF inkOfLine(const QTextLayout& layout, const QTextLine& line)
{
    QRectF strokes;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size(); ++g)
            strokes |= font.boundingRect(indexes[g]).translated(positions[g] + layout.position());
    }
    return strokes;
}

// Whether a text's strokes lie under another of the program's windows, as
// the timer's lowest rows do under the stopwatch shown below it.
bool covered(const Ink& ink, const QWidget* window, const QRect& other)
{
    for (int y = 0; y < ink.image.height(); ++y)
        for (int x = 0; x < ink.image.width(); ++x)
            if (inked(ink.image, x, y) && other.contains(window->mapToGlobal(ink.at + QPoint(x, y))))
                return true;
    return false;
}

// What does not fit in one window, one line a fault; `others` are the
// program's other windows shown.
QStringList faultsIn(QWidget* window, const QList<QWidget*>& others)
{
    QStringList faults;
    struct Drawn {
        QLabel* label;
        Ink ink;
    };
    QList<Drawn> drawn;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const Ink ink = inkOf(label, window);
        const QStringList sides = sidesCrossed(ink);
        if (!sides.isEmpty())
            faults << nameOf(label, window) + QStringLiteral(" is cut off at its ") + sides.join(u',') +
                    QStringLiteral(" side");
        if (!window->rect().contains(label->geometry()))
            faults << nameOf(label, window) + QStringLiteral(" reaches outside its window");
        for (const QWidget* other : others)
            if (other != window && other->isVisible() && covered(ink, window, other->frameGeometry()))
                faults << nameOf(label, window) + QStringLiteral(" lies under the window ") + other->accessibleName();
        drawn.push_back({label, ink});
    }
    for (qsizetype a = 0; a < drawn.size(); ++a)
        for (qsizetype b = a + 1; b < drawn.size(); ++b) {
            const Ink& one = drawn[a].ink;
            const Ink& other = drawn[b].ink;
            const QRect both = QRect(one.at, one.image.size()) & QRect(other.at, other.image.size());
            bool met = false;
            for (int y = both.top(); y <= both.bottom() && !met; ++y)
                for (int x = both.left(); x <= both.right() && !met; ++x)
                    met = inked(one.image, x - one.at.x(), y - one.at.y()) &&
                        inked(other.image, x - other.at.x(), y - other.at.y());
            if (met)
                faults << nameOf(drawn[a].label, window) + QStringLiteral(" runs into ") +
                        nameOf(drawn[b].label, window);
        }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect text = button->fontMetrics().boundingRect(button->text());
        if (text.width() > room.width() || button->fontMetrics().height() > room.height())
            faults << nameOf(button, window) + QStringLiteral(" is wider or taller than the button");
    }
    for (QTextEdit* memo : window->findChildren<QTextEdit*>()) {
        QTextDocument* document = memo->document();
        // The strokes' rectangles are whole pixels, a row and a column of
        // shade included, which may lie on the memo's edge.
        const QRectF viewport = QRectF(memo->viewport()->rect()).adjusted(-1, -1, 1, 1);
        QRectF above;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QRectF ink = inkOfLine(*layout, layout->lineAt(i));
                if (ink.isEmpty())
                    continue;
                if (!viewport.contains(ink))
                    faults << QStringLiteral("the memo's line '%1' stands outside the memo")
                                  .arg(block.text().mid(layout->lineAt(i).textStart(), 12));
                // Lines that merely meet share a row of shade.
                if (above.isValid() && ink.top() < above.bottom() - 1)
                    faults << QStringLiteral("the memo's line '%1' runs into the one above")
                                  .arg(block.text().mid(layout->lineAt(i).textStart(), 12));
                above = ink;
            }
        }
    }
    return faults;
}

} // namespace

class FitTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();

private:
    std::unique_ptr<QTranslator> translator_;
    const QFont desktopFont_ = QApplication::font();
};

void FitTest::cleanup()
{
    QApplication::setFont(desktopFont_);
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
}

void FitTest::everyTextFits_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("formats");

    // Each language in its own formats, on a 12-hour clock with its day period.
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja_JP";
    QTest::newRow("English") << QStringList{"en-US"} << "en_US";
    QTest::newRow("German") << QStringList{"de-DE"} << "de_DE";
    QTest::newRow("French") << QStringList{"fr-FR"} << "fr_FR";
    QTest::newRow("Spanish") << QStringList{"es-ES"} << "es_ES";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("Traditional Chinese") << QStringList{"zh-TW"} << "zh_TW";
    QTest::newRow("Korean") << QStringList{"ko-KR"} << "ko_KR";
    QTest::newRow("Arabic, right to left in Arabic-Indic digits") << QStringList{"ar-EG"} << "ar_EG";
    // Formats whose digits come from a fallback font, under a language
    // written in another script.
    QTest::newRow("Persian digits under Arabic") << QStringList{"ar-EG"} << "fa_IR";
    QTest::newRow("Persian digits under English") << QStringList{"en-US"} << "fa_IR";
    QTest::newRow("Arabic-Indic digits under French") << QStringList{"fr-FR"} << "ar_EG";
    QTest::newRow("Devanagari digits") << QStringList{"en-US"} << "hi_IN";
    QTest::newRow("Thai formats") << QStringList{"en-US"} << "th_TH";
    QTest::newRow("Tibetan digits and Dzongkha's pattern") << QStringList{"en-US"} << "dz_BT";
    QTest::newRow("Bengali digits") << QStringList{"en-US"} << "bn_BD";
    QTest::newRow("Devanagari digits of Marathi") << QStringList{"en-US"} << "mr_IN";
    QTest::newRow("Devanagari digits of Nepali under German") << QStringList{"de-DE"} << "ne_NP";
    QTest::newRow("Korean day period under Spanish") << QStringList{"es-ES"} << "ko_KR";
}

void FitTest::everyTextFits()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, formats);

    const QString language = translationFor(uiLanguages);
    translator_ = loadTranslation(language);
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
    // In the fonts start-up takes for the language's script.
    const QLocale written = language.isEmpty() ? QLocale(QLocale::Japanese) : QLocale(language);
    installDesktopFont(written);
    Program program({.written = written}); // Wednesday 2026-12-09, 09:05:07.250
    platform::RegionalSettings settings = platform::RegionalSettings::fromLocale(QLocale(formats));
    settings.twelveHour = true;
    if (settings.amDesignator.isEmpty())
        settings.amDesignator = QStringLiteral("AM");
    program.fake.regional.set(settings);

    program.run(QStringLiteral("N6")); // show all
    program.run(QStringLiteral("N4")); // about
    Form3->pickDuration(3);
    Form4->N1Click(nullptr);
    program.fake.time.advance(milliseconds(65'000));

    const QString folder = QDir::current().filePath(QStringLiteral("fit/") +
                                                    QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-'));
    QDir().mkpath(folder);
    QStringList faults;
    const auto look = [&](TForm* form, const QString& picture) {
        QWidget* window = form->window();
        QVERIFY(window->isVisible());
        QCoreApplication::processEvents();
        window->grab().save(folder + u'/' + picture + QStringLiteral(".png"));
        QList<QWidget*> windows;
        for (TForm* shown : programForms())
            windows << shown->window();
        faults << faultsIn(window, windows);
    };
    look(Form1, QStringLiteral("clock"));
    look(Form2, QStringLiteral("calendar"));
    look(Form3, QStringLiteral("timer-running"));
    look(Form4, QStringLiteral("stopwatch-running"));
    look(Form5, QStringLiteral("about"));
    program.fake.time.advance(milliseconds(120'000));
    look(Form3, QStringLiteral("timer-end"));
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n') + QStringLiteral("\npictures in ") + folder));
}

QTEST_MAIN(FitTest)
#include "tst_fit.moc"
