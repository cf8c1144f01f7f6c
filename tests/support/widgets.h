#pragma once

#include "ui/form.h"

#include <QPoint>
#include <QString>
#include <QWidget>

class QImage;
class QLabel;
class QMessageBox;

// What a test reads off the screen: where a window stands, the widget that
// shows a control, and an error box left open.

// The form's top-left corner on the desktop.
inline QPoint position(const ui::TForm* form)
{
    return {form->left(), form->top()};
}

// The widget showing the form's control `name`; null when there is none.
template <class Widget = QWidget>
Widget* widgetOf(const ui::TForm* form, const QString& name)
{
    return form->window()->findChild<Widget*>(name);
}

// The message box the program shows, if one is open.
QMessageBox* shownMessageBox();

// A label's text as the label draws it, alone (no background, nothing
// beneath it) and unclipped: the label is grown by `margin` on every side
// for the drawing, its contents kept where they were, so that the text
// keeps its room and place while what would fall outside the label shows
// in the margin. The label's own rectangle is at (margin, margin).
QImage drawnText(QLabel* label, int margin);
