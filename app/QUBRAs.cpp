// The main window: frame, menu, report tab, the numeric input fields, the block
// catalogue, the result panel visibility and the vertical capacity tab.
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "app/Artwork.h"
#include "app/Signs.h"
#include "app/TabCaptions.h"
#include "app/TabWalk.h"
#include "app/TextContrast.h"
#include "app/Warning.h"
#include "calc/QubrasArvut.h"
#include "dialogs/About.h"
#include "entry/ComProc.h"
#include "entry/NumText.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui_TulemusedValik.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>

#include <cmath>
#include <iterator>
#include <vector>

TMainQUBRAseinForm *MainQUBRAseinForm = nullptr;
bool TMainQUBRAseinForm::AboutOnFirstShow = true;

namespace {

using Form = TMainQUBRAseinForm;
using UiForm = Ui::MainQUBRAseinForm;

// ---------------------------------------------------------------------------
// Block catalogue.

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

// The slenderness limit of the wall.
constexpr double LambdaLimit = 27.0;

// ---------------------------------------------------------------------------
// Numeric fields.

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

// ---------------------------------------------------------------------------
// Window.

TMainQUBRAseinForm::TMainQUBRAseinForm(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainQUBRAseinForm)
{
    ui->setupUi(this);
    FormCrete();

    // Fixed size: the design's client area below the menu bar; it can be
    // minimised but neither maximised nor resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const int menuHeight = menuBar() ? menuBar()->sizeHint().height() : 0;
    setFixedSize(835, 651 + menuHeight);
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    // The report tab exists from the start but is shown only with a report.
    ui->ArvutPageControl->setTabVisible(ui->ArvutPageControl->indexOf(ui->TulemusedNt), false);
    FitTabCaptions(ui->ArvutPageControl);

    // The scheme drawings follow the pixel density of the screen.
    Artwork::Follow(ui->KVImage, QStringLiteral("kv.bmp"));
    Artwork::Follow(ui->KJImage, QStringLiteral("kj.bmp"));
    Artwork::Follow(ui->TSImage, QStringLiteral("ts.bmp"));

    WireMain();
    WireKoondj();
    WireToes();
    WireReport();
    SyncPrint();
    KeepColouredTextsReadable();
}

TMainQUBRAseinForm::~TMainQUBRAseinForm()
{
    // The child controls still send focus and text events while they are
    // torn down; from here on the handlers do nothing.
    dying_ = true;
    delete Arvutused;
    Arvutused = nullptr;
    delete ui;
    ui = nullptr;
}

void TMainQUBRAseinForm::FormCrete()
{
    ui->ArvutPageControl->setCurrentWidget(ui->KandevArvut);
    Arvutused = new TArvutused;
}

void TMainQUBRAseinForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (firstShow_ && !event->spontaneous()) {
        firstShow_ = false;
        // Posted, so that the main window is on screen before the about box.
        QTimer::singleShot(0, this, [this] { FormShow(); });
    }
}

void TMainQUBRAseinForm::FormShow()
{
    if (AboutOnFirstShow && AboutBox)
        AboutBox->exec();
}

void TMainQUBRAseinForm::WireMain()
{
    // Menu.
    connect(ui->Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(ui->Sisestandmed, &QAction::triggered, this, [this] { SisestandmedClick(); });
    connect(ui->Kandev, &QAction::triggered, this, [this] { KandevClick(); });
    connect(ui->Koondj, &QAction::triggered, this, [this] { KoondjClick(); });
    connect(ui->Toes, &QAction::triggered, this, [this] { ToesClick(); });
    connect(ui->KuvaTulemused, &QAction::triggered, this, [this] { KuvaTulemusedClick(); });
    connect(ui->About, &QAction::triggered, this, [this] { AboutClick(); });

    // Printing is possible exactly while the report tab is the page on screen.
    connect(ui->ArvutPageControl, &QTabWidget::currentChanged, this, [this] { SyncPrint(); });

    // The catalogue reacts to the user's choice only, not to the program
    // selecting an item.
    connect(ui->TKComboBox, qOverload<int>(&QComboBox::activated), this, [this] { TKComboBoxChange(); });
    connect(ui->tComboBox, qOverload<int>(&QComboBox::activated), this, [this] { tComboBoxChange(); });

    connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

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
        connect(ui->*Fields[i].edit, &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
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

QList<QWidget *> TMainQUBRAseinForm::TabStops() const
{
    // Every page's stops; the pages not on screen are hidden and skipped.
    return {
        ui->tComboBox, ui->hEdit, ui->LEdit, ui->rooEdit, ui->TKComboBox, ui->ArvutPageControl,
        ui->PvldEdit, ui->evlEdit, ui->PydEdit, ui->eyEdit, ui->qtdEdit, ui->Button1,
        ui->PdEdit, ui->tkjEdit, ui->bkjEdit, ui->altEdit, ui->CheckBox2,
        ui->qndEdit, ui->tnkEdit, ui->akaEdit, ui->Button2,
        ui->qdEdit, ui->a1Edit, ui->LtEdit, ui->btEdit, ui->EtEdit, ui->ItEdit, ui->CheckBox1,
        ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->stEdit, ui->Button3,
        ui->RichEdit,
    };
}

bool TMainQUBRAseinForm::focusNextPrevChild(bool next)
{
    // The tab row would lead past the page on screen: the tab widget counts its
    // pages' controls as its own. The window walks its stops itself.
    if (!dying_ && ui) {
        if (QWidget *target = NextTabStop(TabStops(), focusWidget(), next)) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}

void TMainQUBRAseinForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !dying_ && ui)
        KeepColouredTextsReadable();
}

void TMainQUBRAseinForm::KeepColouredTextsReadable()
{
    // The tie force note is navy and the thickness box black where the theme's
    // background allows it, a shade of the same otherwise.
    // The window's own palette is the theme's; the children may not have
    // taken a new one yet when the window hears of it.
    KeepTextReadable(ui->NtLabel1, clNavy, palette(), QPalette::Window);
    KeepTextReadable(ui->tComboBox, Qt::black, palette(), QPalette::Button);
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

// ---------------------------------------------------------------------------
// Menu, report tab, printing.

void TMainQUBRAseinForm::Exit1Click() { close(); }

void TMainQUBRAseinForm::SisestandmedClick()
{
    if (AndmedForm)
        AndmedForm->exec();
}

void TMainQUBRAseinForm::KandevClick() { ui->ArvutPageControl->setCurrentWidget(ui->KandevArvut); }
void TMainQUBRAseinForm::KoondjClick() { ui->ArvutPageControl->setCurrentWidget(ui->KoondjArvut); }
void TMainQUBRAseinForm::ToesClick() { ui->ArvutPageControl->setCurrentWidget(ui->ToesArvut); }

void TMainQUBRAseinForm::KuvaTulemusedClick()
{
    if (TulemusedValikForm)
        TulemusedValikForm->exec();
}

void TMainQUBRAseinForm::AboutClick()
{
    if (AboutBox)
        AboutBox->exec();
}

void TMainQUBRAseinForm::ShowReportTab()
{
    QTabWidget *pages = ui->ArvutPageControl;
    if (pages->currentWidget() != ui->TulemusedNt)
        pageBeforeReport_ = pages->currentWidget();
    pages->setTabVisible(pages->indexOf(ui->TulemusedNt), true);
    pages->setCurrentWidget(ui->TulemusedNt);
    SyncPrint();
}

void TMainQUBRAseinForm::HideReportTab()
{
    QTabWidget *pages = ui->ArvutPageControl;
    const int index = pages->indexOf(ui->TulemusedNt);
    if (!pages->isTabVisible(index))
        return;
    // Back to the calculation page the report was asked from.
    if (pages->currentWidget() == ui->TulemusedNt && pageBeforeReport_)
        pages->setCurrentWidget(pageBeforeReport_);
    pages->setTabVisible(index, false);
    SyncPrint();
}

void TMainQUBRAseinForm::TulemusedNtShow() { ui->Print1->setEnabled(true); }
void TMainQUBRAseinForm::TulemusedNtHide() { ui->Print1->setEnabled(false); }

void TMainQUBRAseinForm::SyncPrint()
{
    if (dying_ || !ui)
        return;
    QTabWidget *pages = ui->ArvutPageControl;
    const bool shown = pages->isTabVisible(pages->indexOf(ui->TulemusedNt))
                       && pages->currentWidget() == ui->TulemusedNt;
    if (shown)
        TulemusedNtShow();
    else
        TulemusedNtHide();
}

void TMainQUBRAseinForm::SetReportCheckEnabled(ReportSection section, bool on)
{
    if (!TulemusedValikForm)
        return;
    const Ui::TulemusedValikForm *d = TulemusedValikForm->ui;
    QCheckBox *const boxes[] = {d->AVKYSKCheckBox, d->KKJCheckBox, d->ToesCheckBox};
    boxes[int(section)]->setEnabled(on);
}

// ---------------------------------------------------------------------------
// Result panel visibility.

namespace {

enum class ResultSet { Slenderness, Sections, Concentrated, Corner, Support, FreeSpace };

// The controls of each result set, in the order they are hidden or shown.
std::vector<QWidget *> Controls(UiForm *ui, ResultSet set)
{
    switch (set) {
    case ResultSet::Slenderness:
        return {ui->LambdahGroupBox};
    case ResultSet::Sections:
        return {ui->ArvSGroupBox, ui->KTingGroupBox1, ui->VertKVGroupBox};
    case ResultSet::Concentrated:
        return {ui->SigmaCGroupBox, ui->KTingGroupBox2, ui->SigmaAdmGroupBox};
    case ResultSet::Corner:
        return {ui->SigmaTmaxGroupBox, ui->KTingGroupBox3, ui->ftuGroupBox, ui->NtLabel1};
    case ResultSet::Support:
        return {ui->SigmaMaxGroupBox1, ui->KTingGroupBox4, ui->fdGroupBox1};
    case ResultSet::FreeSpace:
        return {ui->SigmaMaxGroupBox2, ui->KTingGroupBox5, ui->fdGroupBox2};
    }
    return {};
}

void SetVisible(UiForm *ui, ResultSet set, bool on)
{
    for (QWidget *control : Controls(ui, set))
        control->setVisible(on);
}

} // namespace

void TMainQUBRAseinForm::KandevPeida1() { SetVisible(ui, ResultSet::Slenderness, false); }
void TMainQUBRAseinForm::KandevNaita1() { SetVisible(ui, ResultSet::Slenderness, true); }
void TMainQUBRAseinForm::KandevPeida2() { SetVisible(ui, ResultSet::Sections, false); }
void TMainQUBRAseinForm::KandevNaita2() { SetVisible(ui, ResultSet::Sections, true); }
void TMainQUBRAseinForm::KoondjPeida1() { SetVisible(ui, ResultSet::Concentrated, false); }
void TMainQUBRAseinForm::KoondjNaita1() { SetVisible(ui, ResultSet::Concentrated, true); }
void TMainQUBRAseinForm::KoondjPeida2() { SetVisible(ui, ResultSet::Corner, false); }
void TMainQUBRAseinForm::KoondjNaita2() { SetVisible(ui, ResultSet::Corner, true); }
void TMainQUBRAseinForm::ToesPeida1() { SetVisible(ui, ResultSet::Support, false); }
void TMainQUBRAseinForm::ToesNaita1() { SetVisible(ui, ResultSet::Support, true); }
void TMainQUBRAseinForm::ToesPeida2() { SetVisible(ui, ResultSet::FreeSpace, false); }
void TMainQUBRAseinForm::ToesNaita2() { SetVisible(ui, ResultSet::FreeSpace, true); }

void TMainQUBRAseinForm::KoikPeida()
{
    KandevPeida1();
    KandevPeida2();
    KoondjPeida1();
    KoondjPeida2();
    ToesPeida1();
    ToesPeida2();
}

void TMainQUBRAseinForm::KoikNaita()
{
    KandevNaita1();
    KandevNaita2();
    KoondjNaita1();
    KoondjNaita2();
    ToesNaita1();
    ToesNaita2();
}

// ---------------------------------------------------------------------------
// Block catalogue.

void TMainQUBRAseinForm::HideWallResults()
{
    KandevPeida2();
    KoondjPeida1();
    KoondjPeida2();
    ToesPeida1();
    ToesPeida2();
    ui->KuvaTulemused->setEnabled(false);
    SetReportCheckEnabled(ReportSection::Kandev, false);
    SetReportCheckEnabled(ReportSection::Koondj, false);
    SetReportCheckEnabled(ReportSection::Toes, false);
    HideReportTab();
}

void TMainQUBRAseinForm::TKComboBoxChange()
{
    if (dying_)
        return;
    const int item = ui->TKComboBox->currentIndex();
    if (item < 0 || item >= int(std::size(Products)))
        return;
    const Product &p = Products[item];
    Arvutused->t = p.t;
    Arvutused->roop = p.roop;
    Arvutused->fb = p.fb;
    Arvutused->E = p.E;
    // Selecting the item from here is not the user's choice: the thickness
    // handler listens to user actions only and stays silent.
    ui->tComboBox->setCurrentIndex(p.tItem);

    SetlabdaHValues();
    if (Arvutused->lambdaH > LambdaLimit)
        ui->ArvutPageControl->setCurrentWidget(ui->KandevArvut);
    SetMJSTValues();
    // The free-space area depends on the thickness.
    ApplyPositionRule();
    HideWallResults();
}

void TMainQUBRAseinForm::tComboBoxChange()
{
    if (dying_)
        return;
    const int item = ui->tComboBox->currentIndex();
    if (item < 0 || item >= int(std::size(Thicknesses)))
        return;
    Arvutused->t = Thicknesses[item];
    SetlabdaHValues();
    if (Arvutused->lambdaH > LambdaLimit)
        ui->ArvutPageControl->setCurrentWidget(ui->KandevArvut);
    ApplyPositionRule();
    HideWallResults();
}

void TMainQUBRAseinForm::SetMJSTValues()
{
    TArvutused *a = Arvutused;
    a->CalcMaterial();
    ui->TKLabel4->setText(Format(QStringLiteral("%.f"), a->roop * 100));
    ui->ELabel->setText(Format(QStringLiteral("E = %.f МПа"), a->E));
    ui->fbLabel1->setText(Format(QStringLiteral("f    = %.1f МПа"), a->fb));
    ui->fbdLabel1->setText(Format(QStringLiteral("f       = %.2f МПа"), a->fbd));
    ui->fkLabel1->setText(Format(QStringLiteral("f    = %.2f МПа"), a->fk));
    ui->fdLabel1->setText(Format(QStringLiteral("f    = %.2f МПа"), a->fd));
    ui->EmLabel1->setText(Format(QStringLiteral("E     = %.2f МПа"), a->Em));
}

// ---------------------------------------------------------------------------
// Numeric fields.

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

    switch (rule.follow) {
    case Follow::Height:
        SetlabdaHValues();
        if (a->lambdaH > LambdaLimit)
            ui->ArvutPageControl->setCurrentWidget(ui->KandevArvut);
        HideWallResults();
        break;
    case Follow::HeightFactor:
        // The slenderness depends on the height factor as much as on the
        // height; only the height brings the first tab to the front.
        SetlabdaHValues();
        HideWallResults();
        break;
    case Follow::Wall:
        HideWallResults();
        break;
    case Follow::Kandev:
        KandevPeida2();
        HideReportTab();
        SetReportCheckEnabled(ReportSection::Kandev, false);
        break;
    case Follow::Koondj1:
        KoondjPeida1();
        HideReportTab();
        SetReportCheckEnabled(ReportSection::Koondj, false);
        break;
    case Follow::Koondj2:
        KoondjPeida2();
        HideReportTab();
        SetReportCheckEnabled(ReportSection::Koondj, false);
        break;
    case Follow::ToesBeam:
        ApplyPositionRule();
        [[fallthrough]];
    case Follow::Toes:
        ToesPeida1();
        ToesPeida2();
        HideReportTab();
        SetReportCheckEnabled(ReportSection::Toes, false);
        break;
    case Follow::Spacing:
        // Free space beside the beam and, in the third position, the area.
        ApplyPositionRule();
        ToesPeida2();
        HideReportTab();
        SetReportCheckEnabled(ReportSection::Toes, false);
        break;
    }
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

// ---------------------------------------------------------------------------
// Vertical capacity tab.

void TMainQUBRAseinForm::SetlabdaHValues()
{
    Arvutused->CalcSlenderness();
    const double lambdaH = Arvutused->lambdaH;
    ui->LhLabel3->setText(Format(QStringLiteral("%.2f"), lambdaH));
    // The value is lime whatever the outcome; the sign tells the outcome.
    SetLabelColor(ui->LhLabel3, clLime);
    SetSign(ui->LhLabel6, lambdaH, LambdaLimit);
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
}
