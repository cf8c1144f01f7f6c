/*
 * Keeps one table of the options Qt reads and how each takes its value, and uses it in two ways.
 * qtCommandLineOptions turns the table into hidden options, so the program's own parser accepts
 * Qt's arguments. qtOptionWithJoinedValue scans the arguments for an option that takes its value
 * apart but is written as name=value. withoutDashes and qtOption look an argument up by its bare
 * name.
 */
#include "platform/qtoptions.h"

#include <QLatin1StringView>

#include <array>

namespace platform {

namespace {

// How an option takes its value: none, only as the next argument, or also joined with '='.
enum class Value {
    None,
    Apart,         // -display :1, --display :1
    ApartOrJoined, // also -style=fusion, --style=fusion
};

struct QtOption {
    QLatin1StringView name;
    Value value;
};

// What Qt 6 reads in QGuiApplication, QApplication and the xcb platform, and
// how: only the widgets' style options and the QML debugger's take a value
// after '='.
constexpr std::array qtOptions{
    QtOption{QLatin1StringView("platform"), Value::Apart},
    QtOption{QLatin1StringView("platformpluginpath"), Value::Apart},
    QtOption{QLatin1StringView("platformtheme"), Value::Apart},
    QtOption{QLatin1StringView("plugin"), Value::Apart},
    QtOption{QLatin1StringView("qwindowgeometry"), Value::Apart},
    QtOption{QLatin1StringView("geometry"), Value::Apart},
    QtOption{QLatin1StringView("qwindowtitle"), Value::Apart},
    QtOption{QLatin1StringView("title"), Value::Apart},
    QtOption{QLatin1StringView("qwindowicon"), Value::Apart},
    QtOption{QLatin1StringView("icon"), Value::Apart},
    QtOption{QLatin1StringView("session"), Value::Apart},
    QtOption{QLatin1StringView("display"), Value::Apart},
    QtOption{QLatin1StringView("name"), Value::Apart},
    QtOption{QLatin1StringView("visual"), Value::Apart},
    QtOption{QLatin1StringView("style"), Value::ApartOrJoined},
    QtOption{QLatin1StringView("stylesheet"), Value::ApartOrJoined},
    QtOption{QLatin1StringView("qmljsdebugger"), Value::ApartOrJoined},
    QtOption{QLatin1StringView("reverse"), Value::None},
    QtOption{QLatin1StringView("testability"), Value::None},
    QtOption{QLatin1StringView("widgetcount"), Value::None},
    QtOption{QLatin1StringView("nograb"), Value::None},
    QtOption{QLatin1StringView("dograb"), Value::None},
};

// Qt reads its options after one dash or two.
QStringView withoutDashes(QStringView argument)
{
    // "--" is tested first because a double-dash argument also starts with '-'. An argument
    // without a dash gives an empty view, which matches no name.
    if (argument.startsWith(u"--"))
        return argument.sliced(2);
    if (argument.startsWith(u'-'))
        return argument.sliced(1);
    return {};
}

const QtOption* qtOption(QStringView name)
{
    for (const QtOption& option : qtOptions) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

} // namespace

QList<QCommandLineOption> qtCommandLineOptions()
{
    QList<QCommandLineOption> options;
    for (const QtOption& option : qtOptions) {
        const QString name(option.name);
        // Options that take a value become value options, so the parser consumes the next argument
        // instead of treating it as a positional one.
        options.append(option.value == Value::None ? QCommandLineOption(name)
                                                   : QCommandLineOption(name, QString(), QStringLiteral("value")));
        options.back().setFlags(QCommandLineOption::HiddenFromHelp);
    }
    return options;
}

std::optional<QString> qtOptionWithJoinedValue(const QStringList& arguments)
{
    // Index 0 is the program's path.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QStringView bare = withoutDashes(arguments[i]);
        if (const QtOption* option = qtOption(bare); option && option->value != Value::None) {
            // In "--title --display=:1", "--display=:1" is the title's value and is not reported.
            // The same holds for "-style fusion".
            ++i; // its value, whatever it looks like
            continue;
        }
        const qsizetype equals = bare.indexOf(u'=');
        if (equals < 0)
            continue;
        // "--display=:1" gives the bare text "display=:1", with '=' at 7; "display" is Apart, so
        // the whole argument is returned. "-style=fusion" is not returned, since Qt reads that
        // joined form, and an unknown name=value is not Qt's.
        if (const QtOption* option = qtOption(bare.first(equals)); option && option->value == Value::Apart)
            return arguments[i];
    }
    return std::nullopt;
}

} // namespace platform
