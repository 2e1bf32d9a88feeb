#include "app/QUBRAs.h"

void TMainQUBRAseinForm::AndmeteSisestus() {}
void TMainQUBRAseinForm::AndmeteSisestus1() {}
void TMainQUBRAseinForm::AndmeteSisestus2() {}
void TMainQUBRAseinForm::AndmeteSisestus3() {}
void TMainQUBRAseinForm::AndmeteSisestus4() {}
void TMainQUBRAseinForm::Koondjtulemused() {}
void TMainQUBRAseinForm::Koondjtulemused1() {}
void TMainQUBRAseinForm::Koondjtulemused2() {}
void TMainQUBRAseinForm::Print1Click() {}
void TMainQUBRAseinForm::WireReport() {}
