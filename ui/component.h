#pragma once

#include "format/layout.h"
#include "ui/events.h"

#include <QHash>
#include <QImage>
#include <QObject>

#include <optional>
#include <variant>

namespace ui {

class TApplication;
class TComponent;
class TForm;
struct Services;

// What a component may ask of the layout it is being read from.
class LayoutContext
{
public:
    virtual ~LayoutContext() = default;
    virtual TNotifyEvent notifyHandler(const format::LayoutProperty& property) const = 0;
    virtual TMouseMoveEvent mouseMoveHandler(const format::LayoutProperty& property) const = 0;
    virtual TComponent* component(const format::LayoutProperty& property) const = 0;
    virtual QImage picture(const format::LayoutProperty& property) const = 0;
};

// A handler a form offers for its layout's events to name. A method of
// that name whose parameters fit no event is the monostate.
using PublishedHandler = std::variant<std::monostate, TNotifyEvent, TMouseMoveEvent>;

// What a form offers the loader that builds it, beyond what any component does.
class LayoutBindings
{
public:
    // The form's handler named `name`, if it has one.
    virtual std::optional<PublishedHandler> handler(const QString& name) = 0;

protected:
    ~LayoutBindings() = default;
};

class TObject
{
public:
    virtual ~TObject() = default;
};

// Anything a layout declares: a form, a control, a timer, a menu.
class TComponent : public QObject, public TObject
{
    Q_OBJECT
public:
    // A component takes what it needs of the services when it is made.
    TComponent(TForm* form, const QString& name, const Services& services);

    QString name() const { return objectName(); }
    // The class name a layout uses for this component, such as TLabel.
    virtual QString className() const;
    TForm* form() const { return form_; }

    // Sets one property read from a layout; throws format::PropertyError when the
    // property or its value is not this component's.
    virtual void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context);
    // Takes a component declared inside this one; throws format::PropertyError when
    // it cannot hold it.
    virtual void insertComponent(TComponent* child);
    // Called once every property of the layout is set.
    virtual void loaded() {}

protected:
    // Runs an event handler; whatever it throws goes to the application.
    void fire(const TNotifyEvent& event);
    void fire(const TMouseMoveEvent& event, TShiftState shift, int x, int y);

private:
    TForm* form_;
    TApplication& application_;
};

} // namespace ui
