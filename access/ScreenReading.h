#pragma once
// How screen readers read the program's windows. The factory installed here
// gives the labels their readings (below), the inputs theirs (InputReading),
// the results theirs (ResultStops) and the announcements theirs (Announce);
// the page area of the tab widget is a plain panel, which Orca passes over
// where it would name an unnamed "layered pane".
//
// The labels. An engineering symbol drawn as several labels, read one by one,
// is loose fragments. Here each such group reads as one text (SymbolReading)
// on the label that carries the value, the pieces it gathers are left out,
// and a comparison sign reads as its whole check. The readings follow the
// texts as the program rewrites them.
#include <QList>

class QLabel;
class QWidget;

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
