#include "dialogs/KoondjLisa.h"
#include "ui_KoondjLisa.h"

#include <QGuiApplication>
#include <QScreen>

TKoondjLisaForm *KoondjLisaForm = nullptr;

TKoondjLisaForm::TKoondjLisaForm(QWidget *parent) : QWidget(parent), ui(new Ui::KoondjLisaForm)
{
    ui->setupUi(this);
    // Its own stay-on-top window with the close box only. Closing only hides
    // it: the labels keep their texts for the report.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(size());
    MarkResults(Results(), nullptr);
    ShowResultFocus(this);
}

QList<Result> TKoondjLisaForm::Results() const
{
    return {
        {ui->KTingLabel8, ui->SigmaCLabel4, ui->fdLabel4},
        {ui->KTingLabel9, ui->SigmaCLabel6, ui->fdLabel5},
    };
}

TKoondjLisaForm::~TKoondjLisaForm()
{
    delete ui;
}

void TKoondjLisaForm::ShowWithoutFocus()
{
    if (isVisible())
        return;
    if (!placed_) {
        QRect area = parentWidget() ? parentWidget()->window()->geometry() : QRect();
        QScreen *screen = parentWidget() ? parentWidget()->window()->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        if (area.isEmpty())
            area = available;
        QRect place(QPoint(0, 0), size());
        place.moveCenter(area.center());
        // Keep the title bar reachable on the screen.
        if (!available.isEmpty()) {
            place.moveLeft(qBound(available.left(), place.left(), qMax(available.left(), available.right() - place.width())));
            place.moveTop(qBound(available.top(), place.top(), qMax(available.top(), available.bottom() - place.height())));
        }
        setGeometry(place);
        placed_ = true;
    }
    show();
}
