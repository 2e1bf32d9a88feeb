/*
 * Records which labels show results by hanging small child objects on the labels themselves, so no
 * separate table has to be kept in step. MarkResults attaches these objects, and the query
 * functions find them again among a label's direct children; before marking, a label counts as an
 * ordinary one. The readings and the outcome text are built from the labels' current texts at each
 * call. ShowResultFocus adds one frame per window, which follows the keyboard focus using the same
 * marks.
 */
#include "app/ResultStops.h"

#include "app/ScreenReading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// What a result stop reads with: for a check its value and its limit, for a
// value nothing more.
class ResultStop : public QObject
{
    Q_OBJECT

public:
    ResultStop(QLabel *stop, QLabel *demand, QLabel *limit, QWidget *button)
        : QObject(stop), demand(demand), limit(limit), button(button)
    {
    }
    // Guarded pointers turn null when their widget is destroyed, which the queries test for.
    QPointer<QLabel> demand;
    QPointer<QLabel> limit;
    QPointer<QWidget> button;
};

// On the value and the limit of a check: the check's sign.
class CheckPart : public QObject
{
    Q_OBJECT

public:
    CheckPart(QLabel *part, QLabel *sign) : QObject(part), sign(sign) {}
    QPointer<QLabel> sign;
};

const ResultStop *StopOf(const QLabel *label)
{
    // Accepts null, so callers can pass the result of a failed cast. Only direct children count.
    return label ? label->findChild<ResultStop *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

const ResultStop *CheckOf(const QLabel *label)
{
    const ResultStop *stop = StopOf(label);
    // A stop with a missing operand, or one destroyed since, is treated as a plain value.
    return stop && stop->demand && stop->limit ? stop : nullptr;
}

void MakeStop(QLabel *label, QLabel *demand, QLabel *limit, QWidget *button)
{
    // The lookup returns a single child, so an earlier mark has to go before the new one is
    // attached.
    delete const_cast<ResultStop *>(StopOf(label));
    new ResultStop(label, demand, limit, button);
    label->setFocusPolicy(Qt::TabFocus);
}

// A frame around the result that has the focus, above everything else of
// the window; the mouse goes through it and screen readers do not see it.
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
        // The cast gives null when focus leaves the application or lands on another kind of
        // widget; StopOf then returns null and the test below ends before using the label.
        auto *label = qobject_cast<QLabel *>(now);
        const ResultStop *stop = StopOf(label);
        if (!stop || label->window() != window()) {
            hide();
            return;
        }
        QList<const QLabel *> parts = ReadingLabels(label);
        if (stop->demand && stop->limit)
            parts << ReadingLabels(stop->demand) << ReadingLabels(stop->limit);
        QRect area;
        // Uniting with the initial null rectangle yields the part itself, so the area starts at
        // the first label instead of stretching from the window's corner.
        for (const QLabel *part : parts)
            area |= QRect(part->mapTo(window(), QPoint(0, 0)), part->size());
        // A label of 100 x 20 at (50, 40) gets a frame of 106 x 24 at (47, 38).
        setGeometry(area.adjusted(-3, -2, 3, 2));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Some styles, Fusion among them, draw no focus rectangle without this flag.
        option.state |= QStyle::State_KeyboardFocusChange;
        option.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

} // namespace

void MarkResults(const QList<Result> &results, QWidget *calculatedBy)
{
    for (const Result &r : results) {
        MakeStop(r.stop, r.demand, r.limit, calculatedBy);
        // A plain value has no operands to tie to a sign. The repeat label is optional even for a
        // check.
        if (r.demand && r.limit)
            for (QLabel *part : {r.demand, r.limit, r.repeat})
                if (part)
                    new CheckPart(part, r.stop);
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
    const ResultStop *stop = StopOf(label);
    return stop ? stop->button : nullptr;
}

bool IsCheck(const QLabel *label)
{
    return CheckOf(label) != nullptr;
}

bool IsPartOfCheck(const QLabel *label)
{
    // The screen reader interface hides such a label, since the sign's reading already includes
    // it.
    return label && label->findChild<CheckPart *>(QString(), Qt::FindDirectChildrenOnly);
}

QString CheckComparison(const QLabel *sign)
{
    const ResultStop *check = CheckOf(sign);
    if (!check)
        return QString();
    // With "0.45" and "1.20" as operand readings and "<" as the sign, this gives "0.45 < 1.20".
    return LabelReading(check->demand) + QLatin1Char(' ') + sign->text().trimmed() + QLatin1Char(' ')
           + LabelReading(check->limit);
}

bool CheckHolds(const QLabel *sign)
{
    // Only ">" fails: equality holds, and so does a sign with no text yet.
    return sign->text().trimmed() != QLatin1String(">");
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
        // isVisible() is also false when a parent is hidden, so checks on a page not shown are
        // left out of the count.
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
    // The size is compared while the list holds failures only. With three checks shown and one
    // failing, 1 < 3 adds the closing sentence; with all three failing it is left out.
    if (failing.size() < shown)
        failing << QStringLiteral("Остальные условия выполнены.");
    return failing.join(QLatin1Char(' '));
}

void ShowResultFocus(QWidget *window)
{
    // Repeated calls keep the existing frame. The window owns it, and it stays hidden until a
    // focus change reaches a marked label there.
    if (!window->findChild<ResultFocusMark *>(QString(), Qt::FindDirectChildrenOnly))
        new ResultFocusMark(window);
}

#include "ResultStops.moc"
