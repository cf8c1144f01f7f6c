#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// Where the forms read their layouts, by file name ("Unit3.dfm"). The
// program reads those compiled into it; a test may put another in a
// layout's place.
class LayoutSource
{
public:
    virtual ~LayoutSource() = default;
    // Throws format::LayoutError when there is no such layout.
    virtual QByteArray text(const QString& layout) const = 0;
};

// The layouts among the program's resources.
class CompiledLayouts : public LayoutSource
{
public:
    QByteArray text(const QString& layout) const override;
};

} // namespace ui
