#pragma once
// Tall areas painted in low bands.
//
// Qt's raster engine hands a fill or picture of 96 device rows or more to its
// thread pool, cut into slices of 64 rows, and the painting thread waits until
// every slice is done. A frame a few pixels wide costs little to paint but a
// thread wake-up per slice, which on a window's first painting outweighs the
// work. Painted as bands lower than that, each clipped to its band, every pixel
// is painted as before, on the painting thread.

#include <functional>

class QPainter;
class QRect;

// Calls `paint` once for each band of the rows of `area` (in the painter's
// coordinates), with the painter clipped to the band. The bands reach sideways
// without bound, the first one up and the last one down, so that whatever
// `paint` draws is painted once, also a stroke that reaches past the area's
// edge. Where the area is low enough already, the painter does not map it to
// whole device pixels (a fractional scale, where band edges would fall inside
// pixels), or Qt has no threads (the browser), calls `paint` once, unclipped.
void PaintInBands(QPainter *painter, const QRect &area, const std::function<void()> &paint);
