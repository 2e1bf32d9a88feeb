// The main window's frame: construction, menu, report tab, result panel
// visibility, the keyboard's way through the window and the theme's colours.
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "access/Announce.h"
#include "access/ScreenReading.h"
#include "access/TabWalk.h"
#include "calc/QubrasArvut.h"
#include "dialogs/About.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui/Artwork.h"
#include "ui/Signs.h"
#include "ui/TabCaptions.h"
#include "ui/TextContrast.h"
#include "ui/TypedTextFonts.h"
#include "ui/WindowFit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>

#include <vector>

TMainQUBRAseinForm *MainQUBRAseinForm = nullptr;
bool TMainQUBRAseinForm::AboutOnFirstShow = true;

// ---------------------------------------------------------------------------
// Window.

TMainQUBRAseinForm::TMainQUBRAseinForm(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainQUBRAseinForm)
{
    ui->setupUi(this);
    FormCrete();

    // The design's client area below the menu bar; the window can be
    // minimised but not maximised, and resized only where the screen is too
    // small for it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Centred on the screen's free area; on a screen too small for it, the
    // window lies inside that area and its content scrolls. In a browser the
    // page is scaled to hold the whole window instead (web/PageFit).
#ifdef Q_OS_WASM
    setFixedSize(835, 651 + menuBar()->sizeHint().height());
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
#else
    new WindowFit(this, QSize(835, 651));
#endif

    // The report shows the project data as typed, in any script.
    KeepFallbackFromFirstShow(ui->RichEdit);
    // The report tab exists from the start but is shown only with a report.
    ui->ArvutPageControl->setTabVisible(ui->ArvutPageControl->indexOf(ui->TulemusedNt), false);
    FitTabCaptions(ui->ArvutPageControl);

    // The scheme drawings follow the pixel density of the screen.
    Artwork::Follow(ui->KVImage, QStringLiteral("kv.bmp"));
    Artwork::Follow(ui->KJImage, QStringLiteral("kj.bmp"));
    Artwork::Follow(ui->TSImage, QStringLiteral("ts.bmp"));

    WireMain();
    WirePlokk();
    WireKandev();
    WireFields();
    WireKoondj();
    WireToes();
    WireReport();
    SyncPrint();
    KeepColouredTextsReadable();
    ShowResultFocus(this);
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
}

QList<QWidget *> TMainQUBRAseinForm::TabStops() const
{
    // Every page's stops; the pages not on screen are hidden and skipped.
    return QList<QWidget *>{ui->tComboBox, ui->hEdit, ui->LEdit, ui->rooEdit, ui->TKComboBox, ui->ArvutPageControl,
                            ui->PvldEdit, ui->evlEdit, ui->PydEdit, ui->eyEdit, ui->qtdEdit, ui->Button1}
           + StopsOf(KandevResults())
           + QList<QWidget *>{ui->PdEdit, ui->tkjEdit, ui->bkjEdit, ui->altEdit, ui->CheckBox2,
                              ui->qndEdit, ui->tnkEdit, ui->akaEdit, ui->Button2}
           + StopsOf(KoondjResults())
           + QList<QWidget *>{ui->qdEdit, ui->a1Edit, ui->LtEdit, ui->btEdit, ui->EtEdit, ui->ItEdit,
                              ui->CheckBox1, ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->stEdit,
                              ui->Button3}
           + StopsOf(ToesResults()) + QList<QWidget *>{ui->RichEdit};
}

void TMainQUBRAseinForm::AnnounceOutcome(const std::function<QList<Result>()> &results, const QWidget *opened)
{
    if (!QAccessible::isActive())
        return;
    const QString outcome = Outcome(results());
    Announce(focusWidget() ? focusWidget() : this,
             opened ? WindowOpened(opened) + QLatin1Char(' ') + outcome : outcome);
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
    TulemusedValikForm->SetSectionEnabled(section, on);
}

// ---------------------------------------------------------------------------
// Result panel visibility.

namespace {

using UiForm = Ui::MainQUBRAseinForm;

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
    for (QWidget *control : Controls(ui, set)) {
        if (on && control->isHidden())
            RenewForScreenReaders(control);
        control->setVisible(on);
    }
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
