#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace platform {

// The top-left corner that centres a window of `size` on `area`, kept
// inside the area's top-left when the window is larger.
QPoint centredIn(const QRect& area, QSize size);

// Where a window must move after the monitors changed: nowhere while it lies
// wholly on one monitor; otherwise the least move that puts it wholly on the
// nearest monitor (the one it overlaps most, or, overlapping none, the
// closest), its top-left corner first when it is larger than that monitor.
std::optional<QPoint> rescuedPosition(const QRect& window, const QList<QRect>& screens);

// Whether the first monitor came, from the monitors there were to those there
// are: the windows then take their places as at start-up. Any other change
// only brings each window back onto the nearest monitor (rescuedPosition),
// and with none left (an X screen without an active monitor) they stay.
bool firstMonitorCame(const QList<QRect>& before, const QList<QRect>& after);

// The top-left corner for a box of `size` opened at `corner`: there, or
// moved the least that puts it wholly on the monitor holding `corner` (the
// nearest one when none does), its top-left corner first when it is larger
// than that monitor. Without monitors, `corner` itself.
QPoint placedOnMonitorOf(const QPoint& corner, QSize size, const QList<QRect>& screens);

} // namespace platform
