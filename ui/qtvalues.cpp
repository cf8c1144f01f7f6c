#include "ui/qtvalues.h"

#include "format/layouterror.h"
#include "format/texts.h"

#include <QGuiApplication>
#include <QPalette>

#include <cstdint>

namespace ui {

QColor toQColor(format::TColor color)
{
    if (color == format::clWindowText)
        return QGuiApplication::palette().color(QPalette::WindowText);
    if (color == format::clBtnFace)
        return QGuiApplication::palette().color(QPalette::Button);
    const auto rgb = std::uint32_t(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QFont toQFont(const format::TFont& font)
{
    QFont qtFont(font.name);
    qtFont.setPixelSize(font.height);
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    qtFont.setUnderline(font.underline);
    qtFont.setStrikeOut(font.strikeOut);
    return qtFont;
}

void installFontSubstitutes()
{
    installFontSubstitutes(format::StringTable::fromResource(QStringLiteral(":/fonts.dfm")));
}

void installFontSubstitutes(const format::StringTable& table)
{
    for (const QString& entry : table.strings(QStringLiteral("Substitutes"))) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals <= 0 || equals == entry.size() - 1)
            throw format::LayoutError(QStringLiteral("fonts.dfm"), 0, QStringLiteral("Substitutes"),
                                      QStringLiteral("'%1' is not 'layout name=installed font'").arg(entry));
        QFont::insertSubstitution(entry.left(equals), entry.mid(equals + 1));
    }
}

} // namespace ui
