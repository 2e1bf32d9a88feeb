#pragma once
// Program start-up, shared by the program and the tests.
class QApplication;

// Application title, fonts, icon and the locale decimal separator of the
// numeric fields. Run once before any window is created.
void InitApplication(QApplication &app);

// Creates the five windows in their fixed order: main window, about box,
// special-case window, project data dialog, results selection dialog.
void CreateForms();
