/*
 * Builds the window with its tab pages, deals the controls out over the pages on a fixed grid, and
 * makes the dialog last, as the window's child. Both come back hidden; the caller shows them.
 */
#include "Floor.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QTabWidget>

namespace {

QDialog *MakeAboutBox(QWidget *parent)
{
    auto *box = new QDialog(parent);
    box->setWindowTitle(QStringLiteral("О программе"));
    box->setFixedSize(303, 254);
    auto *picture = new QLabel(box);
    picture->setPixmap(QPixmap(QStringLiteral(":/resources/logo.png")));
    picture->setGeometry(32, 8, 116, 60);
    // The tenth line ends at 72 + 9 * 17 + 16 = 241, inside the fixed height of 254.
    for (int i = 0; i < 10; ++i)
        (new QLabel(QStringLiteral("Строка %1 сведений о программе").arg(i + 1), box))->setGeometry(16, 72 + i * 17, 270, 16);
    return box;
}

} // namespace

Floor MakeFloor(int labels, int edits, int groups)
{
    // Has no parent, so the caller owns it; deleting it deletes the dialog too.
    auto *window = new QMainWindow;
    window->setFixedSize(835, 672);
    auto *tabs = new QTabWidget(window);
    window->setCentralWidget(tabs);
    QWidget *pages[3];
    for (int p = 0; p < 3; ++p) {
        pages[p] = new QWidget;
        tabs->addTab(pages[p], QStringLiteral("Страница %1").arg(p + 1));
    }
    const int total = labels + edits + groups;
    for (int i = 0; i < total; ++i) {
        QWidget *page = pages[i % 3];
        // Control 20 goes to pages[2] as slot 6: column 0, row 1, so x = 8, y = 30.
        const int slot = i / 3;
        const QRect place(8 + (slot % 6) * 135, 8 + (slot / 6) * 22, 128, 20);
        QWidget *w;
        if (i < groups)
            w = new QGroupBox(QStringLiteral("Группа %1").arg(i), page);
        else if (i < groups + edits)
            w = new QLineEdit(QStringLiteral("%1,00").arg(i), page);
        else
            w = new QLabel(QStringLiteral("Надпись %1 = 60 кН").arg(i), page);
        w->setGeometry(place);
    }
    return {window, MakeAboutBox(window)};
}
