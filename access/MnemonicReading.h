#pragma once
// How a caption with a mnemonic reads. A label with a buddy draws "&" as the
// underline of the next letter, the key that with Alt moves to its field
// ("&Название:" in Qt's print dialog: Alt+Н), and "&&" as one "&". A screen
// reader reads the caption as it is drawn, so that it never speaks the mark;
// the keys stay as they are. A label without a buddy draws its text as it is.
#include <QString>

class QLabel;

// The text without its mnemonic marks: an "&" before a character is dropped,
// so "&&" becomes "&".
QString WithoutMnemonic(const QString &text);

// The reading of a label as it is drawn: without its mnemonic marks where the
// label has a buddy, `reading` itself where it has none.
QString AsDrawn(const QLabel *label, const QString &reading);
