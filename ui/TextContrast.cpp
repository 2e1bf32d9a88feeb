#include "ui/TextContrast.h"

#include <QWidget>

#include <cmath>

namespace {

// Relative luminance of an sRGB colour.
double Luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableShade(const QColor &design, const QColor &background)
{
    if (ContrastRatio(design, background) >= ReadableContrast)
        return design;
    // A shade aims higher than the least, for the lighter and darker fills
    // that styles draw over the window colour (group boxes, frames).
    constexpr double aim = 7.0;
    // Towards white on a dark background, towards black on a light one, in
    // small steps of lightness, keeping hue and saturation.
    const bool lighter = Luminance(background) < 0.18;
    const QColor hsl = design.toHsl();
    const int hue = hsl.hslHue();
    const int saturation = hsl.hslSaturation();
    int lightness = hsl.lightness();
    for (;;) {
        lightness += lighter ? 4 : -4;
        if (lightness >= 255 || lightness <= 0)
            return lighter ? QColor(Qt::white) : QColor(Qt::black);
        const QColor shade = QColor::fromHsl(hue, saturation, lightness).toRgb();
        if (ContrastRatio(shade, background) >= aim)
            return shade;
    }
}

void KeepTextReadable(QWidget *widget, const QColor &design, const QPalette &theme,
                      QPalette::ColorRole background)
{
    QPalette pal = widget->palette();
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = ReadableShade(design, theme.color(group, background));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            if (pal.color(group, role) != text || !pal.isBrushSet(group, role)) {
                pal.setColor(group, role, text);
                changed = true;
            }
        }
    }
    // A palette change re-polishes the widget; most calls find the colours set.
    if (changed)
        widget->setPalette(pal);
}
