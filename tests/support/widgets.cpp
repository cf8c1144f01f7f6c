#include "support/widgets.h"

#include <QApplication>
#include <QMessageBox>

QMessageBox* shownMessageBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}
