#include "platform/regional.h"
#include "support/fakeservices.h"
#include "support/warnings.h"
#include "support/widgets.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/qtvalues.h"

#include <QBackingStore>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <QTime>

using namespace ui;

namespace {

// A window with one label, Label1, 60 px wide unless it sizes itself to its
// text, in a 20-pixel font unless told.
class LabelForm final : public TForm
{
public:
    LabelForm(const Services& services, bool autoSize, const QString& fontName = QStringLiteral("Sans Serif"),
              int width = 60, int fontHeight = 20)
        : TForm(services, QStringLiteral("Form8"), QStringLiteral("TForm8"))
    {
        loadFromText(QStringLiteral("Form8.dfm"),
                     QStringLiteral("object Form8: TForm8\n  ClientWidth = 300\n  ClientHeight = 40\n"
                                    "  BorderStyle = bsNone\n  object Label1: TLabel\n    Left = 10\n    Top = 5\n"
                                    "    Width = %3\n    Height = 30\n    AutoSize = %1\n    Caption = 'Hi'\n"
                                    "    Font.Height = -%4\n    Font.Name = '%2'\n  end\nend\n")
                         .arg(autoSize ? QStringLiteral("True") : QStringLiteral("False"), fontName)
                         .arg(width)
                         .arg(fontHeight)
                         .toUtf8());
    }

    QLabel* face() const { return widgetOf<QLabel>(this, QStringLiteral("Label1")); }
};

// A window with a count and a small word lying over it, both transparent, as
// the timer's strip.
class WordOverCountForm final : public TForm
{
public:
    explicit WordOverCountForm(const Services& services)
        : TForm(services, QStringLiteral("Form8"), QStringLiteral("TForm8"))
    {
        loadFromText(QStringLiteral("Form8.dfm"),
                     "object Form8: TForm8\n  ClientWidth = 125\n  ClientHeight = 25\n  BorderStyle = bsNone\n"
                     "  object Label1: TLabel\n    Align = alClient\n    Alignment = taCenter\n    AutoSize = False\n"
                     "    Caption = '00:00'\n    Font.Height = -19\n    Transparent = True\n  end\n"
                     "  object Label2: TLabel\n    Align = alClient\n    AutoSize = False\n    Caption = 'Timer'\n"
                     "    Font.Height = -12\n    Layout = tlCenter\n    Transparent = True\n  end\nend\n");
        component<TLabel>("Label2")->keepClearOf(component<TLabel>("Label1"));
    }

    QLabel* label(const char* name) const { return widgetOf<QLabel>(this, QString::fromLatin1(name)); }
};

constexpr int margin = 8; // around a label's drawn text

// The rows and columns a drawn text covers, in the label's coordinates.
QRect inkBounds(const QImage& drawn)
{
    QRect bounds;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 0)
                bounds |= QRect(x - margin, y - margin, 1, 1);
    return bounds;
}

bool meet(const QImage& one, const QImage& other)
{
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (qAlpha(one.pixel(x, y)) > 0 && qAlpha(other.pixel(x, y)) > 0)
                return true;
    return false;
}

// The region a widget is repainted in, from the paint events it gets.
class Repaints final : public QObject
{
public:
    explicit Repaints(QWidget* widget) { widget->installEventFilter(this); }

    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Paints what is waiting to be painted; a strip's first paint lays out the
// word lying over its count, which asks for one more.
void paintPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// What the screen shows of a widget: its part of the window's backing store.
QImage onScreen(QWidget* widget)
{
    QWidget* window = widget->window();
    const QImage store = *static_cast<QImage*>(window->backingStore()->paintDevice());
    return store.copy(QRect(widget->mapTo(window, QPoint()), widget->size())).convertToFormat(QImage::Format_RGB32);
}

int textWidth(const QLabel* label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

} // namespace

class LabelTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnWarnings(); }
    void sizesItselfToItsText_data();
    void sizesItselfToItsText();
    void narrowsItsFontForAWiderText_data();
    void narrowsItsFontForAWiderText();
    void drawsAnotherScriptOnItsOwnLines_data();
    void drawsAnotherScriptOnItsOwnLines();
    void drawsTheFormatsDigitsInAFontForTheirScript_data();
    void drawsTheFormatsDigitsInAFontForTheirScript();
    void readsAsTypedUnderRightToLeft_data();
    void readsAsTypedUnderRightToLeft();
    void keepsClearOfTheTextBeneath_data();
    void keepsClearOfTheTextBeneath();
    void drawsEachLineOfItsCaption_data();
    void drawsEachLineOfItsCaption();
    void repaintsOnlyTheGlyphsThatChanged_data();
    void repaintsOnlyTheGlyphsThatChanged();
    void keepsTheRoomOfTheWidestCountOfItsLength_data();
    void keepsTheRoomOfTheWidestCountOfItsLength();
    void repaintsTheWordOnlyWhereTheCountChanged();
    void redrawsItsDigitsWhenTheFormatsChange_data();
    void redrawsItsDigitsWhenTheFormatsChange();
};

void LabelTest::sizesItselfToItsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("changedWhileShown");

    QTest::newRow("caption of the layout, when first shown") << QString() << false;
    QTest::newRow("caption set while hidden") << QStringLiteral("A longer caption") << false;
    QTest::newRow("caption set while shown") << QStringLiteral("A longer caption") << true;
}

void LabelTest::sizesItselfToItsText()
{
    QFETCH(QString, caption);
    QFETCH(bool, changedWhileShown);
    FakeServices fake;
    LabelForm form(fake.services, true);
    if (!caption.isEmpty() && !changedWhileShown)
        form.component<ui::TLabel>("Label1")->setCaption(caption);
    form.show();
    if (!caption.isEmpty() && changedWhileShown)
        form.component<ui::TLabel>("Label1")->setCaption(caption);
    QLabel* label = form.face();
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(textWidth(label) <= label->width());
    QCOMPARE(label->pos(), QPoint(10, 5));
}

void LabelTest::narrowsItsFontForAWiderText_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<bool>("fits");

    QTest::newRow("a text that fits keeps the font") << QStringList{QStringLiteral("12:00")} << 20 << false << true;
    QTest::newRow("a wider text narrows it") << QStringList{QStringLiteral("12:00:00 PM")} << 20 << true << true;
    QTest::newRow("a text that fits again gets it back")
        << QStringList{QStringLiteral("12:00:00 PM"), QStringLiteral("12:00")} << 20 << false << true;
    QTest::newRow("a far wider text stops at a readable size")
        << QStringList{QStringLiteral("12:00:00 in the afternoon of a long winter's day, as the clock reads it")} << 20
        << true << false;
    QTest::newRow("a font smaller than a readable size, the text fitting, is kept")
        << QStringList{QStringLiteral("12:00")} << 6 << false << true;
}

// The fit is taken as the label is drawn.
void LabelTest::narrowsItsFontForAWiderText()
{
    QFETCH(QStringList, captions);
    QFETCH(int, fontHeight);
    QFETCH(bool, narrowed);
    QFETCH(bool, fits);
    FakeServices fake;
    LabelForm form(fake.services, false, QStringLiteral("Sans Serif"), 60, fontHeight);
    QLabel* label = form.face();
    for (const QString& caption : captions) {
        form.component<ui::TLabel>("Label1")->setCaption(caption);
        label->grab();
    }
    if (narrowed)
        QVERIFY(label->font().pixelSize() < fontHeight);
    else
        QCOMPARE(label->font().pixelSize(), fontHeight);
    if (fits)
        QVERIFY(textWidth(label) <= label->width());
    else
        QCOMPARE(label->font().pixelSize(), 8);
    QCOMPARE(label->width(), 60);
}

void LabelTest::drawsAnotherScriptOnItsOwnLines_data()
{
    QTest::addColumn<QString>("caption");

    QTest::newRow("digits of the label's own font") << QStringLiteral("00:55");
    QTest::newRow("Tibetan digits from a fallback font with a taller ascent") << QStringLiteral("༠༠:༥༥");
    QTest::newRow("an Arabic word reaching below the line") << QStringLiteral("انتهى");
    QTest::newRow("a Latin day period with a descender") << QStringLiteral("9:05 pm");
}

// A top-aligned text keeps to the height of its font's lines, whatever font
// draws it: the layouts may lay another window over the rest of the label.
// In the layouts' font, which lacks these scripts.
void LabelTest::drawsAnotherScriptOnItsOwnLines()
{
    QFETCH(QString, caption);
    FakeServices fake;
    installFontSubstitutes();
    LabelForm form(fake.services, false, QStringLiteral("ＭＳ Ｐゴシック"));
    form.show();
    form.component<ui::TLabel>("Label1")->setCaption(caption);
    QLabel* label = form.face();
    const QRect drawn = inkBounds(drawnText(label, margin));
    QVERIFY(!drawn.isEmpty());
    const QFontMetrics own(label->font());
    QVERIFY2(drawn.top() >= 0 && drawn.bottom() < own.ascent() + own.descent(),
             qPrintable(QStringLiteral("drawn over rows %1 to %2, the font's lines %3 high")
                            .arg(drawn.top())
                            .arg(drawn.bottom())
                            .arg(own.ascent() + own.descent())));
    QVERIFY(QRect(QPoint(), label->size()).contains(drawn));
}

void LabelTest::drawsTheFormatsDigitsInAFontForTheirScript_data()
{
    QTest::addColumn<QString>("formats");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<QString>("before"); // a word before the time

    const QString gothic = QStringLiteral("ＭＳ Ｐゴシック");
    const QString dotum = QStringLiteral("@Dotum");
    QTest::newRow("Latin digits in the layouts' font") << "ja_JP" << gothic << QString();
    QTest::newRow("Bengali digits") << "bn_BD" << gothic << QString();
    QTest::newRow("Bengali digits in the Korean font") << "bn_BD" << dotum << QString();
    QTest::newRow("Devanagari digits of Marathi") << "mr_IN" << gothic << QString();
    QTest::newRow("Devanagari digits of Nepali in the Korean font") << "ne_NP" << dotum << QString();
    QTest::newRow("Hindi's Latin digits, Devanagari day period") << "hi_IN" << gothic << QString();
    QTest::newRow("Arabic-Indic digits") << "ar_EG" << gothic << QString();
    QTest::newRow("Persian digits") << "fa_IR" << dotum << QString();
    QTest::newRow("Thai day period") << "th_TH" << gothic << QString();
    QTest::newRow("Tibetan digits") << "dz_BT" << gothic << QString();
    QTest::newRow("Myanmar digits") << "my_MM" << gothic << QString();
    QTest::newRow("Bengali digits after a Latin word") << "bn_BD" << gothic << QStringLiteral("Time ");
}

// Qt warns of each font it passes over for a script that needs shaping
// tables (Bengali, Devanagari ...), the label's own first: the formats'
// digits of such a script are laid out in a font made for it, once the
// formats change to them from Latin digits, and still drawn whole.
void LabelTest::drawsTheFormatsDigitsInAFontForTheirScript()
{
    QFETCH(QString, formats);
    QFETCH(QString, fontName);
    QFETCH(QString, before);
    FakeServices fake;
    installFontSubstitutes();
    fake.regional.set(platform::RegionalSettings::fromLocale(QLocale(QStringLiteral("ja_JP"))));
    LabelForm form(fake.services, true, fontName);
    form.show();
    auto* label = form.component<ui::TLabel>("Label1");
    label->setCaption(QStringLiteral("9:05"));
    platform::RegionalSettings settings = platform::RegionalSettings::fromLocale(QLocale(formats));
    settings.twelveHour = true;
    fake.regional.set(settings);
    label->setCaption(before + platform::formatLongTime(QTime(21, 5, 7), settings));
    const QRect drawn = inkBounds(drawnText(form.face(), margin));
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(QRect(QPoint(), form.face()->size()).contains(drawn),
             qPrintable(QStringLiteral("'%1' drawn at %2,%3 %4x%5")
                            .arg(form.face()->text())
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())));
}

void LabelTest::readsAsTypedUnderRightToLeft_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("asLeftToRight");

    QTest::newRow("a web address keeps its trailing slash at its end") << QStringLiteral("velmora.example/") << true;
    QTest::newRow("a greeting keeps its marks after it") << QStringLiteral("Hello!!") << true;
    QTest::newRow("a text with a right-to-left word reads right to left") << QStringLiteral("Ver عن") << false;
}

// Under a right-to-left layout a text with no right-to-left letter is drawn
// as it is under a left-to-right one.
void LabelTest::readsAsTypedUnderRightToLeft()
{
    QFETCH(QString, caption);
    QFETCH(bool, asLeftToRight);
    FakeServices fake;
    WordOverCountForm form(fake.services); // the count, centred, stands alike either way
    form.show();
    form.component<ui::TLabel>("Label1")->setCaption(caption);
    QLabel* label = form.label("Label1");
    const QImage leftToRight = drawnText(label, margin);
    form.window()->setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = drawnText(label, margin);
    QCOMPARE(rightToLeft == leftToRight, asLeftToRight);
}

void LabelTest::keepsClearOfTheTextBeneath_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("narrowed");

    QTest::newRow("a short word keeps its font") << QStringLiteral("Timer") << Qt::LeftToRight << false;
    QTest::newRow("a longer word is narrowed beside the count") << QStringLiteral("Minute") << Qt::LeftToRight << true;
    QTest::newRow("right to left, the word beside the count on the right")
        << QStringLiteral("Minute") << Qt::RightToLeft << true;
    QTest::newRow("four wide glyphs") << QStringLiteral("計時器具") << Qt::LeftToRight << true;
}

// The word lies over the whole strip, yet its text never meets the count's,
// the count ticking on beneath it.
void LabelTest::keepsClearOfTheTextBeneath()
{
    QFETCH(QString, word);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, narrowed);
    FakeServices fake;
    WordOverCountForm form(fake.services);
    form.window()->setLayoutDirection(direction);
    form.show();
    form.component<ui::TLabel>("Label2")->setCaption(word);
    for (const char* count : {"29:59", "11:11", "20:08"}) {
        form.component<ui::TLabel>("Label1")->setCaption(QString::fromLatin1(count));
        form.window()->grab();
        const QImage drawnWord = drawnText(form.label("Label2"), margin);
        QVERIFY2(!meet(drawnText(form.label("Label1"), margin), drawnWord), count);
    }
    QCOMPARE(form.label("Label2")->font().pixelSize() < 12, narrowed);
}

void LabelTest::drawsEachLineOfItsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lines");

    QTest::newRow("one line") << QStringLiteral("Hi") << 1;
    QTest::newRow("lines parted by a line feed") << QStringLiteral("Hi\nHo") << 2;
    QTest::newRow("lines parted as a file from Windows parts them") << QStringLiteral("Hi\r\nHo") << 2;
}

// A caption of several lines stands one line below another, each line
// drawn, and the label grows to hold them.
void LabelTest::drawsEachLineOfItsCaption()
{
    QFETCH(QString, caption);
    QFETCH(int, lines);
    FakeServices fake;
    LabelForm form(fake.services, true);
    form.show();
    form.component<ui::TLabel>("Label1")->setCaption(caption);
    QLabel* label = form.face();
    const QRect drawn = inkBounds(drawnText(label, margin));
    const QFontMetrics own(label->font());
    QVERIFY2(drawn.height() > (lines - 1) * own.height() && drawn.height() <= lines * own.height(),
             qPrintable(QStringLiteral("drawn %1 rows high in lines %2 high").arg(drawn.height()).arg(own.height())));
    QVERIFY(QRect(QPoint(), label->size()).contains(drawn));
    QVERIFY(drawn.width() < own.horizontalAdvance(QStringLiteral("HiHo")));
}

void LabelTest::repaintsOnlyTheGlyphsThatChanged_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("kept");

    QTest::newRow("the last digit ticking") << QStringLiteral("12:00:00") << QStringLiteral("12:00:01") << "12:00";
    QTest::newRow("a day period added") << QStringLiteral("12:00:00") << QStringLiteral("12:00:00 PM") << "12:00";
    QTest::newRow("a day period taken away") << QStringLiteral("12:00:00 PM") << QStringLiteral("12:00:00") << "12:00";
    QTest::newRow("Tibetan digits, moved down to the label's top row")
        << QStringLiteral("༠༠:༥༥") << QStringLiteral("༠༠:༥༦") << QString();
    QTest::newRow("marks stacked up to the label's top row, changing alone")
        << QStringLiteral("12:0x\u0301\u0301\u0301") << QStringLiteral("12:0x\u0300\u0300\u0300")
        << QStringLiteral("12");
    QTest::newRow("the same caption again") << QStringLiteral("12:00:00") << QStringLiteral("12:00:00") << "12:00:00";
}

// A shown label whose caption changes repaints the strip across it where its
// glyphs differ, and leaves the text before them as it was drawn; the screen
// then shows what the label draws whole.
void LabelTest::repaintsOnlyTheGlyphsThatChanged()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, kept);
    FakeServices fake;
    LabelForm form(fake.services, false, QStringLiteral("Sans Serif"), 200);
    form.show();
    auto* label = form.component<ui::TLabel>("Label1");
    label->setCaption(before);
    paintPending();
    Repaints repaints(form.face());
    label->setCaption(after);
    paintPending();
    const QRect keptCells(0, 0, QFontMetrics(form.face()->font()).horizontalAdvance(kept), form.face()->height());
    QVERIFY2(!repaints.region.intersects(keptCells),
             qPrintable(QStringLiteral("repainted from x %1, '%2' ending at %3")
                            .arg(repaints.region.boundingRect().left())
                            .arg(kept)
                            .arg(keptCells.right())));
    QCOMPARE(onScreen(form.face()), form.face()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void LabelTest::keepsTheRoomOfTheWidestCountOfItsLength_data()
{
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("asBeside");

    QTest::newRow("narrower glyphs after wider ones of the same length")
        << QStringList{QStringLiteral("WW:WW"), QStringLiteral("ii:ii")} << QStringLiteral("WW:WW");
    QTest::newRow("a shorter count after a longer one")
        << QStringList{QStringLiteral("10:00:00"), QStringLiteral("0:00")} << QStringLiteral("0:00");
}

// The word beside a count does not change size from one second to the next
// as digits of unequal widths come and go, yet takes back the room a count
// of fewer characters leaves it.
void LabelTest::keepsTheRoomOfTheWidestCountOfItsLength()
{
    QFETCH(QStringList, counts);
    QFETCH(QString, asBeside);
    const auto wordBeside = [](const QStringList& shown) {
        FakeServices fake;
        WordOverCountForm form(fake.services);
        form.show();
        form.component<ui::TLabel>("Label2")->setCaption(QStringLiteral("Minute"));
        for (const QString& count : shown) {
            form.component<ui::TLabel>("Label1")->setCaption(count);
            form.window()->grab();
        }
        return drawnText(form.label("Label2"), margin);
    };
    QCOMPARE(wordBeside(counts), wordBeside({asBeside}));
}

// Over a ticking count the strip, the word lying over it and the count
// alike, is repainted where the count's digits changed, not across the
// word's end of it.
void LabelTest::repaintsTheWordOnlyWhereTheCountChanged()
{
    FakeServices fake;
    WordOverCountForm form(fake.services);
    form.show();
    paintPending();
    Repaints count(form.label("Label1"));
    Repaints word(form.label("Label2"));
    form.component<ui::TLabel>("Label1")->setCaption(QStringLiteral("00:01"));
    paintPending();
    QVERIFY(!count.region.isEmpty());
    const QRect wordsEnd(0, 0, 20, form.label("Label2")->height());
    QVERIFY(!word.region.intersects(wordsEnd));
    QVERIFY(!count.region.intersects(wordsEnd));
}

void LabelTest::redrawsItsDigitsWhenTheFormatsChange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("autoSize");

    QTest::newRow("to formats writing the caption's digits") << "ja_JP"
                                                             << "ar_EG" << false;
    QTest::newRow("to formats of Latin digits") << "ar_EG"
                                                << "ja_JP" << false;
    QTest::newRow("sized to its text, to formats writing the caption's digits") << "ja_JP"
                                                                                << "ar_EG" << true;
    QTest::newRow("sized to its text, to formats of Latin digits") << "ar_EG"
                                                                   << "ja_JP" << true;
}

// A caption of Arabic-Indic digits stays as it is while the formats change,
// and is drawn anew at once: in the font for their script once they are the
// formats' digits, else in whichever font the desktop finds for them; a
// label sized to its text takes the size they have in that font.
void LabelTest::redrawsItsDigitsWhenTheFormatsChange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, autoSize);
    FakeServices fake;
    installFontSubstitutes();
    fake.regional.set(platform::RegionalSettings::fromLocale(QLocale(from)));
    LabelForm form(fake.services, autoSize, QStringLiteral("ＭＳ Ｐゴシック"), 200);
    form.show();
    form.component<ui::TLabel>("Label1")->setCaption(QStringLiteral("٠٩:٠٥"));
    paintPending();
    const QImage before = onScreen(form.face());
    fake.regional.set(platform::RegionalSettings::fromLocale(QLocale(to)));
    paintPending();
    const QImage after = onScreen(form.face());
    QVERIFY(after != before);
    QCOMPARE(after, form.face()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    if (autoSize)
        QCOMPARE(form.face()->size(), form.face()->sizeHint());
}

QTEST_MAIN(LabelTest)
#include "tst_label.moc"
