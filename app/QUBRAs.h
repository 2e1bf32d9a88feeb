#pragma once
// The main window: the wall and block panels on top, the three calculation tabs
// and the report tab below, the menu and the status bar.
#include <QMainWindow>

class TArvutused;
class QLineEdit;
class QLabel;

namespace Ui {
class MainQUBRAseinForm;
}

class TMainQUBRAseinForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainQUBRAseinForm(QWidget *parent = nullptr);
    ~TMainQUBRAseinForm() override;

    Ui::MainQUBRAseinForm *ui;
    TArvutused *Arvutused = nullptr;

    // Result panel visibility.
    void KandevPeida1();
    void KandevNaita1();
    void KandevPeida2();
    void KandevNaita2();
    void KoondjPeida1();
    void KoondjNaita1();
    void KoondjPeida2();
    void KoondjNaita2();
    void ToesPeida1();
    void ToesNaita1();
    void ToesPeida2();
    void ToesNaita2();
    void KoikPeida();
    void KoikNaita();

    // Block and wall strength panels.
    void SetMJSTValues();

    // Vertical capacity tab.
    void SetlabdaHValues();
    void SetKandevValues();

    // Concentrated load tab.
    void KoondjKontroll();
    void SetKoondjValues();
    void SetKoondjValues1();
    void SetKoondjNurgaValues();

    // Beam support tab.
    void ToesKontroll();
    void SetToesValues();
    void SetToesEfektValues();
    // Sets sx and Aeft for the current inputs and the selected beam position.
    void ApplyPositionRule();

    // Report.
    void AndmeteSisestus();
    void AndmeteSisestus1();
    void AndmeteSisestus2();
    void AndmeteSisestus3();
    void AndmeteSisestus4();
    void Koondjtulemused();
    void Koondjtulemused1();
    void Koondjtulemused2();

    // The report tab: shown and selected only by the results dialog, hidden by
    // every input change and calculation.
    void ShowReportTab();
    void HideReportTab();

    // Menu and window handlers.
    void FormCrete();
    void FormShow();
    void Exit1Click();
    void Print1Click();
    void SisestandmedClick();
    void KandevClick();
    void KoondjClick();
    void ToesClick();
    void KuvaTulemusedClick();
    void AboutClick();
    void TulemusedNtShow();
    void TulemusedNtHide();

    // Block catalogue.
    void TKComboBoxChange();
    void tComboBoxChange();

    // Calculate buttons and options.
    void Button1Click();
    void Button2Click();
    void CheckBox2Click();
    void Button3Click();
    void CheckBox1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

    // Change handlers of the numeric fields.
    void hEditChange();
    void LEditChange();
    void rooEditChange();
    void PvldEditChange();
    void evlEditChange();
    void PydEditChange();
    void eyEditChange();
    void qtdEditChange();
    void PdEditChange();
    void tkjEditChange();
    void bkjEditChange();
    void altEditChange();
    void qndEditChange();
    void tnkEditChange();
    void akaEditChange();
    void qdEditChange();
    void a1EditChange();
    void LtEditChange();
    void btEditChange();
    void EtEditChange();
    void ItEditChange();
    void stEditChange();

    // Exit handlers: rewrite the stored value with "%.2f".
    void rooEditExit();
    void PvldEditExit();
    void PydEditExit();
    void qtdEditExit();
    void PdEditExit();
    void qndEditExit();
    void qdEditExit();
    void EtEditExit();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Signal wiring, one part per file that owns the handlers.
    void WireMain();
    void WireKoondj();
    void WireToes();
    void WireReport();

    bool firstShow_ = true;
};

extern TMainQUBRAseinForm *MainQUBRAseinForm;
