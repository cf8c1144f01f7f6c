#include "ui/memo.h"

#include "format/propertyvalue.h"
#include "ui/qtvalues.h"
#include "ui/services.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int smallestReadable = 8; // pixels

// The smallest rectangle that holds the glyphs' strokes, in whichever font
// draws each.
QRectF strokesOf(const QList<QGlyphRun>& runs)
{
    QRectF strokes;
    for (const QGlyphRun& run : runs) {
        const QRawFont drawing = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size(); ++g)
            strokes |= drawing.boundingRect(indexes[g]).translated(positions[g]);
    }
    return strokes;
}

} // namespace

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

// Lines stand at the font's character height, as the layouts were drawn for
// fonts without internal leading; taller by what the strokes of a line need
// beyond that height where the font that draws them is another (a font for
// the translation's script, a fallback font), so that no line's strokes
// reach into the next one's.
int TMemo::linePitch(const QFont& font) const
{
    qreal beyond = 0;
    for (const QString& paragraph : lines()) {
        QTextLayout probe(paragraph, font);
        probe.beginLayout();
        probe.createLine();
        probe.endLayout();
        beyond = std::max(beyond, strokesOf(probe.glyphRuns()).height() - font.pixelSize());
    }
    // and a row of anti-aliased shade between lines drawn so.
    return font.pixelSize() + (beyond > 0 ? int(std::ceil(beyond)) + 1 : 0);
}

// The lowest stroke of the document as laid out.
qreal TMemo::lowestStroke() const
{
    qreal lowest = 0;
    const QTextDocument* document = edit()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // The document's layout of a block gives no glyph runs for the whole
        // block, only for each of its lines.
        for (int i = 0; i < layout->lineCount(); ++i)
            lowest = std::max(lowest, strokesOf(layout->lineAt(i).glyphRuns()).translated(layout->position()).bottom());
    }
    return lowest;
}

// The text in the layout's font, or, where it would run below the memo
// (which shows no scroll bar to reach it), in the largest smaller one that
// holds it, down to a readable size.
void TMemo::fitText()
{
    QTextEdit* widget = edit();
    QTextDocument* document = widget->document();
    const QRect room = widget->contentsRect();
    QFont font = toQFont(font_);
    for (int size = font_.height;; --size) {
        font.setPixelSize(size);
        widget->setFont(font);
        document->setDefaultFont(font);
        QTextBlockFormat pitch;
        pitch.setLineHeight(linePitch(font), QTextBlockFormat::FixedHeight);
        QTextCursor all(document);
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(pitch);
        document->setTextWidth(room.width());
        if (scrollBars_ || size <= smallestReadable || lowestStroke() <= room.height())
            return;
    }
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
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, toQColor(color_));
    palette.setColor(QPalette::Text, toQColor(font_.color));
    widget->setPalette(palette);
    widget->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
    fitText();
    const Qt::ScrollBarPolicy policy = scrollBars_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    widget->setVerticalScrollBarPolicy(policy);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace ui
