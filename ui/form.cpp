/*
 * Builds a top-level window from a layout and keeps the window and the application's bookkeeping
 * in step. load reads the layout text and hands it to LayoutLoader, which feeds each property to
 * applyLayoutProperty. There most values are only stored. loaded then turns them into window
 * flags, size, palette and opacity, lays the controls out and orders the focus chain. OnCreate
 * fires last. FormWindow, the widget the form owns, sends activation, minimising, menu keys and
 * close requests back to the form. Handlers named by the layout are looked up through the
 * meta-object among the methods a subclass declares.
 */
#include "ui/form.h"

#include "format/layouterror.h"
#include "format/propertyvalue.h"
#include "platform/desktop.h"
#include "platform/screenfit.h"
#include "platform/x11hints.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/layoutloader.h"
#include "ui/layoutsource.h"
#include "ui/qtvalues.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

// The form's native window; it forwards window-system events to the form and its application, then
// lets QWidget handle them as usual.
class FormWindow final : public QWidget
{
public:
    explicit FormWindow(TForm& form) : form_(form) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            // Each activation records the form as raised, then states again the workspace presence
            // of every form with a native window.
            form_.application().noteRaised(&form_);
            form_.keepWorkspaces();
        }
        return QWidget::event(event);
    }

    void changeEvent(QEvent* event) override
    {
        // Reports both minimising and restoring, with the state as it stands after the change.
        if (event->type() == QEvent::WindowStateChange)
            form_.application().noteMinimized(&form_, isMinimized());
        QWidget::changeEvent(event);
    }

    // The keys that ask for a context menu open the face's menu. A key that
    // a focused control takes for itself never gets here.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Modifiers are compared with ==, so Shift+F10 counts but Ctrl+Shift+F10 does not.
        const bool asksForMenu =
            event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
        // Default handling runs for any other key, and also when no control on the form has a
        // menu.
        if (!asksForMenu || !form_.popupFaceMenu())
            QWidget::keyPressEvent(event);
    }

    // The window manager's close button or shortcut closes the form as the
    // program's own commands do.
    void closeEvent(QCloseEvent* event) override
    {
        // Ignored so that Qt neither hides nor closes the widget itself; TForm::close decides
        // between ending the program and hiding.
        event->ignore();
        form_.close();
    }

private:
    TForm& form_;
};

} // namespace

TForm::TForm(const Services& services, const QString& name, const QString& className)
    : TComponent(name, services), services_(services), className_(className),
      window_(std::make_unique<FormWindow>(*this))
{
    // Keeps this window out of Qt's rule that the program quits when its last such window closes.
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    services_.application.registerForm(this);
    // Connected at once, but keepOnScreen does nothing until the form has been shown.
    connect(&services_.desktop, &platform::Desktop::screensChanged, this, &TForm::keepOnScreen);
}

TForm::~TForm()
{
    // Leaves the application's list before the components are deleted.
    services_.application.unregisterForm(this);
    // Controls watch widgets of the window: they go before it.
    qDeleteAll(findChildren<TComponent*>(Qt::FindDirectChildrenOnly));
}

void TForm::show()
{
    placeOnFirstShow();
    map();
    window_->activateWindow();
    services_.application.noteRaised(this);
}

void TForm::reappear()
{
    // Back with the main form, which keeps the focus. (The widget attribute
    // for this reaches the native window only when it is first made.)
    window_->winId();
    QWindow* handle = window_->windowHandle();
    // Set only around map and then cleared, so a later show() activates the window again.
    handle->setProperty("_q_showWithoutActivating", true);
    map();
    handle->setProperty("_q_showWithoutActivating", QVariant());
}

void TForm::map()
{
    // Clears only the minimised bit and keeps any other state bits.
    if (window_->isMinimized())
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->winId(); // the native window, which the desktop is told about before it shows
    platform::showWith(window_->windowHandle(), presence(), [this] { window_->show(); });
    window_->raise();
}

platform::WindowPresence TForm::presence() const
{
    // Only the main form appears in taskbars.
    return {.outOfTaskbars = !isMainForm(), .onEveryWorkspace = onEveryWorkspace_};
}

void TForm::keepWorkspaces() const
{
    QList<std::pair<QWindow*, platform::WindowPresence>> windows;
    for (const TForm* form : services_.application.forms()) {
        // Forms that have never had a native window have no handle and are left out.
        if (QWindow* handle = form->window()->windowHandle())
            windows.append({handle, form->presence()});
    }
    platform::keepWorkspaces(windows);
}

void TForm::hideWithMainForm()
{
    window_->hide();
}

bool TForm::isMainForm() const
{
    return services_.application.mainForm() == this;
}

void TForm::close()
{
    // Closing the main form ends the program; any other form is only hidden and stays alive.
    if (isMainForm()) {
        services_.application.terminate();
        return;
    }
    window_->hide();
}

bool TForm::visible() const
{
    return window_->isVisible();
}

int TForm::top() const
{
    return window_->y();
}

int TForm::left() const
{
    return window_->x();
}

void TForm::setTop(int top)
{
    window_->move(window_->x(), top);
}

void TForm::setLeft(int left)
{
    window_->move(left, window_->y());
}

void TForm::setAlphaBlend(bool on)
{
    alphaBlend_ = on;
    // For example, a value of 128 gives an opacity of 128/255, about 0.50; with blending off the
    // window is fully opaque.
    window_->setWindowOpacity(on ? alphaBlendValue_ / 255.0 : 1.0);
}

void TForm::setHint(const QString& hint)
{
    hint_ = hint;
    // Screen readers get the tooltip's text without waiting for a tooltip.
    window_->setAccessibleDescription(hint);
    // Pushes the current showHint_ flag and the new hint to each direct child control.
    for (TControl* control : controls())
        control->followFormHint(showHint_, hint_);
}

void TForm::keepOnScreen()
{
    // Until the first show, the layout's position stands. rescuedPosition returns nothing when no
    // move is needed.
    if (!shownBefore_)
        return;
    if (const auto moved = platform::rescuedPosition(window_->geometry(), services_.desktop.screenGeometries()))
        window_->move(*moved);
}

void TForm::setFocus()
{
    window_->activateWindow();
    window_->setFocus(Qt::OtherFocusReason);
}

bool TForm::keptOnTop() const
{
    return stayOnTop_ && keptOnTop_;
}

// Changes the window's standing without re-creating it, as QWidget's own
// flags would.
void TForm::keepOnTop(bool on)
{
    // Does nothing on a form whose layout did not ask for stay-on-top, or when the state does not
    // change.
    if (!stayOnTop_ || keptOnTop_ == on)
        return;
    keptOnTop_ = on;
    // Before the native window exists, only keptOnTop_ changes; the flag is set on the QWindow,
    // not through QWidget's flags.
    if (QWindow* handle = window_->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

bool TForm::popupFaceMenu()
{
    const QList<TControl*> controls = this->controls();
    // Searched from the end, so the last control in declaration order that has a popup menu wins.
    const auto face = std::find_if(controls.rbegin(), controls.rend(),
                                   [](const TControl* control) { return control->popupMenu() != nullptr; });
    if (face == controls.rend())
        return false;
    (*face)->popupMenuAtCorner();
    return true;
}

QList<TControl*> TForm::controls() const
{
    // Direct children only, so components nested under controls are not returned.
    return findChildren<TControl*>(Qt::FindDirectChildrenOnly);
}

TComponent* TForm::findComponent(QAnyStringView name) const
{
    // Matches by object name among direct children; the first match is returned.
    return findChild<TComponent*>(name.toString(), Qt::FindDirectChildrenOnly);
}

void TForm::unbound(QAnyStringView name, const TComponent* found, const QMetaObject& kind) const
{
    // For example, if a label stands where ui::TImage is wanted, the message reads "a TLabel;
    // <form class> needs a TImage", because section keeps only the text after the last colon.
    const QString what = found ? QStringLiteral("a ") + found->className() : QStringLiteral("no such item");
    throw format::LayoutError(layoutName_, 0, name.toString(),
                              what + QStringLiteral("; ") + className_ + QStringLiteral(" needs a ") +
                                  QString::fromLatin1(kind.className()).section(u':', -1));
}

void TForm::missingComponent(QAnyStringView name, const QMetaObject& kind) const
{
    // qFatal ends the process, which keeps the [[noreturn]] promise.
    qFatal("%s has no %s named %s", qPrintable(objectName()), kind.className(), qPrintable(name.toString()));
}

namespace {

// True only when the parameter count and each parameter's exact metatype match, in order.
template <class... Parameters>
bool takes(const QMetaMethod& method)
{
    const QMetaType expected[] = {QMetaType::fromType<Parameters>()...};
    if (method.parameterCount() != int(std::size(expected)))
        return false;
    for (int i = 0; i < method.parameterCount(); ++i) {
        if (method.parameterMetaType(i) != expected[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<PublishedHandler> TForm::handler(const QString& name)
{
    const QMetaObject* meta = metaObject();
    const QByteArray wanted = name.toUtf8();
    // Only what the window units declare: the form's own slots are no handlers.
    for (int index = staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.name() != wanted)
            continue;
        if (takes<TObject*>(method))
            return TNotifyEvent([this, method](TObject* sender) {
                // Invoked synchronously on the calling thread; the closure holds this and a copy
                // of the QMetaMethod.
                method.invoke(this, Qt::DirectConnection, Q_ARG(ui::TObject*, sender));
            });
        if (takes<TObject*, TShiftState, int, int>(method))
            return TMouseMoveEvent([this, method](TObject* sender, TShiftState shift, int x, int y) {
                method.invoke(this, Qt::DirectConnection, Q_ARG(ui::TObject*, sender), Q_ARG(ui::TShiftState, shift),
                              Q_ARG(int, x), Q_ARG(int, y));
            });
        // A method with this name but another signature gives monostate; a name with no method at
        // all gives nullopt.
        return std::monostate();
    }
    return std::nullopt;
}

void TForm::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    const QString& name = property.name;
    // Font properties are handled first; apply returns true when it has used the property.
    if (font_.apply(property))
        return;
    if (name == u"Left")
        setLeft(format::intValue(property, -32768, 32767));
    else if (name == u"Top")
        setTop(format::intValue(property, -32768, 32767));
    else if (name == u"ClientWidth")
        clientWidth_ = format::intValue(property, 1, 32767);
    else if (name == u"ClientHeight")
        clientHeight_ = format::intValue(property, 1, 32767);
    else if (name == u"Caption")
        caption_ = context.text(property);
    else if (name == u"Color")
        color_ = format::colorValue(property);
    else if (name == u"BorderStyle")
        borderless_ = format::enumValue(property, {"bsSingle", "bsNone"}) == 1;
    else if (name == u"FormStyle")
        stayOnTop_ = format::enumValue(property, {"fsNormal", "fsStayOnTop"}) == 1;
    else if (name == u"AlphaBlend")
        alphaBlend_ = format::boolValue(property);
    else if (name == u"AlphaBlendValue")
        alphaBlendValue_ = format::intValue(property, 0, 255);
    else if (name == u"Position")
        centreOnFirstShow_ = format::enumValue(property, {"poDesigned", "poScreenCenter"}) == 1;
    else if (name == u"ShowHint")
        showHint_ = format::boolValue(property);
    else if (name == u"AccessibleName")
        accessibleName_ = context.text(property);
    else if (name == u"OnEveryWorkspace")
        onEveryWorkspace_ = format::boolValue(property);
    else if (name == u"Hint")
        hint_ = context.text(property);
    else if (name == u"OnCreate")
        onCreate_ = context.notifyHandler(property);
    else
        unknownProperty(property);
}

void TForm::insertComponent(TComponent*)
{
    // Every component declared in a form's layout belongs to the form.
}

void TForm::loaded()
{
    // The other windows are the main window's dialogs, so the desktop shows
    // one entry for the program and minimises them with it.
    Qt::WindowFlags flags = isMainForm() ? Qt::Window : Qt::Dialog;
    if (borderless_)
        flags |= Qt::FramelessWindowHint;
    if (stayOnTop_)
        flags |= Qt::WindowStaysOnTopHint;
    window_->setWindowFlags(flags);
    // The form starts out kept on top exactly when the layout asked for it.
    keptOnTop_ = stayOnTop_;
    window_->setWindowTitle(caption_);
    // Screen readers name the window by what it is, which its caption need
    // not say; without a name of its own they read the caption.
    window_->setAccessibleName(accessibleName_);
    // Fixed size: the user cannot resize the window to anything but the layout's client size.
    window_->setFixedSize(clientWidth_, clientHeight_);
    window_->setFont(toQFont(font_));
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(color_));
    window_->setPalette(palette);
    // Without automatic filling, the Window colour set in the palette would not paint the
    // background.
    window_->setAutoFillBackground(true);
    setAlphaBlend(alphaBlend_);
    for (TControl* control : controls())
        control->followFormHint(showHint_, hint_);
    // Controls are laid out before the focus chain is built from them.
    realign();
    orderFocusChain();
}

void TForm::orderFocusChain()
{
    const QList<TControl*> controls = this->controls();
    std::vector<TControl*> chain;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(chain),
                 [](const TControl* control) { return control->tabOrder() >= 0; });
    // The stable sort keeps declaration order among equal tab orders; for example, tab orders 2,
    // 0, 1 give the chain 0, 1, 2.
    std::stable_sort(chain.begin(), chain.end(),
                     [](const TControl* a, const TControl* b) { return a->tabOrder() < b->tabOrder(); });
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->focusWidget(), chain[i]->focusWidget());
}

void TForm::realign()
{
    QRect free(0, 0, clientWidth_, clientHeight_);
    // The passes run Top, then Bottom, then Client. Take a 300×200 client area with a 20-high Top
    // control and a 30-high Bottom control. The Top control gets rows 0–19 and the Bottom control
    // rows 170–199. A Client control gets what remains: rows 20–169, 300×150. Each Client control
    // receives the same rectangle, and controls with any other alignment are not moved.
    for (const TAlign pass : {TAlign::Top, TAlign::Bottom, TAlign::Client}) {
        for (TControl* control : controls()) {
            if (control->align() != pass)
                continue;
            QRect area = free;
            if (pass == TAlign::Top) {
                area.setHeight(control->height());
                free.setTop(area.bottom() + 1);
            } else if (pass == TAlign::Bottom) {
                area.setTop(free.bottom() + 1 - control->height());
                free.setBottom(area.top() - 1);
            }
            control->setBounds(area);
        }
    }
}

void TForm::placeOnFirstShow()
{
    if (shownBefore_)
        return;
    // Set first, so that centring and the transient parent happen once per form.
    shownBefore_ = true;
    if (centreOnFirstShow_)
        window_->move(
            platform::centredIn(services_.desktop.primaryScreenGeometry(), QSize(clientWidth_, clientHeight_)));
    TForm* main = services_.application.mainForm();
    if (main && main != this) {
        // Both native windows must exist before one can be made the other's transient parent.
        main->window()->winId();
        window_->winId();
        window_->windowHandle()->setTransientParent(main->window()->windowHandle());
    }
}

void TForm::load(const QString& layoutName)
{
    const QString file = layoutName + QStringLiteral(".dfm");
    loadFromText(file, services_.layouts.text(file));
}

void TForm::loadFromText(const QString& layoutName, const QByteArray& text)
{
    layoutName_ = layoutName;
    // The form is both the target and the binding source for the loader; parse or load errors
    // throw format::LayoutError before OnCreate fires.
    LayoutLoader(*this, *this, layoutName).load(format::parseLayout(layoutName, text));
    fire(onCreate_);
}

} // namespace ui
