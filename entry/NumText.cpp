#include "entry/NumText.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Every double has at most 1074 binary, hence 1074 decimal, fractional digits:
// printed with that many decimals its text is exact, no rounding involved.
constexpr int ExactDecimals = 1074;

// A finite value rounded to a number of decimals, half away from zero on its
// exact binary value. intDigits holds at least one digit.
struct Rounded
{
    bool negative = false; // false when the rounded value is zero
    std::string intDigits;
    std::string fracDigits; // exactly the requested number of digits
};

Rounded RoundFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    char buffer[ExactDecimals + 400];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point to_chars; its C
    // library writes every digit of a fixed text exactly, as to_chars does.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", ExactDecimals, std::fabs(value));
    const std::string exact(buffer, static_cast<std::size_t>(length));
#else
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed, ExactDecimals);
    const std::string exact(buffer, result.ptr);
#endif
    const std::size_t point = exact.find('.');
    std::string intDigits = exact.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);

    const bool up = decimals < static_cast<int>(fraction.size()) && fraction[decimals] >= '5';
    if (decimals <= static_cast<int>(fraction.size()))
        fraction.resize(decimals);
    else
        fraction.append(decimals - fraction.size(), '0');

    std::string digits = intDigits + fraction;
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }

    Rounded rounded;
    rounded.intDigits = digits.substr(0, digits.size() - decimals);
    rounded.fracDigits = digits.substr(digits.size() - decimals);
    // A negative value that rounds to zero is shown without sign.
    rounded.negative = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos;
    return rounded;
}

QString NonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString FixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const Rounded r = RoundFixed(value, decimals);
    QString text = r.negative ? QStringLiteral("-") : QString();
    text += QString::fromLatin1(r.intDigits.data(), static_cast<qsizetype>(r.intDigits.size()));
    if (!r.fracDigits.empty()) {
        text += QLocale().decimalPoint();
        text += QString::fromLatin1(r.fracDigits.data(), static_cast<qsizetype>(r.fracDigits.size()));
    }
    return text;
}

QString Format(const QString &pattern, std::initializer_list<double> values)
{
    QString text;
    auto next = values.begin();
    const int n = pattern.size();
    int i = 0;
    while (i < n) {
        const QChar ch = pattern.at(i);
        if (ch != QLatin1Char('%')) {
            text += ch;
            ++i;
            continue;
        }
        if (i + 1 < n && pattern.at(i + 1) == QLatin1Char('%')) {
            text += QLatin1Char('%');
            i += 2;
            continue;
        }
        // "%f" (six decimals), "%.f" (none) or "%.Nf".
        int j = i + 1;
        int decimals = 6;
        if (j < n && pattern.at(j) == QLatin1Char('.')) {
            ++j;
            decimals = 0;
            while (j < n && pattern.at(j) >= QLatin1Char('0') && pattern.at(j) <= QLatin1Char('9')) {
                if (decimals < 10000)
                    decimals = decimals * 10 + (pattern.at(j).unicode() - '0');
                ++j;
            }
        }
        const bool isFixed = j < n && (pattern.at(j) == QLatin1Char('f') || pattern.at(j) == QLatin1Char('F'));
        if (!isFixed || next == values.end()) {
            // Not a number place, or no value left for it: copied as it stands.
            text += ch;
            ++i;
            continue;
        }
        text += FixedText(*next++, decimals);
        i = j + 1;
    }
    return text;
}

QString Format(const QString &pattern, double value) { return Format(pattern, {value}); }

QString FormatFloat(const QString &pattern, double value)
{
    auto isPlace = [](QChar c) {
        return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.')
            || c == QLatin1Char(',');
    };

    // Literal text, quoted or not, around the first run of digit places.
    QString before;
    QString after;
    QString places;
    bool placesDone = false;
    const int n = pattern.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        QString &literal = places.isEmpty() ? before : after;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = pattern.indexOf(c, i + 1);
            if (end < 0)
                end = n;
            literal += pattern.mid(i + 1, end - i - 1);
            i = end;
            if (!places.isEmpty())
                placesDone = true;
        } else if (isPlace(c) && !placesDone) {
            places += c;
        } else {
            literal += c;
            if (!places.isEmpty())
                placesDone = true;
        }
    }

    if (!std::isfinite(value))
        return before + NonFiniteText(value) + after;

    // "0" places are digits always shown, "#" places digits shown when they
    // are not zero. A "," (grouping) place is ignored: numbers are never grouped.
    const int pointAt = places.indexOf(QLatin1Char('.'));
    const QString intPlaces = pointAt < 0 ? places : places.left(pointAt);
    const QString fracPlaces = pointAt < 0 ? QString() : places.mid(pointAt + 1);
    const int minInt = std::max<int>(1, static_cast<int>(intPlaces.count(QLatin1Char('0'))));
    int maxDec = 0;
    int minDec = 0;
    for (int k = 0; k < fracPlaces.size(); ++k) {
        if (fracPlaces.at(k) == QLatin1Char('#') || fracPlaces.at(k) == QLatin1Char('0'))
            ++maxDec;
        if (fracPlaces.at(k) == QLatin1Char('0'))
            minDec = maxDec;
    }

    Rounded r = RoundFixed(value, maxDec);
    while (static_cast<int>(r.fracDigits.size()) > minDec && r.fracDigits.back() == '0')
        r.fracDigits.pop_back();
    if (static_cast<int>(r.intDigits.size()) < minInt)
        r.intDigits.insert(0, minInt - r.intDigits.size(), '0');
    QString text = before;
    if (r.negative)
        text += QLatin1Char('-');
    text += QString::fromLatin1(r.intDigits.data(), static_cast<qsizetype>(r.intDigits.size()));
    if (!r.fracDigits.empty()) {
        text += QLocale().decimalPoint();
        text += QString::fromLatin1(r.fracDigits.data(), static_cast<qsizetype>(r.fracDigits.size()));
    }
    return text + after;
}
