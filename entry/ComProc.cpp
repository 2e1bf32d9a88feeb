#include "entry/ComProc.h"

std::bitset<256> ComProc::DecimalChars;
std::bitset<256> ComProc::IntegerChars;

void ComProc::InitDecimalChars() {}
bool ComProc::IsAllowedChar(char16_t, bool) { return false; }
int ComProc::FirstDisallowed(const QString &, bool) { return -1; }
void ComProc::FilterEditText(QLineEdit *, bool) {}
bool ComProc::TextToFloat(const QString &, double &) { return false; }
