// The beam support tab: the calculate button, the free-space option with its
// three beam positions, the spacing check and the result displays.
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "access/InputReading.h"
#include "calc/QubrasArvut.h"
#include "entry/NumText.h"
#include "ui/Signs.h"
#include "ui/Warning.h"

#include <QCheckBox>

namespace {

const QString ReviewWarning = QStringLiteral("Пересмотрете графы на желтом фоне!");

// Tells the user why a support calculation gives no number. A beam load of
// zero leaves the contact length undefined (0/0); a bearing length of zero
// under the beam end leaves no effective area for the local strength.
void WarnUndefined(TMainQUBRAseinForm *w, bool freeSpace)
{
    const TArvutused *a = w->Arvutused;
    QString text;
    if (a->qd == 0.0)
        text = QStringLiteral("Расчет невозможен: расчетная нагрузка на балку q(d) равна нулю.");
    else if (freeSpace && !(a->Aeft > 0.0))
        // Every position's area is positive except the one under the beam end
        // with a bearing length of zero.
        text = QStringLiteral("Расчет невозможен: опорная длина балки a(1) равна нулю, "
                              "эффективная площадь равна нулю.");
    else
        text = QStringLiteral("Расчет невозможен: результат не определен для заданных данных.");
    Warning::Show(w, text);
}

} // namespace

// The general case; false when the inputs give no finite result, in which
// case nothing is written and the results stay as they were.
bool TMainQUBRAseinForm::RunSetToesValues()
{
    TArvutused *a = Arvutused;
    a->CalcToes();
    if (!AllFinite({a->SigmaMax, a->fd})) {
        WarnUndefined(this, false);
        return false;
    }
    ToesNaita1();
    ui->SigmaMaxLabel2->setText(Format(QStringLiteral("%.2f МПа"), a->SigmaMax));
    ui->fdLabel3->setText(Format(QStringLiteral("f    = %.2f МПа"), a->fd));
    SetSign(ui->KTingLabel6, a->SigmaMax, a->fd);
    return true;
}

// The free-space case; false when the inputs give no finite result.
bool TMainQUBRAseinForm::RunSetToesEfektValues()
{
    if (!ui->CheckBox1->isChecked())
        return true;
    TArvutused *a = Arvutused;
    // The effective area belongs to the wall thickness, beam width and bearing
    // length as they are now.
    ApplyPositionRule();
    a->CalcToesEfekt();
    // log(0) of a zero area runs through exp() to a strength of 0, which is a
    // finite number but no result; it is refused with the non-finite ones.
    if (!(a->Aeft > 0.0) || !AllFinite({a->SigmaMax, a->kloc, a->floc})) {
        WarnUndefined(this, true);
        return false;
    }
    ToesNaita2();
    ui->SigmaMaxLabel4->setText(Format(QStringLiteral("%.2f МПа"), a->SigmaMax));
    ui->fdflocLabel1->setText(Format(QStringLiteral("f    = f        = %.2f МПа"), a->floc));
    SetSign(ui->KTingLabel7, a->SigmaMax, a->floc);
    return true;
}

// The spacing check behind ToesKontroll.
TMainQUBRAseinForm::FreeSpace TMainQUBRAseinForm::RunToesKontroll()
{
    TArvutused *a = Arvutused;
    if (ui->RadioButton3->isChecked() && a->st > a->L) {
        SetEditYellow(ui->stEdit);
        SetInvalidEntry(ui->stEdit, ReviewWarning);
        // The field's change handler stores 0 mm and withdraws the free-space results.
        ui->stEdit->setText(QStringLiteral("0"));
        Warning::Show(this, ReviewWarning);
        return FreeSpace::Refused;
    }
    SetEditWindow(ui->stEdit);
    SetInvalidEntry(ui->stEdit, QString());
    return RunSetToesEfektValues() ? FreeSpace::Calculated : FreeSpace::Failed;
}

QList<Result> TMainQUBRAseinForm::ToesResults() const
{
    // The general case, then the case with free space beside the beam.
    return {
        {ui->KTingLabel6, ui->SigmaMaxLabel2, ui->fdLabel3},
        {ui->KTingLabel7, ui->SigmaMaxLabel4, ui->fdflocLabel1},
    };
}

void TMainQUBRAseinForm::WireToes()
{
    MarkResults(ToesResults(), ui->Button3);
    connect(ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ui->CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // Only the button that becomes selected runs its handler; pressing the
    // one already selected changes nothing.
    connect(ui->RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(ui->RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(ui->RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton3Click();
    });
}

void TMainQUBRAseinForm::ApplyPositionRule()
{
    TArvutused *a = Arvutused;
    a->sx = (2.0 * a->t >= a->st) ? a->st / 2.0 : a->t;
    if (ui->RadioButton1->isChecked())
        a->Aeft = (2.0 * a->t + a->bt) * a->t;
    else if (ui->RadioButton2->isChecked())
        a->Aeft = (a->t + a->bt) * a->t;
    else if (ui->RadioButton3->isChecked())
        a->Aeft = (2.0 * a->sx + a->bt) * a->a1;
}

void TMainQUBRAseinForm::Button3Click()
{
    if (!RunSetToesValues())
        return;
    ui->KuvaTulemused->setEnabled(true);
    HideReportTab();
    FreeSpace freeSpace = FreeSpace::Calculated;
    if (ui->CheckBox1->isChecked())
        freeSpace = RunToesKontroll();
    // A refused or undefined free-space check leaves no complete support
    // section for the report.
    if (freeSpace == FreeSpace::Calculated)
        SetReportCheckEnabled(ReportSection::Toes, true);
    AnnounceOutcome([this] { return ToesResults(); });
}

void TMainQUBRAseinForm::CheckBox1Click()
{
    const bool on = ui->CheckBox1->isChecked();
    ui->TKVRGroupBox->setVisible(on);
    ToesPeida2();
    ApplyPositionRule();
    HideReportTab();
    if (on)
        SetReportCheckEnabled(ReportSection::Toes, false);
}

static void PositionChosen(TMainQUBRAseinForm *w)
{
    w->ApplyPositionRule();
    w->ToesPeida2();
    w->HideReportTab();
    w->SetReportCheckEnabled(TMainQUBRAseinForm::ReportSection::Toes, false);
}

void TMainQUBRAseinForm::RadioButton1Click() { PositionChosen(this); }
void TMainQUBRAseinForm::RadioButton2Click() { PositionChosen(this); }
void TMainQUBRAseinForm::RadioButton3Click() { PositionChosen(this); }

void TMainQUBRAseinForm::ToesKontroll()
{
    RunToesKontroll();
}

void TMainQUBRAseinForm::SetToesValues()
{
    RunSetToesValues();
}

void TMainQUBRAseinForm::SetToesEfektValues()
{
    RunSetToesEfektValues();
}
