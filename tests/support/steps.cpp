#include "support/steps.h"

#include <QTest>

Steps& Steps::on(const QString& verb, std::function<void()> action)
{
    verbs_[verb] = {std::move(action), {}};
    return *this;
}

Steps& Steps::on(const QString& verb, std::function<void(qint64)> action)
{
    verbs_[verb] = {{}, std::move(action)};
    return *this;
}

bool Steps::play(const QString& steps) const
{
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) {
        const QString name = step.section(u':', 0, 0);
        const auto verb = verbs_.constFind(name);
        bool amountRead = false;
        const qint64 amount = step.section(u':', 1).toLongLong(&amountRead);
        // A verb given an amount it does not take, or missing the one it
        // takes, is a typing slip, not a step to guess at.
        if (verb == verbs_.cend() || (verb->alone && step.contains(u':')) || (verb->withAmount && !amountRead)) {
            QTest::qFail(qPrintable(QStringLiteral("unknown step '%1' in '%2'").arg(step, steps)), __FILE__, __LINE__);
            return false;
        }
        if (verb->alone)
            verb->alone();
        else
            verb->withAmount(amount);
        if (QTest::currentTestFailed())
            return false;
    }
    return true;
}
