#pragma once
// The project data dialog: seven free texts for the report header.
#include <QDialog>

namespace Ui {
class AndmedForm;
}

class TAndmedForm : public QDialog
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
};

extern TAndmedForm *AndmedForm;
