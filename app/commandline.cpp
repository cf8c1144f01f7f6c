#include "app/commandline.h"

#include "format/texts.h"
#include "platform/qtoptions.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace app {

namespace {

// Exit status of a command line the program does not understand.
constexpr int refused = 2;

// The argument as it was typed that gave the unknown option `name`.
QString typedAs(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith(u'-'))
            bare.remove(0, 1);
        if (bare.section(u'=', 0, 0) == name)
            return argument;
    }
    return name;
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // Qt's own options are words after one dash (-session ID).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions(platform::qtCommandLineOptions());

    const QString program = QFileInfo(arguments.value(0)).fileName();
    const bool parsed = parser.parse(arguments);
    QString wrong;
    if (!parsed && !parser.unknownOptionNames().isEmpty())
        wrong = QStringLiteral("unknown option '%1'").arg(typedAs(arguments, parser.unknownOptionNames().constFirst()));
    else if (!parsed)
        wrong = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        wrong = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
    if (!wrong.isEmpty()) {
        err << program << ": " << wrong << "; see '" << program << " --help'\n";
        err.flush();
        return refused;
    }
    if (!parser.isSet(help) && !parser.isSet(version))
        return std::nullopt;
    const format::StringTable strings = format::StringTable::fromResource(QStringLiteral(":/strings.dfm"));
    if (parser.isSet(help)) {
        out << strings.strings(QStringLiteral("Usage")).join(u'\n') << '\n';
        out.flush();
        return 0;
    }
    out << strings.string(QStringLiteral("ApplicationTitle")) << ' ' << QStringLiteral(VELMORA_VERSION) << '\n';
    out.flush();
    return 0;
}

} // namespace app
