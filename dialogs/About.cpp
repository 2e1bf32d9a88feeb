#include "dialogs/About.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent), ui(nullptr)
{
    setObjectName(QStringLiteral("AboutBox"));
}

TAboutBox::~TAboutBox() = default;
QString TAboutBox::MemoryText(quint64) { return QString(); }
quint64 TAboutBox::InstalledMemoryBytes() { return 0; }
void TAboutBox::FormCreate() {}
void TAboutBox::ShowPhysMem() {}
QString TAboutBox::GetPhysMemText() { return QString(); }
