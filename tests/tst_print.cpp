// Printing the report: to a PDF file through the same routine that the print
// dialog uses, read back with pdftotext; a cancelled print dialog prints nothing.
#include "Controls.h"
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "app/Warning.h"
#include "entry/ComProc.h"
#include "report/TulemusedValik.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The full report with all three sections and both options.
void WriteFullReport()
{
    Find<QCheckBox>("CheckBox2")->click();
    Find<QCheckBox>("CheckBox1")->click();
    Find<QPushButton>("Button1")->click();
    Find<QPushButton>("Button2")->click();
    Find<QPushButton>("Button3")->click();
    for (const char *name : {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"})
        Find<QCheckBox>(name)->setChecked(true);
    TulemusedValikForm->KuvaButtonClick();
}

// Text of a PDF as pdftotext extracts it, without the page numbers that the
// printed document carries at the foot of each page.
QString PdfText(const QString &file, QString *error)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromLocal8Bit(p.readAllStandardError());
        return QString();
    }
    QStringList kept;
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    static const QRegularExpression pageNumber(QStringLiteral("^\\s*\\d+\\s*$"));
    for (QString line : lines) {
        line.remove(QLatin1Char('\f'));
        if (!pageNumber.match(line).hasMatch())
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printsTheWholeReportToPdf();
    void printDialog_data();
    void printDialog();

private:
    QTemporaryDir dir_;
};

void TestPrint::initTestCase()
{
    TMainQUBRAseinForm::AboutOnFirstShow = false;
    Warning::SetRecorder([](const QString &text) { QFAIL(qPrintable(QStringLiteral("unexpected warning: ") + text)); });
    QVERIFY(dir_.isValid());
}

void TestPrint::init()
{
    ComProc::InitDecimalChars();
    CreateForms();
    MainQUBRAseinForm->show();
}

void TestPrint::cleanup()
{
    delete MainQUBRAseinForm;
    MainQUBRAseinForm = nullptr;
}

void TestPrint::printsTheWholeReportToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    WriteFullReport();
    QVERIFY(Find<QAction>("Print1")->isEnabled());
    const QStringList lines = Find<QPlainTextEdit>("RichEdit")->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 90);

    const QString file = dir_.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QStringLiteral("stale title"));
    MainQUBRAseinForm->PrintReport(&printer);
    QCOMPARE(printer.docName(), QString());
    QVERIFY(QFile::exists(file));

    QString error;
    const QString pdf = PdfText(file, &error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));

    // Every report line, in order. Long lines wrap on the page, so the text is
    // compared with the blanks and line ends collapsed.
    const QString flat = pdf.simplified();
    qsizetype at = 0;
    int written = 0;
    for (const QString &line : lines) {
        const QString want = line.simplified();
        if (want.isEmpty())
            continue;
        const qsizetype found = flat.indexOf(want, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("not printed (in order): ") + want));
        at = found + want.size();
        ++written;
    }
    QVERIFY(written > 60);

    // Lines short enough not to wrap come out as lines of their own.
    QStringList pdfLines;
    for (const QString &l : pdf.split(QLatin1Char('\n')))
        pdfLines << l.trimmed();
    for (const char *line : {"ДАННЫЕ РАСЧЕТА \"Без названия\"", "ГЕОМЕТРИЯ СТЕНЫ", "Cтройность стены НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - OK!",
                             "Плотность рoo(p)  =  450 кг/м3", "РАСЧЕТЫ", "ОПОРНЫЕ УЗЛЫ",
                             "Инерционный момент балки I(t)  =  45000 cм4"}) {
        const QString want = QString::fromUtf8(line).simplified();
        bool seen = false;
        for (const QString &l : pdfLines)
            seen = seen || l.simplified() == want;
        QVERIFY2(seen, line);
    }
}

// The print dialog: "Cancel" prints nothing at all; confirmed with a PDF file
// as the printer, the report is printed there.
void TestPrint::printDialog_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancelled") << false;
    QTest::newRow("confirmed") << true;
}

void TestPrint::printDialog()
{
    QFETCH(bool, confirm);
    WriteFullReport();
    const QString file = dir_.filePath(confirm ? QStringLiteral("confirmed.pdf") : QStringLiteral("cancelled.pdf"));
    bool sawDialog = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(file);
        dialog->done(confirm ? QDialog::Accepted : QDialog::Rejected);
    });
    Find<QAction>("Print1")->trigger();
    QVERIFY(sawDialog);
    QCOMPARE(QFile::exists(file), confirm);
    if (confirm)
        QVERIFY(QFile(file).size() > 0);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    InitApplication(app);
    TestPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
