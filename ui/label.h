#pragma once

#include "format/fonts.h"
#include "ui/control.h"

namespace platform {
class RegionalFormats;
}

namespace ui {

class FittingLabel;

// A line of text; transparent labels let the picture beneath show through.
class TLabel : public TControl
{
    Q_OBJECT
public:
    TLabel(const Placement& placement, const QString& name, const Services& services);

    QString caption() const;
    void setCaption(const QString& caption);
    format::TColor fontColor() const { return font_.color; }
    void setFontColor(format::TColor color);
    const format::TFont& font() const { return font_; }
    // Lying over another label, this one's text keeps clear of the other's
    // on the side it is aligned to, its font narrowed to the room left.
    void keepClearOf(TLabel* other);

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;
    void loaded() override;

private:
    FittingLabel* label() const;
    void applyLook();
    void followFormats();

    platform::RegionalFormats& regional_;
    format::TFont font_;
    format::TColor color_;
    Qt::Alignment horizontal_ = Qt::AlignLeft;
    Qt::Alignment vertical_ = Qt::AlignTop;
    bool autoSize_ = true;
    bool transparent_ = false;
};

} // namespace ui
