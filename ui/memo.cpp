#include "ui/memo.h"

#include "format/propertyvalue.h"
#include "ui/qtvalues.h"
#include "ui/services.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ui {

TMemo::TMemo(const Placement& placement, const QString& name, const Services& services)
    : TControl(placement, name, services, new QTextEdit(placement.window), Pointer::Widget), font_(placement.font),
      color_(placement.color)
{
    edit()->setAcceptRichText(false);
    edit()->setLineWrapMode(QTextEdit::WidgetWidth);
    edit()->setWordWrapMode(QTextOption::WordWrap);
    edit()->document()->setDocumentMargin(0);
}

QTextEdit* TMemo::edit() const
{
    return static_cast<QTextEdit*>(widget());
}

QStringList TMemo::lines() const
{
    return edit()->toPlainText().split(u'\n');
}

void TMemo::applyLayoutProperty(const format::LayoutProperty& property, const LayoutContext& context)
{
    const QString& name = property.name;
    if (font_.apply(property))
        return;
    if (name == u"Lines.Strings")
        edit()->setPlainText(context.lines(property));
    else if (name == u"ReadOnly")
        edit()->setReadOnly(format::boolValue(property));
    else if (name == u"Color")
        color_ = format::colorValue(property);
    else if (name == u"BorderStyle")
        border_ = format::enumValue(property, {"bsNone", "bsSingle"}) == 1;
    else if (name == u"ScrollBars")
        scrollBars_ = format::enumValue(property, {"ssNone", "ssVertical"}) == 1;
    else
        TControl::applyLayoutProperty(property, context);
}

void TMemo::loaded()
{
    TControl::loaded();
    QTextEdit* widget = edit();
    widget->setFont(toQFont(font_));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, toQColor(color_));
    palette.setColor(QPalette::Text, toQColor(font_.color));
    widget->setPalette(palette);
    widget->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
    // Lines stand at the font's character height, as the layouts were drawn
    // for fonts without internal leading.
    QTextBlockFormat pitch;
    pitch.setLineHeight(font_.height, QTextBlockFormat::FixedHeight);
    QTextCursor all(widget->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(pitch);
    const Qt::ScrollBarPolicy policy = scrollBars_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    widget->setVerticalScrollBarPolicy(policy);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace ui
