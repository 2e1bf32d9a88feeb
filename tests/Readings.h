#pragma once
// What a screen reader is offered of each control of a window: its role,
// name, value and states, as one table (tests/readings.tsv) holds them for
// both builds. The desktop offers them through Qt's accessibility layer, read
// here; the browser build as elements of the page, read by the page test
// (tests/web/access-test.js) from the browsers' accessibility trees.
//
// The table's lines: the scenarios in which the line holds (space
// separated), the window, the control's object name ("-" where it has none:
// a tab, a menu entry), its role, name, value and states (space separated:
// disabled, checked, read-only, expanded, selected, invalid), tab separated.
// "invalid" is a field marked for review (the page's aria-invalid). A name
// or value that ends in "*" stands for any text that begins as it does (the
// installed memory, the whole report). The roles are the page's (ARIA)
// words: main, dialog, alertdialog, menubar, menuitem, tablist, tab, group,
// textbox, combobox, button, checkbox, radio, text, img.
#include "access/InputReading.h"

#include <QAccessible>
#include <QFile>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QWidget>

// A text as the table holds it: as it stands, or up to a "*" at its end and
// any text after.
inline bool Matches(const QString &a, const QString &b)
{
    const auto glob = [](const QString &pattern, const QString &text) {
        return pattern.endsWith(QLatin1Char('*')) && text.startsWith(pattern.chopped(1));
    };
    return a == b || glob(a, b) || glob(b, a);
}

struct Reading
{
    QString window;
    QString control;
    QString role;
    QString name;
    QString value;
    QString states;

    QString line() const { return QStringList{window, control, role, name, value, states}.join(QLatin1Char('\t')); }
    bool operator==(const Reading &o) const
    {
        return window == o.window && control == o.control && role == o.role && Matches(name, o.name)
               && Matches(value, o.value) && states == o.states;
    }
};

// The table's word for the role a control is offered in; empty for what a
// screen reader meets as a plain container, or not at all.
inline QString RoleWord(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::MenuBar: return QStringLiteral("menubar");
    case QAccessible::MenuItem: return QStringLiteral("menuitem");
    case QAccessible::PageTabList: return QStringLiteral("tablist");
    case QAccessible::PageTab: return QStringLiteral("tab");
    case QAccessible::Grouping: return iface->text(QAccessible::Name).isEmpty() ? QString() : QStringLiteral("group");
    case QAccessible::EditableText: return QStringLiteral("textbox");
    case QAccessible::ComboBox: return QStringLiteral("combobox");
    case QAccessible::PushButton: return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("checkbox");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::StaticText: return iface->text(QAccessible::Name).isEmpty() ? QString() : QStringLiteral("text");
    case QAccessible::Graphic: return iface->text(QAccessible::Name).isEmpty() ? QString() : QStringLiteral("img");
    default: return QString();
    }
}

inline QString StateWords(QAccessibleInterface *iface)
{
    const QAccessible::State s = iface->state();
    QStringList words;
    if (s.disabled)
        words << QStringLiteral("disabled");
    if (s.checked)
        words << QStringLiteral("checked");
    if (s.readOnly && iface->role() == QAccessible::EditableText)
        words << QStringLiteral("read-only");
    if (s.expandable && s.expanded)
        words << QStringLiteral("expanded");
    // The current tab (which Qt 6.4 marks as focused).
    if (iface->role() == QAccessible::PageTab && (s.selected || s.focused))
        words << QStringLiteral("selected");
    if (iface->text(InvalidEntryText) == QLatin1String("true"))
        words << QStringLiteral("invalid");
    return words.join(QLatin1Char(' '));
}

inline void ReadInto(QAccessibleInterface *iface, const QString &window, QList<Reading> &out)
{
    if (!iface || iface->state().invisible)
        return;
    QObject *object = iface->object();
    // An item with no place of its own (a hidden tab) is not offered.
    if (!object && iface->rect().isEmpty())
        return;
    switch (iface->role()) {
    case QAccessible::ScrollBar:
    case QAccessible::ToolTip:
    case QAccessible::Notification:
    case QAccessible::Separator:
        return;
    default:
        break;
    }
    const QString role = RoleWord(iface);
    if (!role.isEmpty()) {
        const bool valued = role == QLatin1String("textbox") || role == QLatin1String("combobox");
        out << Reading{window, object && !object->objectName().isEmpty() ? object->objectName() : QStringLiteral("-"),
                       role, iface->text(QAccessible::Name), valued ? iface->text(QAccessible::Value) : QString(),
                       StateWords(iface)};
    }
    for (int i = 0, n = iface->childCount(); i < n; ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        if (QObject *o = child->object(); o && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            continue;
        ReadInto(child, window, out);
    }
}

// Everything the window offers, in the order a screen reader walks it: the
// window itself first (the main window as the main region, a message box as
// an alert, any other window as a dialog), then what it holds.
inline QList<Reading> ReadWindow(QWidget *window, const QString &name)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    const QString role = iface->role() == QAccessible::AlertMessage ? QStringLiteral("alertdialog")
                         : qobject_cast<QMainWindow *>(window)  ? QStringLiteral("main")
                                                                 : QStringLiteral("dialog");
    QList<Reading> out{Reading{name, window->objectName().isEmpty() ? QStringLiteral("-") : window->objectName(), role,
                               iface->text(QAccessible::Name), QString(), QString()}};
    for (int i = 0, n = iface->childCount(); i < n; ++i)
        if (QAccessibleInterface *child = iface->child(i))
            if (QObject *o = child->object(); !o || !o->isWidgetType() || !static_cast<QWidget *>(o)->isWindow())
                ReadInto(child, name, out);
    return out;
}

struct TabledReading
{
    QStringList scenarios;
    Reading reading;
};

// The table, from the test's resources.
inline QList<TabledReading> ReadingsTable()
{
    QList<TabledReading> rows;
    QFile file(QStringLiteral(":/readings.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no readings table");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 7)
            qFatal("readings table: 7 cells wanted in \"%s\"", qPrintable(line));
        rows << TabledReading{cells[0].split(QLatin1Char(' '), Qt::SkipEmptyParts),
                              Reading{cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]}};
    }
    return rows;
}

// The table's lines of one window in one scenario, in the table's order.
inline QList<Reading> Tabled(const QString &scenario, const QString &window)
{
    QList<Reading> out;
    for (const TabledReading &row : ReadingsTable())
        if (row.reading.window == window && row.scenarios.contains(scenario))
            out << row.reading;
    return out;
}
