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

    // Shows the window without taking the focus; centred over its parent the
    // first time. A window already shown stays as it is. (Its controls and
    // itself are shown by setVisible(): in a browser Qt 6.4 takes show() of
    // any widget for a full-screen showing, which activates its window.)
    void ShowWithoutFocus();

    // The load at the wall end (2·alt/h = 0): the stress σc against f(d) and
    // against 1,25·f(d), both checks on show.
    void ShowAtWallEnd(double sigmaC, double fd);
    // The load far from the wall end (2·alt/h of 1 or more): σc against
    // 1,50·f(d), the second check alone on show.
    void ShowFarFromWallEnd(double sigmaC, double fd);

    // Its two checks, in reading order; the keyboard reaches them here too,
    // and the report quotes their stresses and signs.
    QList<Result> Results() const;

protected:
    // Tab and Shift+Tab go round the checks on show and stay in the window,
    // also with one check.
    bool focusNextPrevChild(bool next) override;

private:
    // Shows or hides the first check's panels, and shows the second's.
    void ShowChecks(bool first);

    Ui::KoondjLisaForm *ui;
    bool placed_ = false;
};

extern TKoondjLisaForm *KoondjLisaForm;
