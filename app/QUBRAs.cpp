#include "app/QUBRAs.h"

#include <QShowEvent>

TMainQUBRAseinForm *MainQUBRAseinForm = nullptr;

TMainQUBRAseinForm::TMainQUBRAseinForm(QWidget *parent) : QMainWindow(parent), ui(nullptr)
{
    setObjectName(QStringLiteral("MainQUBRAseinForm"));
    setWindowTitle(QStringLiteral("Программа по расчету стен QUBRA"));
    resize(835, 651);
}

TMainQUBRAseinForm::~TMainQUBRAseinForm() = default;

void TMainQUBRAseinForm::showEvent(QShowEvent *event) { QMainWindow::showEvent(event); }

bool TMainQUBRAseinForm::eventFilter(QObject *watched, QEvent *event) { return QMainWindow::eventFilter(watched, event); }

void TMainQUBRAseinForm::KandevPeida1() {}
void TMainQUBRAseinForm::KandevNaita1() {}
void TMainQUBRAseinForm::KandevPeida2() {}
void TMainQUBRAseinForm::KandevNaita2() {}
void TMainQUBRAseinForm::KoondjPeida1() {}
void TMainQUBRAseinForm::KoondjNaita1() {}
void TMainQUBRAseinForm::KoondjPeida2() {}
void TMainQUBRAseinForm::KoondjNaita2() {}
void TMainQUBRAseinForm::ToesPeida1() {}
void TMainQUBRAseinForm::ToesNaita1() {}
void TMainQUBRAseinForm::ToesPeida2() {}
void TMainQUBRAseinForm::ToesNaita2() {}
void TMainQUBRAseinForm::KoikPeida() {}
void TMainQUBRAseinForm::KoikNaita() {}
void TMainQUBRAseinForm::SetMJSTValues() {}
void TMainQUBRAseinForm::SetlabdaHValues() {}
void TMainQUBRAseinForm::SetKandevValues() {}
void TMainQUBRAseinForm::FormCrete() {}
void TMainQUBRAseinForm::FormShow() {}
void TMainQUBRAseinForm::Exit1Click() {}
void TMainQUBRAseinForm::SisestandmedClick() {}
void TMainQUBRAseinForm::KandevClick() {}
void TMainQUBRAseinForm::KoondjClick() {}
void TMainQUBRAseinForm::ToesClick() {}
void TMainQUBRAseinForm::KuvaTulemusedClick() {}
void TMainQUBRAseinForm::AboutClick() {}
void TMainQUBRAseinForm::TKComboBoxChange() {}
void TMainQUBRAseinForm::tComboBoxChange() {}
void TMainQUBRAseinForm::Button1Click() {}
void TMainQUBRAseinForm::hEditChange() {}
void TMainQUBRAseinForm::LEditChange() {}
void TMainQUBRAseinForm::rooEditChange() {}
void TMainQUBRAseinForm::PvldEditChange() {}
void TMainQUBRAseinForm::evlEditChange() {}
void TMainQUBRAseinForm::PydEditChange() {}
void TMainQUBRAseinForm::eyEditChange() {}
void TMainQUBRAseinForm::qtdEditChange() {}
void TMainQUBRAseinForm::PdEditChange() {}
void TMainQUBRAseinForm::tkjEditChange() {}
void TMainQUBRAseinForm::bkjEditChange() {}
void TMainQUBRAseinForm::altEditChange() {}
void TMainQUBRAseinForm::qndEditChange() {}
void TMainQUBRAseinForm::tnkEditChange() {}
void TMainQUBRAseinForm::akaEditChange() {}
void TMainQUBRAseinForm::qdEditChange() {}
void TMainQUBRAseinForm::a1EditChange() {}
void TMainQUBRAseinForm::LtEditChange() {}
void TMainQUBRAseinForm::btEditChange() {}
void TMainQUBRAseinForm::EtEditChange() {}
void TMainQUBRAseinForm::ItEditChange() {}
void TMainQUBRAseinForm::stEditChange() {}
void TMainQUBRAseinForm::rooEditExit() {}
void TMainQUBRAseinForm::PvldEditExit() {}
void TMainQUBRAseinForm::PydEditExit() {}
void TMainQUBRAseinForm::qtdEditExit() {}
void TMainQUBRAseinForm::PdEditExit() {}
void TMainQUBRAseinForm::qndEditExit() {}
void TMainQUBRAseinForm::qdEditExit() {}
void TMainQUBRAseinForm::EtEditExit() {}
void TMainQUBRAseinForm::WireMain() {}
void TMainQUBRAseinForm::ShowReportTab() {}
void TMainQUBRAseinForm::HideReportTab() {}
void TMainQUBRAseinForm::TulemusedNtShow() {}
void TMainQUBRAseinForm::TulemusedNtHide() {}
