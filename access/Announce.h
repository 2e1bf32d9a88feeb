#pragma once
// Says a short text through the screen reader without moving the focus: the
// outcome of a calculation, the new item of a box changed by the keyboard.
// Qt 6.4 has no call for it. On Windows a value change event that carries a
// text becomes a UI Automation notification, which NVDA and Narrator speak.
// Elsewhere a notification object of the window appears with the text as its
// name, which Orca speaks when it appears.
#include <QString>

class QWidget;

void Announce(QWidget *from, const QString &text);

// What tells that a window opened beside the one in use, without taking the
// focus: "Открыто окно «…».", with what the window tells screen readers of
// itself (its description), if anything.
QString WindowOpened(const QWidget *window);

// The window's notification object, made at the first announcement; null
// before it.
QWidget *AnnouncementOf(const QWidget *window);

class QAccessibleInterface;
class QObject;

// The interface of the notification object, or null for other classes.
QAccessibleInterface *AnnouncementAccessible(const QString &className, QObject *object);
