#pragma once
// Test access to the program's controls by their object names, in any of its
// five windows (each window also answers to its own name).
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "dialogs/About.h"
#include "dialogs/KoondjLisa.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui/Warning.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtGlobal>

#include <functional>
#include <initializer_list>

// The five windows CreateForms made, those that exist.
inline QList<QWidget *> Windows()
{
    QList<QWidget *> windows;
    for (QWidget *window : std::initializer_list<QWidget *>{MainQUBRAseinForm, KoondjLisaForm, TulemusedValikForm,
                                                           AndmedForm, AboutBox})
        if (window)
            windows << window;
    return windows;
}

template <typename T = QWidget>
T *Find(const QString &name)
{
    for (QWidget *root : Windows()) {
        if (root->objectName() == name)
            if (auto *self = qobject_cast<T *>(root))
                return self;
        if (auto *found = root->findChild<T *>(name))
            return found;
    }
    qFatal("no control %s", qPrintable(name));
    return nullptr;
}

template <typename T = QWidget>
T *Find(const char *name)
{
    return Find<T>(QString::fromLatin1(name));
}

inline QString Text(const QString &label) { return Find<QLabel>(label)->text(); }
inline QLineEdit *Edit(const QString &name) { return Find<QLineEdit>(name); }
// A text written into a numeric field, as the program writes one: runs its change handler.
inline void Type(const QString &edit, const QString &text) { Edit(edit)->setText(text); }

// Shown as far as its own window goes (the tests do not always put the windows
// themselves on screen).
inline bool Shown(const QString &name)
{
    QWidget *w = Find(name);
    return w->isVisibleTo(w->window());
}

// The menu entry "Показать результаты ...".
inline QAction *Menu() { return Find<QAction>("KuvaTulemused"); }

// A fresh set of the program's windows. Warnings are recorded in `log` instead
// of shown; `onWarning`, when set, runs at the moment a warning is shown.
inline void FreshWindows(QStringList &log, std::function<void()> &onWarning)
{
    delete MainQUBRAseinForm;
    CreateForms();
    log.clear();
    onWarning = nullptr;
    Warning::SetRecorder([&log, &onWarning](const QString &text) {
        log << text;
        if (onWarning)
            onWarning();
    });
}
