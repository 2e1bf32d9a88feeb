#include "app/QUBRAs.h"

void TMainQUBRAseinForm::KoondjKontroll() {}
void TMainQUBRAseinForm::SetKoondjValues() {}
void TMainQUBRAseinForm::SetKoondjValues1() {}
void TMainQUBRAseinForm::SetKoondjNurgaValues() {}
void TMainQUBRAseinForm::Button2Click() {}
void TMainQUBRAseinForm::CheckBox2Click() {}
void TMainQUBRAseinForm::WireKoondj() {}
