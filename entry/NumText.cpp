#include "entry/NumText.h"

QString Format(const QString &pattern, std::initializer_list<double>) { return pattern; }
QString Format(const QString &pattern, double value) { return Format(pattern, {value}); }
QString FixedText(double, int) { return QString(); }
QString FormatFloat(const QString &, double) { return QString(); }
