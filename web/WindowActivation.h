#pragma once
// Which window has the keyboard, in the browser build, where the window
// manager's keys are the browser's own.
// - A desktop's window manager gives the keyboard to the window under one
//   that closes; Qt for the browser leaves no window active then, and keys go
//   nowhere (the about box closed with Enter left the main window without its
//   focus). Here the window it stood over is made active, with the control it
//   last had the focus on, or else the window shown last of those still on
//   the page.
// - Alt+F6 (Shift+Alt+F6 the other way) goes from one window on the page to
//   the next that is not blocked by a modal one, as Alt+F6 goes between a
//   program's windows on Windows: the main window and the special-case window
//   that stands beside it. The window comes back with the control it last had
//   the focus on; a window that stays on top stays above the one made active.
//   A browser keeps F6, Shift+F6, Ctrl+F6 and Ctrl+Tab for itself (its panes
//   and tabs); Alt+F6 is none of a browser's, nor a screen reader's.
// - Escape closes a window of its own that is neither the main window nor a
//   dialog (a dialog keeps its own way with Escape: the report dialogs take
//   none, as on the desktop), as a page's dialog closes: the special-case
//   window.
// - A window shown without activating (the special-case window) does not
//   take the keyboard by showing its controls, as Qt for the browser has a
//   window's control shown by show() activate the window.
#include <QString>

class QObject;

namespace WindowActivation {
// Installs the hand-over and the keys on the application; run once before any
// window shows.
void Install(QObject *application);

// What a window beside the main window tells screen readers of these keys.
QString KeysOfWindow();
}
