#pragma once
// Text that stays readable on any desktop theme: contrast ratios as the web's
// accessibility guidelines define them, and a coloured text that gives way to a
// shade of its own hue where the theme's background would swallow it.
#include <QColor>
#include <QPalette>

class QWidget;

// The contrast of two colours, 1 (same luminance) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// The contrast that body text needs.
constexpr double ReadableContrast = 4.5;

// `design` itself where it reads on `background`; otherwise the nearest shade
// of the same hue (lighter on a dark background, darker on a light one) that
// does.
QColor ReadableShade(const QColor &design, const QColor &background);

// Gives the widget's text (window text, text and button text, in every colour
// group) the design colour, or the readable shade of it against the
// background role of the theme's palette. Run again when the theme changes.
void KeepTextReadable(QWidget *widget, const QColor &design, const QPalette &theme,
                      QPalette::ColorRole background);
