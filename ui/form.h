#pragma once

#include "format/fonts.h"
#include "platform/x11hints.h"
#include "ui/component.h"
#include "ui/services.h"

#include <QAnyStringView>
#include <QList>

#include <memory>
#include <optional>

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
    // Where the form's components go, once its own properties are set.
    Placement placement() const { return {window_.get(), font_, color_}; }

    // The component the layout declares under `name`, of class T, for a
    // test to look at; a miss is a fault of the test, and it stops at once.
    // A window unit keeps its own, bound once (bind).
    template <class T>
    T* component(QAnyStringView name) const
    {
        T* found = qobject_cast<T*>(findComponent(name));
        if (!found)
            missingComponent(name, T::staticMetaObject);
        return found;
    }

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
    // Builds the form from its layout (`layoutName`.dfm from the services'
    // layout source, or the text given), binds the events the layout names
    // to the form's handlers, and runs OnCreate. Throws format::LayoutError.
    void load(const QString& layoutName);
    void loadFromText(const QString& layoutName, const QByteArray& text);

    // The component its layout declares under `name`, of class T, for the
    // unit to keep: a unit binds what it uses right after its layout loads,
    // so that a layout without it fails there. Throws format::LayoutError,
    // naming the layout, the item and the class expected.
    template <class T>
    T* bind(QAnyStringView name) const
    {
        TComponent* found = findComponent(name);
        if (auto* bound = qobject_cast<T*>(found))
            return bound;
        unbound(name, found, T::staticMetaObject);
    }

    // The handler named `name`: the form's slot or invokable method of that
    // name, found through the meta-object as the layout names it.
    std::optional<PublishedHandler> handler(const QString& name) override;

private:
    TComponent* findComponent(QAnyStringView name) const;
    [[noreturn]] void missingComponent(QAnyStringView name, const QMetaObject& kind) const;
    [[noreturn]] void unbound(QAnyStringView name, const TComponent* found, const QMetaObject& kind) const;
    // The form's controls in the order the layout declares them.
    QList<TControl*> controls() const;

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
    QString layoutName_; // as loaded, "Unit3.dfm"
    std::unique_ptr<QWidget> window_;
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
