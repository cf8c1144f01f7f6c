/*
 * Wraps a QPushButton as a layout component whose clicked signal raises OnClick through fire, so a
 * throwing handler ends up with the application. Pointer::Widget leaves the mouse to the button
 * itself, and this class replaces TControl's event filter with its own.
 */
#include "ui/button.h"

#include "format/propertyvalue.h"
#include "ui/services.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ui {

TButton::TButton(const Placement& placement, const QString& name, const Services& services)
    : TControl(placement, name, services, new QPushButton(placement.window), Pointer::Widget)
{
    connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked, this, [this] { fire(OnClick); });
}

void TButton::setFocus()
{
    // Activating the window first lets the focus request take effect while another window is
    // active.
    widget()->window()->activateWindow();
    widget()->setFocus(Qt::OtherFocusReason);
}

bool TButton::focused() const
{
    return widget()->hasFocus();
}

void TButton::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    // Only Caption and OnClick are read here; the rest go to TControl, which refuses the pointer
    // properties for a widget-handled control.
    if (property.name == u"Caption")
        static_cast<QPushButton*>(widget())->setText(context.text(property));
    else if (property.name == u"OnClick")
        OnClick = context.notifyHandler(property);
    else
        TControl::applyLayoutProperty(property, context);
}

// Enter presses the button as Space does.
bool TButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Every other event and key returns false and reaches the button untouched.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // click() emits clicked, and so OnClick, as a mouse press would; returning true keeps the key
    // from the button.
    static_cast<QPushButton*>(watched)->click();
    return true;
}

} // namespace ui
