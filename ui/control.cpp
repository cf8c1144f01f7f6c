/*
 * Sits between a widget and its layout: reads position, alignment, tab order, hints, popup menu
 * and mouse handlers from layout properties, then, as event filter on its own widget, turns raw
 * mouse events into OnClick, OnDblClick, OnMouseMove and OnMouseLeave. Presses and moves also feed
 * the window's shared WindowDrag. When the widget takes the pointer itself the filter passes
 * everything on and the layout may set none of those properties. A shown tooltip is cleared by a
 * click, by leaving the control, or by any key press in the program.
 */
#include "ui/control.h"

#include "format/layouterror.h"
#include "format/propertyvalue.h"
#include "platform/desktop.h"
#include "platform/screenfit.h"
#include "ui/application.h"
#include "ui/menu.h"
#include "ui/services.h"
#include "ui/windowdrag.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <functional>
#include <utility>

namespace ui {

namespace {

// Milliseconds a tooltip stays up.
constexpr int toolTipShownMs = 2500;

// Hears every key pressed in the program: a key goes to the focused widget,
// never to a label or picture under the pointer.
class KeyPresses final : public QObject
{
public:
    KeyPresses(QObject* parent, std::function<void()> onKeyPress) : QObject(parent), onKeyPress_(std::move(onKeyPress))
    {
        // Filtering the application sees each key press before it reaches whichever widget has the
        // focus.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            onKeyPress_();
        // Returning false only observes; the key still reaches its target.
        return false;
    }

private:
    std::function<void()> onKeyPress_;
};

// Builds the bit set from the held modifier keys and buttons; Ctrl with the left button held gives
// Ctrl plus Left.
TShiftState shiftState(const QMouseEvent* event)
{
    unsigned bits = 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::MouseButtons buttons = event->buttons();
    if (modifiers & Qt::ShiftModifier)
        bits |= unsigned(ShiftFlag::Shift);
    if (modifiers & Qt::AltModifier)
        bits |= unsigned(ShiftFlag::Alt);
    if (modifiers & Qt::ControlModifier)
        bits |= unsigned(ShiftFlag::Ctrl);
    if (buttons & Qt::LeftButton)
        bits |= unsigned(ShiftFlag::Left);
    if (buttons & Qt::RightButton)
        bits |= unsigned(ShiftFlag::Right);
    if (buttons & Qt::MiddleButton)
        bits |= unsigned(ShiftFlag::Middle);
    return TShiftState(bits);
}

} // namespace

TControl::TControl(const Placement& placement, const QString& name, const Services& services, QWidget* widget,
                   Pointer pointer)
    : TComponent(name, services), widget_(widget), drag_(WindowDrag::of(*placement.window, services.application)),
      desktop_(services.desktop), pointer_(pointer)
{
    widget_->setObjectName(name);
    // Tooltips follow the program's own rule: shown while any of its windows
    // is active, not only the one under the pointer. Qt reads the attribute
    // off the window the pointer rests in, not off the control.
    placement.window->setAttribute(Qt::WA_AlwaysShowToolTips);
    // The control filters its own widget's events and turns them into its events in eventFilter.
    widget_->installEventFilter(this);
}

void TControl::followFormHint(bool show, const QString& hint)
{
    formShowsHint_ = show;
    formHint_ = hint;
}

int TControl::height() const
{
    return widget_->height();
}

void TControl::setBounds(const QRect& bounds)
{
    widget_->setGeometry(bounds);
}

void TControl::popupMenuAtCorner()
{
    const QPoint corner = widget_->mapToGlobal(QPoint(0, 0));
    // The menu's size hint and every monitor's geometry let placedOnMonitorOf shift the corner so
    // the whole menu fits.
    popupMenu_->popup(platform::placedOnMonitorOf(corner, popupMenu_->menu()->sizeHint(), desktop_.screenGeometries()));
}

void TControl::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    const QString& name = property.name;
    static const QStringList pointerProperties{QStringLiteral("OnClick"),        QStringLiteral("OnDblClick"),
                                               QStringLiteral("OnMouseMove"),    QStringLiteral("OnMouseLeave"),
                                               QStringLiteral("Hint"),           QStringLiteral("ShowHint"),
                                               QStringLiteral("ParentShowHint"), QStringLiteral("PopupMenu")};
    // For a widget-handled control these properties are refused as unknown.
    if (pointer_ == Pointer::Widget && pointerProperties.contains(name))
        unknownProperty(property);
    // Positions are bounded to -32768..32767 and sizes to 0..32767.
    if (name == u"Left")
        widget_->move(format::intValue(property, -32768, 32767), widget_->y());
    else if (name == u"Top")
        widget_->move(widget_->x(), format::intValue(property, -32768, 32767));
    else if (name == u"Width")
        widget_->resize(format::intValue(property, 0, 32767), widget_->height());
    else if (name == u"Height")
        widget_->resize(widget_->width(), format::intValue(property, 0, 32767));
    else if (name == u"Align")
        align_ = TAlign(format::enumValue(property, {"alNone", "alTop", "alBottom", "alClient"}));
    else if (name == u"TabOrder")
        tabOrder_ = format::intValue(property, 0, 32767);
    else if (name == u"Hint")
        hint_ = context.text(property);
    else if (name == u"ShowHint") {
        showHint_ = format::boolValue(property);
        // An explicit ShowHint stops the control following the form, though a ParentShowHint read
        // later sets that again.
        parentShowHint_ = false;
    } else if (name == u"ParentShowHint")
        parentShowHint_ = format::boolValue(property);
    else if (name == u"PopupMenu") {
        popupMenu_ = qobject_cast<TPopupMenu*>(context.component(property));
        // qobject_cast gives null for a component that is not a popup menu, so the property is
        // refused rather than stored.
        if (!popupMenu_)
            throw format::PropertyError(
                QStringLiteral("'%1' is not a TPopupMenu").arg(format::referenceValue(property)));
    } else if (name == u"OnClick")
        OnClick = context.notifyHandler(property);
    else if (name == u"OnDblClick")
        OnDblClick = context.notifyHandler(property);
    else if (name == u"OnMouseMove")
        OnMouseMove = context.mouseMoveHandler(property);
    else if (name == u"OnMouseLeave")
        OnMouseLeave = context.notifyHandler(property);
    else
        unknownProperty(property);
}

// Runs after every property is set, so tracking depends on whether OnMouseMove ended up assigned.
void TControl::loaded()
{
    // Moves without a button held are reported too, as the handlers expect.
    widget_->setMouseTracking(bool(OnMouseMove));
}

bool TControl::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects, and every event of a widget-handled control, pass untouched.
    if (watched != widget_ || pointer_ == Pointer::Widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        hintShown_ = false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press can become a click; another button clears a pending one.
        clickPending_ = mouse->button() == Qt::LeftButton;
        if (clickPending_)
            drag_.notePress(this, mouse->globalPosition().toPoint());
        // Mouse events are consumed so the widget itself does not react to them.
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        hintShown_ = false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A double click cancels the pending click, so its second release raises no OnClick.
        clickPending_ = false;
        if (mouse->button() == Qt::LeftButton)
            fire(OnDblClick);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && clickPending_) {
            clickPending_ = false;
            // Releasing outside the widget drops the click, as when a press on the control is
            // dragged off it.
            if (widget_->rect().contains(mouse->position().toPoint()))
                fire(OnClick);
        }
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // The drag gets screen coordinates, while the handler gets widget coordinates.
        drag_.notePointer(mouse->globalPosition().toPoint());
        fire(OnMouseMove, shiftState(mouse), at.x(), at.y());
        return true;
    }
    case QEvent::Leave:
        hintShown_ = false;
        fire(OnMouseLeave);
        // Leave is not consumed, so the widget still sees it.
        return false;
    case QEvent::ContextMenu:
        // Without a popup menu the event passes on to the widget.
        if (!popupMenu_)
            return false;
        popupMenu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::ToolTip:
        return showToolTip(event);
    default:
        return false;
    }
}

// The control's own tooltip text, or else its form's; taken when shown, not
// updated while shown, and shown once until the pointer leaves or a click or
// key press intervenes.
bool TControl::showToolTip(QEvent* event)
{
    // With ParentShowHint the form's flag decides, otherwise the control's own.
    const bool enabled = parentShowHint_ ? formShowsHint_ : showHint_;
    const QString text = hint_.isEmpty() ? formHint_ : hint_;
    // While none of the program's windows is active, or the tip already showed, the event is
    // marked ignored but still consumed, so the widget shows no tip of its own.
    if (!enabled || text.isEmpty() || hintShown_ || !QApplication::activeWindow()) {
        event->ignore();
        return true;
    }
    hintShown_ = true;
    if (!keyPresses_)
        keyPresses_ = new KeyPresses(this, [this] { hintShown_ = false; });
    // Passing widget_ ties the tip to the control, and it hides after toolTipShownMs.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget_, QRect(), toolTipShownMs);
    return true;
}

} // namespace ui
