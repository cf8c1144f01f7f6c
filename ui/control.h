#pragma once

#include "ui/component.h"

#include <QRect>

class QWidget;

namespace platform {
class Desktop;
}

namespace ui {

class TPopupMenu;
class WindowDrag;

enum class TAlign { None, Top, Bottom, Client };

// A visible component on a form: its place, its popup menu, its tooltip and
// the mouse events it raises.
class TControl : public TComponent
{
    Q_OBJECT
public:
    // Who takes the pointer over the control: the control, raising the
    // events and showing the hints and menu its layout gives, or the widget
    // itself, in which case the layout may give none of those.
    enum class Pointer { Control, Widget };

    TControl(const Placement& placement, const QString& name, const Services& services, QWidget* widget,
             Pointer pointer = Pointer::Control);

    TAlign align() const { return align_; }
    int height() const;
    void setBounds(const QRect& bounds);

    // Place in the form's keyboard focus chain; -1 when not in it.
    int tabOrder() const { return tabOrder_; }
    QWidget* focusWidget() const { return widget_; }

    QString hint() const { return hint_; }
    // The form's hint and whether it shows hints, which the control follows
    // where its layout says it does, or where it has no hint of its own.
    void followFormHint(bool show, const QString& hint);

    TPopupMenu* popupMenu() const { return popupMenu_; }
    // Opens the control's menu with its top-left corner at the control's,
    // moved the least that keeps it wholly on that monitor.
    void popupMenuAtCorner();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseLeave;

    // A drag that began from this control takes the button release that ends
    // it, so the release raises no click.
    void cancelClick() { clickPending_ = false; }

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;
    void loaded() override;

protected:
    QWidget* widget() const { return widget_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showToolTip(QEvent* event);

    QWidget* widget_; // owned by the form's window
    WindowDrag& drag_;
    platform::Desktop& desktop_;
    Pointer pointer_;
    TPopupMenu* popupMenu_ = nullptr;
    TAlign align_ = TAlign::None;
    int tabOrder_ = -1;
    QString hint_;
    QString formHint_;
    bool formShowsHint_ = false;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    bool clickPending_ = false;
    bool hintShown_ = false;
    QObject* keyPresses_ = nullptr; // once a tooltip has shown
};

} // namespace ui
