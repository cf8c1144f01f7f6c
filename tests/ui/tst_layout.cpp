/*
 * Tests that loading layout text into a form builds the declared components, refuses anything
 * unknown with one exact LayoutError message, and installs font substitutes per script from a
 * StringTable. LayoutForm loads text under the name test.dfm and offers the slots a layout can
 * bind events to. form() wraps a body in the header that form expects. Font substitutions and the
 * application font are process-wide, so the font tests clear or restore them, and one test
 * installs twice to show the later call replaces the earlier. Later tests grab a shown window or
 * read a memo's text layout to check how pictures and lines are placed.
 */
#include "format/fonts.h"
#include "format/layouterror.h"
#include "format/texts.h"
#include "support/fakeservices.h"
#include "support/warnings.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/qtvalues.h"
#include "ui/timer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFont>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace format;
using namespace platform;
using namespace ui;

namespace {

// A form that layouts in these tests load into; its slots are the handlers a layout may name.
class LayoutForm final : public TForm
{
    Q_OBJECT
public:
    // The name Form9 and class TForm9 must match the layout's first object, or loading fails with
    // the "another form" message.
    explicit LayoutForm(const Services& services) : TForm(services, QStringLiteral("Form9"), QStringLiteral("TForm9"))
    {}

    // Every error message begins with test.dfm and the line number within this text.
    void load(const QByteArray& text) { loadFromText(QStringLiteral("test.dfm"), text); }
    template <class T>
    T* find(const char* name) const
    {
        // Looks components up by object name; a null result for a missing name is what the QVERIFY
        // checks catch.
        return findChild<T*>(QLatin1String(name));
    }

public slots:
    // Takes the sender alone, so it fits OnDblClick here and the Memo's OnClick row would accept
    // it were the property known.
    void Clicked(ui::TObject*) {}
    // With shift state and two coordinates it fits OnMouseMove and, as a refused row shows, not
    // OnClick.
    void Moved(ui::TObject*, ui::TShiftState, int, int) {}
    // A slot whose arguments fit no event, used to show it is refused.
    void Counted(int) {}
};

QByteArray form(const QByteArray& body)
{
    return "object Form9: TForm9\n  ClientWidth = 100\n  ClientHeight = 20\n" + body + "end\n";
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function.
    void init() { failOnWarnings(); }
    void buildsEverythingDeclared();
    void refusesWhatItDoesNotKnow_data();
    void refusesWhatItDoesNotKnow();
    void substitutesFontsOnlyWhenWellFormed_data();
    void substitutesFontsOnlyWhenWellFormed();
    void substitutesAFontMadeForTheScript_data();
    void substitutesAFontMadeForTheScript();
    void desktopTextsLeadWithTheScriptsFont_data();
    void desktopTextsLeadWithTheScriptsFont();
    void drawsAPictureOverTheFormsColour_data();
    void drawsAPictureOverTheFormsColour();
    void memoFitsItsLinesBelowOneAnother_data();
    void memoFitsItsLinesBelowOneAnother();
};

void LayoutTest::buildsEverythingDeclared()
{
    FakeServices fake;
    LayoutForm window(fake.services);
    // In the caption, a doubled quote stands for one quote and + joins it to #12354, a character
    // given by its number.
    window.load(form("  Caption = 'It''s ' + #12354\n"
                     "  object Label1: TLabel\n"
                     "    Caption = 'Hello!!'\n"
                     "    Font.Color = clYellow\n"
                     "    Font.Style = [fsItalic, fsBold]\n"
                     "    PopupMenu = PopupMenu1\n"
                     "    OnDblClick = Clicked\n"
                     "    OnMouseMove = Moved\n"
                     "  end\n"
                     "  object Timer1: TTimer\n"
                     "    Interval = 0\n"
                     "  end\n"
                     "  object PopupMenu1: TPopupMenu\n"
                     "    AutoHotkeys = maManual\n"
                     "    object N1: TMenuItem\n"
                     "      Caption = ' 1～10分'\n"
                     "      object N11: TMenuItem\n"
                     "        Caption = 'A&B'\n"
                     "        Checked = True\n"
                     "      end\n"
                     "    end\n"
                     "  end\n"));
    // The joined caption, with the character #12354 decoded to あ.
    QCOMPARE(window.caption(), QStringLiteral("It's あ"));
    auto* label = window.find<TLabel>("Label1");
    QVERIFY(label);
    QCOMPARE(label->caption(), QStringLiteral("Hello!!"));
    QCOMPARE(label->fontColor(), clYellow);
    QVERIFY(label->font().italic && label->font().bold);
    // Only the events the layout names are bound; OnClick, never given, stays empty.
    QVERIFY(label->OnDblClick && label->OnMouseMove && !label->OnClick);
    // An interval of 0 is accepted and kept, not replaced by a default.
    QCOMPARE(window.find<TTimer>("Timer1")->interval(), 0);
    // A caption with a leading space and full-width characters comes through unchanged.
    QCOMPARE(window.find<TMenuItem>("N1")->caption(), QStringLiteral(" 1～10分"));
    // With AutoHotkeys = maManual the ampersand stays in the caption as written.
    QCOMPARE(window.find<TMenuItem>("N11")->caption(), QStringLiteral("A&B"));
    QVERIFY(window.find<TMenuItem>("N11")->checked());
}

// Each row pairs a layout with the one message its load must throw.
void LayoutTest::refusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("another form") << QByteArray("object Form8: TForm8\nend\n")
                                  << "test.dfm:1: Form8: expected the form Form9: TForm9, not Form8: TForm8";
    QTest::newRow("unknown class") << form("  object Button1: TFancyButton\n  end\n")
                                   << "test.dfm:4: Button1: unknown class 'TFancyButton'";
    QTest::newRow("unknown property") << form("  object Label1: TLabel\n    WordWrap = True\n  end\n")
                                      << "test.dfm:5: Label1: unknown property 'WordWrap'";
    QTest::newRow("unknown value") << form("  object Label1: TLabel\n    Alignment = taMiddle\n  end\n")
                                   << "test.dfm:5: Label1: 'Alignment' expects one of taLeftJustify, taCenter, "
                                      "taRightJustify";
    QTest::newRow("unknown set element")
        << form("  object Label1: TLabel\n    Font.Style = [fsItalic, fsShadow]\n  end\n")
        << "test.dfm:5: Label1: 'Font.Style' expects elements of [fsBold, fsItalic, fsUnderline, fsStrikeOut], not "
           "'fsShadow'";
    QTest::newRow("string for a number") << form("  ClientHeight = '20'\n")
                                         << "test.dfm:4: Form9: 'ClientHeight' expects a number";
    QTest::newRow("number out of range") << form("  AlphaBlendValue = 256\n")
                                         << "test.dfm:4: Form9: 'AlphaBlendValue' expects a number from 0 to 255";
    QTest::newRow("unknown colour") << form("  Color = clMauve\n")
                                    << "test.dfm:4: Form9: 'Color' expects a colour name or a number from $000000 to "
                                       "$FFFFFF";
    QTest::newRow("unknown handler") << form("  object Label1: TLabel\n    OnClick = Label1Click\n  end\n")
                                     << "test.dfm:5: Label1: unknown handler 'Label1Click'";
    QTest::newRow("handler of another kind") << form("  object Label1: TLabel\n    OnClick = Moved\n  end\n")
                                             << "test.dfm:5: Label1: handler 'Moved' does not fit OnClick";
    // A memo has no OnClick at all, so the error names the property, not the handler.
    QTest::newRow("click on a memo, which takes its own input")
        << form("  object Memo1: TMemo\n    OnClick = Clicked\n  end\n")
        << "test.dfm:5: Memo1: unknown property 'OnClick'";
    QTest::newRow("hint on a memo") << form("  object Memo1: TMemo\n    Hint = 'lines'\n  end\n")
                                    << "test.dfm:5: Memo1: unknown property 'Hint'";
    // The menu exists, but a button takes no PopupMenu property.
    QTest::newRow("menu on a button") << form("  object Button1: TButton\n    PopupMenu = PopupMenu1\n  end\n"
                                              "  object PopupMenu1: TPopupMenu\n  end\n")
                                      << "test.dfm:5: Button1: unknown property 'PopupMenu'";
    QTest::newRow("mouse move on a button") << form("  object Button1: TButton\n    OnMouseMove = Moved\n  end\n")
                                            << "test.dfm:5: Button1: unknown property 'OnMouseMove'";
    QTest::newRow("slot that fits no event") << form("  object Label1: TLabel\n    OnClick = Counted\n  end\n")
                                             << "test.dfm:5: Label1: handler 'Counted' does not fit OnClick";
    // deleteLater is a slot every QObject has, yet it is refused as an unknown handler.
    QTest::newRow("slot every object has") << form("  object Label1: TLabel\n    OnClick = deleteLater\n  end\n")
                                           << "test.dfm:5: Label1: unknown handler 'deleteLater'";
    // The reference is checked against the components the layout declares.
    QTest::newRow("unknown component") << form("  object Label1: TLabel\n    PopupMenu = PopupMenu7\n  end\n")
                                       << "test.dfm:5: Label1: unknown component 'PopupMenu7'";
    // Label1 exists, but the property needs a TPopupMenu.
    QTest::newRow("component of another class") << form("  object Label1: TLabel\n    PopupMenu = Label1\n  end\n")
                                                << "test.dfm:5: Label1: 'Label1' is not a TPopupMenu";
    QTest::newRow("duplicate name") << form("  object Label1: TLabel\n  end\n  object Label1: TLabel\n  end\n")
                                    << "test.dfm:6: Label1: a second component named Label1";
    // Containment is checked both ways: a label cannot hold a menu item, and the next row shows a
    // menu cannot hold a label.
    QTest::newRow("item outside a menu") << form("  object Label1: TLabel\n    object N1: TMenuItem\n    end\n  end\n")
                                         << "test.dfm:5: N1: TLabel cannot hold TMenuItem";
    QTest::newRow("label inside a menu")
        << form("  object PopupMenu1: TPopupMenu\n    object Label1: TLabel\n    end\n  end\n")
        << "test.dfm:5: Label1: TPopupMenu cannot hold TLabel";
    // A picture the services cannot supply is refused at load time.
    QTest::newRow("unknown picture") << form("  object Image1: TImage\n    Picture = 'missing.jpg'\n  end\n")
                                     << "test.dfm:5: Image1: unknown picture 'missing.jpg'";
}

void LayoutTest::refusesWhatItDoesNotKnow()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    FakeServices fake;
    LayoutForm window(fake.services);
    // Every row must throw; a load that returns fails the test.
    try {
        window.load(text);
        QFAIL("the layout was accepted");
    } catch (const LayoutError& error) {
        // The whole message is compared, file name and line number included.
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

// An entry is taken only as "layout name=installed font" with both sides non-empty.
void LayoutTest::substitutesFontsOnlyWhenWellFormed_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("message"); // empty when the entry is taken

    QTest::newRow("layout name=installed font") << QByteArray("'Layout Sans=IPAPGothic'") << QString();
    QTest::newRow("no equals sign") << QByteArray("'Layout Sans'")
                                    << "fonts.dfm:0: Substitutes: 'Layout Sans' is not 'layout name=installed font'";
    QTest::newRow("no layout name") << QByteArray("'=IPAPGothic'")
                                    << "fonts.dfm:0: Substitutes: '=IPAPGothic' is not 'layout name=installed font'";
    QTest::newRow("no installed font")
        << QByteArray("'Layout Sans='")
        << "fonts.dfm:0: Substitutes: 'Layout Sans=' is not 'layout name=installed font'";
}

void LayoutTest::substitutesFontsOnlyWhenWellFormed()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, message);
    // Substitutions are process-wide; clearing any left by earlier rows lets both branches check
    // from none.
    QFont::removeSubstitutions(QStringLiteral("Layout Sans"));
    // The entry is placed inside a Substitutes list of a one-property table.
    const StringTable table = StringTable::fromText(
        QStringLiteral("fonts.dfm"), "object Fonts: TStringTable\n  Substitutes = (\n    " + entry + ")\nend\n");
    try {
        // With only a table, the general Substitutes list is installed.
        installFontSubstitutes(table);
        // Reaching here with an expected message means a malformed entry was accepted.
        QVERIFY2(message.isEmpty(), "the entry was taken");
        // Qt keeps family names in lower case.
        QCOMPARE(QFont::substitute(QStringLiteral("Layout Sans")), QStringLiteral("ipapgothic"));
    } catch (const LayoutError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
        // A refused entry installs nothing, and QFont::substitute then gives back the family it
        // was asked for.
        QCOMPARE(QFont::substitute(QStringLiteral("Layout Sans")), QStringLiteral("Layout Sans"));
    }
}

// Each row gives a language and the lower-case families the two layout fonts must end up as.
void LayoutTest::substitutesAFontMadeForTheScript_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sans"); // what stands in for each of the layouts' fonts
    QTest::addColumn<QString>("serif");

    // Japanese has no list of its own here, so the general Substitutes apply.
    QTest::newRow("Japanese: the layouts' fonts") << "ja"
                                                  << "ipapgothic"
                                                  << "ipapmincho";
    // No list is given for Latin, so German takes the general ones too.
    QTest::newRow("Latin: the layouts' fonts, proportional") << "de"
                                                             << "ipapgothic"
                                                             << "ipapmincho";
    QTest::newRow("Cyrillic: a font made for it, not the full-width forms") << "ru"
                                                                            << "noto sans"
                                                                            << "noto serif";
    QTest::newRow("simplified Chinese") << "zh_CN"
                                        << "noto sans cjk sc"
                                        << "noto serif cjk sc";
    QTest::newRow("traditional Chinese") << "zh_TW"
                                         << "noto sans cjk tc"
                                         << "noto serif cjk tc";
    // Korean's list names only the sans font, so the serif falls back to the general list's
    // IPAPMincho.
    QTest::newRow("a script naming one font keeps the layouts' other") << "ko"
                                                                       << "undotum"
                                                                       << "ipapmincho";
    // With no list for hy's script, both fonts come from the general list.
    QTest::newRow("a script the table names no font for") << "hy"
                                                          << "ipapgothic"
                                                          << "ipapmincho";
}

// Set one language after another, as a run sets one: each takes the
// substitutes for its script, whatever the one before set.
void LayoutTest::substitutesAFontMadeForTheScript()
{
    QFETCH(QString, language);
    QFETCH(QString, sans);
    QFETCH(QString, serif);
    const StringTable table = StringTable::fromText(QStringLiteral("fonts.dfm"),
                                                    "object Fonts: TStringTable\n"
                                                    "  Substitutes = (\n"
                                                    "    'Layout Sans=IPAPGothic'\n"
                                                    "    'Layout Serif=IPAPMincho')\n"
                                                    "  Substitutes.Cyrl = (\n"
                                                    "    'Layout Sans=Noto Sans'\n"
                                                    "    'Layout Serif=Noto Serif')\n"
                                                    "  Substitutes.Hans = (\n"
                                                    "    'Layout Sans=Noto Sans CJK SC'\n"
                                                    "    'Layout Serif=Noto Serif CJK SC')\n"
                                                    "  Substitutes.Hant = (\n"
                                                    "    'Layout Sans=Noto Sans CJK TC'\n"
                                                    "    'Layout Serif=Noto Serif CJK TC')\n"
                                                    "  Substitutes.Kore = (\n"
                                                    "    'Layout Sans=UnDotum')\n"
                                                    "end\n");
    // Installing for zh_TW first leaves its Noto CJK TC substitutes behind, so each row shows its
    // own install replaces them; for de, sans must become ipapgothic again.
    installFontSubstitutes(table, QLocale(QStringLiteral("zh_TW")));
    installFontSubstitutes(table, QLocale(language));
    QCOMPARE(QFont::substitute(QStringLiteral("Layout Sans")), sans);
    QCOMPARE(QFont::substitute(QStringLiteral("Layout Serif")), serif);
    // Exactly one substitute stays for the name, so installs replace rather than add to the list.
    QCOMPARE(QFont::substitutes(QStringLiteral("Layout Sans")).size(), 1);
    // What looks no substitution up is named the same font.
    QCOMPARE(substituteFor(table, QStringLiteral("Layout Sans"), QLocale(language)).toLower(), sans);
    // The table's families keep their written case, for example Noto Serif CJK TC, while Qt's are
    // lower case, hence toLower on both.
    QCOMPARE(substituteFor(table, QStringLiteral("Layout Serif"), QLocale(language)).toLower(), serif);
}

void LayoutTest::desktopTextsLeadWithTheScriptsFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("desktop");  // the desktop font's families
    QTest::addColumn<QStringList>("families"); // empty: the desktop's font as it was
    QTest::addColumn<bool>("shipped");         // from the program's own font table

    // One family stands in for the desktop font in most rows.
    const QStringList sans{QStringLiteral("DejaVu Sans")};
    // Japanese and French have no list of their own here, so the desktop font is left as it was.
    QTest::newRow("Japanese: the desktop's font") << "ja" << sans << QStringList() << false;
    QTest::newRow("Latin: the desktop's font") << "fr" << sans << QStringList() << false;
    // The script's font leads and the desktop's family follows for what it lacks.
    QTest::newRow("simplified Chinese") << "zh_CN" << sans << QStringList{"Noto Sans CJK SC", "DejaVu Sans"} << false;
    QTest::newRow("Arabic") << "ar" << sans << QStringList{"Noto Sans Arabic", "DejaVu Sans"} << false;
    // The desktop already lists Noto Sans CJK SC second; it is moved to the front and not
    // repeated.
    QTest::newRow("a desktop font already naming the script's font takes it first, once")
        << "zh_CN" << QStringList{"DejaVu Sans", "Noto Sans CJK SC"} << QStringList{"Noto Sans CJK SC", "DejaVu Sans"}
        << false;
    // Korean has no list in this test's table, so UnDotum comes from the program's own table,
    // chosen by the overload without a table.
    QTest::newRow("Korean, from the program's table") << "ko" << sans << QStringList{"UnDotum", "DejaVu Sans"} << true;
}

// The menus and tooltips, drawn in the desktop's font, take the script's own
// font first; the desktop's follow it for what that one lacks.
void LayoutTest::desktopTextsLeadWithTheScriptsFont()
{
    QFETCH(QString, language);
    QFETCH(QStringList, desktop);
    QFETCH(QStringList, families);
    QFETCH(bool, shipped);
    const StringTable table = StringTable::fromText(QStringLiteral("fonts.dfm"),
                                                    "object Fonts: TStringTable\n"
                                                    "  Substitutes = (\n"
                                                    "    'Layout Sans=IPAPGothic')\n"
                                                    "  Substitutes.Hans = (\n"
                                                    "    'Layout Sans=Noto Sans CJK SC')\n"
                                                    "  Substitutes.Arab = (\n"
                                                    "    'Layout Sans=Noto Sans Arabic')\n"
                                                    "end\n");
    // The application font is process-wide; it is kept so it can be put back after each row.
    const QFont before = QApplication::font();
    QFont desktopFont = before;
    desktopFont.setFamilies(desktop);
    QApplication::setFont(desktopFont);
    // shipped picks the overload that reads the program's own table rather than this one.
    if (shipped)
        installDesktopFont(QLocale(language));
    else
        installDesktopFont(table, QLocale(language));
    const QStringList installed = QApplication::font().families();
    // Restored before comparing, as a failing QCOMPARE returns at once and would leave the desktop
    // font changed for later tests.
    QApplication::setFont(before);
    // An empty expected list means the desktop families must be unchanged.
    QCOMPARE(installed, families.isEmpty() ? desktop : families);
}

void LayoutTest::drawsAPictureOverTheFormsColour_data()
{
    QTest::addColumn<bool>("stretch");

    QTest::newRow("at its own size, narrower than its control") << false;
    QTest::newRow("stretched over its control") << true;
}

// The gradient, 142 by 24 pixels, in a control 40 by 40: at its own size
// the form's colour shows below it; stretched it covers the control, drawn
// at the screen's own resolution.
void LayoutTest::drawsAPictureOverTheFormsColour()
{
    QFETCH(bool, stretch);
    FakeServices fake;
    LayoutForm window(fake.services);
    // A 100 by 50 red client area with no border and a 40 by 40 image at its top left.
    window.load(form(QByteArray("  ClientHeight = 50\n  Color = clRed\n  BorderStyle = bsNone\n"
                                "  object Image1: TImage\n    Width = 40\n    Height = 40\n"
                                "    Picture = 'gradient.jpg'\n    Stretch = ") +
                     (stretch ? "True" : "False") + "\n  end\n"));
    window.show();
    {
        // The picture is drawn into memory that may hold anything: such a
        // block, opaque, freed just before.
        QImage held(QSize(40, 40) * window.window()->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        held.fill(Qt::black);
    }
    // Grabbing the shown window gives an image in device pixels.
    const QImage drawn = window.window()->grab().toImage();
    // Multiplying layout coordinates by this scale gives the grabbed image's pixels.
    const int scale = int(drawn.devicePixelRatio());
    // (10, 32) is inside the 40-pixel control but below the 24-pixel picture: red only when the
    // picture is not stretched.
    QCOMPARE(drawn.pixelColor(10 * scale, 32 * scale) == QColor(Qt::red), !stretch);
    // (50, 10) lies right of the 40-pixel control, so the form's red shows either way.
    QCOMPARE(drawn.pixelColor(50 * scale, 10 * scale), QColor(Qt::red));
    // (10, 10) falls within the picture in both cases.
    QVERIFY(drawn.pixelColor(10 * scale, 10 * scale) != QColor(Qt::red));
    // Only at a scale above 1 can doubled layout pixels be told from pixels drawn at the screen's
    // resolution.
    if (stretch && scale > 1) {
        // Drawn at the screen's resolution, not at the layout's and doubled.
        int rows = 0;
        int columns = 0;
        // Compares neighbouring pairs down column 20 and along row 20; at scale 2 that is 40 pairs
        // each, all equal if each layout pixel were doubled.
        for (int i = 0; i < 40 * scale; i += 2) {
            rows += drawn.pixel(20 * scale, i) == drawn.pixel(20 * scale, i + 1);
            columns += drawn.pixel(i, 20 * scale) == drawn.pixel(i + 1, 20 * scale);
        }
        // Fewer than 20 equal pairs in either direction passes, as a gradient may change along one
        // direction only and stay even along the other.
        QVERIFY2(rows < 20 || columns < 20,
                 qPrintable(QStringLiteral("%1 rows and %2 columns doubled").arg(rows).arg(columns)));
    }
}

// Rows vary the number of lines, the last line's text and the scroll bars, and give the font size
// and spacing expected.
void LayoutTest::memoFitsItsLinesBelowOneAnother_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("last"); // the last line, when not "Line N"
    QTest::addColumn<QByteArray>("scrollBars");
    QTest::addColumn<int>("pixelSize"); // of the font it draws them in
    QTest::addColumn<bool>("apart");    // further than the font's height from one line to the next

    // Three lines at 12 pixels end well inside 71 pixels.
    QTest::newRow("lines that fit keep the layout's font") << 3 << QByteArray() << QByteArray("ssNone") << 12 << false;
    // Seven lines at 12 pixels would put the last line's top at 72, past 71; at 11 its top is 66
    // and strokes reach 72.6 or more; at 10 its top is 60 and strokes end by 69.
    QTest::newRow("a line too many: the largest font whose strokes it holds")
        << 7 << QByteArray() << QByteArray("ssNone") << 10 << false;
    // Twelve lines would need a smaller font still, yet this row expects 8 pixels.
    QTest::newRow("far too many stop at a readable size") << 12 << QByteArray() << QByteArray("ssNone") << 8 << false;
    // A scroll bar lets the lines go past the memo's height, so the font stays at 12.
    QTest::newRow("with a scroll bar, the layout's font")
        << 7 << QByteArray() << QByteArray("ssVertical") << 12 << false;
    // U+01FA, an A with a ring and an acute, reaches above the font's height.
    QTest::newRow("a line led by a letter taller than the font stands the lines further apart")
        << 2 << QByteArray("\xc7\xbag") << QByteArray("ssNone") << 12 << true;
}

// A memo 71 pixels high, its lines in a 12-pixel font, each line below the
// last by the font's character height, or further where a line's strokes
// reach beyond it. Seven lines hold in 10 pixels and not in 11 in each
// Debian release's fonts, at either screen scale, by more than a pixel:
// their strokes end 0.6 to 0.9 of the size below the last line's top.
void LayoutTest::memoFitsItsLinesBelowOneAnother()
{
    QFETCH(int, lines);
    QFETCH(QByteArray, last);
    QFETCH(QByteArray, scrollBars);
    QFETCH(int, pixelSize);
    QFETCH(bool, apart);
    QByteArray strings;
    for (int i = 0; i < lines; ++i) {
        const QByteArray line = i == lines - 1 && !last.isEmpty() ? last : "Line " + QByteArray::number(i + 1);
        strings += "      '" + line + "'\n";
    }
    FakeServices fake;
    LayoutForm window(fake.services);
    // A Font.Height of -12 is the 12-pixel font the rows' pixelSize compares against.
    window.load(form("  ClientHeight = 60\n"
                     "  object Memo1: TMemo\n    Width = 100\n    Height = 71\n    BorderStyle = bsNone\n"
                     "    Font.Height = -12\n    ScrollBars = " +
                     scrollBars + "\n    Lines.Strings = (\n" + strings + "    )\n  end\n"));
    // The memo is found as a QTextEdit among the window's children by its layout name.
    auto* edit = window.window()->findChild<QTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(edit);
    // The document's default font shows the size the memo chose for its lines.
    QCOMPARE(edit->document()->defaultFont().pixelSize(), pixelSize);
    // Each line is one text block, so none were merged or split.
    QCOMPARE(edit->document()->blockCount(), lines);
    const QAbstractTextDocumentLayout* layout = edit->document()->documentLayout();
    // Starting at the second block gives every block a previous one to measure from.
    for (QTextBlock block = edit->document()->begin().next(); block.isValid(); block = block.next()) {
        // The pitch is the distance between the tops of two neighbouring blocks.
        const qreal pitch = layout->blockBoundingRect(block).top() - layout->blockBoundingRect(block.previous()).top();
        // Without tall strokes the pitch equals the font's size; with them it must exceed it.
        QCOMPARE(pitch > pixelSize, apart);
        // Lines are never placed closer than the font's size.
        QVERIFY(pitch >= pixelSize);
    }
}

// Runs each private slot of LayoutTest as a test, with init before each.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
