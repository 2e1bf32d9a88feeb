#include "access/TabWalk.h"

#include <QRadioButton>
#include <QWidget>

namespace {

// The radio buttons that exclude each other with `button`; the program's
// share a parent, none sits in a button group.
QList<QRadioButton *> ExclusiveGroup(const QRadioButton *button)
{
    if (!button->autoExclusive() || !button->parentWidget())
        return {};
    return button->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

// Shown, enabled, and taking Tab focus itself or through its focus proxy.
bool Reachable(const QWidget *w)
{
    const QWidget *taker = w->focusProxy() ? w->focusProxy() : w;
    return w->isVisible() && w->isEnabled() && (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

} // namespace

bool CanTakeTabStop(const QWidget *stop)
{
    if (!stop || !Reachable(stop))
        return false;
    const auto *radio = qobject_cast<const QRadioButton *>(stop);
    if (!radio || radio->isChecked())
        return true;
    const QList<QRadioButton *> group = ExclusiveGroup(radio);
    for (const QRadioButton *other : group)
        if (other->isChecked() && Reachable(other))
            return false;
    for (const QRadioButton *other : group)
        if (Reachable(other))
            return other == radio;
    return true;
}

int TabStopIndex(const QList<QWidget *> &stops, const QWidget *current)
{
    for (int i = 0; i < int(stops.size()); ++i)
        if (stops[i] == current || (stops[i] && stops[i]->focusProxy() == current))
            return i;
    return -1;
}

QWidget *NextTabStop(const QList<QWidget *> &stops, const QWidget *current, bool forward)
{
    const int count = int(stops.size());
    const int at = TabStopIndex(stops, current);
    if (at < 0)
        return nullptr;
    for (int step = 1; step < count; ++step) {
        QWidget *candidate = stops[((forward ? at + step : at - step) % count + count) % count];
        if (CanTakeTabStop(candidate))
            return candidate;
    }
    return nullptr;
}
