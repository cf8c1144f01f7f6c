// velmora_translatabletexts OUTPUT UNTRANSLATED INPUT...
//
// Writes, for lupdate, the texts the program translates that no C++ source
// holds, in the contexts it translates them in: the texts of the layouts
// (each form's Caption, Hint, AccessibleName and Lines.Strings, in the
// form's name) and of the string tables (in the table's name; a list as one
// text, its lines joined by newlines), the desktop entry's keys (in
// "DesktopEntry") and the AppStream summary and paragraphs (in "AppStream").
// UNTRANSLATED names, one a line, the layout texts left as they are. A text
// a layout holds in more than one place is handed over once for each, told
// apart by its place, so that a language may word a window's title and the
// word on its face apart.

#include "format/layout.h"
#include "format/layouterror.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Text {
    QString context;
    QString source;
    QString where;
};

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: cannot read").arg(path).toStdString());
    return file.readAll();
}

bool isLayoutText(const QString& property)
{
    return property == u"Caption" || property == u"Hint" || property == u"AccessibleName" ||
        property == u"Lines.Strings";
}

void layoutTexts(const format::LayoutObject& object, const QString& path, bool table, const QString& context,
                 std::vector<Text>& texts)
{
    for (const format::LayoutProperty& property : object.properties) {
        const format::LayoutValue& value = property.value;
        if (!table && !isLayoutText(property.name))
            continue;
        QString source;
        if (value.kind == format::LayoutValue::Kind::String)
            source = value.text;
        else if (value.kind == format::LayoutValue::Kind::StringList)
            source = value.items.join(u'\n');
        else
            continue;
        texts.push_back({context, source, path + u'.' + property.name});
    }
    for (const format::LayoutObject& child : object.children)
        layoutTexts(child, path + u'.' + child.name, table, context, texts);
}

void desktopEntryTexts(const QByteArray& entry, std::vector<Text>& texts)
{
    static const QRegularExpression key(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    for (const QString& line : QString::fromUtf8(entry).split(u'\n')) {
        if (const QRegularExpressionMatch match = key.match(line); match.hasMatch())
            texts.push_back({QStringLiteral("DesktopEntry"), match.captured(2), match.captured(1)});
    }
}

void appStreamTexts(const QByteArray& metadata, const QString& path, std::vector<Text>& texts)
{
    QXmlStreamReader xml(metadata);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if ((name == u"summary" || name == u"p" || name == u"li") &&
            !xml.attributes().hasAttribute(QStringLiteral("xml:lang"))) {
            const QString text = xml.readElementText().simplified();
            texts.push_back({QStringLiteral("AppStream"), text, name.toString()});
        }
    }
    if (xml.hasError())
        throw std::runtime_error(
            QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()).toStdString());
}

QString cString(const QString& text)
{
    QString quoted;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else
            quoted += c;
    }
    return u'"' + quoted + u'"';
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT UNTRANSLATED INPUT...\n", argv[0]);
        return 2;
    }
    try {
        QSet<QString> untranslated;
        for (const QString& line : QString::fromUtf8(read(QString::fromLocal8Bit(argv[2]))).split(u'\n')) {
            if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
                untranslated.insert(line.trimmed());
        }
        std::vector<Text> texts;
        for (int i = 3; i < argc; ++i) {
            const QString path = QString::fromLocal8Bit(argv[i]);
            const QByteArray content = read(path);
            if (path.contains(QStringLiteral(".desktop"))) {
                desktopEntryTexts(content, texts);
            } else if (path.contains(QStringLiteral(".xml"))) {
                appStreamTexts(content, path, texts);
            } else {
                const format::LayoutObject root = format::parseLayout(QFileInfo(path).fileName(), content);
                std::vector<Text> found;
                layoutTexts(root, root.name, root.className == u"TStringTable", root.name, found);
                for (const Text& text : found) {
                    if (!untranslated.contains(text.where))
                        texts.push_back(text);
                }
            }
        }

        QFile output(QString::fromLocal8Bit(argv[1]));
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(std::string(argv[1]) + ": cannot write");
        QTextStream out(&output);
        out << "// Made by velmora_translatabletexts for lupdate, which reads it and nothing\n"
               "// else: the texts of the layouts, the string table, the desktop entry and\n"
               "// the AppStream metadata, in the contexts the program translates them in.\n"
               "static const char* const texts[] = {\n"
               "    //: LTR for a language written left to right, RTL for one written right to\n"
               "    //: left: Qt lays out the windows so.\n"
               "    QT_TRANSLATE_NOOP(\"QGuiApplication\", \"QT_LAYOUT_DIRECTION\"),\n";
        QHash<QPair<QString, QString>, int> uses;
        for (const Text& text : texts)
            ++uses[{text.context, text.source}];
        for (const Text& text : texts) {
            out << "    //: " << text.where << "\n";
            if (uses.value({text.context, text.source}) > 1)
                out << "    QT_TRANSLATE_NOOP3(" << cString(text.context) << ", " << cString(text.source) << ", "
                    << cString(text.where) << "),\n";
            else
                out << "    QT_TRANSLATE_NOOP(" << cString(text.context) << ", " << cString(text.source) << "),\n";
        }
        out << "};\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora_translatabletexts: %s\n", error.what());
        return 1;
    }
    return 0;
}
