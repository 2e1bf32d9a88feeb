#include "report/TulemusedValik.h"

TTulemusedValikForm *TulemusedValikForm = nullptr;

TTulemusedValikForm::TTulemusedValikForm(QWidget *parent) : QDialog(parent), ui(nullptr)
{
    setObjectName(QStringLiteral("TulemusedValikForm"));
}

TTulemusedValikForm::~TTulemusedValikForm() = default;
void TTulemusedValikForm::FormShow() {}
void TTulemusedValikForm::KuvaButtonClick() {}
void TTulemusedValikForm::LoobuButton2Click() {}
void TTulemusedValikForm::showEvent(QShowEvent *e) { QDialog::showEvent(e); }
