#pragma once
// Number text as the program shows it: printf-like patterns with the locale's
// decimal separator, no digit grouping, ties rounded half away from zero.
#include <QString>
#include <initializer_list>

// Fills each "%.f", "%.1f", "%.2f", "%.3f" ... of pattern with the next value.
// Format("e    = %.2f мм", {-5.0}) is "e    = -5,00 мм" on a comma locale.
QString Format(const QString &pattern, std::initializer_list<double> values);
QString Format(const QString &pattern, double value);

// Fixed-point text of value with the given number of decimals (the core of Format).
QString FixedText(double value, int decimals);

// "###.#" followed by a quoted literal, such as "###.#\" МБ\"": all integer
// digits, then the separator and one decimal only when that decimal is not zero.
QString FormatFloat(const QString &pattern, double value);
