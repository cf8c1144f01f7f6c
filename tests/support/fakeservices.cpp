/*
 * Builds the fake services on virtual time from the given start, and loads the shipped string
 * table from the resource path, passing each text through ui::translated.
 */
#include "support/fakeservices.h"

#include "ui/translation.h"

FakeServices::FakeServices(const QDateTime& start) : time(start)
{
    application.setTitle(QStringLiteral("Velmora"));
}

// In the language installed, as start-up reads them.
format::StringTable shippedStrings()
{
    return format::StringTable::fromResource(QStringLiteral(VELMORA_RESOURCES "/strings.dfm"))
        .translated([](const QString& context, const QString& text) { return ui::translated(context, text); });
}
