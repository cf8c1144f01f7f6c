#pragma once

#include "format/color.h"
#include "format/fonts.h"

#include <QColor>
#include <QFont>

namespace format {
class StringTable;
}

// The layouts' colours and fonts as Qt draws them. They live here, not with
// the reader, because theme colours and installed fonts are the desktop's.
namespace ui {

QColor toQColor(format::TColor color);
QFont toQFont(const format::TFont& font);

// Maps the font names the layouts use to the fonts installed here, from the
// substitution table among the resources (or the one given). Throws
// LayoutError for an entry that is not 'layout name=installed font'.
void installFontSubstitutes();
void installFontSubstitutes(const format::StringTable& table);

} // namespace ui
