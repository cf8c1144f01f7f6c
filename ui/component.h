#pragma once

#include "format/fonts.h"
#include "format/layout.h"
#include "ui/events.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <optional>
#include <variant>

namespace ui {

class TApplication;
class TComponent;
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
    // A text the user reads or hears, in the user's language: a string, or
    // the lines of a list joined by newlines.
    virtual QString text(const format::LayoutProperty& property) const = 0;
    virtual QString lines(const format::LayoutProperty& property) const = 0;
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

// Where the loader puts a component: the window that holds its widgets and
// menus, and that window's font and colour, which its text starts from.
struct Placement {
    QWidget* window;
    format::TFont font;
    format::TColor color;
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
    TComponent(const QString& name, const Services& services);

    QString name() const { return objectName(); }
    // The class name a layout uses for this component, such as TLabel.
    virtual QString className() const;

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
    TApplication& application_;
};

} // namespace ui
