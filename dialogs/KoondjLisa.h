#pragma once
// The special-case window of the concentrated load check: a stay-on-top,
// non-modal window that shows the bearing check when 2·alt/h is 0 or at least 1.
#include "access/ResultStops.h"

#include <QWidget>

namespace Ui {
class KoondjLisaForm;
}

class TKoondjLisaForm : public QWidget
{
    Q_OBJECT

public:
    explicit TKoondjLisaForm(QWidget *parent = nullptr);
    ~TKoondjLisaForm() override;

    Ui::KoondjLisaForm *ui;

    // Shows the window without taking the focus; centred over its parent the
    // first time. A window already shown stays as it is.
    void ShowWithoutFocus();

    // Its two checks, in reading order; the keyboard reaches them here too.
    QList<Result> Results() const;

private:
    bool placed_ = false;
};

extern TKoondjLisaForm *KoondjLisaForm;
