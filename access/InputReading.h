#pragma once
// How screen readers read the inputs. A field's text is read whole: Qt's own
// interface gives every character a run of text attributes of its own, empty,
// and a screen reader that reads the text run by run loses the last
// character ("300" for 3000). A box is read by its caption, with the item
// shown as its value (and, for Orca, its text, which Orca reads in the box and
// in its flat review). A hint that only repeats the caption is not read
// twice.
#include <QAccessible>
#include <QString>

class QAccessibleInterface;
class QComboBox;
class QLineEdit;
class QWidget;
class QObject;

// The hint as a description, or nothing where it says no more than the name:
// each of its words stands in the name (blanks, case and signs aside), as
// "Высота стены  h (мм)" does in "Высота стены h, мм".
QString HintBeyondName(const QString &name, const QString &hint);

// The interface of a line edit or a combo box, or null for other classes.
QAccessibleInterface *InputAccessible(const QString &className, QObject *object);

// Puts the caret of every field of the window in place. Qt tells of the
// caret of a field that never had one moving to its start when the field
// first takes the focus, just before the focus itself; Orca then follows the
// caret and says nothing of the focus, so an empty field was met in silence.
// Fields with text are not affected: Tab selects their text.
void PlaceCarets(const QWidget *window);

// Makes the box say its new item when keys change it while its list is
// closed; Orca says nothing then. On Windows Qt's own value change event
// already reaches NVDA and Narrator as a notification, so this does nothing.
void ReadChoicesAloud(QComboBox *box);

// A field to review, offered as an invalid entry while it is marked: what is
// wrong with it (`why`) is read after its name, as its description, and its
// interface says "true" under InvalidEntryText (empty while the entry is
// valid), which the page's element takes as its aria-invalid. Qt 6.4 has no
// invalid-entry state for an interface to offer (QAccessible::State leaves it
// out), so the description is what a screen reader on the desktop hears. An
// empty `why` makes the entry valid again; screen readers hear of each change.
inline constexpr QAccessible::Text InvalidEntryText = QAccessible::UserText;
void SetInvalidEntry(QLineEdit *field, const QString &why);
bool IsInvalidEntry(const QLineEdit *field);
