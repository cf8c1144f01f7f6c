#include "ui/label.h"

#include "format/propertyvalue.h"
#include "platform/regional.h"
#include "ui/qtvalues.h"
#include "ui/services.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ui {

// A label either takes the size of its text, or keeps its size and narrows
// its font for a text wider or taller than itself (a 12-hour time with its
// designator on the clock face, digits drawn by a taller fallback font)
// rather than cutting the text off, though never below a readable size.
// Measuring loads the font, so it waits until the label is shown: the size
// is taken then, and the fit when the label is drawn.
//
// The fit is measured on the text as laid out, in every font that draws a
// part of it: a script the label's font lacks comes from a fallback font
// whose lines may stand taller and whose strokes may reach further below.
// The ink is kept inside the label, moved in from an edge it would cross.
//
// The text is laid out once for what it is, its font and the room it has,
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

    // The label's text keeps clear of the other's, on the side the label
    // aligns its text to: a small word lying over a count.
    void keepClearOf(FittingLabel* other)
    {
        clearOf_ = other;
        other->neighbours_ << this;
        update();
    }

    // Runs of the formats' digits in `script`, where the label's font lacks
    // them, are laid out in `family`, a font made for that script.
    void setDigitsFont(QChar::Script script, const QString& family)
    {
        digitsScript_ = script;
        digitsFamily_ = family;
        sizeToText();
        update();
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

    // As QLabel would have it, grown where the text's strokes, in whatever
    // font draws them, reach beyond: a fallback font's taller lines, an
    // italic's overhang.
    QSize sizeHint() const override
    {
        QTextLayout probe;
        const auto [widest, height] = layOutText(probe, text(), natural_, layoutDirection());
        const QRectF strokes = inkOf(probe) | QRectF(0, 0, widest, height);
        const QMargins margins = contentsMargins();
        const QSize own = QSize(int(std::ceil(strokes.width())), int(std::ceil(strokes.height()))) +
            QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        // QLabel would measure the digits in the label's font alone, which
        // cannot shape them.
        if (!probe.formats().isEmpty())
            return own;
        return QLabel::sizeHint().expandedTo(own);
    }

    QSize minimumSizeHint() const override
    {
        return digitsFormats(text(), QFont(natural_, this)).isEmpty() ? QLabel::minimumSizeHint() : sizeHint();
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
        return text() == laid_.text && natural_ == laid_.natural && room() == laid_.rect &&
            alignment() == laid_.alignment && layoutDirection() == laid_.direction &&
            digitsFamily_ == laid_.digitsFamily;
    }

    // Where the text may stand: the label, less the part beside it that the
    // text it keeps clear of takes, and a gap a word space wide.
    QRect room() const
    {
        QRect r = contentsRect();
        if (!clearOf_ || !clearOf_->isVisible() || clearOf_->text().isEmpty())
            return r;
        // The other may be painted after this one, or not at all this time.
        if (!clearOf_->laidOutForNow())
            clearOf_->layOut();
        const QRectF box = clearOf_->widestBox_.translated(
            clearOf_->contentsRect().topLeft() + clearOf_->mapTo(window(), QPoint()) - mapTo(window(), QPoint()));
        const int gap = std::max(2, natural_.pixelSize() / 4);
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft)
            r.setRight(std::min(r.right(), int(std::floor(box.left())) - gap));
        else if (align & Qt::AlignRight)
            r.setLeft(std::max(r.left(), int(std::ceil(box.right())) + gap));
        return r;
    }

    // The cells of the text's lines and their strokes, where they are drawn.
    QRectF textBox() const
    {
        QRectF box;
        for (int i = 0; i < layout_.lineCount(); ++i)
            box |= QRectF(origins_[i], QSizeF(layout_.lineAt(i).horizontalAdvance(), layout_.lineAt(i).height())) |
                ink(i).translated(origins_[i]);
        return box;
    }

    // Those keeping clear of this label's text fit theirs again where it
    // takes more room. The room is that of the widest text of this length
    // so far, so that a count in digits of unequal widths does not make
    // the word beside it change size from one second to the next.
    void tellNeighbours()
    {
        const QRectF box = textBox().translated(-laid_.rect.topLeft());
        if (laid_.text.size() != widest_.length || laid_.natural != widest_.natural ||
            laid_.rect.size() != widest_.room)
            widestBox_ = box;
        else
            widestBox_ |= box;
        widest_ = {laid_.text.size(), laid_.natural, laid_.rect.size()};
        for (const QPointer<FittingLabel>& neighbour : std::as_const(neighbours_))
            if (neighbour && neighbour->laid_.rect != neighbour->room())
                neighbour->update();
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
    // room or its strokes taller than its lines, again in the narrowed one.
    void layOut()
    {
        laid_ = {text(), natural_, room(), alignment(), layoutDirection(), digitsFamily_};
        glyphsTaken_ = false;
        QFont fitted = natural_;
        const qreal textWidth = layOutIn(fitted);
        const QRectF strokes = ink();
        const qreal needed = std::max(textWidth, strokes.width());
        qreal scale = 1;
        if (needed > laid_.rect.width() && laid_.rect.width() > 0)
            scale = laid_.rect.width() / needed;
        const qreal band = std::min(std::max(emHeight(), std::ceil(height_)), qreal(laid_.rect.height()));
        if (strokes.height() > band && band > 0)
            scale = std::min(scale, band / strokes.height());
        if (scale < 1) {
            fitted.setPixelSize(std::max(smallestReadable, int(std::floor(natural_.pixelSize() * scale))));
            if (fitted != natural_)
                layOutIn(fitted);
        }
        if (fitted != font())
            setFont(fitted);
        place();
        tellNeighbours();
    }

    // The character height of the lines as laid out, in the font the label
    // narrowed its own to.
    qreal emHeight() const { return qreal(layout_.font().pixelSize()) * std::max(1, layout_.lineCount()); }

    // The smallest rectangle that holds the glyphs' strokes, as laid out; of
    // one line, or of all.
    QRectF ink(int line = -1) const { return inkOf(layout_, line); }

    static QRectF inkOf(const QTextLayout& layout, int line = -1)
    {
        QRectF strokes;
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (line >= 0 && i != line)
                continue;
            for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) {
                const QRawFont font = run.rawFont();
                const QList<quint32> indexes = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < indexes.size(); ++g)
                    strokes |= font.boundingRect(indexes[g]).translated(positions[g]);
            }
        }
        return strokes;
    }

    qreal layOutIn(const QFont& font)
    {
        const auto [widest, height] = layOutText(layout_, laid_.text, font, laid_.direction);
        height_ = height;
        return widest;
    }

    // As QPainter::drawText lays out a text in a rectangle: lines below one
    // another, each on a whole pixel, at most as wide as no label is. The
    // widest line's advance, and the height of the lines.
    std::pair<qreal, qreal> layOutText(QTextLayout& layout, const QString& text, const QFont& font,
                                       Qt::LayoutDirection direction) const
    {
        QString shown = text;
        shown.replace(u'\r', u' ').replace(u'\n', QChar::LineSeparator);
        // Under a right-to-left layout a text with no right-to-left letter (an
        // address, a version, a count) stands isolated left to right, so that
        // it reads as typed: a trailing slash stays at the end.
        if (direction == Qt::RightToLeft && !hasRightToLeftLetter(shown))
            shown = QChar(0x2066) + shown + QChar(0x2069);
        layout.setText(shown);
        layout.setFont(QFont(font, this));
        layout.setFormats(digitsFormats(shown, QFont(font, this)));
        QTextOption option;
        option.setTextDirection(direction);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        // Each line stands on the baseline the label's own font gives it, even
        // where a fallback font with a taller ascent draws a part of it: digits
        // of another script stand where the layout's own would. Strokes that
        // reach further are kept inside the label when it is placed.
        const QFontMetricsF own(QFont(font, this));
        const qreal leading = own.leading();
        qreal height = -leading;
        qreal widest = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(0x01000000);
            height = std::ceil(height + leading);
            line.setPosition(QPointF(0, height + own.ascent() - line.ascent()));
            height += own.ascent() + own.descent();
            widest = std::max(widest, line.horizontalAdvance());
        }
        layout.endLayout();
        return {widest, height};
    }

    // Qt shapes each run of a script in the first font of the run's format
    // that it can load for that script, and warns of each font it passes
    // over, the label's own first: a run of digits the label's font lacks is
    // given the font made for their script. A run is cut as Qt cuts the text
    // for shaping, signs and spaces going with the script before them.
    QList<QTextLayout::FormatRange> digitsFormats(const QString& text, const QFont& font) const
    {
        QList<QTextLayout::FormatRange> formats;
        if (digitsFamily_.isEmpty() || digitsScript_ <= QChar::Script_Latin)
            return formats;
        const QList<ScriptRun> runs = scriptRuns(text);
        if (std::none_of(runs.cbegin(), runs.cend(),
                         [this](const ScriptRun& run) { return run.script == digitsScript_; }))
            return formats;
        const QRawFont own = QRawFont::fromFont(font);
        for (const ScriptRun& run : runs) {
            if (run.script != digitsScript_)
                continue;
            const QList<uint> characters = text.mid(run.start, run.length).toUcs4();
            const bool lacked = std::any_of(characters.cbegin(), characters.cend(), [&](uint c) {
                return QChar::script(c) == digitsScript_ && !own.supportsCharacter(c);
            });
            if (!lacked)
                continue;
            QTextCharFormat format;
            format.setFontFamilies(QStringList{digitsFamily_});
            formats.append({int(run.start), int(run.length), format});
        }
        return formats;
    }

    struct ScriptRun {
        qsizetype start;
        qsizetype length;
        QChar::Script script;
    };

    // The text's runs by script as Qt's shaping parts them: signs and spaces
    // (Common), and marks, go with the letters before them, those at the
    // start with the first letters after them.
    static QList<ScriptRun> scriptRuns(const QString& text)
    {
        QList<ScriptRun> runs;
        qsizetype start = 0;
        QChar::Script script = QChar::Script_Common;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t c = text[i].unicode();
            const qsizetype at = i;
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
            }
            const QChar::Script next = QChar::script(c);
            if (next == script || next <= QChar::Script_Common)
                continue;
            if (script <= QChar::Script_Common) {
                script = next;
                continue;
            }
            if (QChar::isMark(c))
                continue;
            runs.append({start, at - start, script});
            start = at;
            script = next;
        }
        runs.append({start, text.size() - start, script});
        return runs;
    }

    static bool hasRightToLeftLetter(const QString& text)
    {
        return std::any_of(text.cbegin(), text.cend(),
                           [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
    }

    // Where each line is drawn: the block of lines aligned in the room as
    // QLabel aligns it, each line across on its own; then the whole moved in
    // from an edge its ink would cross.
    void place()
    {
        const QRectF r = laid_.rect;
        const Qt::Alignment align = QStyle::visualAlignment(laid_.direction, laid_.alignment);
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
        if (origins_.isEmpty())
            return;
        // Whole pixels, so that a text that fits is not moved by a fraction.
        // Up and down, strokes that fit the font's character height keep to
        // it, aligned in the label as the text is: the layouts were drawn for
        // fonts without internal leading, and may lay another window over the
        // rest of the label (the stopwatch over the timer's lowest rows),
        // whatever the height of the lines of the font that draws the text.
        // Taller strokes keep to the lines.
        const QRectF strokes = ink();
        const qreal em = std::min(emHeight(), r.height());
        qreal bandTop = std::max(r.top(), std::floor(top));
        qreal bandBottom = std::min(r.bottom(), std::ceil(top + height_));
        if (strokes.height() <= em) {
            // The character height's rows within the lines, as the lines stand
            // in the label; a row of shade beyond them is no matter.
            qreal emTop = std::max(r.top(), top);
            if (align & Qt::AlignBottom)
                emTop = std::min(r.bottom(), top + height_) - em;
            else if (align & Qt::AlignVCenter)
                emTop = top + (height_ - em) / 2;
            bandTop = std::max(r.top(), std::floor(emTop) - 1);
            bandBottom = std::min(r.bottom(), std::ceil(emTop + em) + 1);
        }
        const qreal inkTop = std::floor(top + strokes.top());
        const qreal inkBottom = std::ceil(top + strokes.bottom());
        qreal down = 0;
        if (inkBottom > bandBottom)
            down = bandBottom - inkBottom;
        if (inkTop + down < bandTop)
            down = bandTop - inkTop;
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QRectF lineInk = ink(i);
            const qreal inkLeft = std::floor(origins_[i].x() + lineInk.left());
            const qreal inkRight = std::ceil(origins_[i].x() + lineInk.right());
            qreal across = 0;
            if (inkRight > r.right())
                across = r.right() - inkRight;
            if (inkLeft + across < r.left())
                across = r.left() - inkLeft;
            origins_[i] += QPointF(across, down);
        }
    }

    // What the layout was made for.
    struct Laid {
        QString text;
        QFont natural;
        QRect rect;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QString digitsFamily;
    };

    QFont natural_;
    QPointer<FittingLabel> clearOf_;
    QList<QPointer<FittingLabel>> neighbours_;
    // The widest text so far, from the room's corner, and what it was for.
    QRectF widestBox_;
    struct {
        qsizetype length = -1;
        QFont natural;
        QSize room;
    } widest_;
    bool sizedToText_ = false;
    QChar::Script digitsScript_ = QChar::Script_Common;
    QString digitsFamily_;
    Laid laid_;
    QTextLayout layout_;
    qreal height_ = 0;
    QList<QPointF> origins_;
    QList<Glyph> glyphs_;
    bool glyphsTaken_ = false;
};

TLabel::TLabel(const Placement& placement, const QString& name, const Services& services)
    : TControl(placement, name, services, new FittingLabel(placement.window)), regional_(services.regional),
      font_(placement.font), color_(placement.color)
{
    label()->setTextFormat(Qt::PlainText);
    label()->setText(name);
    connect(&regional_, &platform::RegionalFormats::changed, this, &TLabel::followFormats);
}

// The formats' digits, where they are of a script other than Latin's, are
// drawn in the font the table names for the formats' script, as the
// calendar draws the formats' words.
void TLabel::followFormats()
{
    const platform::RegionalSettings& formats = regional_.current();
    const QChar::Script script = QChar::script(formats.zeroDigit);
    if (script <= QChar::Script_Latin)
        label()->setDigitsFont(QChar::Script_Common, QString());
    else
        label()->setDigitsFont(script, substituteFor(font_.name, formats.locale));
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

void TLabel::keepClearOf(TLabel* other)
{
    label()->keepClearOf(other->label());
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
    followFormats();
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
