#pragma once
// The main window: the wall and block panels on top, the three calculation tabs
// and the report tab below, the menu and the status bar. Its members are defined
// in QUBRAs.cpp (frame, menu, report tab, result visibility) and beside it in
// QUBRAsPlokk.cpp, QUBRAsFields.cpp, QUBRAsKandev.cpp, QUBRAsKoondj.cpp and
// QUBRAsToes.cpp, and the report writers in report/Aruanne.cpp.
#include "access/ResultStops.h"
#include "report/TulemusedValik.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>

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

    // The calculation model: the inputs as stored and every result.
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

    // Report. AndmeteSisestus writes the whole report into the report box;
    // the others return their part of it, one report line per string.
    void AndmeteSisestus();
    QStringList AndmeteSisestus1();
    QStringList AndmeteSisestus2();
    QStringList AndmeteSisestus3();
    QStringList AndmeteSisestus4();
    QStringList Koondjtulemused();
    QStringList Koondjtulemused1();
    QStringList Koondjtulemused2();

    // The report tab: shown and selected only by the results dialog, hidden by
    // every input change and calculation.
    void ShowReportTab();
    void HideReportTab();

    // The report's calculation sections, one check box each in the results
    // selection dialog.
    using ReportSection = ::ReportSection;
    // Enables or disables the check box of one section; nothing happens while
    // that dialog does not exist.
    void SetReportCheckEnabled(ReportSection section, bool on);

    // The first showing of the window opens the about box modally. Tests that
    // show the window clear this flag first, so that no box blocks them.
    static bool AboutOnFirstShow;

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

    // Prints the whole report text on the given printer, with an empty
    // document title; a printer that cannot be opened gets a warning.
    void PrintReport(class QPrinter *printer);

    // The keyboard's way through the window, in order: the top panels, the tab
    // row, then the stops of the page on screen (its Enter chain, its options,
    // its calculate button and its results). Tab skips what is hidden or
    // disabled.
    QList<QWidget *> TabStops() const;

    // The results of each calculation tab in reading order.
    QList<Result> KandevResults() const;
    QList<Result> KoondjResults() const;
    QList<Result> ToesResults() const;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Ui::MainQUBRAseinForm *ui;

    // The slenderness limit of the wall: above it the first tab comes to the
    // front and the section checks stay hidden.
    static constexpr double LambdaLimit = 27.0;

    // Signal wiring, one part per file that owns the handlers.
    void WireMain();
    void WirePlokk();
    void WireKandev();
    void WireFields();
    void WireKoondj();
    void WireToes();
    void WireReport();

    // The common change and exit routines of the numeric fields; `field`
    // indexes the field table in QUBRAsFields.cpp.
    void FieldChange(int field);
    void FieldExit(int field);
    // Wall-wide invalidation after a change of height, length, height factor,
    // thickness or product.
    void HideWallResults();
    // Print1 follows whether the report tab is the page on screen.
    void SyncPrint();
    // Coloured texts on the theme's own backgrounds stay readable.
    void KeepColouredTextsReadable();
    // Tells a screen reader what the checks on screen come to; the results
    // are listed only while one listens. A window the calculation opened
    // beside this one (`opened`) is told of first.
    void AnnounceOutcome(const std::function<QList<Result>()> &results, const QWidget *opened = nullptr);
    // The first tab's calculation with its finiteness check: false (after a
    // warning) when a value to be shown is not a finite number.
    bool CalcKandevChecked();
    // The slenderness display; above the limit the first tab comes to the front.
    void SetlabdaHValuesToFront();

    // The concentrated load check behind KoondjKontroll; false when the
    // geometry was refused.
    bool RunKoondjKontroll();

    // The support checks behind SetToesValues, SetToesEfektValues and
    // ToesKontroll; false when the inputs give no finite result.
    enum class FreeSpace { Calculated, Refused, Failed };
    bool RunSetToesValues();
    bool RunSetToesEfektValues();
    FreeSpace RunToesKontroll();

    bool firstShow_ = true;
    bool dying_ = false;
    // Whether the last SetKandevValues wrote its results.
    bool kandevShown_ = false;
    // Enter moves the focus from the key to the value control.
    QHash<QObject *, QWidget *> enterChain_;
    // Edits with an exit handler, to their field index.
    QHash<QObject *, int> exitField_;
    // The page that was on screen when the report tab was brought up.
    QPointer<QWidget> pageBeforeReport_;
};

extern TMainQUBRAseinForm *MainQUBRAseinForm;
