// Renders the vector artwork of resources/*.svg into the bitmaps the program
// shows, so that start-up needs no SVG renderer: the scheme drawings as 24-bit
// BMP, the small pictures as PNG, and every picture again as PNG at @1.25x to
// @3x for denser screens; the icon at each size of the desktop's icon theme
// and of the browser build's web app manifest.
// Usage: qubra_render_artwork <resources dir>; scripts/render-artwork.sh runs
// it after a drawing has changed.
#include "ui/Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// The picture fills the whole bitmap of `size`; an opaque one (the scheme
// drawings, which paint their own white ground) is stored without alpha.
static bool render(const QString &dir, const QString &name, QSize size, const QString &out,
                   bool opaque = false)
{
    QSvgRenderer svg(dir + QLatin1Char('/') + name + QStringLiteral(".svg"));
    if (!svg.isValid())
        return false;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    // The scheme drawings are 24-bit bitmaps: they load without a decoder.
    if (out.endsWith(QLatin1String(".bmp")))
        return image.convertToFormat(QImage::Format_RGB888).save(dir + QLatin1Char('/') + out, "BMP");
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB888);
    return image.save(dir + QLatin1Char('/') + out, "PNG", 9);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qubra_render_artwork <resources dir>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    auto defaultSize = [&](const QString &n) {
        return QSvgRenderer(dir + QLatin1Char('/') + n + QStringLiteral(".svg")).defaultSize();
    };
    // Every picture also for the denser screens: scaled by the ratio and
    // rounded to whole pixels.
    auto renderRatios = [&](const QString &n, bool opaque) {
        for (const qreal ratio : Artwork::Ratios)
            ok = render(dir, n, defaultSize(n) * ratio, Artwork::RatioFile(n, ratio), opaque) && ok;
    };
    for (const char *name : {"kv", "kj", "ts"}) {
        const QString n = QString::fromLatin1(name);
        ok = render(dir, n, defaultSize(n), n + QStringLiteral(".bmp")) && ok;
        renderRatios(n, true);
    }
    for (const char *name : {"qubra", "logo"}) {
        const QString n = QString::fromLatin1(name);
        ok = render(dir, n, defaultSize(n), n + QStringLiteral(".png")) && ok;
        renderRatios(n, false);
    }
    // The window icon embeds 16, 32 and 48; the Linux install puts every size
    // up to 256 into the desktop's hicolor icon theme; the browser build's web
    // app manifest names 192 and 512.
    for (int side : {16, 24, 32, 48, 64, 128, 192, 256, 512})
        ok = render(dir, QStringLiteral("icon"), QSize(side, side), QStringLiteral("icon%1.png").arg(side)) && ok;
    return ok ? 0 : 1;
}
