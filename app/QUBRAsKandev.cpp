// The vertical load-bearing capacity tab: the slenderness display, the checks
// of the three wall sections and the tab's calculate button.
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "calc/QubrasArvut.h"
#include "entry/NumText.h"
#include "ui/Signs.h"
#include "ui/Warning.h"

#include <cmath>

void TMainQUBRAseinForm::WireKandev()
{
    connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    MarkResults(KandevResults(), ui->Button1);
}

QList<Result> TMainQUBRAseinForm::KandevResults() const
{
    // The slenderness, then the sections row by row: moment, eccentricity,
    // and the axial force against the resistance.
    return {
        {ui->LhLabel6, ui->LhLabel3, ui->LhLabel7, ui->LhLabel4},
        {ui->Msd1Label1}, {ui->eLabel2}, {ui->KTingLabel1, ui->Nsd1Label1, ui->NRd1Label1},
        {ui->MsdmLabel1}, {ui->eLabel4}, {ui->KTingLabel2, ui->NsdmLabel1, ui->NRdmLabel1},
        {ui->Msd2Label1}, {ui->eLabel6}, {ui->KTingLabel3, ui->Nsd2Label1, ui->NRd2Label1},
    };
}

void TMainQUBRAseinForm::SetlabdaHValues()
{
    Arvutused->CalcSlenderness();
    const double lambdaH = Arvutused->lambdaH;
    ui->LhLabel3->setText(Format(QStringLiteral("%.2f"), lambdaH));
    // The value is lime whatever the outcome; the sign tells the outcome.
    SetLabelColor(ui->LhLabel3, clLime);
    SetSign(ui->LhLabel6, lambdaH, LambdaLimit);
}

void TMainQUBRAseinForm::SetlabdaHValuesToFront()
{
    SetlabdaHValues();
    if (Arvutused->lambdaH > LambdaLimit)
        ui->ArvutPageControl->setCurrentWidget(ui->KandevArvut);
}

bool TMainQUBRAseinForm::CalcKandevChecked()
{
    TArvutused *a = Arvutused;
    a->CalcLoads();
    a->CalcKandevM();
    a->CalcKandev1();
    a->CalcKandev2();
    if (AllFinite({a->lambdaH, a->u, a->Msd1, a->Msdm, a->Msd2, a->Nsd1, a->Nsdm, a->Nsd2, a->emkd,
                   a->e1, a->e2, a->NRdm, a->NRd1, a->NRd2}))
        return true;

    QString text;
    if (a->Nsd1 == 0.0)
        text = QStringLiteral("Расчет невозможен: обе нагрузки P(vld) и P(yd) равны нулю, "
                              "продольная сила в верхнем отрезке равна нулю.");
    else if (!std::isfinite(a->u) && std::isfinite(a->emkd))
        text = QStringLiteral("Расчет невозможен: при данной эксцентричности знаменатель фактора "
                              "гибкости равен нулю. Измените эксцентричности.");
    else
        text = QStringLiteral("Расчет невозможен: результат расчета не является числом. "
                              "Проверьте исходные данные.");
    Warning::Show(this, text);
    return false;
}

void TMainQUBRAseinForm::SetKandevValues()
{
    // A calculation without a finite result leaves the display as it was.
    kandevShown_ = CalcKandevChecked();
    if (!kandevShown_)
        return;
    TArvutused *a = Arvutused;

    SetlabdaHValues();
    if (a->lambdaH > LambdaLimit)
        KandevPeida2();
    else
        KandevNaita2();

    // Normally these hold the same texts already and nothing happens; a
    // different text runs the field's change handler.
    ui->rooEdit->setText(Format(QStringLiteral("%.2f"), a->roo));
    ui->PvldEdit->setText(Format(QStringLiteral("%.2f"), a->Pvld));
    ui->PydEdit->setText(Format(QStringLiteral("%.2f"), a->Pyd));
    ui->qtdEdit->setText(Format(QStringLiteral("%.2f"), a->qwd));

    KandevNaita1();

    ui->Msd1Label1->setText(Format(QStringLiteral("M        = %.2f кНм"), a->Msd1));
    ui->MsdmLabel1->setText(Format(QStringLiteral("M          = %.2f кНм"), a->Msdm));
    ui->Msd2Label1->setText(Format(QStringLiteral("M        = %.f кНм"), a->Msd2));
    ui->Nsd1Label1->setText(Format(QStringLiteral("N        = %.2f кН"), a->Nsd1));
    ui->NsdmLabel1->setText(Format(QStringLiteral("N         = %.2f кН"), a->Nsdm));
    ui->Nsd2Label1->setText(Format(QStringLiteral("N        = %.2f кН"), a->Nsd2));
    ui->eLabel4->setText(Format(QStringLiteral("e    = %.2f мм"), a->emkd * 1000));
    ui->eLabel2->setText(Format(QStringLiteral("e    = %.2f мм"), a->e1 * 1000));
    ui->eLabel6->setText(Format(QStringLiteral("e    = %.2f мм"), a->e2 * 1000));
    ui->NRdmLabel1->setText(Format(QStringLiteral("N          = %.2f кН"), a->NRdm * 1000));
    ui->NRd1Label1->setText(Format(QStringLiteral("N         = %.2f кН"), a->NRd1 * 1000));
    ui->NRd2Label1->setText(Format(QStringLiteral("N         = %.2f кН"), a->NRd2 * 1000));

    SetSign(ui->KTingLabel1, a->Nsd1, a->NRd1 * 1000);
    SetSign(ui->KTingLabel2, a->Nsdm, a->NRdm * 1000);
    SetSign(ui->KTingLabel3, a->Nsd2, a->NRd2 * 1000);
}

void TMainQUBRAseinForm::Button1Click()
{
    SetKandevValues();
    if (!kandevShown_)
        return;
    ui->KuvaTulemused->setEnabled(true);
    HideReportTab();
    // The report section needs a slenderness below the limit; at the limit
    // itself the display passes the wall but the section stays unavailable.
    if (Arvutused->lambdaH < LambdaLimit)
        SetReportCheckEnabled(ReportSection::Kandev, true);
    AnnounceOutcome([this] { return KandevResults(); });
}
