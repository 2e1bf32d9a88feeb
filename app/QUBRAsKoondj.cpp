// The concentrated load tab: the calculate button, the corner option, the
// consistency check of the load geometry and the result displays, including
// the special-case window for a load at the wall end or far from it.
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "access/InputReading.h"
#include "calc/QubrasArvut.h"
#include "dialogs/KoondjLisa.h"
#include "entry/NumText.h"
#include "ui/Signs.h"
#include "ui/Warning.h"

#include <QCheckBox>
#include <cmath>

namespace {

const QString ReviewWarning = QStringLiteral("Пересмотрете графы на желтом фоне!");

// Relative distance of the load from the wall end: 2·alt/h.
double RelativeDistance(const TArvutused *a)
{
    return 2.0 * a->alt / a->h;
}

// Whether the load stands at the wall end or far from it: the special-case
// window then carries the bearing check.
bool IsSpecialCase(const TArvutused *a)
{
    const double x = RelativeDistance(a);
    return x == 0.0 || x >= 1.0;
}

// The geometry conditions that make a calculation meaningless, each read from
// the values stored right now.
bool TkjTooWide(const TArvutused *a) { return a->tkj > a->t; }
bool BkjTooLong(const TArvutused *a) { return a->bkj > a->L; }
// The lengths are whole millimetres stored in metres; the difference of two of
// them can come out a hair off (0.6/2 - 0.1 is just below 0.2). The distance
// field admits |L/2 - bkj| itself, so only an excess beyond rounding counts.
bool AltDoesNotFit(const TArvutused *a)
{
    constexpr double rounding = 1e-9; // m, far below the millimetre of the entry
    return std::fabs(a->L / 2.0 - a->bkj) < a->alt - rounding;
}
bool TnkTooWide(const TArvutused *a) { return a->tnk > a->t; }
bool AkaTooLong(const TArvutused *a) { return a->aka > a->L; }

// Marks one field: yellow, an invalid entry to screen readers, and reset when
// its condition holds; the normal background and a valid entry otherwise.
// Writing the text runs the field's change handler, which stores the reset
// value before the next condition is read.
template <typename Condition>
void MarkField(QLineEdit *edit, const TArvutused *a, Condition holds, const QString &resetText)
{
    if (holds(a)) {
        SetEditYellow(edit);
        SetInvalidEntry(edit, ReviewWarning);
        edit->setText(resetText);
    } else {
        SetEditWindow(edit);
        SetInvalidEntry(edit, QString());
    }
}

} // namespace

bool TMainQUBRAseinForm::RunKoondjKontroll()
{
    TArvutused *a = Arvutused;
    const bool corner = ui->CheckBox2->isChecked();

    const bool refused = TkjTooWide(a) || BkjTooLong(a) || AltDoesNotFit(a)
                         || (corner && (TnkTooWide(a) || AkaTooLong(a)));

    if (refused) {
        Warning::Show(this, ReviewWarning);
        KoondjPeida1();
        if (corner)
            KoondjPeida2();
        if (KoondjLisaForm)
            KoondjLisaForm->hide();
    } else {
        SetKoondjValues();
        SetKoondjValues1();
        if (corner)
            SetKoondjNurgaValues();
    }

    // Each condition is read again when its field is reached, so a reset made
    // for an earlier field counts for the later ones.
    MarkField(ui->tkjEdit, a, TkjTooWide, QStringLiteral("1"));
    MarkField(ui->bkjEdit, a, BkjTooLong, QStringLiteral("1"));
    MarkField(ui->altEdit, a, AltDoesNotFit, QStringLiteral("0"));
    if (corner) {
        MarkField(ui->tnkEdit, a, TnkTooWide, QStringLiteral("1"));
        MarkField(ui->akaEdit, a, AkaTooLong, QStringLiteral("1"));
    }
    return !refused;
}

void TMainQUBRAseinForm::WireKoondj()
{
    connect(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ui->CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    MarkResults(KoondjResults(), ui->Button2);
}

QList<Result> TMainQUBRAseinForm::KoondjResults() const
{
    // The pressure under the load, then the corner: its tensile stress and,
    // when that is too high, the tie force to anchor.
    return {
        {ui->KTingLabel4, ui->SigmaCLabel2, ui->SigmaAdmLabel2},
        {ui->KTingLabel5, ui->SigmaTmaxLabel2, ui->ftuLabel2},
        {ui->NtLabel1},
    };
}

void TMainQUBRAseinForm::Button2Click()
{
    const bool wasOpen = KoondjLisaForm && KoondjLisaForm->isVisible();
    const bool calculated = RunKoondjKontroll();
    ui->KuvaTulemused->setEnabled(true);
    HideReportTab();
    // Only a calculation that ran leaves results that may go into the report;
    // a refused one has hidden them and reset the fields to review.
    if (calculated) {
        SetReportCheckEnabled(ReportSection::Koondj, true);
        // A load at the wall end or far from it is checked in the special-case
        // window, which opens without taking the focus: the outcome tells so.
        const bool special = IsSpecialCase(Arvutused) && KoondjLisaForm;
        AnnounceOutcome(
            [this, special] { return (special ? KoondjLisaForm->Results() : QList<Result>()) + KoondjResults(); },
            special && !wasOpen && KoondjLisaForm->isVisible() ? KoondjLisaForm : nullptr);
    }
}

void TMainQUBRAseinForm::CheckBox2Click()
{
    const bool on = ui->CheckBox2->isChecked();
    ui->MNKGroupBox->setVisible(on);
    KoondjPeida2();
    HideReportTab();
    if (on)
        SetReportCheckEnabled(ReportSection::Koondj, false);
}

void TMainQUBRAseinForm::KoondjKontroll()
{
    RunKoondjKontroll();
}

void TMainQUBRAseinForm::SetKoondjValues()
{
    if (IsSpecialCase(Arvutused)) {
        // The special-case window carries the check; SetKoondjValues1 fills it.
        KoondjLisaForm->ShowWithoutFocus();
        KoondjPeida1();
        return;
    }
    KoondjNaita1();
    Arvutused->CalcKoondj();
    ui->SigmaCLabel2->setText(Format(QStringLiteral("%.2f МПа"), Arvutused->SigmaC));
    ui->SigmaAdmLabel2->setText(Format(QStringLiteral("%.2f МПа"), Arvutused->SigmaAdm));
    SetSign(ui->KTingLabel4, Arvutused->SigmaC, Arvutused->SigmaAdm);
}

void TMainQUBRAseinForm::SetKoondjValues1()
{
    Arvutused->CalcKoondj();
    const double x = RelativeDistance(Arvutused);
    if (x == 0.0)
        KoondjLisaForm->ShowAtWallEnd(Arvutused->SigmaC, Arvutused->fd);
    else if (x >= 1.0)
        KoondjLisaForm->ShowFarFromWallEnd(Arvutused->SigmaC, Arvutused->fd);
    // In the regular case the window keeps what it shows.
}

void TMainQUBRAseinForm::SetKoondjNurgaValues()
{
    KoondjNaita2();
    Arvutused->CalcKoondjNurk();
    const double sigmaT = Arvutused->SigmaTmax;
    const double limit = 0.8 * Arvutused->ftu;
    ui->SigmaTmaxLabel2->setText(Format(QStringLiteral("%.2f МПа"), sigmaT));
    ui->ftuLabel2->setText(Format(QStringLiteral("%.2f МПа"), limit));
    SetSign(ui->KTingLabel5, sigmaT, limit);
    if (sigmaT <= limit) {
        ui->NtLabel1->hide();
    } else {
        ui->NtLabel1->setText(Format(
            QStringLiteral("Угол стены должен укрепить к силе напряженности  Nt = %.2f кН"),
            Arvutused->Nt * 1000.0));
    }
}
