// The four secondary windows: about box, special-case window of the
// concentrated load check, project data dialog and results selection dialog.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "TestApplication.h"
#include "dialogs/About.h"
#include "dialogs/KoondjLisa.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// A control of a window by its name; a missing name stops the run.
template<class T>
T *Child(QWidget *window, const char *name)
{
    // The search goes through every descendant, not just direct children, and matches both the
    // object name and the type T, so a label asked for as a QPushButton counts as missing too.
    T *child = window->findChild<T *>(QLatin1String(name));
    // qFatal ends the process, so callers may use the returned pointer without a null check.
    if (!child)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return child;
}

QLabel *Label(QWidget *window, const char *name) { return Child<QLabel>(window, name); }
QLineEdit *Edit(const char *name) { return Child<QLineEdit>(AndmedForm, name); }
QPushButton *Button(QWidget *window, const char *name) { return Child<QPushButton>(window, name); }
QCheckBox *Box(const char *name) { return Child<QCheckBox>(TulemusedValikForm, name); }

// Types a text of any letters into a field, as the keyboard would.
void Type(QWidget *field, const QString &text)
{
    // QTest::keyClicks passes characters through Latin-1 and would lose the Cyrillic ones. Here
    // the key code stays unknown and the letter travels as the event's text, one click per QChar.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Expected texts are written with a comma; the program uses the locale's separator.
QString Local(QString text)
{
    // text is a copy, so the caller's string is untouched. Where the default locale has a point,
    // "2047,6 МБ" becomes "2047.6 МБ"; a text without a comma passes unchanged.
    return text.replace(QLatin1Char(','), QLocale().decimalPoint());
}

// The project data fields from top to bottom.
QList<QLineEdit *> AndmedFields()
{
    // The order matters: andmedEnterWalksTheFieldsThenTheButton expects Enter to move in this
    // order, and FillAndmed numbers its texts by it, so KuupaevEdit, the sixth, gets "текст 6".
    return {Edit("PealkiriEdit"), Edit("ObnimEdit"), Edit("PrnrEdit"), Edit("TellijaEdit"),
            Edit("ProjektEdit"), Edit("KuupaevEdit"), Edit("MarkusEdit")};
}

void FillAndmed()
{
    int i = 0;
    for (QLineEdit *e : AndmedFields())
        e->setText(QStringLiteral("текст %1").arg(++i));
}

QList<QCheckBox *> SectionBoxes()
{
    return {Box("AVKYSKCheckBox"), Box("KKJCheckBox"), Box("ToesCheckBox")};
}

bool OnlyCloseBox(Qt::WindowFlags flags)
{
    // Bits are tested one by one instead of comparing the whole value, so a window may carry
    // further flags, as KoondjLisaForm does with WindowStaysOnTopHint.
    return (flags & Qt::WindowCloseButtonHint) && (flags & Qt::WindowTitleHint)
        && !(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint)
        && !(flags & Qt::WindowContextHelpButtonHint);
}

} // namespace

// The four forms are created once and shared, and Qt Test runs the slots in the order they are
// declared, so a test meets what earlier ones left behind. The first tests of the project data and
// results dialogs check their untouched state and must stay ahead of the tests that fill or enable
// things. Tests that open a shared dialog close it again before they end.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // CreateForms fills the global form pointers the tests use. A failed check in initTestCase
        // makes Qt Test skip the test functions, so none of them meets a null form.
        CreateForms();
        QVERIFY(AboutBox && KoondjLisaForm && AndmedForm && TulemusedValikForm);
    }
    void cleanupTestCase()
    {
        // This runs inside qExec, while the application object in main still exists, as widgets
        // need. KoondjLisaForm is a child of the main window and goes with it, so it must not be
        // deleted afterwards.
        delete MainQUBRAseinForm;
        MainQUBRAseinForm = nullptr;
    }

    void memoryText_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        // The missing 460 KB are 0.449 MB, which leaves 2047.551 MB, written with one decimal as
        // 2047,6.
        QTest::newRow("2 GB less 460 KB") << quint64(2147012608) << QStringLiteral("2047,6 МБ");
        QTest::newRow("whole megabytes") << quint64(2147483648) << QStringLiteral("2048 МБ");
        // 1048575 bytes hold 1023 whole KB, or 0.999 MB. That rounds to 1.0, and a zero decimal is
        // not written.
        QTest::newRow("remainder below 1 KB dropped") << quint64(1048575) << QStringLiteral("1 МБ");
        // 16 GB is a multiple of 2^32, so a size cut to 32 bits would give 0 here instead of
        // 16384.
        QTest::newRow("16 GB, beyond 32 bits") << quint64(17179869184) << QStringLiteral("16384 МБ");
        QTest::newRow("4 GB exactly") << quint64(4294967296) << QStringLiteral("4096 МБ");
        QTest::newRow("24 GB and a half MB") << quint64(25769803776 + 524288) << QStringLiteral("24576,5 МБ");
    }
    void memoryText()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(TAboutBox::MemoryText(bytes), Local(text));
    }

    void aboutBoxShowsItsTextsAndTheMemory()
    {
        QWidget *w = AboutBox;
        QCOMPARE(w->objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(w->windowTitle(), QStringLiteral("О программе QUBRA стена"));
        QCOMPARE(Label(w, "ProductName")->text(), QStringLiteral("стена"));
        QCOMPARE(Label(w, "Version")->text(), QStringLiteral("Версия 1.0.1"));
        QCOMPARE(Label(w, "Label1")->text(), QStringLiteral("Программа начата в сотрудничестве с:"));
        QCOMPARE(Label(w, "PhysMemLabel")->text(), QStringLiteral("Используемая памяать Windows:"));
        QVERIFY(!Label(w, "Copyright")->text().isEmpty());
        QVERIFY(!Label(w, "Label2")->text().isEmpty());
        QLabel *address = Label(w, "Label3");
        QVERIFY(address->font().underline());
        QCOMPARE(address->textFormat(), Qt::PlainText);
        QVERIFY(!address->openExternalLinks());
        QVERIFY(!Label(w, "ProgramIcon")->pixmap().isNull());
        QVERIFY(!Label(w, "Logo")->pixmap().isNull());

        // The whole installed memory, not a 32-bit remainder of it.
        const quint64 bytes = TAboutBox::InstalledMemoryBytes();
        // This needs a test machine with more than 4 GB of memory, since a 32-bit byte count
        // cannot exceed that. The 4 is widened to quint64 before the shift because 4 << 30 does
        // not fit an int.
        QVERIFY2(bytes > (quint64(4) << 30), qPrintable(QString::number(bytes)));
        QLabel *mem = Label(w, "PhysMem");
        QCOMPARE(mem->text(), TAboutBox::MemoryText(bytes));
        QVERIFY(mem->text() != QStringLiteral("0"));
        QVERIFY(mem->text().endsWith(QStringLiteral(" МБ")));
        // The memory text fits inside the panel beside its caption.
        const int textEnd = mem->x() + mem->fontMetrics().horizontalAdvance(mem->text());
        QVERIFY(textEnd <= Child<QFrame>(w, "Panel1")->width());
        // QRect::right() is x + width - 1, so the 1 gives back the true edge: a label at x 10, 50
        // wide, has right() 59 and ends at 60.
        QVERIFY(textEnd <= mem->geometry().right() + 1);
    }

    void aboutBoxIsAFixedModalDialogClosedByOk()
    {
        TAboutBox *d = AboutBox;
        QVERIFY(d->isModal());
        QCOMPARE(d->minimumSize(), QSize(303, 254));
        QCOMPARE(d->maximumSize(), QSize(303, 254));
        QVERIFY(OnlyCloseBox(d->windowFlags()));
        QPushButton *ok = Button(d, "OKButton");
        QVERIFY(ok->isDefault());

        d->open();
        QVERIFY(d->isVisible());
        // The key goes to a label, which does not handle it, so it passes up to the dialog, and
        // that presses its default button. Enter thus works without the focus being on OK.
        QTest::keyClick(Label(d, "Copyright"), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));

        // A second round covers the button itself. open() resets the result to 0, so the Accepted
        // below comes from this click and not from the round before.
        d->open();
        ok->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    void andmedEnterWalksTheFieldsThenTheButton()
    {
        TAndmedForm *d = AndmedForm;
        QPushButton *sisest = Button(d, "SisestButton");
        const QList<QLineEdit *> fields = AndmedFields();
        for (QLineEdit *e : fields)
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));

        d->open();
        QVERIFY(d->isVisible());
        fields.first()->setFocus();
        const QStringList typed = {QStringLiteral("Стена"), QStringLiteral("Дом"), QStringLiteral("7"),
                                   QStringLiteral("Клиент"), QStringLiteral("Петров"), QStringLiteral("1.1.26"),
                                   QStringLiteral(" ")};
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(d->focusWidget(), fields[i]);
            Type(fields[i], typed[i]);
            // Even fields get the main Return key, odd ones the keypad's Enter, so both key codes
            // are covered in one walk.
            QTest::keyClick(fields[i], i % 2 ? Qt::Key_Enter : Qt::Key_Return);
            QVERIFY2(d->isVisible(), qPrintable(fields[i]->objectName()));
        }
        QCOMPARE(d->focusWidget(), sisest);

        // The focused "Ввести" takes the next Enter and closes, keeping the texts.
        QTest::keyClick(sisest, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        // The result is Rejected although the texts stay, the same as after "Отменить" in
        // andmedEmptyAndCancel. A caller cannot tell the two apart by the result and has to look
        // at the fields.
        QCOMPARE(d->result(), int(QDialog::Rejected));
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(fields[i]->text(), typed[i]);

        // Reopened, the texts are still there.
        d->open();
        QCOMPARE(fields.first()->text(), typed.first());
        sisest->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(fields.last()->text(), typed.last());
    }

    void andmedHasNoDefaultOrCancelButton()
    {
        TAndmedForm *d = AndmedForm;
        QCOMPARE(d->windowTitle(), QStringLiteral(" Данные расчета"));
        QVERIFY(OnlyCloseBox(d->windowFlags()));
        for (const char *name : {"SisestButton", "TuhvalButton", "LoobuButton"}) {
            QVERIFY2(!Button(d, name)->isDefault(), name);
            // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter in a line
            // edit would then press one of them instead of just moving on to the next field.
            QVERIFY2(!Button(d, name)->autoDefault(), name);
        }

        FillAndmed();
        d->open();
        Edit("KuupaevEdit")->setFocus();
        // A plain QDialog rejects itself on Esc, so the dialog has to hold the key back for the
        // window to stay open.
        QTest::keyClick(Edit("KuupaevEdit"), Qt::Key_Escape);
        QVERIFY(d->isVisible());

        // Tab follows the fields top to bottom, then the three buttons, then round.
        Edit("PealkiriEdit")->setFocus();
        QStringList order;
        // The name is noted before Tab is sent, so the ten entries begin with the starting field,
        // and the tenth Tab leads from the last button back to it.
        for (int i = 0; i < 10; ++i) {
            order << d->focusWidget()->objectName();
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"PealkiriEdit", "ObnimEdit", "PrnrEdit", "TellijaEdit", "ProjektEdit",
                                     "KuupaevEdit", "MarkusEdit", "SisestButton", "TuhvalButton", "LoobuButton"}));
        QCOMPARE(d->focusWidget(), Edit("PealkiriEdit"));

        // The close box, like "Ввести", keeps the texts.
        QVERIFY(d->close());
        QVERIFY(!d->isVisible());
        QCOMPARE(Edit("KuupaevEdit")->text(), QStringLiteral("текст 6"));
    }

    void andmedEmptyAndCancel()
    {
        TAndmedForm *d = AndmedForm;

        FillAndmed();
        d->open();
        Button(d, "TuhvalButton")->click();
        QVERIFY(d->isVisible());
        for (QLineEdit *e : AndmedFields())
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));

        // "Отменить" is no undo: typed texts are gone, also after reopening.
        Type(Edit("ObnimEdit"), QStringLiteral("Склад"));
        Type(Edit("MarkusEdit"), QStringLiteral("   "));
        Button(d, "LoobuButton")->setFocus();
        // With autoDefault off a QPushButton does not normally answer Enter by itself, so the
        // press relies on the focus set above and has to be arranged by the program.
        QTest::keyClick(Button(d, "LoobuButton"), Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        d->open();
        for (QLineEdit *e : AndmedFields())
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        d->reject();
    }

    void resultsChoiceStartsDisabledAndUnticked()
    {
        TTulemusedValikForm *d = TulemusedValikForm;
        QCOMPARE(d->windowTitle(), QStringLiteral(" Исполнение результатов"));
        QVERIFY(OnlyCloseBox(d->windowFlags()));
        for (const char *name : {"KuvaButton", "LoobuButton2"}) {
            QVERIFY2(!Button(d, name)->isDefault(), name);
            QVERIFY2(!Button(d, name)->autoDefault(), name);
        }
        for (QCheckBox *c : SectionBoxes()) {
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
            QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
            QCOMPARE(c->parentWidget()->objectName(), QStringLiteral("TulemValikGroupBox"));
        }
    }

    void resultsChoiceUnticksOnEveryShowing()
    {
        TTulemusedValikForm *d = TulemusedValikForm;
        QCheckBox *avk = Box("AVKYSKCheckBox");
        QCheckBox *kkj = Box("KKJCheckBox");
        QCheckBox *toes = Box("ToesCheckBox");
        kkj->setEnabled(true);
        toes->setEnabled(true);
        d->open();
        // The click lands 6 pixels from the left edge, at the indicator, because the middle of a
        // wide check box may lie beyond its text, where a click does nothing.
        QTest::mouseClick(kkj, Qt::LeftButton, {}, QPoint(6, kkj->height() / 2));
        toes->setChecked(true);
        QVERIFY(kkj->isChecked());
        // A disabled box cannot be ticked by the user.
        QTest::mouseClick(avk, Qt::LeftButton, {}, QPoint(6, avk->height() / 2));
        QVERIFY(!avk->isChecked());

        Button(d, "LoobuButton2")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));

        d->open();
        // One box was ticked by mouse and one by code; both must be clear after reopening. Whether
        // a box is enabled is separate state and must survive, as the next three checks show.
        for (QCheckBox *c : SectionBoxes())
            QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
        QVERIFY(!avk->isEnabled());
        QVERIFY(kkj->isEnabled());
        QVERIFY(toes->isEnabled());

        // Enter or Esc on a check box closes nothing; Enter on a focused button presses it.
        kkj->setFocus();
        QTest::keyClick(kkj, Qt::Key_Return);
        QTest::keyClick(kkj, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        Button(d, "LoobuButton2")->setFocus();
        QTest::keyClick(Button(d, "LoobuButton2"), Qt::Key_Return);
        QVERIFY(!d->isVisible());

        // Puts the shared form back to the disabled state it started with.
        kkj->setEnabled(false);
        toes->setEnabled(false);
    }

    void showResultsClosesTheChoice()
    {
        // Only the dialog's own part, on one of its own: it asks for the
        // report once; writing it is the main window's.
        TTulemusedValikForm d;
        QSignalSpy wanted(&d, &TTulemusedValikForm::ReportWanted);
        d.open();
        Button(&d, "KuvaButton")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(wanted.count(), 1);
    }

    void specialCaseWindowKind()
    {
        TKoondjLisaForm *w = KoondjLisaForm;
        QCOMPARE(w->objectName(), QStringLiteral("KoondjLisaForm"));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Результаты в частном случае"));
        QVERIFY(w->isWindow());
        QCOMPARE(w->parentWidget(), static_cast<QWidget *>(MainQUBRAseinForm));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(OnlyCloseBox(flags));
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->size(), QSize(468, 125));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(Label(w, "SigmaCLabel3")->text(), QStringLiteral("σ     ="));
        QCOMPARE(Label(w, "SigmaCLabel4")->text(), QStringLiteral("1.50 МПa"));
        QCOMPARE(Label(w, "SigmaCLabel6")->text(), QStringLiteral("1.50 MПa"));
    }

    void specialCaseWindowShowsWithoutFocusAndCloseOnlyHides()
    {
        TKoondjLisaForm *w = KoondjLisaForm;
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        w->ShowWithoutFocus();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QVERIFY(w->windowHandle());
        QCOMPARE(w->windowHandle()->modality(), Qt::NonModal);
        // The window system is told not to activate it; the offscreen
        // platform activates every window it shows, whatever it is told.
        QVERIFY(w->windowHandle()->property("_q_showWithoutActivating").toBool());
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            // An unwanted activation would arrive as a later event, so the event loop runs for 50
            // ms before the active window is read.
            QTest::qWait(50);
            QCOMPARE(QApplication::activeWindow(), &other);
        }
        // Centred over the main window the first time.
        const QPoint mainCentre = MainQUBRAseinForm->geometry().center();
        // The distance is the sum of both axes, so 2 allows one pixel of rounding in x and one in
        // y.
        QVERIFY2((w->geometry().center() - mainCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(w->geometry().center().x()).arg(w->geometry().center().y())));

        // Already shown: stays where the user put it.
        w->move(w->pos() + QPoint(30, 20));
        const QPoint moved = w->pos();
        w->ShowWithoutFocus();
        QCOMPARE(w->pos(), moved);

        // The close box hides it and its texts stay for the report.
        Label(w, "SigmaCLabel4")->setText(QStringLiteral("2,00 MПa"));
        Label(w, "KTingLabel8")->setText(QStringLiteral("<"));
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QCOMPARE(Label(w, "SigmaCLabel4")->text(), QStringLiteral("2,00 MПa"));
        QCOMPARE(Label(w, "KTingLabel8")->text(), QStringLiteral("<"));

        // Shown again: not centred anew.
        w->ShowWithoutFocus();
        QVERIFY(w->isVisible());
        // Comparing with the position from before closing proves that centring is tied to the
        // first showing and not to each change from hidden to visible.
        QCOMPARE(w->pos(), moved);
        w->hide();
    }
};

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    InitApplication(app);
    TestDialogs t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_dialogs.moc"
