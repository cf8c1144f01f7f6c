#include "format/fonts.h"

#include "format/propertyvalue.h"

namespace format {

bool TFont::apply(const LayoutProperty& property)
{
    if (property.name == u"Font.Name") {
        name = stringValue(property);
    } else if (property.name == u"Font.Height") {
        // Negative heights are character heights, as the layouts write them.
        height = -intValue(property, -400, -1);
    } else if (property.name == u"Font.Color") {
        color = colorValue(property);
    } else if (property.name == u"Font.Style") {
        const unsigned style = setValue(property, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
        bold = style & 1;
        italic = style & 2;
        underline = style & 4;
        strikeOut = style & 8;
    } else if (property.name == u"Font.Charset") {
        // The character set picks a code page on other desktops; text here is Unicode.
        enumValue(property, {"DEFAULT_CHARSET", "ANSI_CHARSET", "SHIFTJIS_CHARSET"});
    } else {
        return false;
    }
    return true;
}

} // namespace format
