// velmora_translatedentries DESKTOP-IN DESKTOP-OUT METAINFO-IN METAINFO-OUT QM...
//
// Writes the desktop entry and the AppStream metadata with their texts in
// every language the compiled translations (velmora_<language>.qm) give:
// a `Key[language]=` line after each translated key, an `xml:lang` sibling
// after the summary and each paragraph and list item of the description.
// A translation that reads as the source is left out.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Owns its translator through unique_ptr, so a Language can be moved into the vector but not
// copied.
struct Language {
    QString code;
    std::unique_ptr<QTranslator> translator;
};

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: cannot read").arg(path).toStdString());
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A file ending in a newline would otherwise give an empty last line, which writeLines would
    // turn into an extra blank line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("%1: cannot write").arg(path).toStdString());
    file.write((lines.join(u'\n') + u'\n').toUtf8());
}

QString translation(const Language& language, const char* context, const QString& source)
{
    const QString text = language.translator->translate(context, source.toUtf8().constData());
    // An empty result means there is nothing to add. QTranslator gives an empty string when it has
    // no entry, and a translation equal to the source is treated the same, so no Key[lang] line or
    // xml:lang sibling merely repeats the source.
    return text == source ? QString() : text;
}

QStringList desktopEntry(const QStringList& lines, const std::vector<Language>& languages)
{
    static const QRegularExpression key(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    QStringList out;
    for (const QString& line : lines) {
        out << line;
        const QRegularExpressionMatch match = key.match(line);
        if (!match.hasMatch())
            continue;
        for (const Language& language : languages) {
            // Each translated line goes right after its source line, one per language, in the
            // order the QM files were given.
            if (const QString text = translation(language, "DesktopEntry", match.captured(2)); !text.isEmpty())
                out << QStringLiteral("%1[%2]=%3").arg(match.captured(1), language.code, text);
        }
    }
    return out;
}

QString unescaped(QString text)
{
    // &amp; is replaced last, so &amp;lt; becomes &lt; rather than <.
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QStringList appStream(const QStringList& lines, const std::vector<Language>& languages)
{
    // An element of its own lines, or the start of one that ends later.
    static const QRegularExpression open(QStringLiteral("^(\\s*)<(summary|p|li)>(.*)$"));
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = open.match(lines[i]);
        if (!match.hasMatch()) {
            out << lines[i];
            continue;
        }
        const QString indent = match.captured(1);
        const QString element = match.captured(2);
        const QString close = QStringLiteral("</%1>").arg(element);
        QString inner = match.captured(3);
        out << lines[i];
        // Gathers the continuation lines, joined by spaces, until the closing tag appears or the
        // file ends. Each one is copied out unchanged before any translation is added.
        while (!inner.contains(close) && i + 1 < lines.size()) {
            out << lines[++i];
            inner += u' ' + lines[i];
        }
        // The source is the text before the close tag with whitespace collapsed and entities
        // undone, so a paragraph split over two lines as 'Fast' and '  and light' is looked up as
        // 'Fast and light'. A missing close tag keeps all the gathered text, since left(-1)
        // returns the whole string.
        const QString source = unescaped(inner.left(inner.indexOf(close)).simplified());
        for (const Language& language : languages) {
            if (const QString text = translation(language, "AppStream", source); !text.isEmpty())
                out << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(indent, element, language.code, text.toHtmlEscaped());
        }
    }
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s DESKTOP-IN DESKTOP-OUT METAINFO-IN METAINFO-OUT QM...\n", argv[0]);
        return 2;
    }
    try {
        std::vector<Language> languages;
        for (int i = 5; i < argc; ++i) {
            const QString path = QString::fromLocal8Bit(argv[i]);
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(path))
                throw std::runtime_error(QStringLiteral("%1: cannot load").arg(path).toStdString());
            // The code is everything after the first underscore of the base name, so
            // velmora_pt_BR.qm gives pt_BR.
            languages.push_back({QFileInfo(path).completeBaseName().section(u'_', 1), std::move(translator)});
        }
        const auto arg = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
        // Arguments 1 to 4 are paths. Each file is read and written in full before the next, and
        // any failure ends the program with status 1.
        writeLines(arg(2), desktopEntry(readLines(arg(1)), languages));
        writeLines(arg(4), appStream(readLines(arg(3)), languages));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora_translatedentries: %s\n", error.what());
        return 1;
    }
    return 0;
}
