#pragma once
// Check colours and the comparison sign shown between a value and its limit.
#include <QColor>

class QLabel;
class QLineEdit;

extern const QColor clLime;
extern const QColor clRed;
extern const QColor clYellow;
extern const QColor clNavy;

// Paints an opaque background behind a label, with black text on it whatever
// the desktop theme's text colour.
void SetLabelColor(QLabel *label, const QColor &color);
// Current background of a label (invalid colour when none was set).
QColor LabelColor(const QLabel *label);

// Demand D against limit R, both unrounded: "<" or "=" on lime, ">" on red.
void SetSign(QLabel *sign, double D, double R);

// Background of an input field: yellow (with black text) marks a field to
// review; clWindow is the theme's normal edit background and text.
void SetEditYellow(QLineEdit *edit);
void SetEditWindow(QLineEdit *edit);
bool IsEditYellow(const QLineEdit *edit);
