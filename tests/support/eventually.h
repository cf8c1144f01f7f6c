#pragma once

#include <QTest>

// What value() gives once it equals `expected`, or once `timeoutMs` of
// letting events run have passed, for QCOMPARE to report. Qt's QTRY_ macros
// narrow their timeout to int inside their own expansion from Qt 6.8 on,
// which the warning-free build refuses; QTest::qWaitFor waits as they do.
template <typename Value, typename Expected>
auto eventually(Value value, const Expected& expected, int timeoutMs = 5000)
{
    static_cast<void>(QTest::qWaitFor([&] { return value() == expected; }, timeoutMs));
    return value();
}
