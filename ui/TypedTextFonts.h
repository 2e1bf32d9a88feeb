#pragma once
// The fields that show what a user typed (the project data, the report box)
// may show any character, and keep Qt's search for a font that has one their
// own font lacks; the program's own texts need no such search, their fonts
// hold every character they show. That search's font engines are made once
// such a field is first shown, not at start, when no user text is there yet.
class QWidget;

// From its first showing on, the field's font takes characters its own face
// lacks from other installed fonts.
void KeepFallbackFromFirstShow(QWidget *field);
