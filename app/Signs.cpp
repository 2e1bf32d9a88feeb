#include "app/Signs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

const QColor clLime(0, 255, 0);
const QColor clRed(255, 0, 0);
const QColor clYellow(255, 255, 0);

void SetLabelColor(QLabel *label, const QColor &color)
{
    // A palette change re-polishes the label; most calls find the colour set.
    if (!label->autoFillBackground() || label->palette().color(QPalette::Window) != color) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, color);
        label->setPalette(pal);
        label->setAutoFillBackground(true);
    }
    // The coloured box hugs the label's text, as an autosized label does, with
    // a little room on both sides so the glyph does not touch its edges.
    const QSize hint = label->sizeHint();
    label->resize(hint.width() + 4, hint.height());
}

QColor LabelColor(const QLabel *label)
{
    if (!label->autoFillBackground())
        return QColor();
    return label->palette().color(QPalette::Window);
}

void SetSign(QLabel *sign, double D, double R)
{
    if (D < R) {
        sign->setText(QStringLiteral("<"));
        SetLabelColor(sign, clLime);
    } else if (D == R) {
        sign->setText(QStringLiteral("="));
        SetLabelColor(sign, clLime);
    } else {
        sign->setText(QStringLiteral(">"));
        SetLabelColor(sign, clRed);
    }
}

void SetEditYellow(QLineEdit *edit)
{
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, clYellow);
    edit->setPalette(pal);
}

void SetEditWindow(QLineEdit *edit)
{
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, QApplication::palette(edit).color(QPalette::Base));
    edit->setPalette(pal);
}

bool IsEditYellow(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base) == clYellow;
}
