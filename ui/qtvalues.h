#pragma once

#include "format/color.h"
#include "format/fonts.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QString>

namespace format {
class StringTable;
}

// The layouts' colours and fonts as Qt draws them. They live here, not with
// the reader, because theme colours and installed fonts are the desktop's.
namespace ui {

QColor toQColor(format::TColor color);
QFont toQFont(const format::TFont& font);

// Maps the font names the layouts use to the fonts installed here, for text
// written as `language` writes, from the substitution table among the
// resources (or the one given): the layouts' fonts draw Japanese, and Latin
// as they always did; another script (Cyrillic, Chinese, Korean, Arabic ...)
// gets the font the table names for it, as the reader's own desktop draws it,
// not the Japanese font's full-width or missing forms. Throws LayoutError for
// an entry that is not 'layout name=installed font'.
void installFontSubstitutes(const QLocale& language = QLocale(QLocale::Japanese));
void installFontSubstitutes(const format::StringTable& table, const QLocale& language = QLocale(QLocale::Japanese));

// The desktop's own font, which the menus and tooltips are drawn in, led by
// the first font the table names for the script `language` is written in,
// as a desktop set to that language draws them; for Japanese and Latin, and
// a script the table names no font for, the desktop's font as it is.
void installDesktopFont(const QLocale& language);
void installDesktopFont(const format::StringTable& table, const QLocale& language);

// The installed family that draws text written as `language` writes in the
// layouts' font `name`, for what looks no substitution up (a text format).
QString substituteFor(const QString& name, const QLocale& language);
QString substituteFor(const format::StringTable& table, const QString& name, const QLocale& language);

} // namespace ui
