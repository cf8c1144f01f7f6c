/*
 * Wraps Qt menus as layout components: TPopupMenu holds a QMenu and TMenuItem a QAction, and each
 * TMenuItem inserted as a child adds its action to its parent's menu, either the popup's or a
 * submenu that an item makes on its first child. Layout properties set an item's caption, check
 * mark and click handler. Captions are stored with '&' doubled so Qt shows them as written, and
 * caption() undoes the doubling. Choosing an item restores its check mark before OnClick runs, so
 * only the handler changes the mark.
 */
#include "ui/menu.h"

#include "format/layouterror.h"
#include "format/propertyvalue.h"
#include "ui/services.h"

#include <QAction>
#include <QMenu>

namespace ui {

namespace {

// Qt reads '&' as an access-key marker; a caption shows every character.
QString literalText(const QString& caption)
{
    QString text = caption;
    return text.replace(u'&', QStringLiteral("&&"));
}

QMenu* holderMenu(QMenu* menu, TComponent* child)
{
    // Only menu items go into a menu; for any other child this returns null, and the caller then
    // hands the child to TComponent.
    auto* item = qobject_cast<TMenuItem*>(child);
    if (!item)
        return nullptr;
    menu->addAction(item->action());
    return menu;
}

} // namespace

TPopupMenu::TPopupMenu(const Placement& placement, const QString& name, const Services& services)
    : TComponent(name, services), menu_(new QMenu(placement.window))
{
    menu_->setObjectName(name);
}

void TPopupMenu::popup(const QPoint& globalPosition)
{
    menu_->popup(globalPosition);
}

void TPopupMenu::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    // Access keys are never added to captions.
    if (property.name == u"AutoHotkeys")
        format::enumValue(property, {"maManual"});
    else
        TComponent::applyLayoutProperty(property, context);
}

void TPopupMenu::insertComponent(TComponent* child)
{
    if (!holderMenu(menu_, child))
        TComponent::insertComponent(child);
}

TMenuItem::TMenuItem(const Placement& placement, const QString& name, const Services& services)
    : TComponent(name, services), window_(placement.window), action_(new QAction(placement.window))
{
    action_->setObjectName(name);
    // An item given no Caption shows its name; "Save & Quit" is stored as "Save && Quit", and
    // caption() returns "Save & Quit".
    action_->setText(literalText(name));
    connect(action_, &QAction::triggered, this, &TMenuItem::triggered);
}

QString TMenuItem::caption() const
{
    QString text = action_->text();
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void TMenuItem::setChecked(bool checked)
{
    checked_ = checked;
    // Only a checked item is checkable, so an unchecked one shows no empty box.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void TMenuItem::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    if (property.name == u"Caption")
        action_->setText(literalText(context.text(property)));
    else if (property.name == u"Checked")
        setChecked(format::boolValue(property));
    else if (property.name == u"OnClick")
        OnClick = context.notifyHandler(property);
    else
        TComponent::applyLayoutProperty(property, context);
}

void TMenuItem::insertComponent(TComponent* child)
{
    if (!submenu_) {
        // The submenu is made on the first child only; giving the action a menu turns the item
        // into a submenu entry.
        submenu_ = new QMenu(window_);
        action_->setMenu(submenu_);
    }
    if (!holderMenu(submenu_, child))
        TComponent::insertComponent(child);
}

void TMenuItem::triggered()
{
    // Qt has already toggled a checkable action; put the mark back first.
    setChecked(checked_);
    // The handler runs after the restore, so checked() still reads the state from before the
    // click, and the handler may change it.
    click();
}

void TMenuItem::click()
{
    fire(OnClick);
}

} // namespace ui
