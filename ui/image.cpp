#include "ui/image.h"

#include "format/propertyvalue.h"
#include "ui/services.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace ui {

// The picture is drawn once, as the painter would draw it on the window at
// the screen's scale, into a pixmap that each repaint then copies unscaled:
// a face repainted every second neither converts nor scales it again.
class ImageWidget final : public QWidget
{
public:
    ImageWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

    void pictureChanged()
    {
        drawn_ = QPixmap();
        setAttribute(Qt::WA_OpaquePaintEvent, covers());
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { setAttribute(Qt::WA_OpaquePaintEvent, covers()); }

    void paintEvent(QPaintEvent*) override
    {
        if (image_.picture_.isNull())
            return;
        const qreal scale = devicePixelRatio();
        if (drawn_.size() != size() * scale || drawn_.devicePixelRatio() != scale)
            draw(scale);
        QPainter painter(this);
        painter.drawPixmap(0, 0, drawn_);
    }

private:
    void draw(qreal scale)
    {
        QImage drawn(size() * scale, covers() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(scale);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        if (image_.stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), image_.picture_);
        } else {
            painter.drawImage(QPoint(0, 0), image_.picture_);
        }
        painter.end();
        drawn_ = QPixmap::fromImage(std::move(drawn));
    }

    // Whether the picture hides every pixel of the control, so that nothing
    // beneath it needs drawing first, and its pixmap needs no blending.
    bool covers() const
    {
        const QImage& picture = image_.picture_;
        return !picture.isNull() && !picture.hasAlphaChannel() &&
            (image_.stretch_ || (picture.width() >= width() && picture.height() >= height()));
    }

    TImage& image_;
    QPixmap drawn_;
};

TImage::TImage(const Placement& placement, const QString& name, const Services& services)
    : TControl(placement, name, services, new ImageWidget(*this, placement.window))
{}

void TImage::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    if (property.name == u"Picture")
        picture_ = context.picture(property);
    else if (property.name == u"Stretch")
        stretch_ = format::boolValue(property);
    else
        return TControl::applyLayoutProperty(property, context);
    static_cast<ImageWidget*>(widget())->pictureChanged();
}

} // namespace ui
