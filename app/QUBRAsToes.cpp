#include "app/QUBRAs.h"

void TMainQUBRAseinForm::ToesKontroll() {}
void TMainQUBRAseinForm::SetToesValues() {}
void TMainQUBRAseinForm::SetToesEfektValues() {}
void TMainQUBRAseinForm::ApplyPositionRule() {}
void TMainQUBRAseinForm::Button3Click() {}
void TMainQUBRAseinForm::CheckBox1Click() {}
void TMainQUBRAseinForm::RadioButton1Click() {}
void TMainQUBRAseinForm::RadioButton2Click() {}
void TMainQUBRAseinForm::RadioButton3Click() {}
void TMainQUBRAseinForm::WireToes() {}
