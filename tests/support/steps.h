#pragma once

#include <QHash>
#include <QString>

#include <functional>

// Plays a row's steps, such as "pick:3 wait:1000 N2", through the verbs the
// suite gives it: a verb stands alone ("N2") or takes a whole number after a
// colon ("wait:1000", "set:-10500").
//
// play() stops at the first step that fails the test, whether the step is
// unknown, misspelt or an action whose own check failed, and returns false;
// the row then ends with `if (!steps.play(text)) return;`, so that nothing
// after a broken step is checked or played.
class Steps
{
public:
    Steps& on(const QString& verb, std::function<void()> action);
    Steps& on(const QString& verb, std::function<void(qint64)> action);

    [[nodiscard]] bool play(const QString& steps) const;

private:
    struct Verb {
        std::function<void()> alone;
        std::function<void(qint64)> withAmount;
    };
    QHash<QString, Verb> verbs_;
};
