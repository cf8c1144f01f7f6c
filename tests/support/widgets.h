#pragma once

#include "ui/form.h"

#include <QPoint>
#include <QString>
#include <QWidget>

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
