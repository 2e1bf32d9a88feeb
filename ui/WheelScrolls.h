#pragma once
// The wheel and the touchpad scroll; they change only the box the user is
// in. A combo box, a spin box or a slider without the keyboard focus leaves a
// notch over it to what lies around it (the window's content where it
// scrolls), as the boxes of a web page do while the page is scrolled; with
// the focus it takes the notch as Qt has it (a combo box steps to the next or
// previous entry). A tab row never takes it: tabs are chosen by a click, the
// keys and the menu. The wheel never moves the focus. A text or a list
// scrolls under the wheel as before.
class QApplication;

// For every window of the application, those made later included; call once
// before any window is made.
void InstallWheelScrolls(QApplication &app);
