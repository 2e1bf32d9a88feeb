#pragma once
// The floor the program's start-up is measured against: a main window of the
// program's size holding as many plain controls with text as the program's
// windows create, placed absolutely on three tab pages, with no logic, and the
// modal about box a plain program opens over it at start (a picture and ten
// lines of text). The desktop benchmark and the browser's floor build it alike.
class QDialog;
class QMainWindow;

struct Floor
{
    QMainWindow *window = nullptr;
    QDialog *about = nullptr; // a child of window, not shown yet
};

// `labels` labels, `edits` line edits and `groups` group boxes.
Floor MakeFloor(int labels, int edits, int groups);
