/*
 * Finds the visible message box among the top-level widgets, and renders a label's text alone onto
 * a transparent image.
 */
#include "support/widgets.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>

QMessageBox* shownMessageBox()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

QImage drawnText(QLabel* label, int margin)
{
    const QRect geometry = label->geometry();
    const QMargins contents = label->contentsMargins();
    const bool filled = label->autoFillBackground();
    label->setAutoFillBackground(false);
    // Geometry and contents margins grow by the same margin, so the text stays put: margin 4 on a
    // 100×20 label gives a 108×28 image, the label at (4, 4); all three settings are restored
    // afterwards.
    label->setGeometry(geometry.adjusted(-margin, -margin, margin, margin));
    label->setContentsMargins(contents + QMargins(margin, margin, margin, margin));
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    label->setContentsMargins(contents);
    label->setGeometry(geometry);
    label->setAutoFillBackground(filled);
    return image;
}
