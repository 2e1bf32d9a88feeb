#include "access/SymbolReading.h"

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

// Whether the text names something and then says "=" ("λ h =", "0.8 f t.u
// ="). A lone "=" names nothing: it is a check's sign at equality, and the
// limit beside it reads as it stands ("λ h = 27,00 = 27", not "= = 27").
bool IsSymbolWithEquals(const QString &text)
{
    const QString symbol = text.trimmed();
    return symbol.size() > 1 && symbol.endsWith(QLatin1Char('='));
}

// Whether `value` stands right after `symbol`, a symbol ending in "=" that is
// no subscript itself.
bool StandsAfter(const QLabel *value, const QLabel *symbol)
{
    const int gap = value->x() - (symbol->x() + symbol->width());
    return gap >= -6 && gap <= 6 && qAbs(value->y() - symbol->y()) <= 4 && IsSymbolWithEquals(symbol->text())
           && !SubscriptBase(symbol);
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

} // namespace

bool IsTextLabel(const QObject *o)
{
    const auto *label = qobject_cast<const QLabel *>(o);
    return label && label->pixmap().isNull() && !label->text().isEmpty();
}

// A piece that a reading elsewhere already holds.
bool IsSymbolPiece(const QLabel *label)
{
    if (SubscriptBase(label))
        return true;
    for (const QLabel *value : Siblings(label))
        if (StandsAfter(value, label))
            return true;
    return false;
}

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
