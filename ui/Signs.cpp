#include "ui/Signs.h"

#include <QLabel>
#include <QLineEdit>

const QColor clLime(0, 255, 0);
const QColor clRed(255, 0, 0);
const QColor clYellow(255, 255, 0);
const QColor clNavy(0, 0, 128);

void SetLabelColor(QLabel *label, const QColor &color)
{
    // A palette change re-polishes the label; most calls find the colour set.
    const QPalette current = label->palette();
    if (!label->autoFillBackground() || current.color(QPalette::Window) != color
        || !current.isBrushSet(QPalette::Active, QPalette::WindowText)) {
        QPalette pal = current;
        pal.setColor(QPalette::Window, color);
        pal.setColor(QPalette::WindowText, Qt::black);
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
    pal.setColor(QPalette::Text, Qt::black);
    edit->setPalette(pal);
}

void SetEditWindow(QLineEdit *edit)
{
    // Back to the colours of the theme, following it from here on.
    edit->setPalette(QPalette());
}

bool IsEditYellow(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base) == clYellow;
}
