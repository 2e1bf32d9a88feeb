#pragma once
// The project data dialog: seven free texts for the report header.
#include "report/PlainDialog.h"

#include <QList>
#include <QPair>

namespace Ui {
class AndmedForm;
}

class TAndmedForm : public TPlainDialog
{
    Q_OBJECT

public:
    explicit TAndmedForm(QWidget *parent = nullptr);
    ~TAndmedForm() override;

    void SisestButtonClick();
    void TuhvalButtonClick();
    void LoobuButtonClick();

    // The project data as the report header reads it: the title, and the six
    // other fields from the object's name to the note, each after its caption.
    QString Title() const;
    QList<QPair<QString, QString>> CaptionedFields() const;

signals:
    // A project text changed: a report already shown is stale.
    void ProjectChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EmptyFields();

    Ui::AndmedForm *ui;

    // Each field and where Enter in it moves the focus.
    QList<QPair<QWidget *, QWidget *>> enterNext_;
};

extern TAndmedForm *AndmedForm;
