#include "ui/layoutsource.h"

#include "format/layouterror.h"

#include <QFile>

namespace ui {

QByteArray CompiledLayouts::text(const QString& layout) const
{
    QFile file(QStringLiteral(":/") + layout);
    if (!file.open(QIODevice::ReadOnly))
        throw format::LayoutError(layout, 0, {}, QStringLiteral("no such layout"));
    return file.readAll();
}

} // namespace ui
