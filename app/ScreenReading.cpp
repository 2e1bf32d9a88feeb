#include "app/ScreenReading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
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
        if (t == QAccessible::Name && l->accessibleName().isEmpty())
            return IsTextLabel(l) && !IsSign(l->text()) ? LabelReading(l) : l->text();
        if (t == QAccessible::Description && l->accessibleDescription().isEmpty() && IsSign(l->text()))
            return SignDescription(l->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (IsTextLabel(label()) && IsPiece(label()))
            s.invisible = true;
        return s;
    }

    // A caption names the field it is the buddy of.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto list = QAccessibleWidget::relations(match);
        if (QWidget *buddy = label()->buddy())
            if (match & QAccessible::Labelled)
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(buddy))
                    list.append({iface, QAccessible::Labelled});
        return list;
    }
};

#if defined(Q_OS_UNIX)
// A combo box with a name of its own: the name is the caption it is given,
// the value the item shown. Opening it is its action; the open list is read
// by Qt as a list of its own.
class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !box()->accessibleName().isEmpty())
            return box()->accessibleName();
        if (t == QAccessible::Name)
            return box()->currentText();
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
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
#endif

QAccessibleInterface *ReadingFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel"))
        return new LabelAccessible(static_cast<QLabel *>(object));
#if defined(Q_OS_UNIX)
    // The program's boxes are all lists to pick from, each with a name.
    if (className == QLatin1String("QComboBox"))
        return new NamedComboBox(static_cast<QComboBox *>(object));
#endif
    return nullptr;
}

} // namespace

QString SymbolText(const QLabel *label)
{
    const QString text = label->text();
    const std::vector<Slot> places = Places(label);
    std::vector<QList<const QLabel *>> subscripts(places.size());
    for (const QLabel *small : Siblings(label)) {
        const int slot = SlotIn(places, label, small);
        if (slot >= 0)
            subscripts[slot] << small;
    }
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
    return reading;
}

QString SignDescription(const QString &sign)
{
    if (sign == QLatin1String(">"))
        return QStringLiteral("Условие не выполнено: расчетное значение превышает предельное");
    if (IsSign(sign))
        return QStringLiteral("Условие выполнено: расчетное значение не превышает предельного");
    return QString();
}

void InstallScreenReading()
{
    QAccessible::removeFactory(ReadingFactory);
    QAccessible::installFactory(ReadingFactory);
}
