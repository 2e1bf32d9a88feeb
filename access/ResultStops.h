#pragma once
// The results as the keyboard and the screen reader meet them. A result is a
// value ("M sd1 = 0,90 кНм") or a check: the value before a comparison sign,
// the sign and the limit after it, read as one ("N sd1 = 60,00 кН < N Rd1 =
// 232,03 кН, условие выполнено") on the sign. Each result takes the focus
// from Tab (the window lists where) through an empty key widget over its
// label, the label's focus proxy; a focus mark goes around what it reads
// while it has the focus; and the checks on screen make the outcome that is
// announced after a calculation.
#include <QList>
#include <QString>

class QLabel;
class QWidget;

// One result: a value read alone (`stop` only), or a check, whose `stop` is
// its sign between `demand` and `limit`. `repeat` is a label beside the sign
// that repeats the value's symbol ("λh < 27"), read with the check.
struct Result
{
    QLabel *stop;
    QLabel *demand = nullptr;
    QLabel *limit = nullptr;
    QLabel *repeat = nullptr;
};

// Makes the results Tab stops that read as above, each controlled by the
// button that calculates them (if given). That relation also keeps Orca from
// reading a check among the loose texts of a panel the focus enters.
void MarkResults(const QList<Result> &results, QWidget *calculatedBy);
// Their stops, in the order given.
QList<QWidget *> StopsOf(const QList<Result> &results);

// The button that calculates the result the label shows, if it is one.
QWidget *CalculatedBy(const QLabel *label);

// Whether the label is a marked check, and whether it is the value or the
// limit of one (so read with it, not on its own).
bool IsCheck(const QLabel *label);
bool IsPartOfCheck(const QLabel *label);

// "N sd1 = 60,00 кН < N Rd1 = 232,03 кН": the check's comparison; empty for
// a label that is no check.
QString CheckComparison(const QLabel *sign);
// Whether the check's sign says it holds ("<" or "=").
bool CheckHolds(const QLabel *sign);
// The whole reading of a check: its comparison with its meaning ("…,
// условие выполнено" or "…, условие не выполнено"); empty for no check.
QString CheckReading(const QLabel *sign);
// What a result stop reads: its check, or its value with its symbol.
QString ResultReading(const QLabel *stop);

class QAccessibleInterface;
class QObject;
// The interface of a result's focus taker, or null for other classes.
QAccessibleInterface *ResultAccessible(const QString &className, QObject *object);

// What the checks on screen come to, in the order given: all hold, or which
// fail with their values. Values and hidden checks are left out; empty when
// no check is on screen.
QString Outcome(const QList<Result> &results);

// The window draws a focus mark around the result that has the focus.
void ShowResultFocus(QWidget *window);
