/*
 * Gives every layout component its shared behaviour: the name lives in the QObject object name,
 * unknown properties and held children are refused, and handlers run inside the application's
 * guard so an exception becomes a message box.
 */
#include "ui/component.h"

#include "format/layouterror.h"
#include "format/propertyvalue.h"
#include "ui/application.h"
#include "ui/services.h"

namespace ui {

TComponent::TComponent(const QString& name, const Services& services) : application_(services.application)
{
    setObjectName(name);
}

QString TComponent::className() const
{
    const QString qualified = QString::fromLatin1(metaObject()->className());
    // For ui::TLabel this keeps TLabel; a name without a colon gets -1 from lastIndexOf and mid(0)
    // keeps it whole.
    return qualified.mid(qualified.lastIndexOf(u':') + 1);
}

void TComponent::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext&)
{
    unknownProperty(property);
}

void TComponent::insertComponent(TComponent* child)
{
    throw format::PropertyError(QStringLiteral("%1 cannot hold %2").arg(className(), child->className()));
}

void TComponent::fire(const TNotifyEvent& event)
{
    // An empty handler is skipped without going through the application.
    if (event)
        application_.guard([&] { event(this); });
}

void TComponent::fire(const TMouseMoveEvent& event, TShiftState shift, int x, int y)
{
    if (event)
        application_.guard([&] { event(this, shift, x, y); });
}

} // namespace ui
