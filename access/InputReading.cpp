#include "access/InputReading.h"

#include "access/Announce.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The words of a text, lower case, without signs and blanks.
QStringList Words(const QString &text)
{
    static const QRegularExpression nonWord(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
    return text.toLower().split(nonWord, Qt::SkipEmptyParts);
}

QString Description(const QWidget *w, const QString &name)
{
    if (!w->accessibleDescription().isEmpty())
        return w->accessibleDescription();
    return HintBeyondName(name, w->toolTip());
}

// On a field marked as an invalid entry: what is wrong with it.
class InvalidMark : public QObject
{
    Q_OBJECT

public:
    InvalidMark(QLineEdit *field, const QString &why) : QObject(field), why(why) {}
    QString why;
};

const InvalidMark *InvalidMarkOf(const QLineEdit *field)
{
    return field->findChild<InvalidMark *>(QString(), Qt::FindDirectChildrenOnly);
}

// Where a character of a one-line text is drawn: the text starts at the
// area's left (or ends at its right), centred in its height; in screen
// coordinates, as screen readers ask.
QRect CharacterRect(const QWidget *w, const QRect &area, Qt::Alignment align, const QString &all, int offset)
{
    if (offset < 0 || offset >= all.size())
        return QRect();
    const QFontMetrics fm = w->fontMetrics();
    const int left = (QStyle::visualAlignment(w->layoutDirection(), align) & Qt::AlignRight)
                         ? area.right() - 1 - fm.horizontalAdvance(all)
                         : area.left() + 2;
    const QRect r(left + fm.horizontalAdvance(all.left(offset)), area.top() + (area.height() - fm.height()) / 2,
                  fm.horizontalAdvance(all.mid(offset, 1)), fm.height());
    return QRect(w->mapToGlobal(r.topLeft()), r.size());
}

// A text read as a whole: one run of (no) attributes over all of it, no
// selection and the caret at its start, unless a subclass says otherwise.
class WholeText : public QAccessibleTextInterface
{
public:
    virtual QString wholeText() const = 0;

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        return wholeText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(wholeText().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
};

// A line edit: its text, caret and selection, editable as the user edits it.
class FieldAccessible : public QAccessibleWidget, public WholeText, public QAccessibleEditableTextInterface
{
public:
    explicit FieldAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return wholeText();
        if (t == QAccessible::Description) {
            const QString hint = Description(edit(), text(QAccessible::Name));
            if (const InvalidMark *mark = InvalidMarkOf(edit()))
                return hint.isEmpty() ? mark->why : mark->why + QLatin1Char(' ') + hint;
            return hint;
        }
        if (t == InvalidEntryText)
            return IsInvalidEntry(edit()) ? QStringLiteral("true") : QString();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The program's fields show their text as it is.
    QString wholeText() const override { return edit()->text(); }
    using WholeText::text;

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // Where a character is drawn, from the text's start at the field's left
    // (the program's fields are short and never scroll).
    QRect characterRect(int offset) const override
    {
        const QLineEdit *e = edit();
        return CharacterRect(e, e->contentsRect().marginsRemoved(e->textMargins()), e->alignment(), wholeText(),
                             offset);
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

// A combo box with a name of its own: the name is the caption it is given,
// the value the item shown. Opening it is its action; its one child is its
// list, as in Qt. Where Orca reads it (not on Windows), the item is its text
// too: Qt on Linux would read the item as the name, and Orca reads a box's
// value and its flat review from its text.
class ChoiceAccessible : public QAccessibleWidget, public WholeText
{
public:
    explicit ChoiceAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
#if !defined(Q_OS_WIN)
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
#endif
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && box()->view() && child->object() == box()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString caption = box()->accessibleName();
        if (t == QAccessible::Name)
            return caption.isEmpty() ? box()->currentText() : caption;
        if (t == QAccessible::Value)
            return box()->currentText();
        if (t == QAccessible::Description)
            return Description(box(), caption);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QString wholeText() const override { return box()->currentText(); }
    using WholeText::text;

    // The item is drawn in the box's field, left of its arrow.
    QRect characterRect(int offset) const override
    {
        const QComboBox *b = box();
        QStyleOptionComboBox option;
        option.initFrom(b);
        option.frame = b->hasFrame();
        option.currentText = b->currentText();
        const QRect field = b->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, b);
        return CharacterRect(b, field, Qt::AlignLeft, wholeText(), offset);
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

QString HintBeyondName(const QString &name, const QString &hint)
{
    const QString joined = Words(name).join(QString());
    const QStringList words = Words(hint);
    for (const QString &word : words)
        if (!joined.contains(word))
            return hint;
    return QString();
}

QAccessibleInterface *InputAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLineEdit"))
        return new FieldAccessible(static_cast<QLineEdit *>(object));
    // The program's boxes are all lists to pick from, each with a name.
    if (className == QLatin1String("QComboBox"))
        return new ChoiceAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

void SetInvalidEntry(QLineEdit *field, const QString &why)
{
    const InvalidMark *mark = InvalidMarkOf(field);
    if (mark ? mark->why == why : why.isEmpty())
        return;
    delete mark;
    if (!why.isEmpty())
        new InvalidMark(field, why);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(field, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

bool IsInvalidEntry(const QLineEdit *field)
{
    return InvalidMarkOf(field) != nullptr;
}

namespace {

// Says the box's item after a key changed it in the closed box: the item in
// place when the first key went down against the one there when the keys are
// let go (so a held arrow says where it stops). A choice in the open list is
// read by the screen reader from the list.
class ChoiceByKeys : public QObject
{
public:
    explicit ChoiceByKeys(QComboBox *box) : QObject(box), box_(box) { box->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const bool listOpen = box_->view()->isVisible();
        if (type == QEvent::KeyPress && !listOpen && before_ < 0) {
            before_ = box_->currentIndex();
        } else if (type == QEvent::KeyRelease && before_ >= 0 && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            if (box_->currentIndex() != before_ && !listOpen && QAccessible::isActive())
                Announce(box_, box_->currentText());
            before_ = -1;
        }
        return false;
    }

private:
    QComboBox *box_;
    int before_ = -1;
};

} // namespace

void PlaceCarets(const QWidget *window)
{
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        edit->setCursorPosition(edit->cursorPosition());
}

void ReadChoicesAloud(QComboBox *box)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(box);
#else
    new ChoiceByKeys(box);
#endif
}

#include "InputReading.moc"
