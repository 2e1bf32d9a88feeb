#pragma once
// The pictures of the windows (the three scheme drawings, the word mark and the
// partner logo) drawn for the pixel density of the screen they are on.
//
// Every picture is shipped as the design's bitmap (resources/kv.bmp,
// qubra.png, ...) and again for each ratio of Ratios (kv@1.25x.png ...
// kv@3x.png), all rendered from the vector sources by scripts/render-artwork.sh.
// At a ratio of 1 the window shows the design's bitmap and nothing else is
// loaded.
//
// The scheme drawings are not in the window design's picture properties: a
// label given to Follow without a picture gets it at its first painting, so
// the drawings of the pages out of view cost nothing until their page is
// shown.
#include <QString>
#include <QtGlobal>

class QLabel;
class QPixmap;

namespace Artwork {

// The device pixel ratios the pictures are shipped for beside 1, ascending.
inline constexpr qreal Ratios[] = {1.25, 1.5, 2.0, 3.0};

// The file of the picture whose design bitmap is `design` ("kv.bmp", or the
// bare name "kv") made for `ratio`: "kv@1.25x.png", "kv@2x.png".
inline QString RatioFile(const QString &design, qreal ratio)
{
    const qsizetype dot = design.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? design : design.left(dot);
    return base + QLatin1Char('@') + QString::number(ratio) + QStringLiteral("x.png");
}

// The picture with the design bitmap `design` (a file name in the resources,
// "kv.bmp") for a device pixel ratio: at 1 or below the design bitmap itself;
// at a shipped ratio the bitmap made for it; between or beyond the shipped
// ratios the bitmap of the nearest larger one (or of the largest) scaled
// smoothly to the exact pixel size. The pixmap carries the ratio.
QPixmap Picture(const QString &design, qreal ratio);

// Keeps the picture of `label` (whose design shows `design`) drawn for the
// ratio of the screen the label is on: when the window moves to a screen of
// another density or its screen changes density, the label shows the picture
// for the new ratio from its next painting on. A label without a picture gets
// it at its first painting.
void Follow(QLabel *label, const QString &design);

} // namespace Artwork
