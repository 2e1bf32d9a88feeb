#pragma once
// The program's windows as elements of the page, in the browser build, for
// screen readers and the phone's keyboard. Qt for the browser draws every
// window into one canvas and tells the browser nothing of what it holds; here
// every window on screen is mirrored, from Qt's accessibility interfaces (the
// readings the program gives its controls), as an element tree that lies over
// the canvas (web/page/access.js): each control with its role, name, value and
// states, at its place. Focus goes both ways, keys typed at an element reach
// the program as typed on the canvas, and announcements and warnings are said
// through a live region.
class QObject;

namespace PageAccess {
// Installs the tree on the application; it is made once the main window has
// first been painted, and follows the program from then on.
void Install(QObject *application);
}
