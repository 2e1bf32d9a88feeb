#pragma once
// The results selection dialog: which calculation sections go into the report.
#include <QDialog>

namespace Ui {
class TulemusedValikForm;
}

class TTulemusedValikForm : public QDialog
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

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

extern TTulemusedValikForm *TulemusedValikForm;
