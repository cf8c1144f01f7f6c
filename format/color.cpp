/*
 * Maps the colour names the layouts use to their TColor values through a fixed table, searched in
 * order.
 */
#include "format/color.h"

#include <array>
#include <utility>

namespace format {

namespace {

struct NamedColor {
    const char* name;
    TColor value;
};

constexpr std::array namedColors{
    NamedColor{"clBlack", clBlack},           NamedColor{"clRed", clRed},
    NamedColor{"clYellow", clYellow},         NamedColor{"clBlue", clBlue},
    NamedColor{"clSilver", clSilver},         NamedColor{"clWhite", clWhite},
    NamedColor{"clWindowText", clWindowText}, NamedColor{"clBtnFace", clBtnFace},
};

} // namespace

std::optional<TColor> parseColor(const QString& text)
{
    for (const auto& named : namedColors) {
        // The match is exact and case-sensitive, so "clred" or an unknown name gives nullopt and
        // leaves the caller to report it.
        if (text == QLatin1String(named.name))
            return named.value;
    }
    return std::nullopt;
}

} // namespace format
