#pragma once

#include "format/color.h"
#include "format/layout.h"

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

    // Takes a Font.* property; false when the property is not a font's.
    bool apply(const LayoutProperty& property);
};

} // namespace format
