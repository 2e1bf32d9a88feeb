#pragma once
// How a drawn engineering symbol reads. A symbol is drawn as a label with a
// run of blanks and a smaller label laid over the blanks ("N        = 60,00
// кН" with "sd1"); a value may stand in a label of its own right after its
// symbol ("σ     =" with "c", then "1,50 МПа"). Here such a group reads as
// one text ("N sd1 = 60,00 кН", "σ c = 1,50 МПа"), worked out from where the
// labels stand, anew at each question.
#include <QList>
#include <QString>

class QLabel;
class QObject;

// The label's text with the subscripts laid over it read in their places and
// the runs of blanks closed up.
QString SymbolText(const QLabel *label);

// What a screen reader reads for the label: its symbol text, preceded by the
// symbol of the label it stands right after when that one ends in "=".
QString LabelReading(const QLabel *label);

// The labels a reading is drawn from: the label, the symbol it stands after
// and their subscripts.
QList<const QLabel *> ReadingLabels(const QLabel *label);

// Whether the object is a label that shows a text (not a picture).
bool IsTextLabel(const QObject *o);

// Whether the label is a piece that another label's reading already holds:
// a subscript, or a symbol that a value stands right after.
bool IsSymbolPiece(const QLabel *label);
