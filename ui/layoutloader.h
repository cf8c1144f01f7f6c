#pragma once

#include "ui/component.h"

#include <QHash>

namespace ui {

class TForm;

// Builds a form from its parsed layout: creates the components in order,
// sets their properties and binds events to the form's handlers by name.
// Anything it does not know is a format::LayoutError naming the layout, the
// line and the item.
class LayoutLoader final : public LayoutContext
{
public:
    LayoutLoader(TForm& form, LayoutBindings& bindings, const QString& layoutName);

    void load(const format::LayoutObject& root);

    TNotifyEvent notifyHandler(const format::LayoutProperty& property) const override;
    TMouseMoveEvent mouseMoveHandler(const format::LayoutProperty& property) const override;
    TComponent* component(const format::LayoutProperty& property) const override;
    QImage picture(const format::LayoutProperty& property) const override;
    QString text(const format::LayoutProperty& property) const override;
    QString lines(const format::LayoutProperty& property) const override;

private:
    void create(const format::LayoutObject& object, TComponent& holder);
    void apply(const format::LayoutObject& object, const QString& path);
    void applyProperties(const format::LayoutObject& object, const QString& path);
    template <class Event>
    Event handlerFor(const format::LayoutProperty& property) const;
    [[noreturn]] void fail(int line, const QString& item, const QString& message) const;

    TForm& form_;
    LayoutBindings& bindings_;
    QString layoutName_;
    QHash<QString, TComponent*> components_;
    std::vector<TComponent*> created_;
    // The object whose properties are being applied, as "Form3.Label2".
    QString path_;
};

} // namespace ui
