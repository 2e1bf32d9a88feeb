#include "report/TulemusedValik.h"
#include "ui_TulemusedValik.h"

#include "app/QUBRAs.h"

#include <QKeyEvent>

TTulemusedValikForm *TulemusedValikForm = nullptr;

TTulemusedValikForm::TTulemusedValikForm(QWidget *parent) : QDialog(parent), ui(new Ui::TulemusedValikForm)
{
    ui->setupUi(this);
    // Sizeable, with the system menu and the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // No button is the default one: Enter presses only the button that has the focus.
    for (QPushButton *button : {ui->KuvaButton, ui->LoobuButton2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this);
    }
    connect(ui->KuvaButton, &QPushButton::clicked, this, &TTulemusedValikForm::KuvaButtonClick);
    connect(ui->LoobuButton2, &QPushButton::clicked, this, &TTulemusedValikForm::LoobuButton2Click);
}

TTulemusedValikForm::~TTulemusedValikForm()
{
    delete ui;
}

void TTulemusedValikForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TTulemusedValikForm::FormShow()
{
    // Every report starts from a fresh choice; which boxes can be ticked is
    // decided by the calculations, not here.
    ui->AVKYSKCheckBox->setChecked(false);
    ui->KKJCheckBox->setChecked(false);
    ui->ToesCheckBox->setChecked(false);
}

void TTulemusedValikForm::KuvaButtonClick()
{
    reject();
    if (!MainQUBRAseinForm)
        return;
    MainQUBRAseinForm->AndmeteSisestus();
    MainQUBRAseinForm->ShowReportTab();
}

void TTulemusedValikForm::LoobuButton2Click()
{
    reject();
}

bool TTulemusedValikForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto *button = qobject_cast<QPushButton *>(watched)) {
                if (button->isEnabled())
                    button->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TTulemusedValikForm::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Esc does not close the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
