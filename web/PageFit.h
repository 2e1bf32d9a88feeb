#pragma once
// The main window's place on the page, in the browser build: shown as a normal
// window with its frame, centred; the page (web/page/fit.js) is told the window's
// size with the frame and scales the program's screen down where the page is
// smaller. Both again whenever the page changes size.
class QObject;

namespace PageFit {
// Installs the placement on the application; run once before the main window
// is shown.
void Install(QObject *application);
}
