#pragma once

#include "ui/events.h"

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace ui {

class TApplication;
class TControl;
class TForm;

// Moves a window with the pointer while the left button stays held, keeping
// the pointer where it pressed on the window. Each window has one, made on
// first use as the window's child; its controls report to it where the left
// button went down and where the pointer is.
class WindowDrag final : public QObject
{
    Q_OBJECT
public:
    static WindowDrag& of(QWidget& window, TApplication& application);

    void notePress(TControl* control, QPoint global);
    void notePointer(QPoint global) { pointer_ = global; }

    // Starts a drag from the last press once the pointer has moved past the
    // desktop's drag distance with the left button held, so a press and
    // release in place stays a click. The release that ends a drag raises no
    // click; `finished` then runs once.
    void begin(TShiftState shift, std::function<void()> finished);
    bool active() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowDrag(QWidget& window, TApplication& application);
    void finish();

    QWidget& window_;
    TApplication& application_;
    TControl* pressed_ = nullptr;
    QPoint pressedAt_;
    QPoint grip_; // the press, from the window's top-left corner
    QPoint pointer_;
    bool active_ = false;
    std::function<void()> finished_;
};

// Drags the form from a surface's mouse-move handler; without the left
// button it does nothing.
void BeginWindowDrag(TForm* form, TShiftState shift, std::function<void()> finished = {});

} // namespace ui
