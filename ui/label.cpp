#include "ui/label.h"

#include "format/propertyvalue.h"
#include "ui/qtvalues.h"
#include "ui/services.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <array>

namespace ui {

// A label either takes the size of its text, or keeps its size and narrows
// its font for a text wider than itself (a 12-hour time with its designator
// on the clock face) rather than cutting the text off at both ends, though
// never below a readable size.
// Measuring loads the font, so it waits until the label is shown: the size
// is taken then, and the fit when the label is drawn.
class FittingLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    void setSizedToText(bool sized)
    {
        sizedToText_ = sized;
        sizeToText();
    }

    void setNaturalFont(const QFont& font)
    {
        natural_ = font;
        setFont(font);
        fitLater();
    }

    void setCaption(const QString& caption)
    {
        setText(caption);
        sizeToText();
        fitLater();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            sizeToText();
        return QLabel::event(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        fitLater();
        QLabel::resizeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (fitPending_)
            fit();
        QLabel::paintEvent(event);
    }

private:
    void sizeToText()
    {
        if (sizedToText_ && isVisible())
            resize(sizeHint());
    }

    void fitLater()
    {
        fitPending_ = true;
        update();
    }

    static constexpr int smallestReadable = 8; // pixels

    void fit()
    {
        fitPending_ = false;
        QFont fitted = natural_;
        const int textWidth = QFontMetrics(fitted).horizontalAdvance(text());
        if (textWidth > width() && width() > 0)
            fitted.setPixelSize(std::max(smallestReadable, natural_.pixelSize() * width() / textWidth));
        if (fitted != font())
            setFont(fitted);
    }

    QFont natural_;
    bool sizedToText_ = false;
    bool fitPending_ = false;
};

TLabel::TLabel(const Placement& placement, const QString& name, const Services& services)
    : TControl(placement, name, services, new FittingLabel(placement.window)), font_(placement.font),
      color_(placement.color)
{
    label()->setTextFormat(Qt::PlainText);
    label()->setText(name);
}

FittingLabel* TLabel::label() const
{
    return static_cast<FittingLabel*>(widget());
}

QString TLabel::caption() const
{
    return label()->text();
}

void TLabel::setCaption(const QString& caption)
{
    label()->setCaption(caption);
}

void TLabel::setFontColor(format::TColor color)
{
    font_.color = color;
    applyLook();
}

void TLabel::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    const QString& name = property.name;
    if (font_.apply(property))
        return;
    if (name == u"Caption")
        label()->setText(context.text(property));
    else if (name == u"Color")
        color_ = format::colorValue(property);
    else if (name == u"Transparent")
        transparent_ = format::boolValue(property);
    else if (name == u"AutoSize")
        autoSize_ = format::boolValue(property);
    else if (name == u"Alignment")
        horizontal_ = std::array{
            Qt::AlignLeft, Qt::AlignHCenter,
            Qt::AlignRight}[std::size_t(format::enumValue(property, {"taLeftJustify", "taCenter", "taRightJustify"}))];
    else if (name == u"Layout")
        vertical_ =
            std::array{Qt::AlignTop, Qt::AlignVCenter,
                       Qt::AlignBottom}[std::size_t(format::enumValue(property, {"tlTop", "tlCenter", "tlBottom"}))];
    else
        TControl::applyLayoutProperty(property, context);
}

void TLabel::loaded()
{
    TControl::loaded();
    label()->setAlignment(horizontal_ | vertical_);
    applyLook();
    label()->setNaturalFont(toQFont(font_));
    label()->setSizedToText(autoSize_ && align() == TAlign::None);
}

void TLabel::applyLook()
{
    QLabel* widget = label();
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(font_.color));
    palette.setColor(QPalette::Window, toQColor(color_));
    widget->setPalette(palette);
    widget->setAutoFillBackground(!transparent_);
}

} // namespace ui
