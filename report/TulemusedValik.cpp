#include "report/TulemusedValik.h"
#include "ui_TulemusedValik.h"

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
    emit ReportWanted();
}

void TTulemusedValikForm::LoobuButton2Click()
{
    reject();
}

bool TTulemusedValikForm::IsTicked(ReportSection section) const
{
    return SectionBox(section)->isChecked();
}

void TTulemusedValikForm::SetSectionEnabled(ReportSection section, bool on)
{
    SectionBox(section)->setEnabled(on);
}

QCheckBox *TTulemusedValikForm::SectionBox(ReportSection section) const
{
    QCheckBox *const boxes[] = {ui->AVKYSKCheckBox, ui->KKJCheckBox, ui->ToesCheckBox};
    return boxes[int(section)];
}
