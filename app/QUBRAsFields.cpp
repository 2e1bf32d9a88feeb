// The numeric input fields: their rule table, the common change and exit
// routines with the per-field handlers, the Enter chain and leaving a field.
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "calc/QubrasArvut.h"
#include "entry/ComProc.h"
#include "entry/NumText.h"
#include "ui/Warning.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>
#include <utility>

namespace {

using Form = TMainQUBRAseinForm;
using UiForm = Ui::MainQUBRAseinForm;

enum FieldId {
    fH, fL, fRoo, fPvld, fEvl, fPyd, fEy, fQtd, fPd, fTkj, fBkj, fAlt,
    fQnd, fTnk, fAka, fQd, fA1, fLt, fBt, fEt, fIt, fSt, FieldCount
};

// Where the upper limit of a field comes from.
enum class Upper {
    Fixed,     // the number in the table
    Thickness, // the wall thickness
    Length,    // the wall length
    Corner,    // half the wall length less the bearing length, or 0
};

// What a field invalidates once its value is stored.
enum class Follow {
    Height,      // slenderness, tab switch, then as Wall
    HeightFactor, // slenderness (no tab switch), then as Wall
    Wall,        // every result but the slenderness, menu, all report sections
    Kandev,      // the section checks of the first tab
    Koondj1,     // the concentrated load check
    Koondj2,     // the corner check
    Toes,        // both support checks
    ToesBeam,    // as Toes, with the effective area kept in line
    Spacing,     // the free-space check, with the position rule
};

// The report section whose results a field of one tab invalidates.
TMainQUBRAseinForm::ReportSection SectionOf(Follow follow)
{
    switch (follow) {
    case Follow::Koondj1:
    case Follow::Koondj2:
        return TMainQUBRAseinForm::ReportSection::Koondj;
    case Follow::Toes:
    case Follow::ToesBeam:
    case Follow::Spacing:
        return TMainQUBRAseinForm::ReportSection::Toes;
    default:
        return TMainQUBRAseinForm::ReportSection::Kandev;
    }
}

struct FieldRule
{
    QLineEdit *UiForm::*edit;
    bool decimal;                 // DecimalChars or IntegerChars
    double TArvutused::*value;    // where the accepted number goes
    double scale;                 // screen units per stored unit (mm: 1000)
    double lower;
    double upper;                 // for Upper::Fixed
    Upper upperKind;
    const char *display;          // text of the stored value
    const char *warning;          // warning with lower and upper limit
    bool clamp;                   // a refused entry may receive the upper limit
    Follow follow;
};

const FieldRule Fields[FieldCount] = {
    {&UiForm::hEdit, false, &TArvutused::h, 1000, 1, 10200, Upper::Fixed, "%.f",
     "Высота стены должна быть номер: %.f...%.f", false, Follow::Height},
    {&UiForm::LEdit, false, &TArvutused::L, 1000, 1, 12000, Upper::Fixed, "%.f",
     "Длина стены должна быть номер: %.f...%.f", false, Follow::Wall},
    {&UiForm::rooEdit, true, &TArvutused::roo, 1, 0, 2, Upper::Fixed, "%.2f",
     "Фактор высоты должен быть номер: %.2f...%.2f", false, Follow::HeightFactor},
    {&UiForm::PvldEdit, true, &TArvutused::Pvld, 1, 0, 700, Upper::Fixed, "%.2f",
     "Нагрузка от потолка должна быть номер: %.2f...%.2f", false, Follow::Kandev},
    {&UiForm::evlEdit, false, &TArvutused::evl, 1000, -5000, 5000, Upper::Fixed, "%.f",
     "Эксцентричность должна быть номер: %.f...%.f", false, Follow::Kandev},
    {&UiForm::PydEdit, true, &TArvutused::Pyd, 1, 0, 700, Upper::Fixed, "%.2f",
     "Нагрузка от над потолка должна быть номер: %.2f...%.2f", false, Follow::Kandev},
    {&UiForm::eyEdit, false, &TArvutused::ey, 1000, -5000, 5000, Upper::Fixed, "%.f",
     "Эксцентричность должна быть номер: %.f...%.f", false, Follow::Kandev},
    {&UiForm::qtdEdit, true, &TArvutused::qwd, 1, -10, 10, Upper::Fixed, "%.2f",
     "Нагрузка от ветра должна быть номер: %.2f...%.2f", false, Follow::Kandev},
    {&UiForm::PdEdit, true, &TArvutused::Pd, 1, 0, 10000, Upper::Fixed, "%.2f",
     "Расчетная сосредоточенная сила должна быть номер: %.2f...%.2f", false, Follow::Koondj1},
    {&UiForm::tkjEdit, false, &TArvutused::tkj, 1000, 1, 0, Upper::Thickness, "%.f",
     "Ширина поддержки нагрузки должна быть номер: %.f...%.f", true, Follow::Koondj1},
    {&UiForm::bkjEdit, false, &TArvutused::bkj, 1000, 1, 0, Upper::Length, "%.f",
     "Длина поддержки нагрузки должна быть номер: %.f...%.f", true, Follow::Koondj1},
    {&UiForm::altEdit, false, &TArvutused::alt, 1000, 0, 0, Upper::Corner, "%.f",
     "Расстояние от угла стены к поддержке нагрузки должно быть номер: %.f...%.f", true,
     Follow::Koondj1},
    {&UiForm::qndEdit, true, &TArvutused::qnd, 1, 0, 10000, Upper::Fixed, "%.2f",
     "Расчетная разделенная сила должна быть номер: %.2f...%.2f", false, Follow::Koondj2},
    {&UiForm::tnkEdit, false, &TArvutused::tnk, 1000, 1, 0, Upper::Thickness, "%.f",
     "Ширина поддержки нагрузки должна быть номер: %.f...%.f", true, Follow::Koondj2},
    {&UiForm::akaEdit, false, &TArvutused::aka, 1000, 0, 0, Upper::Length, "%.f",
     "Длина поддержки нагрузки должна быть номер: %.f...%.f", true, Follow::Koondj2},
    {&UiForm::qdEdit, true, &TArvutused::qd, 1, 0, 1000, Upper::Fixed, "%.2f",
     "Расчетная разделенная сила на балке должна быть номер: %.2f...%.2f", false, Follow::Toes},
    {&UiForm::a1Edit, false, &TArvutused::a1, 1000, 0, 1000, Upper::Fixed, "%.f",
     "Опорная длина балки должна быть номер: %.f...%.f", false, Follow::ToesBeam},
    {&UiForm::LtEdit, false, &TArvutused::Lt, 1000, 1, 15000, Upper::Fixed, "%.f",
     "Длиннна балки должна быть номер: %.f...%.f", false, Follow::Toes},
    {&UiForm::btEdit, false, &TArvutused::bt, 1000, 1, 2000, Upper::Fixed, "%.f",
     "Ширина конца балки должна быть номер: %.f...%.f", false, Follow::ToesBeam},
    {&UiForm::EtEdit, true, &TArvutused::Et, 1, 1, 250, Upper::Fixed, "%.2f",
     "Модуль эластичности балки должна быть номер: %.2f...%.2f", false, Follow::Toes},
    {&UiForm::ItEdit, true, &TArvutused::It, 1, 1, 1000000, Upper::Fixed, "%.f",
     "Инерционный момент балки должен быть номер: %.f...%.f", false, Follow::Toes},
    {&UiForm::stEdit, false, &TArvutused::st, 1000, 0, 0, Upper::Length, "%.f",
     "Шаг балок должен быть номер: %.f...%.f", true, Follow::Spacing},
};

// A stored length back in the whole millimetres that were typed: 1.001 m is
// 1001 mm, not 1000.9999999999999.
double WholeMm(double metres) { return std::round(metres * 1000.0); }

// The upper limit of a field in its screen unit. The limits that depend on
// other inputs are whole millimetres, so that the number in the check, in the
// warning and in a clamped text is one and the same and a clamped text is
// always accepted.
double UpperLimit(const FieldRule &rule, const TArvutused &a)
{
    switch (rule.upperKind) {
    case Upper::Fixed:
        return rule.upper;
    case Upper::Thickness:
        return WholeMm(a.t);
    case Upper::Length:
        return WholeMm(a.L);
    case Upper::Corner: {
        const double half = WholeMm(a.L) / 2.0;
        const double bkj = WholeMm(a.bkj);
        return half >= bkj ? std::floor(half) - bkj : 0.0;
    }
    }
    return rule.upper;
}

QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

// The exit handlers: the fields that are rewritten with "%.2f" on leaving.
const FieldId ExitFields[] = {fRoo, fPvld, fPyd, fQtd, fPd, fQnd, fQd, fEt};

} // namespace

void TMainQUBRAseinForm::WireFields()
{
    // Change handlers: Qt raises textChanged for typed and for programmatic
    // changes alike, which the handlers rely on.
    void (Form::*const change[FieldCount])() = {
        &Form::hEditChange,   &Form::LEditChange,   &Form::rooEditChange, &Form::PvldEditChange,
        &Form::evlEditChange, &Form::PydEditChange, &Form::eyEditChange,  &Form::qtdEditChange,
        &Form::PdEditChange,  &Form::tkjEditChange, &Form::bkjEditChange, &Form::altEditChange,
        &Form::qndEditChange, &Form::tnkEditChange, &Form::akaEditChange, &Form::qdEditChange,
        &Form::a1EditChange,  &Form::LtEditChange,  &Form::btEditChange,  &Form::EtEditChange,
        &Form::ItEditChange,  &Form::stEditChange,
    };
    for (int i = 0; i < FieldCount; ++i) {
        auto handler = change[i];
        QLineEdit *edit = ui->*Fields[i].edit;
        connect(edit, &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
        // An on-screen keyboard offers the digits (and the separator) of a
        // number field; where the number may be negative, keys with the minus
        // too, which keypads of digits lack.
        edit->setInputMethodHints(Fields[i].lower < 0 ? Qt::ImhPreferNumbers
                                  : Fields[i].decimal ? Qt::ImhFormattedNumbersOnly
                                                      : Qt::ImhDigitsOnly);
    }
    for (FieldId id : ExitFields) {
        QLineEdit *edit = ui->*Fields[id].edit;
        exitField_.insert(edit, id);
        edit->installEventFilter(this);
    }

    // Enter moves along the input groups; each group ends on the tab row.
    QWidget *const page = ui->ArvutPageControl;
    const std::pair<QWidget *, QWidget *> chain[] = {
        {ui->tComboBox, ui->hEdit},     {ui->hEdit, ui->LEdit},       {ui->LEdit, ui->rooEdit},
        {ui->rooEdit, ui->TKComboBox},  {ui->TKComboBox, page},       {ui->PvldEdit, ui->evlEdit},
        {ui->evlEdit, ui->PydEdit},     {ui->PydEdit, ui->eyEdit},    {ui->eyEdit, ui->qtdEdit},
        {ui->qtdEdit, page},            {ui->PdEdit, ui->tkjEdit},    {ui->tkjEdit, ui->bkjEdit},
        {ui->bkjEdit, ui->altEdit},     {ui->altEdit, ui->qndEdit},   {ui->qndEdit, ui->tnkEdit},
        {ui->tnkEdit, ui->akaEdit},     {ui->akaEdit, page},          {ui->qdEdit, ui->a1Edit},
        {ui->a1Edit, ui->LtEdit},       {ui->LtEdit, ui->btEdit},     {ui->btEdit, ui->EtEdit},
        {ui->EtEdit, ui->ItEdit},       {ui->ItEdit, ui->stEdit},     {ui->stEdit, page},
    };
    for (const auto &[from, to] : chain) {
        enterChain_.insert(from, to);
        from->installEventFilter(this);
    }
}

bool TMainQUBRAseinForm::eventFilter(QObject *watched, QEvent *event)
{
    if (dying_ || !ui)
        return QMainWindow::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QWidget *target = enterChain_.value(watched)) {
                // A control inside a hidden group cannot take the focus; the
                // tab row takes it instead.
                if (!target->isVisibleTo(this) || !target->isEnabled())
                    target = ui->ArvutPageControl;
                target->setFocus(Qt::OtherFocusReason);
            }
        }
        // The key goes on to the control as usual.
    } else if (event->type() == QEvent::FocusOut) {
        // Only a move of the focus inside the window counts as leaving the
        // field; a warning box or a menu taking over the keyboard does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const auto it = exitField_.constFind(watched);
            if (it != exitField_.constEnd()) {
                switch (it.value()) {
                case fRoo: rooEditExit(); break;
                case fPvld: PvldEditExit(); break;
                case fPyd: PydEditExit(); break;
                case fQtd: qtdEditExit(); break;
                case fPd: PdEditExit(); break;
                case fQnd: qndEditExit(); break;
                case fQd: qdEditExit(); break;
                case fEt: EtEditExit(); break;
                default: break;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainQUBRAseinForm::FieldChange(int field)
{
    if (dying_ || !Arvutused || field < 0 || field >= FieldCount)
        return;
    const FieldRule &rule = Fields[field];
    QLineEdit *edit = ui->*rule.edit;
    TArvutused *a = Arvutused;

    // Removing a refused character writes the text back, which runs this
    // handler again on the shorter text before we go on.
    ComProc::FilterEditText(edit, rule.decimal);

    const double stored = a->*rule.value;
    const QString restore = Format(Text(rule.display), stored * rule.scale);
    const double lower = rule.lower;
    const double upper = UpperLimit(rule, *a);
    const QString warning = Format(Text(rule.warning), {lower, upper});

    double value = 0.0;
    QString written;
    for (;;) {
        const QString text = edit->text();
        if (ComProc::TextToFloat(text, value) && value >= lower && value <= upper)
            break;
        // A text that this routine wrote itself and that is still refused
        // would only bring the same warning back for ever; the limits are
        // such that it cannot happen, and if it did the value stays unchanged.
        if (!written.isNull() && text == written)
            return;
        Warning::Show(this, warning);
        // A limit that has shrunk below the stored value since it was typed
        // gets the new limit itself; otherwise the last accepted text returns.
        written = restore;
        if (rule.clamp && std::round(stored * rule.scale) > upper)
            written = Format(QStringLiteral("%.f"), upper);
        // Runs this handler again, nested, on the written text.
        edit->setText(written);
        if (edit->isVisibleTo(this))
            edit->setFocus(Qt::OtherFocusReason);
    }
    a->*rule.value = value / rule.scale;

    // A wall-wide input takes every result but the slenderness with it. The
    // slenderness depends on the height factor as much as on the height; only
    // the height brings the first tab to the front.
    if (rule.follow == Follow::Height || rule.follow == Follow::HeightFactor || rule.follow == Follow::Wall) {
        if (rule.follow == Follow::Height)
            SetlabdaHValuesToFront();
        else if (rule.follow == Follow::HeightFactor)
            SetlabdaHValues();
        HideWallResults();
        return;
    }

    switch (rule.follow) {
    case Follow::Kandev:
        KandevPeida2();
        break;
    case Follow::Koondj1:
        KoondjPeida1();
        break;
    case Follow::Koondj2:
        KoondjPeida2();
        break;
    case Follow::ToesBeam:
        ApplyPositionRule();
        [[fallthrough]];
    case Follow::Toes:
        ToesPeida1();
        ToesPeida2();
        break;
    case Follow::Spacing:
        // Free space beside the beam and, in the third position, the area.
        ApplyPositionRule();
        ToesPeida2();
        break;
    default:
        break;
    }
    // One tab's results are gone: the report with them, and that tab's section.
    HideReportTab();
    SetReportCheckEnabled(SectionOf(rule.follow), false);
}

void TMainQUBRAseinForm::FieldExit(int field)
{
    if (dying_ || !Arvutused || field < 0 || field >= FieldCount)
        return;
    const FieldRule &rule = Fields[field];
    (ui->*rule.edit)->setText(Format(QStringLiteral("%.2f"), Arvutused->*rule.value));
}

void TMainQUBRAseinForm::hEditChange() { FieldChange(fH); }
void TMainQUBRAseinForm::LEditChange() { FieldChange(fL); }
void TMainQUBRAseinForm::rooEditChange() { FieldChange(fRoo); }
void TMainQUBRAseinForm::PvldEditChange() { FieldChange(fPvld); }
void TMainQUBRAseinForm::evlEditChange() { FieldChange(fEvl); }
void TMainQUBRAseinForm::PydEditChange() { FieldChange(fPyd); }
void TMainQUBRAseinForm::eyEditChange() { FieldChange(fEy); }
void TMainQUBRAseinForm::qtdEditChange() { FieldChange(fQtd); }
void TMainQUBRAseinForm::PdEditChange() { FieldChange(fPd); }
void TMainQUBRAseinForm::tkjEditChange() { FieldChange(fTkj); }
void TMainQUBRAseinForm::bkjEditChange() { FieldChange(fBkj); }
void TMainQUBRAseinForm::altEditChange() { FieldChange(fAlt); }
void TMainQUBRAseinForm::qndEditChange() { FieldChange(fQnd); }
void TMainQUBRAseinForm::tnkEditChange() { FieldChange(fTnk); }
void TMainQUBRAseinForm::akaEditChange() { FieldChange(fAka); }
void TMainQUBRAseinForm::qdEditChange() { FieldChange(fQd); }
void TMainQUBRAseinForm::a1EditChange() { FieldChange(fA1); }
void TMainQUBRAseinForm::LtEditChange() { FieldChange(fLt); }
void TMainQUBRAseinForm::btEditChange() { FieldChange(fBt); }
void TMainQUBRAseinForm::EtEditChange() { FieldChange(fEt); }
void TMainQUBRAseinForm::ItEditChange() { FieldChange(fIt); }
void TMainQUBRAseinForm::stEditChange() { FieldChange(fSt); }

void TMainQUBRAseinForm::rooEditExit() { FieldExit(fRoo); }
void TMainQUBRAseinForm::PvldEditExit() { FieldExit(fPvld); }
void TMainQUBRAseinForm::PydEditExit() { FieldExit(fPyd); }
void TMainQUBRAseinForm::qtdEditExit() { FieldExit(fQtd); }
void TMainQUBRAseinForm::PdEditExit() { FieldExit(fPd); }
void TMainQUBRAseinForm::qndEditExit() { FieldExit(fQnd); }
void TMainQUBRAseinForm::qdEditExit() { FieldExit(fQd); }
void TMainQUBRAseinForm::EtEditExit() { FieldExit(fEt); }
