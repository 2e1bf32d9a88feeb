#include "entry/ComProc.h"

#include <QLineEdit>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

std::bitset<256> ComProc::DecimalChars;
std::bitset<256> ComProc::IntegerChars;

namespace {

// The locale decimal separator as one character, or 0 when the locale writes
// it with more than one UTF-16 unit.
char16_t LocaleDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point.at(0).unicode() : 0;
}

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

} // namespace

void ComProc::InitDecimalChars()
{
    IntegerChars.reset();
    for (const char ch : std::string("-0123456789"))
        IntegerChars.set(static_cast<unsigned char>(ch));
    DecimalChars = IntegerChars;
    // A separator outside the first 256 codes cannot be typed into a decimal
    // field; such locales get no separator in the set.
    const char16_t point = LocaleDecimalPoint();
    if (point != 0 && point <= 255)
        DecimalChars.set(point);
}

bool ComProc::IsAllowedChar(char16_t ch, bool decimal)
{
    if (ch > 255)
        return false;
    return decimal ? DecimalChars.test(ch) : IntegerChars.test(ch);
}

int ComProc::FirstDisallowed(const QString &text, bool decimal)
{
    for (int i = 0; i < text.size(); ++i)
        if (!IsAllowedChar(text.at(i).unicode(), decimal))
            return i;
    return -1;
}

void ComProc::FilterEditText(QLineEdit *edit, bool decimal)
{
    // Each removal nests one change event deeper. A pasted text with thousands
    // of refused characters would nest deep enough to overflow the stack, so
    // past this depth the rest of them go in one write.
    constexpr int MaxNesting = 32;
    static int nesting = 0;

    if (!edit)
        return;
    QString text = edit->text();
    if (text.isEmpty())
        return;
    const int index = FirstDisallowed(text, decimal);
    if (index < 0)
        return;
    if (nesting >= MaxNesting) {
        QString kept = text.left(index);
        for (int i = index; i < text.size(); ++i)
            if (IsAllowedChar(text.at(i).unicode(), decimal))
                kept += text.at(i);
        text = kept;
    } else {
        // A character outside the Basic Multilingual Plane is two UTF-16
        // units; remove it whole so that the field never holds half of it.
        int count = 1;
        if (text.at(index).isHighSurrogate() && index + 1 < text.size()
            && text.at(index + 1).isLowSurrogate())
            count = 2;
        text.remove(index, count);
    }
    // Raises textChanged at once; the field's change handler filters again
    // and so removes the next refused character before this call goes on.
    ++nesting;
    edit->setText(text);
    --nesting;
    edit->setCursorPosition(index);
    edit->deselect();
}

bool ComProc::TextToFloat(const QString &text, double &value)
{
    if (text.isEmpty()) {
        value = 0.0;
        return true;
    }
    QString source = text;
    if (LocaleDecimalPoint() == u',')
        source.replace(QLatin1Char(','), QLatin1Char('.'));

    const int n = source.size();
    auto at = [&](int i) -> char16_t { return i < n ? source.at(i).unicode() : 0; };
    int i = 0;
    while (at(i) == u' ')
        ++i;
    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-') {
        negative = at(i) == u'-';
        ++i;
    }
    if (i >= n)
        return false;

    // Plain ASCII copy of the number for the conversion: mantissa digits,
    // point, exponent.
    std::string intDigits;
    std::string fracDigits;
    while (IsDigit(at(i)))
        intDigits += char(at(i++));
    if (at(i) == u'.') {
        ++i;
        while (IsDigit(at(i)))
            fracDigits += char(at(i++));
    }
    // The exponent is kept both as text for the conversion and, saturated, as
    // a number for telling an overflow from an underflow.
    std::string expText;
    long long exponent = 0;
    if (at(i) == u'e' || at(i) == u'E') {
        ++i;
        bool expNegative = false;
        if (at(i) == u'+' || at(i) == u'-') {
            expNegative = at(i) == u'-';
            ++i;
        }
        if (!IsDigit(at(i)))
            return false;
        expText = expNegative ? "-" : "";
        while (IsDigit(at(i))) {
            expText += char(at(i));
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (at(i) - u'0');
            ++i;
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return false;

    // A mantissa with no digits at all ("." or "e5") reads as zero.
    const std::string digits = intDigits + fracDigits;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        value = 0.0;
        return true;
    }

    std::string number = (intDigits.empty() ? std::string("0") : intDigits);
    if (!fracDigits.empty())
        number += "." + fracDigits;
    if (!expText.empty())
        number += "e" + expText;
    double result = 0.0;
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point from_chars; its C
    // library reads correctly rounded too. Its infinity or zero from a mantissa
    // that is not zero is what from_chars reports as out of range.
    char *stop = nullptr;
    result = std::strtod(number.c_str(), &stop);
    const char *end = stop;
    const std::errc error =
        std::isinf(result) || result == 0.0 ? std::errc::result_out_of_range : std::errc();
#else
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
#endif
    if (end != number.data() + number.size())
        return false;
    if (error == std::errc::result_out_of_range) {
        // Decimal magnitude of the leading digit: above the double range is an
        // overflow (refused, no infinity ever gets stored); below it reads as 0.
        const long long magnitude =
            static_cast<long long>(intDigits.size()) - 1 - static_cast<long long>(firstNonZero) + exponent;
        if (magnitude >= 0)
            return false;
        result = 0.0;
    } else if (error != std::errc()) {
        return false;
    }
    if (!std::isfinite(result))
        return false;
    value = (negative && result != 0.0) ? -result : result;
    return true;
}
