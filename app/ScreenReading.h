#pragma once
// How screen readers read the program's windows. The factory installed here
// gives the labels their readings (below), the inputs theirs (InputReading),
// the results theirs (ResultStops) and the announcements theirs (Announce);
// the page area of the tab widget is a plain panel, which Orca passes over
// where it would name an unnamed "layered pane".
//
// The labels. An engineering symbol is
// drawn as a label with a run of blanks and a smaller label laid over the blanks
// ("N        = 60,00 кН" with "sd1"); a value may stand in a label of its own
// right after its symbol ("σ     =" with "c", then "1,50 МПа"). Read one by
// one, these are loose fragments. Here each such group reads as one text
// ("N sd1 = 60,00 кН", "σ c = 1,50 МПа") on the label that carries the value,
// the pieces it gathers are left out, and a comparison sign reads as its
// whole check. The readings follow the texts as the program rewrites them.
#include <QList>
#include <QString>

class QLabel;
class QWidget;

// The label's text with the subscripts laid over it read in their places and
// the runs of blanks closed up.
QString SymbolText(const QLabel *label);

// What a screen reader reads for the label: its symbol text, preceded by the
// symbol of the label it stands right after when that one ends in "=".
QString LabelReading(const QLabel *label);

// The labels a reading is drawn from: the label, the symbol it stands after
// and their subscripts.
QList<const QLabel *> ReadingLabels(const QLabel *label);

// Labels read as one, in this order, on the last of them ("Используемая
// памяать Windows:" and its value); the others are left out. A picture among
// them reads by its accessible name.
void ReadTogether(const QList<QLabel *> &labels);

// Makes screen readers meet the widget and what it holds anew, as new
// objects. Orca keeps the states it last read of an object; when a hidden
// panel is shown again Qt tells it only that the panel is "showing", and
// Orca's flat review then still passes the panel and its labels over as not
// visible. Call it before showing a hidden widget again.
void RenewForScreenReaders(QWidget *widget);

// Installs the readings; call once the application object exists.
void InstallScreenReading();
