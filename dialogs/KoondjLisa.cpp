#include "dialogs/KoondjLisa.h"
#include "ui_KoondjLisa.h"

#include "access/TabWalk.h"
#include "entry/NumText.h"
#include "ui/Signs.h"
#include "ui/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef Q_OS_WASM
#include "web/WindowActivation.h"
#endif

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
#ifdef Q_OS_WASM
    // In a browser the window manager's keys are the browser's own: the
    // window tells screen readers the keys that go to the main window and
    // back and that close it.
    setAccessibleDescription(WindowActivation::KeysOfWindow());
#endif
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
        // Keep the whole frame, the title bar first, on the free area.
        if (!available.isEmpty()) {
            const QMargins frame = WindowFit::FrameMargins(this);
            place = WindowFit::KeepInside(place.marginsAdded(frame), available).marginsRemoved(frame);
        }
        setGeometry(place);
        placed_ = true;
    }
    setVisible(true);
}

bool TKoondjLisaForm::focusNextPrevChild(bool next)
{
    const QList<QWidget *> stops = StopsOf(Results());
    QWidget *current = focusWidget();
    if (QWidget *target = NextTabStop(stops, current, next)) {
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // The only check on show keeps the focus: Tab does not leave the window.
    return TabStopIndex(stops, current) >= 0 || QWidget::focusNextPrevChild(next);
}

namespace {
// The window's unit is written with a Latin M and a around the Cyrillic П.
const QString Unit = QStringLiteral("MПa");
}

void TKoondjLisaForm::ShowAtWallEnd(double sigmaC, double fd)
{
    ui->althLabel->setText(QStringLiteral(
        "Потому что  2a     /h = 0, после этого должны быть проверены следующие условия:"));
    ShowChecks(true);
    ui->SigmaCLabel4->setText(Format(QStringLiteral("%.2f ") + Unit, sigmaC));
    ui->fdLabel4->setText(Format(QStringLiteral("f     = %.2f ") + Unit, fd));
    ui->SigmaCLabel6->setText(Format(QStringLiteral("%.2f ") + Unit, sigmaC));
    // The factor stands in the literal text, in the printed limit and in the sign below; all three
    // must change together. With fd = 1.40 the limits are 1.40 and 1.75.
    ui->fdLabel5->setText(Format(QStringLiteral("1,25 x f     = %.2f ") + Unit, 1.25 * fd));
    SetSign(ui->KTingLabel8, sigmaC, fd);
    SetSign(ui->KTingLabel9, sigmaC, 1.25 * fd);
}

void TKoondjLisaForm::ShowFarFromWallEnd(double sigmaC, double fd)
{
    ui->althLabel->setText(QStringLiteral(
        "Потому что  2a     /h > или 1, после этого должны быть проверены следующие условия:"));
    // The first check's labels are not rewritten here: hidden, they keep whatever an earlier
    // ShowAtWallEnd left in them.
    ShowChecks(false);
    ui->SigmaCLabel6->setText(Format(QStringLiteral("%.2f ") + Unit, sigmaC));
    ui->fdLabel5->setText(Format(QStringLiteral("1,50 x f     = %.2f ") + Unit, 1.5 * fd));
    SetSign(ui->KTingLabel9, sigmaC, 1.5 * fd);
}

void TKoondjLisaForm::ShowChecks(bool first)
{
    // (setVisible(), not show(): see ShowWithoutFocus.)
    ui->SigmaCGroupBox1->setVisible(first);
    ui->KTingGroupBox6->setVisible(first);
    ui->SigmaAdmGroupBox1->setVisible(first);
    ui->SigmaCGroupBox2->setVisible(true);
    ui->KTingGroupBox7->setVisible(true);
    ui->SigmaAdmGroupBox2->setVisible(true);
}
