#pragma once

#include "ui/component.h"

#include <QPoint>

class QAction;
class QMenu;

namespace ui {

class TMenuItem;

// A right-click menu; captions show exactly as written, with no access keys.
class TPopupMenu : public TComponent
{
    Q_OBJECT
public:
    TPopupMenu(const Placement& placement, const QString& name, const Services& services);

    void popup(const QPoint& globalPosition);
    QMenu* menu() const { return menu_; }

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;
    void insertComponent(TComponent* child) override;

private:
    QMenu* menu_; // owned by the form's window
};

// An item of a menu, or a submenu when it holds items of its own. Clicking
// it never changes its check mark; only its handler does.
class TMenuItem : public TComponent
{
    Q_OBJECT
public:
    TMenuItem(const Placement& placement, const QString& name, const Services& services);

    QString caption() const;
    bool checked() const { return checked_; }
    void setChecked(bool checked);

    QAction* action() const { return action_; }

    // Runs the item's handler as choosing it in the menu does.
    void click();

    TNotifyEvent OnClick;

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;
    void insertComponent(TComponent* child) override;

private:
    void triggered();

    QWidget* window_;
    QAction* action_;          // owned by the form's window
    QMenu* submenu_ = nullptr; // likewise
    bool checked_ = false;
};

} // namespace ui
