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

    Ui::AndmedForm *ui;

    void SisestButtonClick();
    void TuhvalButtonClick();
    void LoobuButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EmptyFields();

    // Each field and where Enter in it moves the focus.
    QList<QPair<QWidget *, QWidget *>> enterNext_;
};

extern TAndmedForm *AndmedForm;
