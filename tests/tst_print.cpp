// Printing the report: printed to PDF files and read back with pdftotext (word
// boxes: every report line on one printed line, the indentation, the font size,
// the margins, a footer with the page count on every page, long user texts
// wrapped under their indentation); a printer that cannot be opened; the print
// command through the print dialog and through the stand-in for it.
#include "MainWindowFixture.h"
#include "TestApplication.h"
#include "Poppler.h"
#include "report/ReportPrint.h"
#include "ui/PrinterChoice.h"

#include <QFile>
#include <QMap>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

namespace {

constexpr double PointsPerMm = 72 / 25.4;
// Height of a word box, in em, as pdftotext gives it for Liberation Sans and
// Arial (ascent 0.905 plus descent 0.212).
constexpr double BoxEm = 1.117;

// A word on a printed page, in points from the page's top left.
struct Word
{
    QString text;
    double x0, y0, x1, y1;
};

// A printed line: the words at one height of one page, left to right.
struct PrintedLine
{
    QList<Word> words;
    double x() const { return words.first().x0; }
    double right() const { return words.last().x1; }
    double y() const { return words.first().y0; }
    QString text() const
    {
        QStringList t;
        for (const Word &w : words)
            t << w.text;
        return t.join(QLatin1Char(' '));
    }
};

struct PrintedPage
{
    double width = 0;
    double height = 0;
    QList<PrintedLine> lines; // top to bottom
    QList<Word> words;
};

// The pages of a PDF with their words, as pdftotext -bbox reads them.
QList<PrintedPage> ReadPdf(const QString &file)
{
    QList<PrintedPage> pages;
    QXmlStreamReader xml(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                           QStringLiteral("UTF-8"), file, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            PrintedPage page;
            page.width = a.value(QLatin1String("width")).toDouble();
            page.height = a.value(QLatin1String("height")).toDouble();
            pages << page;
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            Word w{QString(), a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble(),
                   a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()};
            w.text = xml.readElementText();
            pages.last().words << w;
        }
    }
    for (PrintedPage &page : pages) {
        QList<Word> words = page.words;
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
            return qAbs(a.y0 - b.y0) > 0.5 ? a.y0 < b.y0 : a.x0 < b.x0;
        });
        for (const Word &w : words) {
            if (page.lines.isEmpty() || qAbs(page.lines.last().y() - w.y0) > 0.5)
                page.lines << PrintedLine();
            page.lines.last().words << w;
        }
    }
    return pages;
}

// The body lines of all pages in order: every printed line but each page's last
// one, the footer.
QList<PrintedLine> BodyLines(const QList<PrintedPage> &pages)
{
    QList<PrintedLine> body;
    for (const PrintedPage &page : pages)
        body += page.lines.mid(0, page.lines.size() - 1);
    return body;
}

QString ReportText(const MainWindowFixture &f) { return f.get<QPlainTextEdit>(QStringLiteral("RichEdit"))->toPlainText(); }
QStringList ReportLines(const MainWindowFixture &f) { return ReportText(f).split(QLatin1Char('\n')); }

int LeadingBlanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

// The project texts of an ordinary calculation.
void TypeProjectData(MainWindowFixture &f)
{
    f.edit(QStringLiteral("PealkiriEdit"))->setText(QStringLiteral("Стена по оси 3"));
    const QStringList fields = {QStringLiteral("ObnimEdit"),   QStringLiteral("PrnrEdit"),    QStringLiteral("TellijaEdit"),
                                QStringLiteral("ProjektEdit"), QStringLiteral("KuupaevEdit"), QStringLiteral("MarkusEdit")};
    const QStringList texts = {QStringLiteral("Дом 5"),     QStringLiteral("P-17/2"),     QStringLiteral("ООО Пример"),
                               QStringLiteral("И. Иванов"), QStringLiteral("12.03.2024"), QStringLiteral("см. лист 2")};
    for (int i = 0; i < fields.size(); ++i)
        f.edit(fields[i])->setText(texts[i]);
}

// The full report: all three sections, the corner over its limit (with the tie
// force line), free space beside the beam in the third position.
void WriteFullReport(MainWindowFixture &f)
{
    f.get<QCheckBox>(QStringLiteral("CheckBox2"))->click();
    f.get<QCheckBox>(QStringLiteral("CheckBox1"))->click();
    f.get<QRadioButton>(QStringLiteral("RadioButton3"))->click();
    for (const char *button : {"Button1", "Button2", "Button3"})
        f.get<QPushButton>(QString::fromLatin1(button))->click();
    for (const char *name : {"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"})
        f.reportCheck(QString::fromLatin1(name))->setChecked(true);
    TulemusedValikForm->KuvaButtonClick();
}

void PdfPrinter(QPrinter *printer, const QString &file, QPageSize::PageSizeId paper)
{
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setPageSize(QPageSize(paper));
}

// The name of the program and its version, as the footer gives them.
QString ProgramLine() { return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion(); }

// Report lines "Строка 1" ... "Строка n" at indentation 14.
QStringList Numbered(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QString(14, QLatin1Char(' ')) + QStringLiteral("Строка %1").arg(i);
    return lines;
}

// Prints the lines to a PDF file on A4 and reads it back.
QList<PrintedPage> PrintedOnA4(const QStringList &lines, const QString &file)
{
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(&printer, file, QPageSize::A4);
    if (!ReportPrint::Print(lines, &printer))
        return {};
    return ReadPdf(file);
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fullReportOnPaper_data();
    void fullReportOnPaper();
    void longTextWrapsUnderItsIndentation_data();
    void longTextWrapsUnderItsIndentation();
    void pageBreaks_data();
    void pageBreaks();
    void unopenablePrinterWarns_data();
    void unopenablePrinterWarns();
    void printCommand_data();
    void printCommand();

private:
    // A Latin name: the suites also run where the code page holds no Cyrillic.
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/qubra-print-XXXXXX")};
};

void TestPrint::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
}

void TestPrint::cleanup()
{
    PrinterChoice::SetStandIn({});
}

void TestPrint::fullReportOnPaper_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("A4") << QPageSize::A4;
    QTest::newRow("Letter") << QPageSize::Letter;
}

// A full report with ordinary project texts: each report line is one printed
// line, in order, at its indentation, in the sheet's font size and within the
// margins; every page ends with the program and "Стр. N из M"; the fonts are
// embedded.
void TestPrint::fullReportOnPaper()
{
    if (!HavePoppler())
        QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");
    QFETCH(QPageSize::PageSizeId, paper);
    MainWindowFixture f;
    TypeProjectData(f);
    WriteFullReport(f);
    QVERIFY(f.action(QStringLiteral("Print1"))->isEnabled());
    const QStringList lines = ReportLines(f);
    QVERIFY(lines.size() > 90);

    const QString file = dir_.filePath(QStringLiteral("full-%1.pdf").arg(int(paper)));
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(&printer, file, paper);
    printer.setDocName(QStringLiteral("stale title"));
    f.w->PrintReport(&printer);
    QCOMPARE(printer.docName(), QString());
    QVERIFY(f.warnings.isEmpty());

    const QList<PrintedPage> pages = ReadPdf(file);
    QVERIFY(pages.size() >= 2);
    const QSizeF paperPt = QPageSize(paper).size(QPageSize::Point);

    // Every non-blank report line, in order, is exactly one printed line.
    QStringList want;
    QList<int> blanks;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty()) {
            want << line.simplified();
            blanks << LeadingBlanks(line);
        }
    const QList<PrintedLine> body = BodyLines(pages);
    QStringList printed;
    for (const PrintedLine &l : body)
        printed << l.text();
    QCOMPARE(printed, want);

    // The same indentation starts at the same place, and more blanks further right.
    QMap<int, QList<double>> starts;
    for (int i = 0; i < body.size(); ++i)
        starts[blanks[i]] << body[i].x();
    QCOMPARE(starts.keys(), (QList<int>{14, 16, 18}));
    double previous = 0;
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        const auto [low, high] = std::minmax_element(it.value().cbegin(), it.value().cend());
        QVERIFY2(*high - *low < 0.1, qPrintable(QStringLiteral("indent %1 starts at %2 and %3").arg(it.key()).arg(*low).arg(*high)));
        QVERIFY(*low > previous);
        previous = *low;
    }

    for (int n = 0; n < pages.size(); ++n) {
        const PrintedPage &page = pages[n];
        QCOMPARE(qRound(page.width), qRound(paperPt.width()));
        QCOMPARE(qRound(page.height), qRound(paperPt.height()));

        // The footer: the page's last line, the program on the left and the
        // page count on the right.
        const PrintedLine &footer = page.lines.last();
        QCOMPARE(footer.text(), ProgramLine() + QStringLiteral(" Стр. %1 из %2").arg(n + 1).arg(pages.size()));
        QVERIFY(qAbs(footer.x() - ReportPrint::LeftMarginMm * PointsPerMm) < 0.5);
        QVERIFY(qAbs(footer.right() - (page.width - ReportPrint::MarginMm * PointsPerMm)) < 1);

        // Font size from the height of every word box, and every word within
        // the margins of at least 15 mm.
        const double margin = 15 * PointsPerMm - 0.01;
        for (const Word &w : page.words) {
            const double size = (w.y1 - w.y0) / BoxEm;
            QVERIFY2(qAbs(size - ReportPrint::FontPoints) < 0.1, qPrintable(w.text + QStringLiteral(" at %1 pt").arg(size)));
            QVERIFY2(w.x0 >= margin && w.y0 >= margin && w.x1 <= page.width - margin && w.y1 <= page.height - margin,
                     qPrintable(w.text + QStringLiteral(" in the margin")));
        }
    }
    QVERIFY(ReportPrint::FontPoints >= 9);

    // Selectable text with embedded fonts.
    const QStringList fonts = Run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString &row : fonts) {
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == QLatin1String("yes"),
                 qPrintable(QStringLiteral("font not embedded: ") + row));
    }
}

void TestPrint::longTextWrapsUnderItsIndentation_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<bool>("inWord"); // broken inside a word, which is wider than the line

    const QString note = QStringLiteral(
        "Стена проверена на совместное действие вертикальной нагрузки от перекрытий и ветровой нагрузки; "
        "кладка на клею, толщина шва 2 мм, армирование каждого третьего ряда, опирание перекрытий по серии 1.141-1; "
        "расчет выполнен для наиболее нагруженного простенка между осями 3 и 4.");
    QTest::newRow("note, A4") << QStringLiteral("MarkusEdit") << note << QPageSize::A4 << false;
    QTest::newRow("note, Letter") << QStringLiteral("MarkusEdit") << note << QPageSize::Letter << false;
    QTest::newRow("title, A4") << QStringLiteral("PealkiriEdit")
                               << QStringLiteral("Наружная несущая стена жилого дома по оси 3 между осями А и Г, "
                                                 "первый этаж, с учетом нагрузки от перекрытий")
                               << QPageSize::A4 << false;
    QTest::newRow("one word wider than the line, A4")
        << QStringLiteral("MarkusEdit") << QStringLiteral("см. ") + QString(160, QLatin1Char('W')) << QPageSize::A4 << true;
}

// A project text too long for the page wraps at a word boundary, and every
// continuation starts where its line starts, never at the margin.
void TestPrint::longTextWrapsUnderItsIndentation()
{
    if (!HavePoppler())
        QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(bool, inWord);
    MainWindowFixture f;
    f.edit(field)->setText(text);
    WriteFullReport(f);

    // The report line that carries the text.
    const QStringList lines = ReportLines(f);
    QString line;
    for (const QString &l : lines)
        if (l.contains(text))
            line = l;
    QVERIFY(!line.isEmpty());

    static int run = 0;
    const QString file = dir_.filePath(QStringLiteral("long-%1.pdf").arg(++run));
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(&printer, file, paper);
    f.w->PrintReport(&printer);
    QVERIFY(f.warnings.isEmpty());
    const QList<PrintedPage> pages = ReadPdf(file);
    const QList<PrintedLine> body = BodyLines(pages);

    // The printed lines of the report line: from the one it starts with, as
    // many as it takes to give its text.
    const QString want = line.simplified();
    const QString firstWord = want.section(QLatin1Char(' '), 0, 0);
    int first = -1;
    for (int i = 0; i < body.size() && first < 0; ++i)
        if (body[i].words.first().text == firstWord && want.startsWith(body[i].text()))
            first = i;
    QVERIFY2(first >= 0, qPrintable(QStringLiteral("not printed: ") + want));
    // At a word boundary the blank between two words ends the printed line;
    // a word wider than the line goes on in the next one without a blank.
    QString joined = body[first].text();
    int last = first;
    while (joined.size() < want.size() && last + 1 < body.size())
        joined += QLatin1Char(' ') + body[++last].text();
    QVERIFY2(last > first, "the text did not wrap");
    if (inWord)
        QCOMPARE(joined.remove(QLatin1Char(' ')), QString(want).remove(QLatin1Char(' ')));
    else
        QCOMPARE(joined, want);

    // Continuations start at the line's own indentation: the x of its first word.
    const double start = body[first].x();
    const double leftMargin = ReportPrint::LeftMarginMm * PointsPerMm;
    QVERIFY(start > leftMargin + 10);
    for (int i = first + 1; i <= last; ++i)
        QVERIFY2(qAbs(body[i].x() - start) < 0.1,
                 qPrintable(QStringLiteral("continuation at %1, line starts at %2").arg(body[i].x()).arg(start)));
    // Every other report line is still one printed line.
    QCOMPARE(body.size() - (last - first), int(std::count_if(lines.cbegin(), lines.cend(), [](const QString &l) {
                 return !l.trimmed().isEmpty();
             })));
}

void TestPrint::pageBreaks_data()
{
    QTest::addColumn<int>("fill"); // lines before the tail: a full page and this many more
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("firstPage"); // printed lines on the first page: a full page and this many more
    QTest::addColumn<QString>("lastTop"); // the first printed line of the last page

    const QString wrapped = QString(14, QLatin1Char(' ')) + QStringLiteral("Длинная строка ").repeated(20);
    const QString next = QStringLiteral("  Дальше");
    QTest::newRow("blanks after a full page start no page")
        << 0 << QStringList{QString(), QString()} << 1 << 0 << QStringLiteral("Строка 1");
    QTest::newRow("blanks at the top of a page are left out")
        << 0 << QStringList{QString(), QString(), next} << 2 << 0 << QStringLiteral("Дальше");
    QTest::newRow("a wrapping line moves whole to the next page")
        << -1 << QStringList{wrapped} << 2 << -1 << QStringLiteral("Длинная строка");
    QTest::newRow("a line that fits takes the last row")
        << -1 << QStringList{next} << 1 << 0 << QStringLiteral("Строка 1");
}

// Page breaks fall between printed lines; a blank line neither starts a page
// nor stands at the top of one; the lines of a wrapped report line stay together.
void TestPrint::pageBreaks()
{
    if (!HavePoppler())
        QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");
    QFETCH(int, fill);
    QFETCH(QStringList, tail);
    QFETCH(int, pages);
    QFETCH(int, firstPage);
    QFETCH(QString, lastTop);

    // The body lines of a full page, from a long run of lines.
    const QList<PrintedPage> sample = PrintedOnA4(Numbered(300), dir_.filePath(QStringLiteral("rows.pdf")));
    QVERIFY(sample.size() > 2);
    const int rows = int(sample.first().lines.size()) - 1;
    QVERIFY(rows > 40);

    static int run = 0;
    const QList<PrintedPage> printed =
        PrintedOnA4(Numbered(rows + fill) + tail, dir_.filePath(QStringLiteral("breaks-%1.pdf").arg(++run)));
    QCOMPARE(printed.size(), pages);
    const PrintedLine &top = printed.last().lines.first();
    QVERIFY2(top.text().startsWith(lastTop), qPrintable(top.text()));
    QCOMPARE(top.y(), printed.first().lines.first().y());
    QCOMPARE(int(printed.first().lines.size()) - 1, rows + firstPage);
    for (int n = 0; n < printed.size(); ++n)
        QCOMPARE(printed[n].lines.last().text(), ProgramLine() + QStringLiteral(" Стр. %1 из %2").arg(n + 1).arg(pages));
}

void TestPrint::unopenablePrinterWarns_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("print routine") << false;
    QTest::newRow("menu command") << true;
}

// A printer that cannot be opened: one warning; the report, its tab and the
// print command stay as they were.
void TestPrint::unopenablePrinterWarns()
{
    QFETCH(bool, fromMenu);
    MainWindowFixture f;
    WriteFullReport(f);
    const QString report = ReportText(f);
    const QString file = dir_.filePath(QStringLiteral("missing/report.pdf"));

    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    if (fromMenu) {
        PrinterChoice::SetStandIn([&](QPrinter *printer) {
            PdfPrinter(printer, file, QPageSize::A4);
            return true;
        });
        f.action(QStringLiteral("Print1"))->trigger();
    } else {
        QPrinter printer(QPrinter::HighResolution);
        PdfPrinter(&printer, file, QPageSize::A4);
        f.w->PrintReport(&printer);
    }
    QCOMPARE(f.warnings, QStringList{QStringLiteral("Не удалось напечатать отчет: принтер недоступен.")});
    QVERIFY(!QFile::exists(file));
    QCOMPARE(ReportText(f), report);
    QVERIFY(f.reportTabVisible());
    QCOMPARE(f.pages()->currentWidget(), f.page(QStringLiteral("TulemusedNt")));
    QVERIFY(f.action(QStringLiteral("Print1"))->isEnabled());
}

void TestPrint::printCommand_data()
{
    QTest::addColumn<bool>("standIn");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("dialog cancelled") << false << false;
    QTest::newRow("dialog confirmed") << false << true;
    QTest::newRow("stand-in cancelled") << true << false;
    QTest::newRow("stand-in confirmed") << true << true;
}

// "Печать ..." asks for the printer: through Qt's own print dialog
// PrintDialog1, or through the stand-in that takes its place in tests. It
// offers a portrait printer with an empty document title; cancelled, nothing at
// all is printed; confirmed with a PDF file as the printer, the report is
// printed there on the paper chosen.
void TestPrint::printCommand()
{
    QFETCH(bool, standIn);
    QFETCH(bool, confirm);
#ifdef Q_OS_WIN
    if (!standIn)
        QSKIP("the print dialog is the system's own here, which a test cannot close");
#endif
    MainWindowFixture f;
    WriteFullReport(f);
    const QString file = dir_.filePath(QStringLiteral("command-%1-%2.pdf").arg(int(standIn)).arg(int(confirm)));
    int asked = 0;
    auto choose = [&](QPrinter *printer) {
        ++asked;
        [&] {
            QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
            QCOMPARE(printer->docName(), QString());
        }();
        PdfPrinter(printer, file, QPageSize::Letter);
        return confirm;
    };
    if (standIn) {
        PrinterChoice::SetStandIn(choose);
    } else {
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (dialog && dialog->objectName() == QLatin1String("PrintDialog1"))
                dialog->done(choose(dialog->printer()) ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    f.action(QStringLiteral("Print1"))->trigger();
    QCOMPARE(asked, 1);
    QCOMPARE(QFile::exists(file), confirm);
    QVERIFY(f.warnings.isEmpty());
    if (confirm && HavePoppler()) {
        const QList<PrintedPage> pages = ReadPdf(file);
        QVERIFY(pages.size() >= 2);
        QCOMPARE(qRound(pages.first().width), 612);
    }
}

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    InitApplication(app);
    TestPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
