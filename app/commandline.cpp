#include "app/commandline.h"

#include "format/texts.h"
#include "platform/qtoptions.h"
#include "ui/translation.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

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

// The command line's own texts, in the user's language; read only when
// there is something to say.
class Texts
{
public:
    QString operator()(const char* source) { return table(QStringLiteral("CommandLine"), QString::fromUtf8(source)); }
    format::StringTable strings()
    {
        return format::StringTable::fromResource(QStringLiteral(":/strings.dfm"))
            .translated([this](const QString& context, const QString& text) { return table(context, text); });
    }

private:
    QString table(const QString& context, const QString& source)
    {
        if (!loaded_) {
            translator_ = ui::loadTranslation(ui::translationFor(QLocale::system().uiLanguages()));
            loaded_ = true;
        }
        return ui::translated(translator_.get(), context, source);
    }

    std::unique_ptr<QTranslator> translator_;
    bool loaded_ = false;
};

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
    Texts text;
    QString wrong;
    if (!parsed && !parser.unknownOptionNames().isEmpty())
        wrong = text(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"))
                    .arg(typedAs(arguments, parser.unknownOptionNames().constFirst()));
    else if (!parsed)
        wrong = parser.errorText();
    else if (const auto joined = platform::qtOptionWithJoinedValue(arguments))
        //: An option of Qt's given as --display=:1, and how Qt reads it: --display :1.
        wrong = text(QT_TRANSLATE_NOOP("CommandLine", "option '%1' takes its value as the next argument: '%1 %2'"))
                    .arg(joined->section(u'=', 0, 0), joined->section(u'=', 1));
    else if (!parser.positionalArguments().isEmpty())
        wrong = text(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
                    .arg(parser.positionalArguments().constFirst());
    if (!wrong.isEmpty()) {
        //: The program's name, what is wrong with its command line, and the program's name again.
        err << text(QT_TRANSLATE_NOOP("CommandLine", "%1: %2; see '%1 --help'")).arg(program, wrong) << '\n';
        err.flush();
        return refused;
    }
    if (!parser.isSet(help) && !parser.isSet(version))
        return std::nullopt;
    const format::StringTable strings = text.strings();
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
