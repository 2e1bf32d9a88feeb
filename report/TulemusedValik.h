#pragma once
// The results selection dialog: which calculation sections go into the report.
#include "report/PlainDialog.h"

namespace Ui {
class TulemusedValikForm;
}

class TTulemusedValikForm : public TPlainDialog
{
    Q_OBJECT

public:
    explicit TTulemusedValikForm(QWidget *parent = nullptr);
    ~TTulemusedValikForm() override;

    Ui::TulemusedValikForm *ui;

    void FormShow();
    void KuvaButtonClick();
    void LoobuButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TTulemusedValikForm *TulemusedValikForm;
