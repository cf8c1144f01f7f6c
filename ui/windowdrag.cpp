#include "ui/windowdrag.h"

#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

WindowDrag::WindowDrag(QWidget& window, TApplication& application)
    : QObject(&window), window_(window), application_(application)
{}

WindowDrag& WindowDrag::of(QWidget& window, TApplication& application)
{
    if (auto* drag = window.findChild<WindowDrag*>(QString(), Qt::FindDirectChildrenOnly))
        return *drag;
    return *new WindowDrag(window, application);
}

void WindowDrag::notePress(TControl* control, QPoint global)
{
    pressed_ = control;
    pressedAt_ = global;
    grip_ = global - window_.pos();
    pointer_ = global;
}

void WindowDrag::begin(TShiftState shift, std::function<void()> finished)
{
    if (!shift.contains(ShiftFlag::Left) || active_ || !pressed_)
        return;
    if ((pointer_ - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    pressed_->cancelClick();
    active_ = true;
    finished_ = std::move(finished);
    window_.move(pointer_ - grip_);
    // The pressed surface holds the implicit grab, so its moves and its
    // release all come through here first.
    qApp->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton)) {
            finish(); // the release went elsewhere, as when the grab was lost
            return false;
        }
        window_.move(mouse->globalPosition().toPoint() - grip_);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        // A window manager that acknowledges an earlier step late makes Qt
        // report the window back at that step for a moment: the drag ends
        // with the window where the pointer let go, and what follows the
        // drag reads that place.
        window_.move(mouse->globalPosition().toPoint() - grip_);
        finish();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

void WindowDrag::finish()
{
    qApp->removeEventFilter(this);
    active_ = false;
    pressed_ = nullptr;
    if (const std::function<void()> finished = std::exchange(finished_, {}))
        application_.guard(finished);
}

void BeginWindowDrag(TForm* form, TShiftState shift, std::function<void()> finished)
{
    WindowDrag::of(*form->window(), form->application()).begin(shift, std::move(finished));
}

} // namespace ui
