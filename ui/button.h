#pragma once

#include "ui/control.h"

namespace ui {

// A push button; Space and Enter press it when it has the focus.
class TButton : public TControl
{
    Q_OBJECT
public:
    TButton(const Placement& placement, const QString& name, const Services& services);

    void setFocus();
    bool focused() const;

    void applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
