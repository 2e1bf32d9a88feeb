#pragma once
// The keyboard after a window closes, in the browser build. A desktop's
// window manager gives the keyboard to the window under one that closes;
// Qt for the browser leaves no window active then, and keys go nowhere (the
// about box closed with Enter left the main window without its focus). Here
// the window it stood over is made active, with the control it last had the
// focus on, or else the window shown last of those still on the page.
class QObject;

namespace WindowActivation {
// Installs the hand-over on the application; run once before any window shows.
void Install(QObject *application);
}
