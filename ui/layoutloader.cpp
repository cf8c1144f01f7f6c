/*
 * Turns a parsed layout tree into live components on an existing form. load checks the root
 * against the form and applies the form's properties. It then walks the children twice: create
 * builds and registers every component by name, and apply sets their properties, so a property may
 * name a component declared later. Then each created component, and the form last, is told it is
 * loaded. As the LayoutContext passed to applyLayoutProperty, the loader resolves handler,
 * component, picture and text references; applyProperties rethrows their PropertyError as a
 * LayoutError carrying the property's line.
 */
#include "ui/layoutloader.h"

#include "format/layouterror.h"
#include "format/propertyvalue.h"
#include "platform/jpeg.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/menu.h"
#include "ui/monthcalendar.h"
#include "ui/timer.h"
#include "ui/translation.h"

#include <QFile>

#include <functional>
#include <map>

namespace ui {

namespace {

using Factory = std::function<TComponent*(const Placement&, const QString&, const Services&)>;

// Wraps a component constructor as a Factory so one table can hold every class under a single
// signature.
template <class T>
Factory factory()
{
    return [](const Placement& placement, const QString& name, const Services& services) {
        return new T(placement, name, services);
    };
}

const std::map<QString, Factory>& componentClasses()
{
    // Built once, on first use; its keys are the class names as the layout writes them, so any
    // other class name fails in create.
    static const std::map<QString, Factory> classes{
        {QStringLiteral("TButton"), factory<TButton>()},
        {QStringLiteral("TImage"), factory<TImage>()},
        {QStringLiteral("TLabel"), factory<TLabel>()},
        {QStringLiteral("TMemo"), factory<TMemo>()},
        {QStringLiteral("TMenuItem"), factory<TMenuItem>()},
        {QStringLiteral("TMonthCalendar"), factory<TMonthCalendar>()},
        {QStringLiteral("TPopupMenu"), factory<TPopupMenu>()},
        {QStringLiteral("TTimer"), factory<TTimer>()},
    };
    return classes;
}

} // namespace

LayoutLoader::LayoutLoader(TForm& form, LayoutBindings& bindings, const QString& layoutName)
    : form_(form), bindings_(bindings), layoutName_(layoutName)
{}

void LayoutLoader::fail(int line, const QString& item, const QString& message) const
{
    throw format::LayoutError(layoutName_, line, item, message);
}

void LayoutLoader::load(const format::LayoutObject& root)
{
    // Name and class must both match, e.g. a root "Form3: TForm3" for a form named Form3 of class
    // TForm3; otherwise loading stops before any component exists.
    if (root.name != form_.name() || root.className != form_.className())
        fail(root.line, root.name,
             QStringLiteral("expected the form %1: %2, not %3: %4")
                 .arg(form_.name(), form_.className(), root.name, root.className));
    // Registering the form under its own name lets properties refer to it, and makes a child
    // bearing the form's name a duplicate.
    components_.insert(root.name, &form_);
    // The form's own properties first: its components start from its font.
    applyProperties(root, root.name);
    // Every component exists before any property is applied, so component references resolve
    // whatever their order in the layout.
    for (const format::LayoutObject& child : root.children)
        create(child, form_);
    for (const format::LayoutObject& child : root.children)
        apply(child, root.name + u'.' + child.name);
    // In creation order, each parent before its children.
    for (TComponent* component : created_)
        component->loaded();
    form_.loaded();
}

void LayoutLoader::create(const format::LayoutObject& object, TComponent& holder)
{
    const auto& classes = componentClasses();
    const auto found = classes.find(object.className);
    if (found == classes.end())
        fail(object.line, object.name, QStringLiteral("unknown class '%1'").arg(object.className));
    if (components_.contains(object.name))
        fail(object.line, object.name, QStringLiteral("a second component named %1").arg(object.name));
    // Every component, however deeply nested, gets the form as its QObject parent, while holder
    // decides where it is inserted.
    TComponent* component = found->second(form_.placement(), object.name, form_.services());
    component->setParent(&form_);
    components_.insert(object.name, component);
    created_.push_back(component);
    try {
        // The component is already registered here; fail throws, so a failed insertion ends the
        // load.
        holder.insertComponent(component);
    } catch (const format::PropertyError& error) {
        fail(object.line, object.name, error.message());
    }
    for (const format::LayoutObject& child : object.children)
        create(child, *component);
}

void LayoutLoader::apply(const format::LayoutObject& object, const QString& path)
{
    applyProperties(object, path);
    for (const format::LayoutObject& child : object.children)
        apply(child, path + u'.' + child.name);
}

void LayoutLoader::applyProperties(const format::LayoutObject& object, const QString& path)
{
    // text and lines read path_ to build a translation's place, so it must be set before this
    // object's properties are applied.
    path_ = path;
    // Every name reaching here was registered by load or create first.
    TComponent* component = components_.value(object.name);
    for (const format::LayoutProperty& property : object.properties) {
        try {
            component->applyLayoutProperty(property, *this);
        } catch (const format::PropertyError& error) {
            fail(property.line, object.name, error.message());
        }
    }
}

// Looks the referenced name up among the bound handlers and accepts it only if it holds the Event
// alternative; e.g. a mouse-move handler named in OnClick fails with "does not fit OnClick".
template <class Event>
Event LayoutLoader::handlerFor(const format::LayoutProperty& property) const
{
    const QString name = format::referenceValue(property);
    const std::optional<PublishedHandler> handler = bindings_.handler(name);
    if (!handler)
        throw format::PropertyError(QStringLiteral("unknown handler '%1'").arg(name));
    if (const auto* event = std::get_if<Event>(&*handler))
        return *event;
    throw format::PropertyError(QStringLiteral("handler '%1' does not fit %2").arg(name, property.name));
}

TNotifyEvent LayoutLoader::notifyHandler(const format::LayoutProperty& property) const
{
    return handlerFor<TNotifyEvent>(property);
}

TMouseMoveEvent LayoutLoader::mouseMoveHandler(const format::LayoutProperty& property) const
{
    return handlerFor<TMouseMoveEvent>(property);
}

TComponent* LayoutLoader::component(const format::LayoutProperty& property) const
{
    const QString name = format::referenceValue(property);
    TComponent* found = components_.value(name);
    if (!found)
        throw format::PropertyError(QStringLiteral("unknown component '%1'").arg(name));
    return found;
}

QImage LayoutLoader::picture(const format::LayoutProperty& property) const
{
    const QString file = format::stringValue(property);
    // Pictures are read from the resource root by file name and must decode as JPEG.
    QFile resource(QStringLiteral(":/") + file);
    if (!resource.open(QIODevice::ReadOnly))
        throw format::PropertyError(QStringLiteral("unknown picture '%1'").arg(file));
    QString error;
    QImage image = platform::decodeJpeg(resource.readAll(), &error);
    if (image.isNull())
        throw format::PropertyError(QStringLiteral("picture '%1': %2").arg(file, error));
    return image;
}

// Each window's texts are translated in a context of their own, the form's
// name, as velmora_translatabletexts hands them to lupdate; a text a window
// uses in two places is told apart by its place (a window's title and the
// word on its face), where a language words them apart.
QString LayoutLoader::text(const format::LayoutProperty& property) const
{
    // The place is the object's path plus the property's name, e.g. "Form3.Label2.Caption".
    return translated(form_.name(), format::stringValue(property), path_ + u'.' + property.name);
}

QString LayoutLoader::lines(const format::LayoutProperty& property) const
{
    // The list's items are joined with newlines and translated as one text.
    return translated(form_.name(), format::stringListValue(property).join(u'\n'), path_ + u'.' + property.name);
}

} // namespace ui
