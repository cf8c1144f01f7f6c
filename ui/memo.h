#pragma once

#include "format/fonts.h"
#include "ui/control.h"

#include <QStringList>

class QTextEdit;

namespace ui {

// Several lines of text, wrapped at word boundaries; it takes its own input.
class TMemo : public TControl
{
    Q_OBJECT
public:
    TMemo(const Placement& placement, const QString& name, const Services& services);

    QStringList lines() const;

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;
    void loaded() override;

private:
    QTextEdit* edit() const;
    int linePitch(const QFont& font) const;
    void fitText();
    qreal lowestStroke() const;

    format::TFont font_;
    format::TColor color_;
    bool border_ = true;
    bool scrollBars_ = true;
};

} // namespace ui
