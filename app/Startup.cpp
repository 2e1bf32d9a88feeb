#include "app/Startup.h"

#include "access/EnterPress.h"
#include "access/ScreenReading.h"
#include "access/TabRowKeys.h"
#include "app/QUBRAs.h"
#include "dialogs/About.h"
#include "dialogs/KoondjLisa.h"
#include "entry/ComProc.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui/FontStandIns.h"
#include "ui/GroupFrames.h"
#include "ui/QtTexts.h"
#include "ui/WheelScrolls.h"

#include <QApplication>
#include <QIcon>

#ifdef Q_OS_WASM
#include "web/WebPlatform.h"
#endif

void InitApplication(QApplication &app)
{
#ifdef Q_OS_WASM
    WebPlatform::Prepare();
#endif
    ComProc::InitDecimalChars();
    // Enter presses the focused button, in every window.
    PressFocusedButtonsOnEnter(&app);
    // The keys that change tabs pass over the hidden report tab.
    PassHiddenTabsByKeys(&app);
    // Qt's own dialogs, menus and buttons speak Russian too, before any
    // window is made.
    InstallQtTexts(app);
    // The program's title (task bar, message boxes). It is set as the application
    // name, not the display name, which Qt would append to every window caption.
    QApplication::setApplicationName(QStringLiteral("QUBRA стена"));
    // Lets a Wayland desktop match the windows to the installed desktop entry
    // and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.qubra.qubrasein"));
    // The window designs' Windows fonts, or their stand-in where missing.
    UseFontStandIns();
    // The build's version; printed sheets name the program and version that computed them.
    QApplication::setApplicationVersion(QStringLiteral(QUBRA_VERSION));
    UseQuickGroupFrames();
    // The wheel scrolls the window's content; it changes no box the user is
    // not in.
    InstallWheelScrolls(app);
    // Screen readers read a symbol with its subscripts and value as one text.
    InstallScreenReading();
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addFile(QStringLiteral(":/resources/icon%1.png").arg(side), QSize(side, side));
    app.setWindowIcon(icon);
}

void CreateForms()
{
    MainQUBRAseinForm = new TMainQUBRAseinForm;
    AboutBox = new TAboutBox(MainQUBRAseinForm);
    KoondjLisaForm = new TKoondjLisaForm(MainQUBRAseinForm);
    AndmedForm = new TAndmedForm(MainQUBRAseinForm);
    TulemusedValikForm = new TTulemusedValikForm(MainQUBRAseinForm);
    // The report dialogs say what happened; the main window acts on it.
    TMainQUBRAseinForm *main = MainQUBRAseinForm;
    QObject::connect(AndmedForm, &TAndmedForm::ProjectChanged, main, &TMainQUBRAseinForm::HideReportTab);
    QObject::connect(TulemusedValikForm, &TTulemusedValikForm::ReportWanted, main, [main] {
        main->AndmeteSisestus();
        main->ShowReportTab();
    });
}
