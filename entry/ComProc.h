#pragma once
// Common entry procedures of the numeric fields: the two character sets, the
// character test, the one-character filter and the locale-aware number reader.
#include <QString>
#include <bitset>

class QLineEdit;

namespace ComProc {
// "-" and the digits, plus the locale decimal separator (added by InitDecimalChars).
extern std::bitset<256> DecimalChars;
// "-" and the digits.
extern std::bitset<256> IntegerChars;

// Start-up step: resets DecimalChars to "-0123456789" plus the decimal separator
// of the current default QLocale. Run once before any window is created (tests
// may run it again after switching the locale).
void InitDecimalChars();

// False above code 255; otherwise membership in DecimalChars or IntegerChars.
bool IsAllowedChar(char16_t ch, bool decimal);

// Index of the first character of text that is not allowed, or -1.
int FirstDisallowed(const QString &text, bool decimal);

// Removes the first disallowed character of the edit's text (writing the text
// back, which raises the edit's textChanged again), then puts the caret where
// that character stood. Does nothing for an empty text or a clean one.
// Handlers must run it from textChanged (setText raises no textEdited). Past a
// nesting depth of 32 the remaining refused characters go in one write, so a
// huge pasted text cannot overflow the stack.
void FilterEditText(QLineEdit *edit, bool decimal);

// Reads text as a number: on a comma locale every comma becomes a point first;
// then leading U+0020 blanks, an optional sign, digits with an optional point and
// an optional exponent, nothing after. An empty text reads as 0. Returns false
// when the whole text is not a number.
bool TextToFloat(const QString &text, double &value);
}
