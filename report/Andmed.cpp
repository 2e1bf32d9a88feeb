#include "report/Andmed.h"
#include "ui_Andmed.h"

#include "access/InputReading.h"
#include "ui/TypedTextFonts.h"

#include <QKeyEvent>

TAndmedForm *AndmedForm = nullptr;

TAndmedForm::TAndmedForm(QWidget *parent) : TPlainDialog(parent), ui(new Ui::AndmedForm)
{
    ui->setupUi(this);
    PlainButtons();
    // The fields start empty; a screen reader is to say each as Tab reaches it.
    PlaceCarets(this);

    // Enter in a field moves on to the next one; from the note to "Ввести".
    enterNext_ = {
        {ui->PealkiriEdit, ui->ObnimEdit},
        {ui->ObnimEdit, ui->PrnrEdit},
        {ui->PrnrEdit, ui->TellijaEdit},
        {ui->TellijaEdit, ui->ProjektEdit},
        {ui->ProjektEdit, ui->KuupaevEdit},
        {ui->KuupaevEdit, ui->MarkusEdit},
        {ui->MarkusEdit, ui->SisestButton},
    };
    for (const auto &step : enterNext_) {
        step.first->installEventFilter(this);
        // Whatever a user types is drawn, in any script.
        KeepFallbackFromFirstShow(step.first);
        // A changed project text makes a shown report stale.
        connect(qobject_cast<QLineEdit *>(step.first), &QLineEdit::textChanged, this, &TAndmedForm::ProjectChanged);
    }
    connect(ui->SisestButton, &QPushButton::clicked, this, &TAndmedForm::SisestButtonClick);
    connect(ui->TuhvalButton, &QPushButton::clicked, this, &TAndmedForm::TuhvalButtonClick);
    connect(ui->LoobuButton, &QPushButton::clicked, this, &TAndmedForm::LoobuButtonClick);
}

TAndmedForm::~TAndmedForm()
{
    delete ui;
}

void TAndmedForm::SisestButtonClick()
{
    reject();
}

void TAndmedForm::TuhvalButtonClick()
{
    EmptyFields();
}

void TAndmedForm::LoobuButtonClick()
{
    EmptyFields();
    reject();
}

void TAndmedForm::EmptyFields()
{
    ui->PealkiriEdit->clear();
    ui->ObnimEdit->clear();
    ui->PrnrEdit->clear();
    ui->TellijaEdit->clear();
    ui->ProjektEdit->clear();
    ui->KuupaevEdit->clear();
    ui->MarkusEdit->clear();
}

QString TAndmedForm::Title() const
{
    return ui->PealkiriEdit->text();
}

QList<QPair<QString, QString>> TAndmedForm::CaptionedFields() const
{
    const QPair<const QLabel *, const QLineEdit *> rows[] = {
        {ui->ObnimLabel, ui->ObnimEdit},     {ui->PrnrLabel, ui->PrnrEdit},
        {ui->TellijaLabel, ui->TellijaEdit}, {ui->ProjektLabel, ui->ProjektEdit},
        {ui->KuupaevLabel, ui->KuupaevEdit}, {ui->MarkusLabel, ui->MarkusEdit},
    };
    QList<QPair<QString, QString>> fields;
    for (const auto &row : rows)
        fields.append({row.first->text(), row.second->text()});
    return fields;
}

bool TAndmedForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (const auto &step : enterNext_) {
                if (step.first == watched) {
                    // Only the focus moves; the field still sees its Enter.
                    step.second->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    return TPlainDialog::eventFilter(watched, event);
}
