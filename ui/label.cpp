#include "ui/label.h"

#include "format/propertyvalue.h"
#include "ui/qtvalues.h"
#include "ui/services.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

// A label either takes the size of its text, or keeps its size and narrows
// its font for a text wider than itself (a 12-hour time with its designator
// on the clock face) rather than cutting the text off at both ends, though
// never below a readable size.
// Measuring loads the font, so it waits until the label is shown: the size
// is taken then, and the fit when the label is drawn.
//
// The text is laid out once for what it is, its font and the label's size,
// and drawn from that layout on every repaint, placed as QLabel places it:
// a clock face repainted each second shapes its text once, and the word
// beside a changing count not at all.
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
        update();
    }

    // A new caption repaints only where its glyphs differ from the old
    // ones: a second's tick redraws the digits that changed and sends only
    // those pixels to the display.
    void setCaption(const QString& caption)
    {
        if (caption == text())
            return;
        if (!isVisible() || !updatesEnabled() || !laidOutForNow()) {
            setText(caption);
            sizeToText();
            return;
        }
        const QList<Glyph> before = glyphs();
        // QLabel would repaint all of itself.
        setAttribute(Qt::WA_UpdatesDisabled);
        setText(caption);
        setAttribute(Qt::WA_UpdatesDisabled, false);
        sizeToText();
        const QFont fontBefore = font();
        layOut();
        if (font() != fontBefore) // the font changed: all of it is repainted
            return;
        update(changedBetween(before, glyphs()));
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            sizeToText();
        return QLabel::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!laidOutForNow())
            layOut();
        if (text().isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        for (int i = 0; i < layout_.lineCount(); ++i)
            layout_.lineAt(i).draw(&painter, origins_[i]);
    }

private:
    void sizeToText()
    {
        if (sizedToText_ && isVisible())
            resize(sizeHint());
    }

    static constexpr int smallestReadable = 8; // pixels

    bool laidOutForNow() const
    {
        return text() == laid_.text && natural_ == laid_.natural && contentsRect() == laid_.rect &&
            alignment() == laid_.alignment;
    }

    // A glyph as drawn: which, where its origin is, and the left and right
    // ends of its cell.
    struct Glyph {
        quint32 index;
        QPointF origin;
        qreal left;
        qreal right;
        bool operator==(const Glyph& other) const { return index == other.index && origin == other.origin; }
    };

    // The glyphs of the layout, taken from it once.
    const QList<Glyph>& glyphs()
    {
        if (!glyphsTaken_) {
            glyphs_ = glyphsOfLayout();
            glyphsTaken_ = true;
        }
        return glyphs_;
    }

    QList<Glyph> glyphsOfLayout() const
    {
        QList<Glyph> drawn;
        for (int i = 0; i < layout_.lineCount(); ++i)
            for (const QGlyphRun& run : layout_.lineAt(i).glyphRuns()) {
                const QList<quint32> indexes = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(indexes);
                for (qsizetype g = 0; g < indexes.size(); ++g) {
                    const QPointF origin = origins_[i] + positions[g];
                    drawn << Glyph{indexes[g], origin, origin.x(), origin.x() + advances[g].x()};
                }
            }
        return drawn;
    }

    // The strip across the label that holds every glyph drawn in only one
    // of the two, with room on either side for ink beyond a glyph's cell:
    // slanted or overhanging strokes and anti-aliasing.
    QRect changedBetween(const QList<Glyph>& before, const QList<Glyph>& after) const
    {
        qreal left = width();
        qreal right = 0;
        const auto widen = [&](const QList<Glyph>& these, const QList<Glyph>& others) {
            for (const Glyph& glyph : these)
                if (!others.contains(glyph)) {
                    left = std::min(left, glyph.left);
                    right = std::max(right, glyph.right);
                }
        };
        widen(before, after);
        widen(after, before);
        if (left > right)
            return {};
        const qreal overhang = fontMetrics().height() / 2.0 + 2;
        return QRect(QPoint(int(std::floor(left - overhang)), 0), QPoint(int(std::ceil(right + overhang)), height()))
            .intersected(rect());
    }

    // Lays the text out in the natural font and, when it is wider than the
    // label, again in the narrowed one.
    void layOut()
    {
        laid_ = {text(), natural_, contentsRect(), alignment()};
        glyphsTaken_ = false;
        QFont fitted = natural_;
        const int textWidth = qRound(layOutIn(fitted));
        if (textWidth > width() && width() > 0) {
            fitted.setPixelSize(std::max(smallestReadable, natural_.pixelSize() * width() / textWidth));
            if (fitted != natural_)
                layOutIn(fitted);
        }
        if (fitted != font())
            setFont(fitted);
        place();
    }

    // As QPainter::drawText lays out a text in a rectangle: lines below one
    // another, each on a whole pixel, at most as wide as no label is. The
    // widest line's advance.
    qreal layOutIn(const QFont& font)
    {
        QString shown = laid_.text;
        shown.replace(u'\r', u' ').replace(u'\n', QChar::LineSeparator);
        layout_.setText(shown);
        layout_.setFont(QFont(font, this));
        QTextOption option;
        option.setTextDirection(layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        const qreal leading = QFontMetricsF(font).leading();
        height_ = -leading;
        qreal widest = 0;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(0x01000000);
            height_ = std::ceil(height_ + leading);
            line.setPosition(QPointF(0, height_));
            height_ += line.ascent() + line.descent();
            widest = std::max(widest, line.horizontalAdvance());
        }
        layout_.endLayout();
        return widest;
    }

    // Where each line is drawn: the block of lines aligned in the label as
    // QLabel aligns it, each line across on its own.
    void place()
    {
        const QRectF r = laid_.rect;
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), laid_.alignment);
        qreal top = r.y();
        if (align & Qt::AlignBottom)
            top += r.height() - height_;
        else if (align & Qt::AlignVCenter)
            top += (r.height() - height_) / 2;
        origins_.clear();
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const qreal advance = layout_.lineAt(i).horizontalAdvance();
            qreal left = r.x();
            if (align & Qt::AlignRight)
                left += r.width() - advance;
            else if (align & Qt::AlignHCenter)
                left += (r.width() - advance) / 2;
            origins_ << QPointF(left, top);
        }
    }

    // What the layout was made for.
    struct Laid {
        QString text;
        QFont natural;
        QRect rect;
        Qt::Alignment alignment;
    };

    QFont natural_;
    bool sizedToText_ = false;
    Laid laid_;
    QTextLayout layout_;
    qreal height_ = 0;
    QList<QPointF> origins_;
    QList<Glyph> glyphs_;
    bool glyphsTaken_ = false;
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
