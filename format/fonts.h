#pragma once

#include "format/color.h"
#include "format/layout.h"

#include <QFont>
#include <QString>

namespace format {

// A font as the layouts describe it: the height is the character height in
// pixels, without the font's internal leading.
struct TFont {
    QString name;
    int height = 12;
    TColor color = clWindowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    QFont toQFont() const;
    // Takes a Font.* property; false when the property is not a font's.
    bool apply(const LayoutProperty& property);
};

class StringTable;

// Maps the font names the layouts use to the fonts installed here, from the
// substitution table among the resources (or the one given). Throws
// LayoutError for an entry that is not 'layout name=installed font'.
void installFontSubstitutes();
void installFontSubstitutes(const StringTable& table);

} // namespace format
