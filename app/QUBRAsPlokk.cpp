// The block catalogue of the top panel: the products and the thickness box,
// and the block and wall strength panel that follows the chosen product.
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "access/InputReading.h"
#include "calc/QubrasArvut.h"
#include "entry/NumText.h"

#include <cstddef>
#include <utility>

namespace {

struct Product
{
    double t;     // wall thickness, m
    double fb;    // block strength, MPa
    double E;     // block modulus, MPa
    double roop;  // density, 100 kg/m3
    int tItem;    // item of the thickness box
};

// In the order of the product box: Plavo 50, 75, 100, 150; Mestro 100, 150,
// 200, 250, 300; Halvon 300, 375.
const Product Products[] = {
    {0.05, 3.5, 1400, 4.5, 0},  {0.075, 3.5, 1400, 4.5, 1}, {0.1, 3.5, 1400, 4.5, 2},
    {0.15, 3.5, 1400, 4.5, 3},  {0.1, 3.5, 1400, 4.5, 2},   {0.15, 3.5, 1400, 4.5, 3},
    {0.2, 3.5, 1400, 4.5, 4},   {0.25, 3.5, 1400, 4.5, 5},  {0.3, 3.5, 1400, 4.5, 6},
    {0.3, 2.5, 1000, 3.75, 6},  {0.375, 2.5, 1000, 3.75, 7},
};

// Wall thickness of each item of the thickness box: 50 ... 375 mm.
const double Thicknesses[] = {0.05, 0.075, 0.1, 0.15, 0.2, 0.25, 0.3, 0.375};

// The table entry of the item chosen in a box; null when no item is chosen.
template <typename T, std::size_t N>
const T *Chosen(const QComboBox *box, const T (&table)[N])
{
    const int item = box->currentIndex();
    return item >= 0 && item < int(N) ? &table[item] : nullptr;
}

} // namespace

void TMainQUBRAseinForm::WirePlokk()
{
    // The catalogue reacts to the user's choice only, not to the program
    // selecting an item.
    connect(ui->TKComboBox, qOverload<int>(&QComboBox::activated), this, [this] { TKComboBoxChange(); });
    connect(ui->tComboBox, qOverload<int>(&QComboBox::activated), this, [this] { tComboBoxChange(); });
    ReadChoicesAloud(ui->TKComboBox);
    ReadChoicesAloud(ui->tComboBox);
}

void TMainQUBRAseinForm::TKComboBoxChange()
{
    const Product *p = dying_ ? nullptr : Chosen(ui->TKComboBox, Products);
    if (!p)
        return;
    Arvutused->t = p->t;
    Arvutused->roop = p->roop;
    Arvutused->fb = p->fb;
    Arvutused->E = p->E;
    // Selecting the item from here is not the user's choice: the thickness
    // handler listens to user actions only and stays silent.
    ui->tComboBox->setCurrentIndex(p->tItem);

    SetlabdaHValuesToFront();
    SetMJSTValues();
    // The free-space area depends on the thickness.
    ApplyPositionRule();
    HideWallResults();
}

void TMainQUBRAseinForm::tComboBoxChange()
{
    const double *t = dying_ ? nullptr : Chosen(ui->tComboBox, Thicknesses);
    if (!t)
        return;
    Arvutused->t = *t;
    SetlabdaHValuesToFront();
    ApplyPositionRule();
    HideWallResults();
}

void TMainQUBRAseinForm::SetMJSTValues()
{
    TArvutused *a = Arvutused;
    a->CalcMaterial();
    const std::pair<QLabel *, QString> panel[] = {
        {ui->TKLabel4, Format(QStringLiteral("%.f"), a->roop * 100)},
        {ui->ELabel, Format(QStringLiteral("E = %.f МПа"), a->E)},
        {ui->fbLabel1, Format(QStringLiteral("f    = %.1f МПа"), a->fb)},
        {ui->fbdLabel1, Format(QStringLiteral("f       = %.2f МПа"), a->fbd)},
        {ui->fkLabel1, Format(QStringLiteral("f    = %.2f МПа"), a->fk)},
        {ui->fdLabel1, Format(QStringLiteral("f    = %.2f МПа"), a->fd)},
        {ui->EmLabel1, Format(QStringLiteral("E     = %.2f МПа"), a->Em)},
    };
    for (const auto &[label, text] : panel)
        label->setText(text);
}
