/*
 * Checks each way a component reads a typed property: numbers in a range, booleans, strings,
 * string lists, colours, enumerations, sets, references, font properties and unknown names. Every
 * row parses a single property line inside a form, picks a reader by key from readers(), and
 * compares the text it yields. Each reader lambda turns its result into text, and a thrown
 * PropertyError is replaced by its message. That lets success and refusal share the one result
 * column.
 */
#include "format/color.h"
#include "format/fonts.h"
#include "format/layout.h"
#include "format/layouterror.h"
#include "format/propertyvalue.h"
#include "support/warnings.h"

#include <QTest>

#include <functional>

using namespace format;

namespace {

// The cast to quint32 keeps the low 32 bits, so a negative value prints as eight hex digits rather
// than with a minus sign. For example, 255 becomes 0x000000FF and -1 becomes 0xFFFFFFFF.
QString hex(qint64 value)
{
    return QStringLiteral("0x") + QString::number(quint32(value), 16).rightJustified(8, u'0').toUpper();
}

// A font as one line: name, character height, colour and style.
QString described(const TFont& font)
{
    // Each style word brings its own leading space and is empty when its flag is clear, so a plain
    // font ends right after the colour, as in "'' 12px 0xFF000008".
    return QStringLiteral("'%1' %2px %3%4%5%6%7")
        .arg(font.name)
        .arg(font.height)
        .arg(hex(font.color))
        .arg(font.bold ? " bold" : "")
        .arg(font.italic ? " italic" : "")
        .arg(font.underline ? " underline" : "")
        .arg(font.strikeOut ? " strikeout" : "");
}

// Each way a component reads a property, its result written out.
const QHash<QString, std::function<QString(const LayoutProperty&)>>& readers()
{
    // The static table is built once, on the first call. Its keys are the values used in the
    // reader column.
    static const QHash<QString, std::function<QString(const LayoutProperty&)>> table{
        {"int 0..255", [](const LayoutProperty& p) { return QString::number(intValue(p, 0, 255)); }},
        {"bool", [](const LayoutProperty& p) { return QString::fromLatin1(boolValue(p) ? "true" : "false"); }},
        {"string", [](const LayoutProperty& p) { return stringValue(p); }},
        {"string list", [](const LayoutProperty& p) { return stringListValue(p).join(u'|'); }},
        {"colour", [](const LayoutProperty& p) { return hex(colorValue(p)); }},
        {"alignment",
         [](const LayoutProperty& p) {
             // enumValue yields the position of the name in the list, so taCenter gives 1.
             return QString::number(enumValue(p, {"taLeftJustify", "taCenter", "taRightJustify"}));
         }},
        {"font style",
         [](const LayoutProperty& p) {
             // setValue sets one bit per element, by its position in the list, so the order
             // written does not matter. [fsUnderline, fsBold] gives 4 | 1, which is 5.
             return QString::number(setValue(p, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
         }},
        {"reference", [](const LayoutProperty& p) { return referenceValue(p); }},
        {"font",
         [](const LayoutProperty& p) {
             TFont font;
             // apply returns false for a property the font does not take, and that shows up as
             // "not a font's".
             return font.apply(p) ? described(font) : QStringLiteral("not a font's");
         }},
        {"unknown", [](const LayoutProperty& p) -> QString { unknownProperty(p); }},
    };
    return table;
}

} // namespace

class PropertyValueTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function.
    void init() { failOnWarnings(); }
    void readsAsTheComponentAsks_data();
    void readsAsTheComponentAsks();
};

void PropertyValueTest::readsAsTheComponentAsks_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("result"); // what is read, or the message it is refused with

    // The range 0..255 includes both ends: 255 is accepted and -1 is refused with the range in the
    // message.
    QTest::newRow("number at the top of its range") << QByteArray("AlphaBlendValue = 255") << "int 0..255"
                                                    << "255";
    QTest::newRow("number below its range") << QByteArray("AlphaBlendValue = -1") << "int 0..255"
                                            << "'AlphaBlendValue' expects a number from 0 to 255";
    // A value of the wrong kind is refused with a shorter message that does not state the range.
    QTest::newRow("string for a number") << QByteArray("ClientHeight = '20'") << "int 0..255"
                                         << "'ClientHeight' expects a number";
    QTest::newRow("True") << QByteArray("Visible = True") << "bool"
                          << "true";
    QTest::newRow("False") << QByteArray("Visible = False") << "bool"
                           << "false";
    // Only False and True are accepted, and the message lists them.
    QTest::newRow("truth of another name") << QByteArray("Visible = Yes") << "bool"
                                           << "'Visible' expects one of False, True";
    QTest::newRow("quoted string") << QByteArray("Caption = 'Velmora'") << "string"
                                   << "Velmora";
    QTest::newRow("name for a string") << QByteArray("Caption = Velmora") << "string"
                                       << "'Caption' expects a quoted string";
    QTest::newRow("list of strings") << QByteArray("Lines.Strings = ('a' 'b')") << "string list"
                                     << "a|b";
    QTest::newRow("string for a list") << QByteArray("Lines.Strings = 'a'") << "string list"
                                       << "'Lines.Strings' expects a list of strings in parentheses";
    // Colour names and numbers are read to the values listed here, printed through hex. A number
    // is kept exactly as written, from $000000 to $FFFFFF inclusive.
    QTest::newRow("colour name") << QByteArray("Color = clRed") << "colour"
                                 << "0x000000FF";
    QTest::newRow("theme colour") << QByteArray("Color = clBtnFace") << "colour"
                                  << "0xFF00000F";
    QTest::newRow("colour as a number") << QByteArray("Color = $C0C0C0") << "colour"
                                        << "0x00C0C0C0";
    QTest::newRow("colour number for black") << QByteArray("Color = $000000") << "colour"
                                             << "0x00000000";
    QTest::newRow("colour number for pure white") << QByteArray("Color = $FFFFFF") << "colour"
                                                  << "0x00FFFFFF";
    // $1000000 is one past $FFFFFF. It is refused with the same message as a negative number or an
    // unknown name.
    QTest::newRow("colour number past white") << QByteArray("Color = $1000000") << "colour"
                                              << "'Color' expects a colour name or a number from $000000 to $FFFFFF";
    QTest::newRow("negative colour number") << QByteArray("Color = -1") << "colour"
                                            << "'Color' expects a colour name or a number from $000000 to $FFFFFF";
    QTest::newRow("unknown colour name") << QByteArray("Color = clMauve") << "colour"
                                         << "'Color' expects a colour name or a number from $000000 to $FFFFFF";
    QTest::newRow("one of the names") << QByteArray("Alignment = taCenter") << "alignment"
                                      << "1";
    QTest::newRow("name not among them") << QByteArray("Alignment = taMiddle") << "alignment"
                                         << "'Alignment' expects one of taLeftJustify, taCenter, taRightJustify";
    // An empty set reads as 0.
    QTest::newRow("empty set") << QByteArray("Font.Style = []") << "font style"
                               << "0";
    QTest::newRow("set in any order") << QByteArray("Font.Style = [fsUnderline, fsBold]") << "font style"
                                      << "5";
    QTest::newRow("unknown set element")
        << QByteArray("Font.Style = [fsItalic, fsShadow]") << "font style"
        << "'Font.Style' expects elements of [fsBold, fsItalic, fsUnderline, fsStrikeOut], not 'fsShadow'";
    // A bare name where a set is expected is refused, and the message shows the accepted elements
    // in brackets.
    QTest::newRow("name for a set") << QByteArray("Font.Style = fsBold") << "font style"
                                    << "'Font.Style' expects a set [fsBold, fsItalic, fsUnderline, fsStrikeOut]";
    QTest::newRow("reference by name") << QByteArray("PopupMenu = PopupMenu1") << "reference"
                                       << "PopupMenu1";
    QTest::newRow("string for a reference") << QByteArray("PopupMenu = 'PopupMenu1'") << "reference"
                                            << "'PopupMenu' expects a name";
    // Applying one font property leaves the other fields at TFont's defaults, as these rows show:
    // an empty name, 12px and 0xFF000008.
    QTest::newRow("font name") << QByteArray("Font.Name = 'ＭＳ Ｐ明朝'") << "font"
                               << "'ＭＳ Ｐ明朝' 12px 0xFF000008";
    // The height is accepted only from -400 to -1, and its magnitude becomes the character height,
    // so -21 gives 21px.
    QTest::newRow("negative font height is the character height") << QByteArray("Font.Height = -21") << "font"
                                                                  << "'' 21px 0xFF000008";
    QTest::newRow("positive font height") << QByteArray("Font.Height = 12") << "font"
                                          << "'Font.Height' expects a number from -400 to -1";
    QTest::newRow("font colour") << QByteArray("Font.Color = clWhite") << "font"
                                 << "'' 12px 0x00FFFFFF";
    QTest::newRow("every font style") << QByteArray("Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut]")
                                      << "font"
                                      << "'' 12px 0xFF000008 bold italic underline strikeout";
    // SHIFTJIS_CHARSET is accepted but changes none of the fields that described prints. Only the
    // three names listed in the next row's message are accepted.
    QTest::newRow("character set changes nothing") << QByteArray("Font.Charset = SHIFTJIS_CHARSET") << "font"
                                                   << "'' 12px 0xFF000008";
    QTest::newRow("unknown character set")
        << QByteArray("Font.Charset = GB2312_CHARSET") << "font"
        << "'Font.Charset' expects one of DEFAULT_CHARSET, ANSI_CHARSET, SHIFTJIS_CHARSET";
    QTest::newRow("not a font property") << QByteArray("Caption = 'x'") << "font"
                                         << "not a font's";
    QTest::newRow("property nobody knows") << QByteArray("WordWrap = True") << "unknown"
                                           << "unknown property 'WordWrap'";
}

void PropertyValueTest::readsAsTheComponentAsks()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, reader);
    QFETCH(QString, result);
    const LayoutObject root =
        parseLayout(QStringLiteral("test.dfm"), "object Form9: TForm9\n  " + property + "\nend\n");
    QCOMPARE(root.properties.size(), size_t(1));
    // A mistyped reader key fails here and shows the key.
    QVERIFY2(readers().contains(reader), qPrintable(reader));
    QString read;
    try {
        // value() returns the stored function, which is called on the one property. A
        // PropertyError's message becomes the result so that it can be compared.
        read = readers().value(reader)(root.properties.front());
    } catch (const PropertyError& error) {
        read = error.message();
    }
    QCOMPARE(read, result);
}

// Builds a main function with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(PropertyValueTest)
#include "tst_propertyvalue.moc"
