/*
 * Works out where windows go among monitor rectangles: centred in an area, a new box clamped onto
 * the monitor holding (or nearest) its corner, and an existing window moved onto the monitor it
 * overlaps most or lies closest to. Areas and gaps are computed in 64 bits, and clampedInto shifts
 * a span the least to fit, favouring its start.
 */
#include "platform/screenfit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

std::int64_t overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t(common.width()) * common.height();
}

// Squared length of the gap between two rectangles that do not overlap.
std::int64_t gapSquared(const QRect& a, const QRect& b)
{
    // x + width is used, not right(), which Qt puts one pixel short. Both differences are negative
    // while the spans overlap, so dx is 0 then.
    const std::int64_t dx = std::max({0, b.left() - (a.x() + a.width()), a.left() - (b.x() + b.width())});
    const std::int64_t dy = std::max({0, b.top() - (a.y() + a.height()), a.top() - (b.y() + b.height())});
    return dx * dx + dy * dy;
}

int clampedInto(int start, int length, int areaStart, int areaLength)
{
    // The min keeps the end inside; the max wins when the span is longer than the area. Example:
    // start 900, length 300, area 0–1000 gives 700; length 1200 gives 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint centredIn(const QRect& area, QSize size)
{
    return {area.x() + std::max(0, (area.width() - size.width()) / 2),
            area.y() + std::max(0, (area.height() - size.height()) / 2)};
}

QPoint placedOnMonitorOf(const QPoint& corner, QSize size, const QList<QRect>& screens)
{
    // The corner counts as a 1×1 rectangle.
    const auto gap = [&corner](const QRect& screen) { return gapSquared(QRect(corner, QSize(1, 1)), screen); };
    auto nearest = std::find_if(screens.begin(), screens.end(),
                                [&corner](const QRect& screen) { return screen.contains(corner); });
    if (nearest == screens.end())
        nearest = std::min_element(screens.begin(), screens.end(),
                                   [&gap](const QRect& a, const QRect& b) { return gap(a) < gap(b); });
    // Reached only when screens is empty.
    if (nearest == screens.end())
        return corner;
    return {clampedInto(corner.x(), size.width(), nearest->x(), nearest->width()),
            clampedInto(corner.y(), size.height(), nearest->y(), nearest->height())};
}

bool firstMonitorCame(const QList<QRect>& before, const QList<QRect>& after)
{
    return before.isEmpty() && !after.isEmpty();
}

std::optional<QPoint> rescuedPosition(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty() ||
        std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) { return screen.contains(window); }))
        return std::nullopt;

    const QRect* nearest = nullptr;
    std::int64_t bestOverlap = 0;
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (const QRect& screen : screens) {
        const std::int64_t overlap = overlapArea(window, screen);
        const std::int64_t gap = overlap > 0 ? 0 : gapSquared(window, screen);
        // Equal overlaps keep the earlier screen. The gap decides only while no screen overlaps.
        // The first screen is always taken, so nearest is never null below.
        if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && gap < bestGap)) {
            nearest = &screen;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return QPoint(clampedInto(window.x(), window.width(), nearest->x(), nearest->width()),
                  clampedInto(window.y(), window.height(), nearest->y(), nearest->height()));
}

} // namespace platform
