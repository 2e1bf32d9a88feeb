#pragma once
// Tab and Shift+Tab through a window whose stops change with what is on
// screen: the stops are listed in order, and each step skips the ones that
// cannot take the focus right now.
#include <QList>

class QWidget;

// Whether the stop can take the focus now: shown, enabled, taking Tab focus
// (itself or through its focus proxy);
// of a group of exclusive radio buttons only the checked one (or the first,
// while none is checked), as Tab treats them everywhere.
bool CanTakeTabStop(const QWidget *stop);

// Where `current` stands in `stops` (a stop or its focus proxy); -1 if not among them.
int TabStopIndex(const QList<QWidget *> &stops, const QWidget *current);

// The stop after (or before) `current` in `stops`, round the end, that can
// take the focus; `current` counts as the stop whose focus proxy it is. Null
// when `current` is not among the stops or no other stop can take the focus.
QWidget *NextTabStop(const QList<QWidget *> &stops, const QWidget *current, bool forward);
