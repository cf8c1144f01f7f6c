#include "support/warnings.h"

#include <QRegularExpression>
#include <QTest>

void failOnWarnings()
{
    // The offscreen platform's own messages, word for word; any other warning fails.
    static const QRegularExpression anyButTheOffscreenPlatforms(
        QStringLiteral("^(?!This plugin does not support (raise\\(\\)|grabbing the keyboard|setting window opacity|"
                       "propagateSizeHints\\(\\))$)"));
    QTest::failOnWarning(anyButTheOffscreenPlatforms);
}
