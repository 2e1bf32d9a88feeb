// Start-up: the five windows exist in their order and the program title is set.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "TestApplication.h"
#include "dialogs/About.h"
#include "dialogs/KoondjLisa.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// The report tab of the main window: whether it is there, and whether it is
// the page on screen.
QTabWidget *Pages() { return MainQUBRAseinForm->findChild<QTabWidget *>(QStringLiteral("ArvutPageControl")); }
QWidget *ReportPage() { return MainQUBRAseinForm->findChild<QWidget *>(QStringLiteral("TulemusedNt")); }
bool ReportTabVisible() { return Pages()->isTabVisible(Pages()->indexOf(ReportPage())); }

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void createsAllWindows()
    {
        CreateForms();
        QVERIFY(MainQUBRAseinForm);
        QVERIFY(AboutBox);
        QVERIFY(KoondjLisaForm);
        QVERIFY(AndmedForm);
        QVERIFY(TulemusedValikForm);
        QCOMPARE(MainQUBRAseinForm->objectName(), QStringLiteral("MainQUBRAseinForm"));
        QCOMPARE(MainQUBRAseinForm->windowTitle(), QStringLiteral("Программа по расчету стен QUBRA"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("QUBRA стена"));
        delete MainQUBRAseinForm;
    }

    // The start-up wires the report dialogs to the main window. A changed
    // project text, in any field, hides a shown report at once.
    void projectTextHidesTheReport_data()
    {
        QTest::addColumn<QString>("field");
        for (const char *field : {"PealkiriEdit", "ObnimEdit", "PrnrEdit", "TellijaEdit", "ProjektEdit",
                                  "KuupaevEdit", "MarkusEdit"})
            QTest::newRow(field) << QString::fromLatin1(field);
    }
    void projectTextHidesTheReport()
    {
        QFETCH(QString, field);
        CreateForms();
        TulemusedValikForm->KuvaButtonClick();
        QVERIFY(ReportTabVisible());
        AndmedForm->findChild<QLineEdit *>(field)->setText(QStringLiteral("x"));
        QVERIFY(!ReportTabVisible());
        delete MainQUBRAseinForm;
    }

    // "Показать": the choice closes, then the report is written, then its tab
    // comes up as the page on screen.
    void showWritesTheReportOnceTheChoiceIsClosed()
    {
        CreateForms();
        auto *box = MainQUBRAseinForm->findChild<QPlainTextEdit *>(QStringLiteral("RichEdit"));
        QList<bool> choiceOpen, tabShown;
        connect(box, &QPlainTextEdit::textChanged, this, [&] {
            choiceOpen << TulemusedValikForm->isVisible();
            tabShown << ReportTabVisible();
        });
        TulemusedValikForm->open();
        TulemusedValikForm->findChild<QPushButton *>(QStringLiteral("KuvaButton"))->click();
        QVERIFY(!choiceOpen.isEmpty());
        QVERIFY(!choiceOpen.contains(true));
        QVERIFY(!tabShown.contains(true));
        QVERIFY(ReportTabVisible());
        QCOMPARE(Pages()->currentWidget(), ReportPage());
        delete MainQUBRAseinForm;
    }

    // The desktop entry the program names for the desktop is the one that
    // the install ships.
    void namesItsDesktopEntry()
    {
        const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        QVERIFY2(QFile::exists(QStringLiteral(QUBRA_DIST_DIR "/") + entry), qPrintable(entry));
    }

    // The designs' Windows fonts are used where the system has them (Windows)
    // and stood in for by Liberation Sans where it has not.
    void designFontsSubstitutedOnlyWhereMissing_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Arial") << QStringLiteral("Arial");
        QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif");
    }
    void designFontsSubstitutedOnlyWhereMissing()
    {
        QFETCH(QString, family);
        const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
        const QStringList substitutes = QFont::substitutes(family);
        QCOMPARE(substitutes.contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive), !installed);
    }
};

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    InitApplication(app);
    TestStartup t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_startup.moc"
