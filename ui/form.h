#pragma once

#include "format/fonts.h"
#include "platform/x11hints.h"
#include "ui/component.h"
#include "ui/services.h"

#include <QHash>
#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace ui {

class TApplication;
class TControl;

// A top-level window whose components, properties and event bindings come
// from a layout. Closing the main form ends the program; closing any other
// form only hides it.
//
// Ownership, throughout the program: Qt parents for widgets and menus, and
// unique_ptr for the window set. The form owns its window, which owns every
// widget, menu and action of the form; the form is the QObject parent of its
// components, which only point at their widgets. Components go first when a
// form goes, since they watch its widgets.
class TForm : public TComponent, private LayoutBindings
{
    Q_OBJECT
public:
    TForm(const Services& services, const QString& name, const QString& className);
    ~TForm() override;

    QString className() const override { return className_; }
    const Services& services() const { return services_; }
    TApplication& application() const { return services_.application; }

    // Shows, raises and activates; on a shown form only raises and activates.
    void show();
    void close();
    bool visible() const;
    bool isMainForm() const;

    // Minimising the main form takes the others with it: they are hidden
    // and, once it is restored, shown again where they were, unactivated.
    void hideWithMainForm();
    void reappear();

    int top() const;
    int left() const;
    void setTop(int top);
    void setLeft(int left);

    bool alphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(bool on);
    int alphaBlendValue() const { return alphaBlendValue_; }

    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    bool showHint() const { return showHint_; }

    QString caption() const { return caption_; }
    const format::TFont& font() const { return font_; }
    format::TColor color() const { return color_; }

    // Puts the keyboard focus on the form's window.
    void setFocus();

    // Opens the menu of the form's face, its topmost control with a menu, as
    // the keyboard asks for it: at the face's corner, not at the pointer.
    // False when the form has no menu.
    bool popupFaceMenu();

    // The component layer's access to the window, and start-up's, which
    // waits for the clock to be drawn; the window units never use it.
    QWidget* window() const { return window_.get(); }
    void addControl(TControl* control);

    // Says again, once one of the program's windows is active, on which
    // workspaces each shown window belongs.
    void keepWorkspaces() const;

    // Whether the window keeps its place above other applications' windows
    // now; see TApplication for when a companion gives it up.
    bool keptOnTop() const;
    void keepOnTop(bool on);

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;
    void insertComponent(TComponent* child) override;
    void loaded() override;

protected:
    // Builds the form from its layout among the resources, binds the fields
    // and handlers published before, and runs OnCreate. Throws format::LayoutError.
    void load(const QString& layoutName);
    void loadFromText(const QString& layoutName, const QByteArray& text);

    void publish(const QString& name, TNotifyEvent handler) { handlers_.insert(name, std::move(handler)); }

    template <class Form>
    void publish(const QString& name, void (Form::*method)(TObject*))
    {
        handlers_.insert(
            name, TNotifyEvent([this, method](TObject* sender) { (static_cast<Form*>(this)->*method)(sender); }));
    }

    template <class Form>
    void publish(const QString& name, void (Form::*method)(TObject*, TShiftState, int, int))
    {
        handlers_.insert(name, TMouseMoveEvent([this, method](TObject* sender, TShiftState shift, int x, int y) {
                             (static_cast<Form*>(this)->*method)(sender, shift, x, y);
                         }));
    }

    // Declares that the layout must have a component `name` of class T and
    // that `slot` points at it once the form is loaded.
    template <class T>
    void field(const QString& name, T*& slot)
    {
        fields_.push_back({name, T::staticMetaObject.className(), [&slot](TComponent* component) {
                               slot = qobject_cast<T*>(component);
                               return slot != nullptr;
                           }});
    }

private:
    struct Field {
        QString name;
        const char* className;
        std::function<bool(TComponent*)> bind;
    };

    const PublishedHandler* handler(const QString& name) const override;
    std::optional<QString> bindFields(const QHash<QString, TComponent*>& components) override;

    void realign();
    void orderFocusChain();
    void placeOnFirstShow();
    platform::WindowPresence presence() const;
    // Shows the window, restored if it was minimised, and raises it.
    void map();
    // After the monitors changed, brings a window that no longer lies
    // wholly on one of them back onto the nearest.
    void keepOnScreen();

    Services services_;
    QString className_;
    std::unique_ptr<QWidget> window_;
    std::vector<TControl*> controls_;
    QHash<QString, PublishedHandler> handlers_;
    std::vector<Field> fields_;
    TNotifyEvent onCreate_;
    QString caption_;
    QString hint_;
    QString accessibleName_;
    format::TFont font_;
    format::TColor color_ = format::clBtnFace;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int alphaBlendValue_ = 255;
    bool alphaBlend_ = false;
    bool showHint_ = false;
    bool stayOnTop_ = false;
    bool onEveryWorkspace_ = false;
    bool borderless_ = false;
    bool centreOnFirstShow_ = false;
    bool shownBefore_ = false;
    bool keptOnTop_ = false;
};

} // namespace ui
