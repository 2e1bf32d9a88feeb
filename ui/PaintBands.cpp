#include "ui/PaintBands.h"

#include <QPainter>
#include <QRect>
#include <QTransform>

#include <cmath>

namespace {

// The raster engine paints a list of rows in (rows + 32) / 64 slices, so below
// 96 rows in one, on the calling thread.
constexpr int SlicedFrom = 96;
constexpr int BandRows = 64;
// How far the outer bands reach beyond the area: without bound in practice.
// (A pen stroke along the area's edge reaches half a pixel past it.)
constexpr int Far = 1 << 16;

bool Whole(qreal v) { return v == std::floor(v); }

// A Qt without threads (the browser's) paints every slice itself.
constexpr bool Sliced = QT_CONFIG(thread);

} // namespace

void PaintInBands(QPainter *painter, const QRect &area, const std::function<void()> &paint)
{
    const QTransform device = painter->deviceTransform();
    const qreal scale = device.m22();
    const bool wholePixels = device.type() <= QTransform::TxScale && device.m11() == scale && scale >= 1
                             && Whole(scale) && Whole(device.dx()) && Whole(device.dy());
    if (!Sliced || !wholePixels || area.height() * scale < SlicedFrom) {
        paint();
        return;
    }
    const int rows = qMax(1, int(BandRows / scale));
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const int bottom = qMin(top + rows, area.bottom() + 1);
        const QRect band(QPoint(area.left() - Far, top == area.top() ? top - Far : top),
                         QPoint(area.right() + Far, bottom > area.bottom() ? bottom - 1 + Far : bottom - 1));
        painter->save();
        painter->setClipRect(band, Qt::IntersectClip);
        paint();
        painter->restore();
    }
}
