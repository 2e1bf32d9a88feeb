#include "dialogs/KoondjLisa.h"

TKoondjLisaForm *KoondjLisaForm = nullptr;

TKoondjLisaForm::TKoondjLisaForm(QWidget *parent) : QWidget(parent), ui(nullptr)
{
    setObjectName(QStringLiteral("KoondjLisaForm"));
}

TKoondjLisaForm::~TKoondjLisaForm() = default;
void TKoondjLisaForm::ShowWithoutFocus() {}
