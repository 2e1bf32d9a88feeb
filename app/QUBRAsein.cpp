// Program start: the application object, the five windows, the event loop.
#include "app/QUBRAs.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InitApplication(app);
    CreateForms();
    MainQUBRAseinForm->show();
    const int rc = app.exec();
    delete MainQUBRAseinForm;
    return rc;
}
