#pragma once
// Enter presses the push button that has the focus, in every window of the
// program, as a focused button takes Enter on Windows: Return and the
// keypad's Enter alike, once per keystroke (a held key presses once). Space
// presses it as before.
//
// Nothing else of Enter changes: a field's Enter still moves the focus along
// its chain and the key still reaches the field; a dialog with a default
// button (the about box's OK) still presses it on Enter elsewhere in the
// dialog; the report dialogs, which have no default button, press nothing on
// Enter in a field.
class QCoreApplication;

// Installs it for every window of the application; once is enough, and a
// second call changes nothing.
void PressFocusedButtonsOnEnter(QCoreApplication *app);
