#include "report/Andmed.h"

TAndmedForm *AndmedForm = nullptr;

TAndmedForm::TAndmedForm(QWidget *parent) : QDialog(parent), ui(nullptr)
{
    setObjectName(QStringLiteral("AndmedForm"));
}

TAndmedForm::~TAndmedForm() = default;
void TAndmedForm::SisestButtonClick() {}
void TAndmedForm::TuhvalButtonClick() {}
void TAndmedForm::LoobuButtonClick() {}
void TAndmedForm::EmptyFields() {}
bool TAndmedForm::eventFilter(QObject *w, QEvent *e) { return QDialog::eventFilter(w, e); }
