#include "access/ScreenReading.h"

#include "access/Announce.h"
#include "access/InputReading.h"
#include "access/MnemonicReading.h"
#include "access/ResultStops.h"
#include "access/SymbolReading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>
#include <utility>

namespace {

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

// A picture without a name of its own reads as the captions laid over it,
// top to bottom ("Рисунок 1. Расчетная схема"): what the drawing shows.
QString CaptionsOver(const QLabel *picture)
{
    QList<const QLabel *> captions;
    if (const QWidget *parent = picture->parentWidget())
        for (const QObject *o : parent->children())
            if (auto *label = qobject_cast<const QLabel *>(o);
                label && label != picture && IsTextLabel(label) && !label->isHidden()
                && picture->geometry().contains(label->geometry()))
                captions << label;
    std::sort(captions.begin(), captions.end(), [](const QLabel *a, const QLabel *b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    QStringList texts;
    for (const QLabel *caption : captions) {
        QString text = caption->text().trimmed();
        if (captions.size() > 1 && text.endsWith(QLatin1Char('.')))
            text.chop(1);
        texts << text;
    }
    return texts.join(QStringLiteral(". "));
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

    // A caption of a field (in Qt's own dialogs) reads without the mark of
    // its mnemonic, as it is drawn.
    QString text(QAccessible::Text t) const override
    {
        const QLabel *l = label();
        if (t != QAccessible::Name || !l->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        if (!l->pixmap().isNull())
            return CaptionsOver(l);
        return AsDrawn(l, reading());
    }

    QString reading() const
    {
        const QLabel *l = label();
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
        if ((IsTextLabel(l) && IsSymbolPiece(l)) || IsPartOfCheck(l) || InGroupNotLast(l))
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
