#include "support/fakeservices.h"

FakeServices::FakeServices(const QDateTime& start) : time(start)
{
    application.setTitle(QStringLiteral("Velmora"));
}

format::StringTable shippedStrings()
{
    return format::StringTable::fromResource(QStringLiteral(VELMORA_RESOURCES "/strings.dfm"));
}
