#include "access/ResultStops.h"

#include "access/SymbolReading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPainter>

namespace {

// The keyboard's hold on a result: an empty widget over the result's label,
// the label's focus proxy, which takes the focus from Tab for it. The label
// itself never takes the focus: a focused label would draw its text through
// a text document from then on. The key knows what the result reads with:
// for a check its value and its limit, for a value nothing more.
class ResultKey : public QWidget
{
    Q_OBJECT

public:
    ResultKey(QLabel *stop, QLabel *demand, QLabel *limit, QWidget *button)
        : QWidget(stop), demand(demand), limit(limit), button(button)
    {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(stop->rect());
        stop->setFocusProxy(this);
        show();
    }
    QLabel *stop() const { return static_cast<QLabel *>(parentWidget()); }
    QPointer<QLabel> demand;
    QPointer<QLabel> limit;
    QPointer<QWidget> button;
};

// On the value and the limit of a check, which the check reads with.
class CheckPart : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

const ResultKey *StopOf(const QLabel *label)
{
    return label ? qobject_cast<const ResultKey *>(label->focusProxy()) : nullptr;
}

const ResultKey *CheckOf(const QLabel *label)
{
    const ResultKey *stop = StopOf(label);
    return stop && stop->demand && stop->limit ? stop : nullptr;
}

void MakeStop(QLabel *label, QLabel *demand, QLabel *limit, QWidget *button)
{
    delete StopOf(label);
    new ResultKey(label, demand, limit, button);
}

// The result's key as screen readers meet it: a text that reads the result.
class KeyAccessible : public QAccessibleWidget
{
public:
    explicit KeyAccessible(ResultKey *key) : QAccessibleWidget(key, QAccessible::StaticText) {}

    const ResultKey *key() const { return static_cast<const ResultKey *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return ResultReading(key()->stop());
        return QAccessibleWidget::text(t);
    }

    // It stands beside its label, in the label's panel: a screen reader that
    // names the containers the focus enters does not read the label first.
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(key()->stop()->parentWidget());
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> list;
        if ((match & QAccessible::Controller) && key()->button)
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(key()->button))
                list.append({iface, QAccessible::Controller});
        return list;
    }
};

// A frame around the result that has the focus, above everything else of
// the window; the mouse goes through it. To screen readers it is an empty
// filler.
class ResultFocusMark : public QWidget
{
    Q_OBJECT

public:
    explicit ResultFocusMark(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("ResultFocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { Follow(now); });
    }

    void Follow(QWidget *now)
    {
        auto *stop = qobject_cast<ResultKey *>(now);
        QLabel *label = stop ? stop->stop() : nullptr;
        if (!stop || label->window() != window()) {
            hide();
            return;
        }
        QList<const QLabel *> parts = ReadingLabels(label);
        if (stop->demand && stop->limit)
            parts << ReadingLabels(stop->demand) << ReadingLabels(stop->limit);
        QRect area;
        for (const QLabel *part : parts)
            area |= QRect(part->mapTo(window(), QPoint(0, 0)), part->size());
        setGeometry(area.adjusted(-3, -2, 3, 2));
        raise();
        show();
        update();
    }

protected:
    // A frame two pixels wide in the theme's highlight colour, so that it
    // stands out on light and on dark backgrounds alike.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2, 2);
    }
};

} // namespace

void MarkResults(const QList<Result> &results, QWidget *calculatedBy)
{
    for (const Result &r : results) {
        MakeStop(r.stop, r.demand, r.limit, calculatedBy);
        if (r.demand && r.limit)
            for (QLabel *part : {r.demand, r.limit, r.repeat})
                if (part)
                    new CheckPart(part);
    }
}

QList<QWidget *> StopsOf(const QList<Result> &results)
{
    QList<QWidget *> stops;
    for (const Result &r : results)
        stops << r.stop;
    return stops;
}

QWidget *CalculatedBy(const QLabel *label)
{
    const ResultKey *stop = StopOf(label);
    return stop ? stop->button : nullptr;
}

bool IsCheck(const QLabel *label)
{
    return CheckOf(label) != nullptr;
}

bool IsPartOfCheck(const QLabel *label)
{
    return label && label->findChild<CheckPart *>(QString(), Qt::FindDirectChildrenOnly);
}

QString CheckComparison(const QLabel *sign)
{
    const ResultKey *check = CheckOf(sign);
    if (!check)
        return QString();
    return LabelReading(check->demand) + QLatin1Char(' ') + sign->text().trimmed() + QLatin1Char(' ')
           + LabelReading(check->limit);
}

bool CheckHolds(const QLabel *sign)
{
    return sign->text().trimmed() != QLatin1String(">");
}

QString ResultReading(const QLabel *stop)
{
    return IsCheck(stop) ? CheckReading(stop) : LabelReading(stop);
}

QAccessibleInterface *ResultAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ResultKey"))
        return new KeyAccessible(static_cast<ResultKey *>(object));
    return nullptr;
}

QString CheckReading(const QLabel *sign)
{
    if (!IsCheck(sign))
        return QString();
    return CheckComparison(sign)
           + (CheckHolds(sign) ? QStringLiteral(", условие выполнено") : QStringLiteral(", условие не выполнено"));
}

QString Outcome(const QList<Result> &results)
{
    QStringList failing;
    int shown = 0;
    for (const Result &r : results) {
        const QLabel *sign = r.stop;
        if (!sign->isVisible() || !IsCheck(sign))
            continue;
        ++shown;
        if (!CheckHolds(sign))
            failing << QStringLiteral("Условие не выполнено: ") + CheckComparison(sign) + QLatin1Char('.');
    }
    if (shown == 0)
        return QString();
    if (failing.isEmpty())
        return shown == 1 ? QStringLiteral("Условие выполнено.") : QStringLiteral("Все условия выполнены.");
    if (failing.size() < shown)
        failing << QStringLiteral("Остальные условия выполнены.");
    return failing.join(QLatin1Char(' '));
}

void ShowResultFocus(QWidget *window)
{
    if (!window->findChild<ResultFocusMark *>(QString(), Qt::FindDirectChildrenOnly))
        new ResultFocusMark(window);
}

#include "ResultStops.moc"
