#include "report/TulemusedValik.h"
#include "ui_TulemusedValik.h"

#include "app/QUBRAs.h"

#include <QShowEvent>

TTulemusedValikForm *TulemusedValikForm = nullptr;

TTulemusedValikForm::TTulemusedValikForm(QWidget *parent) : TPlainDialog(parent), ui(new Ui::TulemusedValikForm)
{
    ui->setupUi(this);
    PlainButtons();
    connect(ui->KuvaButton, &QPushButton::clicked, this, &TTulemusedValikForm::KuvaButtonClick);
    connect(ui->LoobuButton2, &QPushButton::clicked, this, &TTulemusedValikForm::LoobuButton2Click);
}

TTulemusedValikForm::~TTulemusedValikForm()
{
    delete ui;
}

void TTulemusedValikForm::showEvent(QShowEvent *event)
{
    TPlainDialog::showEvent(event);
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
