#pragma once
// How screen readers read the program's windows: the labels, and the names of
// the two boxes of the main window.
//
// The labels. An engineering symbol is
// drawn as a label with a run of blanks and a smaller label laid over the blanks
// ("N        = 60,00 кН" with "sd1"); a value may stand in a label of its own
// right after its symbol ("σ     =" with "c", then "1,50 МПа"). Read one by
// one, these are loose fragments. Here each such group reads as one text
// ("N sd1 = 60,00 кН", "σ c = 1,50 МПа") on the label that carries the value,
// the pieces it gathers are left out, and a comparison sign says whether its
// check holds. The readings follow the texts as the program rewrites them.
#include <QString>

class QLabel;

// The label's text with the subscripts laid over it read in their places and
// the runs of blanks closed up.
QString SymbolText(const QLabel *label);

// What a screen reader reads for the label: its symbol text, preceded by the
// symbol of the label it stands right after when that one ends in "=".
QString LabelReading(const QLabel *label);

// The accessible description of a comparison sign "<", "=" or ">".
QString SignDescription(const QString &sign);

// Makes the accessibility layer read labels as above, and read a combo box by
// its accessible name and its current item as its value (on Linux, Qt would
// read the item as the name); call once the application object exists.
void InstallScreenReading();
