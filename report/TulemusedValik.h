#pragma once
// The results selection dialog: which calculation sections go into the report.
#include "report/PlainDialog.h"

class QCheckBox;

// The report's calculation sections, in the report's order; one check box
// each: AVKYSKCheckBox, KKJCheckBox, ToesCheckBox.
enum class ReportSection { Kandev, Koondj, Toes };

namespace Ui {
class TulemusedValikForm;
}

class TTulemusedValikForm : public TPlainDialog
{
    Q_OBJECT

public:
    explicit TTulemusedValikForm(QWidget *parent = nullptr);
    ~TTulemusedValikForm() override;

    void FormShow();
    void KuvaButtonClick();
    void LoobuButton2Click();

    // Whether the section is ticked for the report.
    bool IsTicked(ReportSection section) const;
    // Whether the section can be ticked: its results are current.
    void SetSectionEnabled(ReportSection section, bool on);

signals:
    // "Показать" was pressed, after the dialog closed: the report is to be
    // written and shown.
    void ReportWanted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *SectionBox(ReportSection section) const;

    Ui::TulemusedValikForm *ui;
};

extern TTulemusedValikForm *TulemusedValikForm;
