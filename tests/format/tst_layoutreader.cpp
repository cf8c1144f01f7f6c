/*
 * Tests the layout reader. parseLayout turns layout text into a tree of objects and properties,
 * each carrying the line it was written on, and StringTable reads named entries from such text.
 * The tree is compared through a one-line outline, and each kind of value is compared field by
 * field. Broken layouts come from a folder and are matched against the message in a sibling .error
 * file. String table lookups are checked for both success and refusal. QtTest runs init before
 * every test function, so each one starts with failOnWarnings.
 */
#include "format/layout.h"
#include "format/layouterror.h"
#include "format/texts.h"
#include "support/warnings.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace format;

namespace {

QByteArray form(const QByteArray& body)
{
    return "object Form9: TForm9\n" + body + "end\n";
}

// The tree as one line: each object as Name:Class@line{...}, each property as
// Name@line, in the order they were written.
QString outline(const LayoutObject& object)
{
    QStringList parts;
    // All of an object's properties come before all of its children, however they were interleaved
    // in the text, which is why a property written after a child still appears before it.
    for (const LayoutProperty& property : object.properties)
        parts << QStringLiteral("%1@%2").arg(property.name).arg(property.line);
    for (const LayoutObject& child : object.children)
        parts << outline(child);
    return QStringLiteral("%1:%2@%3{%4}").arg(object.name, object.className).arg(object.line).arg(parts.join(u';'));
}

} // namespace

class LayoutReaderTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function.
    void init() { failOnWarnings(); }
    void readsTheTreeAsWritten_data();
    void readsTheTreeAsWritten();
    void readsValuesAsWritten_data();
    void readsValuesAsWritten();
    void refusesEachBrokenLayout_data();
    void refusesEachBrokenLayout();
    void readsStringTables_data();
    void readsStringTables();
    void refusesAMissingResource();
};

void LayoutReaderTest::readsTheTreeAsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("outline");

    QTest::newRow("a form alone") << QByteArray("object Form9: TForm9\nend\n") << "Form9:TForm9@1{}";
    QTest::newRow("properties and children in order, on their lines")
        << form("  Left = 1\n  object Label1: TLabel\n    Caption = 'a'\n  end\n  Top = 2\n")
        << "Form9:TForm9@1{Left@2;Top@6;Label1:TLabel@3{Caption@4}}";
    QTest::newRow("menus within menus") << form("  object N1: TMenuItem\n    object N11: TMenuItem\n    end\n  end\n")
                                        << "Form9:TForm9@1{N1:TMenuItem@2{N11:TMenuItem@3{}}}";
    QTest::newRow("keywords in any case")
        << QByteArray("OBJECT Form9: TForm9\n  Object A: B\n  End\nEND\n") << "Form9:TForm9@1{A:B@2{}}";
    QTest::newRow("blank lines and indentation count for nothing")
        << QByteArray("\n\nobject Form9:TForm9\n\t\tLeft=1\n\n  end") << "Form9:TForm9@3{Left@4}";
    QTest::newRow("dotted property names") << form("  Font.Style = []\n") << "Form9:TForm9@1{Font.Style@2}";
    QTest::newRow("a string list over lines")
        << form("  Lines.Strings = (\n    'one'\n    'two')\n  Top = 5\n") << "Form9:TForm9@1{Lines.Strings@2;Top@5}";
}

void LayoutReaderTest::readsTheTreeAsWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, outline);
    // The leading :: is needed because the fetched QString named outline hides the helper
    // function.
    QCOMPARE(::outline(parseLayout(QStringLiteral("test.dfm"), text)), outline);
}

void LayoutReaderTest::readsValuesAsWritten_data()
{
    // Each row fills every field of LayoutValue, and fields that do not apply to the row's kind
    // are expected to be zero or empty.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<LayoutValue::Kind>("kind");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");

    using Kind = LayoutValue::Kind;
    QTest::newRow("decimal number") << QByteArray("64") << Kind::Integer << qint64(64) << QString() << QStringList();
    QTest::newRow("negative number") << QByteArray("-12") << Kind::Integer << qint64(-12) << QString() << QStringList();
    // After a dollar the digits are hexadecimal, so $00FF00 reads as 0xFF00, which is 65280, and
    // the leading zeros are dropped.
    QTest::newRow("hexadecimal number after a dollar")
        << QByteArray("$00FF00") << Kind::Integer << qint64(0xFF00) << QString() << QStringList();
    QTest::newRow("identifier") << QByteArray("alClient") << Kind::Identifier << qint64(0) << "alClient"
                                << QStringList();
    // Inside quotes, two quotes in a row stand for one quote character.
    QTest::newRow("quoted string with a doubled quote")
        << QByteArray("'It''s'") << Kind::String << qint64(0) << "It's" << QStringList();
    QTest::newRow("empty string") << QByteArray("''") << Kind::String << qint64(0) << "" << QStringList();
    // #N is a character given by its decimal code, and it joins the quoted pieces beside it with
    // no operator. 12354 is 0x3042, so the result is x, あ, y.
    QTest::newRow("character code beside a quoted piece")
        << QByteArray("'x'#12354'y'") << Kind::String << qint64(0) << "xあy" << QStringList();
    // 128512 is 0x1F600, which lies above 0xFFFF, so the reader has to produce a surrogate pair in
    // the QString.
    QTest::newRow("character code beyond the basic plane")
        << QByteArray("#128512") << Kind::String << qint64(0) << QString::fromUcs4(U"\U0001F600") << QStringList();
    // 1114111 is 0x10FFFF, the highest Unicode code point, so it must still be accepted.
    QTest::newRow("character code at the top of Unicode")
        << QByteArray("#1114111") << Kind::String << qint64(0) << QString::fromUcs4(U"\U0010FFFF") << QStringList();
    // A plus joins pieces even when a line break follows it.
    QTest::newRow("pieces joined by plus")
        << QByteArray("'Vel' + 'mora' +\n    '!'") << Kind::String << qint64(0) << "Velmora!" << QStringList();
    QTest::newRow("text in UTF-8") << QByteArray("'ＭＳ Ｐ明朝'") << Kind::String << qint64(0) << "ＭＳ Ｐ明朝"
                                   << QStringList();
    QTest::newRow("empty set") << QByteArray("[]") << Kind::Set << qint64(0) << QString() << QStringList();
    QTest::newRow("set of names") << QByteArray("[fsItalic, fsUnderline]") << Kind::Set << qint64(0) << QString()
                                  << QStringList{"fsItalic", "fsUnderline"};
    // Items are separated only by line breaks. An empty '' stays as an item, and a plus joins
    // pieces within a single item.
    QTest::newRow("string list with an empty line")
        << QByteArray("(\n    'one'\n    ''\n    'tw' + 'o')") << Kind::StringList << qint64(0) << QString()
        << QStringList{"one", "", "two"};
}

void LayoutReaderTest::readsValuesAsWritten()
{
    QFETCH(QByteArray, value);
    QFETCH(LayoutValue::Kind, kind);
    QFETCH(qint64, integer);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    // Declared outside the try so that the checks after it can use the parsed root.
    LayoutObject root;
    // A refusal fails this row by name, and the rows after it still run.
    try {
        root = parseLayout(QStringLiteral("test.dfm"), form("  Value = " + value + "\n"));
    } catch (const LayoutError& error) {
        QFAIL(error.what());
    }
    // Exactly one property shows that the value did not spill over into another property.
    QCOMPARE(root.properties.size(), size_t(1));
    const LayoutValue& read = root.properties.front().value;
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.integer, integer);
    QCOMPARE(read.text, text);
    QCOMPARE(read.items, items);
}

// Each layouts/<case>.dfm is refused with the message in layouts/<case>.error.
void LayoutReaderTest::refusesEachBrokenLayout_data()
{
    QTest::addColumn<QString>("path");

    // The folder is given by a macro defined at build time.
    const QDir folder(QStringLiteral(VELMORA_BROKEN_LAYOUTS));
    // Sorting by name keeps the order of the rows stable from one run to the next.
    const QStringList layouts = folder.entryList({QStringLiteral("*.dfm")}, QDir::Files, QDir::Name);
    // An empty or wrong folder would produce no rows and pass silently, so it fails here and shows
    // the folder's path.
    QVERIFY2(!layouts.isEmpty(), qPrintable(folder.path()));
    for (const QString& layout : layouts)
        QTest::newRow(qPrintable(layout.chopped(4))) << folder.filePath(layout);
}

void LayoutReaderTest::refusesEachBrokenLayout()
{
    QFETCH(QString, path);
    QFile layout(path);
    QVERIFY(layout.open(QIODevice::ReadOnly));
    // The expected message lives beside the layout, with the same base name and a ".error"
    // extension.
    QFile expected(path.chopped(4) + QStringLiteral(".error"));
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
    // Trimming lets the .error file end with a newline without breaking the comparison.
    const QString message = QString::fromUtf8(expected.readAll()).trimmed();
    try {
        // Only the file name is passed, so the message starts with "case.dfm" wherever the folder
        // lies, and the .error files can hold it verbatim.
        parseLayout(QFileInfo(path).fileName(), layout.readAll());
        // Reached only when parseLayout returned without throwing.
        QFAIL("the layout was accepted");
    } catch (const LayoutError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void LayoutReaderTest::readsStringTables_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("list");           // asked for as a list, else as a string
    QTest::addColumn<QStringList>("strings"); // what is read
    QTest::addColumn<QString>("message");     // empty when the entry is read

    const QByteArray table = "object Strings: TStringTable\n"
                             "  Title = 'Velmora'\n"
                             "  Days = (\n    '日'\n    '月')\n"
                             "end\n";
    QTest::newRow("a string") << table << "Title" << false << QStringList{"Velmora"} << QString();
    QTest::newRow("a list of strings") << table << "Days" << true << QStringList{"日", "月"} << QString();
    // When the entry exists but has the wrong kind, the message carries the entry's own line.
    QTest::newRow("a list asked for as a string")
        << table << "Days" << false << QStringList() << "strings.dfm:3: Strings: 'Days' expects a quoted string";
    QTest::newRow("a string asked for as a list")
        << table << "Title" << true << QStringList()
        << "strings.dfm:2: Strings: 'Title' expects a list of strings in parentheses";
    QTest::newRow("no such entry") << table << "Months" << false << QStringList()
                                   << "strings.dfm:1: Strings: no entry 'Months'";
    // The class check reports the root's name and the class it found.
    QTest::newRow("a table of another class")
        << QByteArray("object Form9: TForm9\nend\n") << "Title" << false << QStringList()
        << "strings.dfm:1: Form9: expected a TStringTable, not TForm9";
    QTest::newRow("a table holding an object")
        << QByteArray("object Strings: TStringTable\n  object Label1: TLabel\n  end\nend\n") << "Title" << false
        << QStringList() << "strings.dfm:2: Label1: a string table holds no objects";
}

void LayoutReaderTest::readsStringTables()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(bool, list);
    QFETCH(QStringList, strings);
    QFETCH(QString, message);
    try {
        const StringTable table = StringTable::fromText(QStringLiteral("strings.dfm"), text);
        // A single string is wrapped in a one-item list so that both ways of asking compare
        // against the same column.
        const QStringList read = list ? table.strings(key) : QStringList{table.string(key)};
        // A row that expects a message must have thrown before reaching this point.
        QVERIFY2(message.isEmpty(), "the entry was read");
        QCOMPARE(read, strings);
    } catch (const LayoutError& error) {
        // An unexpected throw meets an empty expected message and fails here, showing the text it
        // carried.
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void LayoutReaderTest::refusesAMissingResource()
{
    try {
        StringTable::fromResource(QStringLiteral(":/nothing.dfm"));
        QFAIL("a table was read");
    } catch (const LayoutError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("nothing.dfm:0: cannot read the resource"));
    }
}

// Builds a main function with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(LayoutReaderTest)
#include "tst_layoutreader.moc"
