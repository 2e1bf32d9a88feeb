#include "app/ScreenReading.h"

#include "app/Announce.h"
#include "app/InputReading.h"
#include "app/ResultStops.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace {

// Where a subscript may sit over its label, in the parent's x coordinates: a
// run of two or more blanks, or just past the end of the text (exponents).
struct Slot
{
    int textFrom; // the run of blanks in the label's text
    int textTo;
    int left;     // and where it is drawn
    int right;
};

// The places of a label, in the order of its text; the last is the text's end.
std::vector<Slot> Places(const QLabel *label)
{
    const QString text = label->text();
    const QFontMetrics fm = label->fontMetrics();
    const QRect content = label->contentsRect();
    int left = label->x() + content.left() + label->margin() + qMax(0, label->indent());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const int width = fm.horizontalAdvance(text);
    if (align & Qt::AlignRight)
        left += content.width() - 2 * label->margin() - width;
    else if (align & Qt::AlignHCenter)
        left += (content.width() - width) / 2;

    std::vector<Slot> places;
    static const QRegularExpression blanks(QStringLiteral("\\s{2,}"));
    for (auto it = blanks.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        places.push_back({int(m.capturedStart()), int(m.capturedEnd()),
                         left + fm.horizontalAdvance(text.left(m.capturedStart())) - 4,
                         left + fm.horizontalAdvance(text.left(m.capturedEnd())) + 2});
    }
    const int end = int(text.size());
    places.push_back({end, end, left + width - 4, left + width + 3});
    return places;
}

bool IsTextLabel(const QObject *o)
{
    const auto *label = qobject_cast<const QLabel *>(o);
    return label && label->pixmap().isNull() && !label->text().isEmpty();
}

// Whether `small` may be a subscript of `base` at all: a smaller sibling a
// little above or below it, with no run of blanks of its own.
bool MayBeSubscript(const QLabel *base, const QLabel *small)
{
    if (base == small || base->parent() != small->parent() || small->width() > base->width())
        return false;
    const int dy = small->y() - base->y();
    return dy >= -6 && dy <= 10 && !small->text().contains(QStringLiteral("  "));
}

// The place among `places` (those of `base`) that `small` is laid over, or -1.
int SlotIn(const std::vector<Slot> &places, const QLabel *base, const QLabel *small)
{
    if (!MayBeSubscript(base, small))
        return -1;
    const int dy = small->y() - base->y();
    for (size_t i = 0; i < places.size(); ++i) {
        if (small->x() < places[i].left || small->x() > places[i].right)
            continue;
        // Past the end of the text only a raised, lowered or smaller text
        // counts: a value in the base's own size may follow it there.
        const bool end = i + 1 == places.size();
        if (end && qAbs(dy) < 3 && small->font().pointSizeF() >= base->font().pointSizeF())
            return -1;
        return int(i);
    }
    return -1;
}

QList<const QLabel *> Siblings(const QLabel *label)
{
    QList<const QLabel *> list;
    if (const QObject *parent = label->parent())
        for (const QObject *o : parent->children())
            if (o != label && IsTextLabel(o))
                list << static_cast<const QLabel *>(o);
    return list;
}

// The label that `label` is a subscript of, if any.
const QLabel *SubscriptBase(const QLabel *label)
{
    for (const QLabel *base : Siblings(label))
        if (MayBeSubscript(base, label) && SlotIn(Places(base), base, label) >= 0)
            return base;
    return nullptr;
}

// Whether `value` stands right after `symbol`, a symbol ending in "=" that is
// no subscript itself.
bool StandsAfter(const QLabel *value, const QLabel *symbol)
{
    const int gap = value->x() - (symbol->x() + symbol->width());
    return gap >= -6 && gap <= 6 && qAbs(value->y() - symbol->y()) <= 4
           && symbol->text().trimmed().endsWith(QLatin1Char('=')) && !SubscriptBase(symbol);
}

// The symbol label that `value` stands right after, if any.
const QLabel *SymbolBefore(const QLabel *value)
{
    for (const QLabel *symbol : Siblings(value))
        if (StandsAfter(value, symbol))
            return symbol;
    return nullptr;
}

// The subscripts laid over each place of the label, in the order of places.
std::vector<QList<const QLabel *>> SubscriptsIn(const QLabel *label, const std::vector<Slot> &places)
{
    std::vector<QList<const QLabel *>> subscripts(places.size());
    for (const QLabel *small : Siblings(label)) {
        const int slot = SlotIn(places, label, small);
        if (slot >= 0)
            subscripts[slot] << small;
    }
    return subscripts;
}

// A piece that a reading elsewhere already holds.
bool IsPiece(const QLabel *label)
{
    if (SubscriptBase(label))
        return true;
    for (const QLabel *value : Siblings(label))
        if (StandsAfter(value, label))
            return true;
    return false;
}

bool IsSign(const QString &text)
{
    return text == QLatin1String("<") || text == QLatin1String("=") || text == QLatin1String(">");
}

// On each label of a group read as one: the group, in reading order.
class ReadingGroup : public QObject
{
    Q_OBJECT

public:
    ReadingGroup(QLabel *member, const QList<QLabel *> &labels) : QObject(member)
    {
        for (QLabel *label : labels)
            members << label;
    }
    QList<QPointer<QLabel>> members;
};

const ReadingGroup *GroupOf(const QLabel *label)
{
    return label->findChild<ReadingGroup *>(QString(), Qt::FindDirectChildrenOnly);
}

// The group's reading, on its last label; false on the others and elsewhere.
bool ReadsGroup(const QLabel *label, QString *reading)
{
    const ReadingGroup *group = GroupOf(label);
    if (!group || group->members.isEmpty() || group->members.last() != label)
        return false;
    QStringList parts;
    for (const QLabel *member : group->members)
        if (member)
            parts << (member->pixmap().isNull() ? LabelReading(member) : member->accessibleName());
    parts.removeAll(QString());
    *reading = parts.join(QLatin1Char(' '));
    return true;
}

bool InGroupNotLast(const QLabel *label)
{
    const ReadingGroup *group = GroupOf(label);
    return group && !group->members.isEmpty() && group->members.last() != label;
}

// Speech reads a word by its script: a Latin letter that looks Cyrillic
// inside a Cyrillic word ("MПa" with a Latin M and a, "cм" with a Latin c) is
// read as the Cyrillic letter it shows.
QString SpeakableLetters(const QString &text)
{
    static const QString latin = QStringLiteral("ABCEHKMOPTXaceopxy");
    static const QString cyrillic = QStringLiteral("АВСЕНКМОРТХасеорху");
    static const QRegularExpression word(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured();
        bool hasCyrillic = false;
        for (const QChar c : w)
            hasCyrillic = hasCyrillic || c.script() == QChar::Script_Cyrillic;
        if (!hasCyrillic)
            continue;
        for (int i = 0; i < w.size(); ++i) {
            const int at = int(latin.indexOf(w.at(i)));
            if (at >= 0)
                out[int(m.capturedStart()) + i] = cyrillic.at(at);
        }
    }
    return out;
}

// Every label of the program's windows. What a label is (a sign, a piece of
// a reading, a value or a caption) is decided anew at each question: the
// interface is made when the label is, before its neighbours exist, and the
// texts change with every calculation.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    const QLabel *label() const { return static_cast<const QLabel *>(widget()); }

    QAccessible::Role role() const override
    {
        return label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        const QLabel *l = label();
        if (t != QAccessible::Name || !l->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        if (IsCheck(l))
            return CheckReading(l);
        QString reading;
        if (ReadsGroup(l, &reading))
            return reading;
        return IsTextLabel(l) && !IsSign(l->text()) ? LabelReading(l) : l->text();
    }

    // A label holds no other objects; a result's focus taker over it is met
    // by the focus only, not read a second time in its place.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QLabel *l = label();
        if ((IsTextLabel(l) && IsPiece(l)) || IsPartOfCheck(l) || InGroupNotLast(l))
            s.invisible = true;
        return s;
    }

    // A caption names the field it is the buddy of; a result is controlled by
    // the button that calculates it.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto list = QAccessibleWidget::relations(match);
        if (QWidget *buddy = label()->buddy())
            if (match & QAccessible::Labelled)
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(buddy))
                    list.append({iface, QAccessible::Labelled});
        if (QWidget *button = CalculatedBy(label()))
            if (match & QAccessible::Controller)
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button))
                    list.append({iface, QAccessible::Controller});
        return list;
    }
};

// A group box is named by its own title only. Qt's interface takes the name
// of any widget without one of its own from the title of the group box
// around it first, so a titled box inside another ("Нагрузка" inside
// "Нагружение стены сосредоточенной силой") and every untitled box were read
// by the outer title. The title labels what the box holds, as in Qt.
class GroupAccessible : public QAccessibleWidget
{
public:
    explicit GroupAccessible(QGroupBox *box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    const QGroupBox *box() const { return static_cast<const QGroupBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return box()->accessibleName().isEmpty() ? box()->title().trimmed() : box()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto list = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && !box()->title().isEmpty())
            for (QObject *child : box()->children())
                if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
                    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child))
                        list.append({iface, QAccessible::Labelled});
        return list;
    }
};

QAccessibleInterface *ReadingFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel *>(object));
    // The tab widget's page area names nothing: a plain panel.
    if (className == QLatin1String("QStackedWidget"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    if (className == QLatin1String("QGroupBox"))
        return new GroupAccessible(static_cast<QGroupBox *>(object));
    if (QAccessibleInterface *input = InputAccessible(className, object))
        return input;
    if (QAccessibleInterface *result = ResultAccessible(className, object))
        return result;
    return AnnouncementAccessible(className, object);
}

} // namespace

QString SymbolText(const QLabel *label)
{
    const QString text = label->text();
    const std::vector<Slot> places = Places(label);
    std::vector<QList<const QLabel *>> subscripts = SubscriptsIn(label, places);
    QString reading;
    int from = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        std::sort(subscripts[i].begin(), subscripts[i].end(),
                  [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
        reading += text.mid(from, places[i].textFrom - from);
        reading += QLatin1Char(' ');
        for (const QLabel *small : subscripts[i])
            reading += small->text() + QLatin1Char(' ');
        from = places[i].textTo;
    }
    return reading.simplified();
}

QString LabelReading(const QLabel *label)
{
    QString reading = SymbolText(label);
    if (const QLabel *symbol = SymbolBefore(label))
        reading = SymbolText(symbol) + QLatin1Char(' ') + reading;
    return SpeakableLetters(reading);
}

QList<const QLabel *> ReadingLabels(const QLabel *label)
{
    QList<const QLabel *> labels{label};
    if (const QLabel *symbol = SymbolBefore(label))
        labels << symbol;
    for (int i = 0, n = int(labels.size()); i < n; ++i)
        for (const QList<const QLabel *> &place : SubscriptsIn(labels[i], Places(labels[i])))
            labels << place;
    return labels;
}

void ReadTogether(const QList<QLabel *> &labels)
{
    for (QLabel *label : labels)
        new ReadingGroup(label, labels);
}

void RenewForScreenReaders(QWidget *widget)
{
    if (!QAccessible::isActive())
        return;
    QList<QWidget *> all = widget->findChildren<QWidget *>();
    all.prepend(widget);
    for (QWidget *w : all)
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void InstallScreenReading()
{
    QAccessible::removeFactory(ReadingFactory);
    QAccessible::installFactory(ReadingFactory);
}

#include "ScreenReading.moc"
