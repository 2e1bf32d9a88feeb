// Program start: the application object, the five windows, the event loop.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "ui/FontConfigAhead.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The font configuration is read while the application object connects
    // to the display.
    FontConfigAhead fonts;
    QApplication app(argc, argv);
    fonts.Wait();
    InitApplication(app);
    CreateForms();
    MainQUBRAseinForm->show();
    const int rc = app.exec();
    delete MainQUBRAseinForm;
    return rc;
}
