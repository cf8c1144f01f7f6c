/*
 * Converts layout colours and fonts to Qt values, and applies a font table whose entries read
 * "layout name=installed font". The entries under "Substitutes" are overridden, name by name, by
 * those under the key for the language's script. installFontSubstitutes feeds the result to Qt's
 * substitution list, installDesktopFont puts the script's first font at the head of the
 * application font, and substituteFor looks up a single name. Each of these reads the table from
 * the resource unless one is passed in.
 */
#include "ui/qtvalues.h"

#include "format/layouterror.h"
#include "format/texts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QPalette>

#include <cstdint>
#include <utility>

namespace ui {

QColor toQColor(format::TColor color)
{
    if (color == format::clWindowText)
        return QGuiApplication::palette().color(QPalette::WindowText);
    if (color == format::clBtnFace)
        return QGuiApplication::palette().color(QPalette::Button);
    // Any other colour is a packed value with red in the lowest byte and the top byte ignored;
    // 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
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

namespace {

format::StringTable fontTable()
{
    // The resource is read again on every call; no copy is kept between calls.
    return format::StringTable::fromResource(QStringLiteral(":/fonts.dfm"));
}

// The table's list under `key` as layout names and the installed fonts that
// stand in for them, in the table's order.
QList<std::pair<QString, QString>> entries(const format::StringTable& table, const QString& key)
{
    QList<std::pair<QString, QString>> pairs;
    for (const QString& entry : table.strings(key)) {
        const qsizetype equals = entry.indexOf(u'=');
        // A value of -1 (no '='), 0 (empty name) or the last index (empty font) is rejected;
        // "A=B=C" splits at the first '=' into "A" and "B=C".
        if (equals <= 0 || equals == entry.size() - 1)
            throw format::LayoutError(QStringLiteral("fonts.dfm"), 0, key,
                                      QStringLiteral("'%1' is not 'layout name=installed font'").arg(entry));
        pairs.append({entry.left(equals), entry.mid(equals + 1)});
    }
    return pairs;
}

QString scriptKey(const QLocale& language)
{
    return QStringLiteral("Substitutes.") + QLocale::scriptToCode(language.script());
}

// The layouts' stand-ins, each replaced where the table names a font made
// for the script the language is written in ("Substitutes.Cyrl" ...).
QList<std::pair<QString, QString>> substitutes(const format::StringTable& table, const QLocale& language)
{
    QList<std::pair<QString, QString>> chosen = entries(table, QStringLiteral("Substitutes"));
    if (!table.contains(scriptKey(language)))
        return chosen;
    // A script entry replaces the base entry with the same name and moves to the end: base [X=a,
    // Y=b] with script [X=c] gives [Y=b, X=c].
    for (const auto& [name, font] : entries(table, scriptKey(language))) {
        chosen.removeIf([&layoutName = name](const auto& entry) { return entry.first == layoutName; });
        chosen.append({name, font});
    }
    return chosen;
}

} // namespace

void installFontSubstitutes(const QLocale& language)
{
    installFontSubstitutes(fontTable(), language);
}

void installFontSubstitutes(const format::StringTable& table, const QLocale& language)
{
    const QList<std::pair<QString, QString>> chosen = substitutes(table, language);
    // Every name is cleared before any insert, so substitutes set by an earlier call for another
    // language go away, and a name listed twice keeps both of its fonts.
    for (const auto& [name, font] : chosen)
        QFont::removeSubstitutions(name);
    for (const auto& [name, font] : chosen)
        QFont::insertSubstitution(name, font);
}

void installDesktopFont(const QLocale& language)
{
    installDesktopFont(fontTable(), language);
}

void installDesktopFont(const format::StringTable& table, const QLocale& language)
{
    if (!table.contains(scriptKey(language)))
        return;
    const QList<std::pair<QString, QString>> own = entries(table, scriptKey(language));
    if (own.isEmpty())
        return;
    QFont font = QApplication::font();
    QStringList families = font.families();
    // Removing before prepending keeps the font in the list only once, however often this runs.
    families.removeAll(own.front().second);
    families.prepend(own.front().second);
    font.setFamilies(families);
    QApplication::setFont(font);
}

QString substituteFor(const QString& name, const QLocale& language)
{
    return substituteFor(fontTable(), name, language);
}

QString substituteFor(const format::StringTable& table, const QString& name, const QLocale& language)
{
    // The first entry with the name wins; a name that is not in the table comes back unchanged.
    for (const auto& [layoutName, font] : substitutes(table, language)) {
        if (layoutName == name)
            return font;
    }
    return name;
}

} // namespace ui
