// The report: whole reports compared line by line with written-out fixtures,
// and the way the report tab, "Печать ..." and "Показать результаты ..." follow it.
#include "app/QUBRAs.h"
#include "app/Startup.h"
#include "TestApplication.h"
#include "Controls.h"
#include "dialogs/KoondjLisa.h"
#include "entry/ComProc.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"
#include "ui/Warning.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

using Setup = std::function<void()>;
// Drives the real main window and its section-choice dialog, then compares the text of the report
// box with complete expected texts. The fixture builders turn small structs of display strings
// into report lines: a header first, then the vertical, concentrated-load and support sections,
// joined with list addition in that order. A data-driven test runs a stored setup action on fresh
// windows for one row after another; the remaining tests check the rules around the report tab,
// printing and the menu entry. Expected numbers are written out as text and not computed, so a
// changed formula, rounding, blank or letter shows up as a mismatch.
Q_DECLARE_METATYPE(Setup)

namespace {

// A report line: n blanks, then the text.
QString In(int n, const QString &text) { return QString(n, QLatin1Char(' ')) + text; }

// ---------------------------------------------------------------------------
// Access to the windows.

void Press(const char *button) { Find<QPushButton>(button)->click(); }

// Imitates a user's choice in the product list. QComboBox emits activated for user interaction but
// not for setCurrentIndex(), so the signal is sent by hand; without it, code connected to
// activated would miss the change.
void Product(int index)
{
    QComboBox *box = Find<QComboBox>("TKComboBox");
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QTabWidget *Pages() { return Find<QTabWidget>("ArvutPageControl"); }
QWidget *ReportPage() { return Find<QWidget>("TulemusedNt"); }
// A tab hidden with setTabVisible() stays in the tab widget, so indexOf() still finds the page and
// hidden can be told apart from shown.
bool ReportTabVisible() { return Pages()->isTabVisible(Pages()->indexOf(ReportPage())); }
// Visible and current are separate states: after a switch to another page the report tab can still
// be on offer without being the page on screen.
bool ReportTabShown() { return ReportTabVisible() && Pages()->currentWidget() == ReportPage(); }
QAction *Action(const char *name) { return Find<QAction>(name); }

// split() keeps empty parts, so blank lines, including the ones at the end of the report, take
// part in the comparisons. An empty box gives a list with one empty string, not an empty list.
QStringList ReportLines() { return Find<QPlainTextEdit>("RichEdit")->toPlainText().split(QLatin1Char('\n')); }

// Ticks the section boxes (each must be enabled, as for the user) and presses
// "Показать". Returns the names of boxes that could not be ticked.
QStringList ShowReport(const QStringList &boxes)
{
    QStringList refused;
    for (const QString &name : boxes) {
        QCheckBox *box = Find<QCheckBox>(name.toLatin1().constData());
        if (!box->isEnabled())
            refused << name;
        else
            box->setChecked(true);
    }
    TulemusedValikForm->KuvaButtonClick();
    return refused;
}

const QStringList AllSections = {QStringLiteral("AVKYSKCheckBox"), QStringLiteral("KKJCheckBox"),
                                 QStringLiteral("ToesCheckBox")};

// Fresh windows with the built-in defaults, in the given locale.
void Fresh(const QLocale &locale)
{
    delete MainQUBRAseinForm;
    MainQUBRAseinForm = nullptr;
    QLocale::setDefault(locale);
    ComProc::InitDecimalChars();
    CreateForms();
    MainQUBRAseinForm->show();
}

const QLocale CommaLocale(QLocale::Russian, QLocale::Russia);
const QLocale PointLocale(QLocale::English, QLocale::UnitedStates);

// ---------------------------------------------------------------------------
// Expected texts.

struct Header
{
    // The whole line is stored, not just the title, because the blanks differ: one blank before
    // the quoted default title, two before a title entered by the user.
    QString titleLine = QStringLiteral("ДАННЫЕ РАСЧЕТА \"Без названия\"");
    // Order: subject name, project number, client, designer, date, remark. HeaderLines() and the
    // field list in the title and project data row rely on these positions.
    QStringList project = {QString(), QString(), QString(), QString(), QString(), QString()};
    QString t = QStringLiteral("250");
    QString h = QStringLiteral("3000");
    QString L = QStringLiteral("5000");
    QString roo = QStringLiteral("1,00");
    QString slenderness = QStringLiteral("12,00 < 27");
    // The limit is inclusive for this verdict: "27,00 = 27" still goes with true. The vertical
    // section follows a stricter rule and needs a value below 27.
    bool slenderOk = true;
    QString product = QStringLiteral("Mestro 250");
    // Complete lines without their indent. They are not assembled from values because the blanks
    // before f(b) depend on the product.
    QStringList block = {QStringLiteral("Плотность рoo(p)  =  450 кг/м3"),
                         QStringLiteral("Нормализованная прочность на сжатие f(b)  =  3,50 МПа")};
    QString fk = QStringLiteral("2,32 МПа");
    QString fd = QStringLiteral("1,16 МПа");
    // True when a section box is ticked at the time the report is made. It follows the tick and
    // not the calculation or the section text: a calculated but unticked section gives no heading,
    // while a ticked vertical section left out at slenderness 27 still gives one.
    bool calculations = false;
};

// Builds the part that opens each expected report. It ends with two blank lines, or with the
// calculations heading and one blank line, so section lists can be appended directly. Runs of
// blanks inside the labels, such as those before L, are part of the compared text and must not be
// tidied.
QStringList HeaderLines(const Header &h)
{
    QStringList lines = {
        QString(),
        In(16, h.titleLine),
        QString(),
        In(14, QStringLiteral("Имя предмета: ") + h.project[0]),
        In(14, QStringLiteral("Номер проекта: ") + h.project[1]),
        In(14, QStringLiteral("Клиент: ") + h.project[2]),
        In(14, QStringLiteral("Конструктор: ") + h.project[3]),
        In(14, QStringLiteral("Дата: ") + h.project[4]),
        In(14, QStringLiteral("Примечание: ") + h.project[5]),
        QString(),
        QString(),
        In(16, QStringLiteral("ГЕОМЕТРИЯ СТЕНЫ")),
        QString(),
        In(14, QStringLiteral("Толщина стены   t  =  ") + h.t + QStringLiteral(" мм")),
        In(14, QStringLiteral("Высота стены    h =  ") + h.h + QStringLiteral(" мм")),
        In(14, QStringLiteral("Длина стены      L =  ") + h.L + QStringLiteral(" мм")),
        In(14, QStringLiteral("Фактор высоты (рoo)  =  ") + h.roo),
        QString(),
        In(14, QStringLiteral("Cтройность стены  Ламбда(h)  =  ") + h.slenderness),
        In(14, h.slenderOk ? QStringLiteral("Cтройность стены НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - OK!")
                           : QStringLiteral("Cтройность стены НЕ НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - NB!")),
        QString(),
        QString(),
        In(16, QStringLiteral("QUBRA БЛОК")),
        QString(),
        In(14, QStringLiteral("Имя продукта  -  ") + h.product),
    };
    // The block lines come from the fixture without an indent and get the 14 blanks of ordinary
    // lines here.
    for (const QString &line : h.block)
        lines << In(14, line);
    lines << QString() << QString() << In(16, QStringLiteral("ПРОЧНОСТЬ СТЕНЫ")) << QString()
          << In(14, QStringLiteral("Нормализованная прочность на сжатие f(k)  =  ") + h.fk)
          << In(14, QStringLiteral("Расчетная прочность на сжатие f(d)  =  ") + h.fd) << QString() << QString();
    if (h.calculations)
        lines << In(16, QStringLiteral("РАСЧЕТЫ")) << QString();
    return lines;
}

// Default header for reports with at least one ticked section; it differs from Header() just by
// the calculations heading.
Header Calculated()
{
    Header h;
    h.calculations = true;
    return h;
}

// Both verdicts begin with a blank because they are appended straight to the sentence they close.
const QString OK = QStringLiteral(" НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - OK!");
const QString NB = QStringLiteral(" НЕ НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - NB!");

// Vertical section. loads: P(vld), e(vl), P(yd), e(y), q(w.d) as the fields show
// them; rows: force, sign and resistance of each section; phi; verdicts.
struct Vertical
{
    QStringList loads = {QStringLiteral("50,00"), QStringLiteral("20"), QStringLiteral("10,00"), QStringLiteral("10"),
                         QStringLiteral("0,60")};
    QStringList rows = {QStringLiteral("60,00 кН < 232,03 кН"), QStringLiteral("61,80 кН < 234,79 кН"),
                        QStringLiteral("64,50 кН < 266,84 кН")};
    QStringList resistances = {QStringLiteral("232,03"), QStringLiteral("234,79"), QStringLiteral("266,84")};
    QString phi = QStringLiteral("0,893");
    bool ok[3] = {true, true, true};
};

// Indexes 0, 1 and 2 of rows, resistances and ok stand for sections 1-1, m-m and 2-2. The three
// blocks are not uniform: the middle one has the extra phi line and its own endings after the row
// and the resistance, so they cannot be folded into one loop without changing the text. Two blank
// lines close the section and separate it from the next.
QStringList VerticalLines(const Vertical &v)
{
    return {
        In(16, QStringLiteral("НЕСУЩАЯ СПОСОБНОСТЬ ГЛУХОЙ ОДНОСЛОЙНОЙ СТЕНЫ С ВЕРТИКАЛЬНОЙ НАГРУЗКОЙ")),
        QString(),
        In(14, QStringLiteral("Расчетные нагрузки:")),
        In(14, QStringLiteral("1) от потолка  P(vld)  =  ") + v.loads[0] + QStringLiteral(" кН/м, эксцентричность e(vl)  =  ")
                   + v.loads[1] + QStringLiteral(" мм")),
        In(14, QStringLiteral("2) от над потолка  P(yd)  =  ") + v.loads[2]
                   + QStringLiteral(" кН/м, эксцентричность e(y)  =  ") + v.loads[3] + QStringLiteral(" мм")),
        In(14, QStringLiteral("3) от ветра  q(w.d)  =  ") + v.loads[4] + QStringLiteral(" кН/м")),
        QString(),
        In(14, QStringLiteral("Результаты:")),
        In(14, QStringLiteral("1) расчетная продольная сила в верхнем отрезке (секция  1-1) N(sd1)  =  ") + v.rows[0]
                   + QStringLiteral(", где")),
        In(18, QStringLiteral("вертикальная пропускная способность стены в верхнем отрезке(секция  1-1) N(Rd1)  =  ")
                   + v.resistances[0] + QStringLiteral(" кН.")),
        In(18, QStringLiteral("Пропускная способность стены в верхнем отрезке") + (v.ok[0] ? OK : NB)),
        QString(),
        In(14, QStringLiteral("2) расчетная продольная сила в середине (секция  m-m) N(sdm)  =  ") + v.rows[1]
                   + QStringLiteral(", гдеs")),
        In(18, QStringLiteral("вертикальная пропускная способность стены в середине (секция  m-m) N(Rdm)  =  ")
                   + v.resistances[1] + QStringLiteral(" кН и")),
        In(18, QStringLiteral("фактор гибкости ") + v.phi + QLatin1Char('.')),
        In(18, QStringLiteral("Пропускная способность стены в середине") + (v.ok[1] ? OK : NB)),
        QString(),
        In(14, QStringLiteral("3) расчетная продольная сила в нижнем отрезке (секция  2-2) N(sd2)  =  ") + v.rows[2]
                   + QStringLiteral(", где")),
        In(18, QStringLiteral("вертикальная пропускная способность стены в нижнем отрезке (секция  2-2) N(Rd2)  =  ")
                   + v.resistances[2] + QStringLiteral(" кН.")),
        In(18, QStringLiteral("Пропускная способность стены в нижнем отрезке") + (v.ok[2] ? OK : NB)),
        QString(),
        QString(),
    };
}

// Concentrated load section: the inputs P(d), t(kj), b(kj), a(lt) as shown,
// the result variant lines, and the corner part (empty when the option is off).
QStringList ConcentratedLines(const QStringList &inputs, const QStringList &variant, const QStringList &corner)
{
    QStringList lines = {
        In(16, QStringLiteral("НАГРУЖЕНИЕ СТЕНЫ СОСРЕДОТОЧЕННОЙ СИЛОЙ")),
        QString(),
        In(14, QStringLiteral("1) Нагружение сосредоточенной силой")),
        In(14, QStringLiteral("Нагрузки и геометрия:")),
        In(18, QStringLiteral("Расчетная сосредоточенная сила P(d)  =  ") + inputs[0] + QStringLiteral(" кН")),
        QString(),
        In(18, QStringLiteral("Ширина поддержки нагрузки продольной толщины стены t(kj)  =  ") + inputs[1]
                   + QStringLiteral(" мм")),
        In(18, QStringLiteral("Длина поддержки нагрузки продольной длины стены  b(kj)  =  ") + inputs[2]
                   + QStringLiteral(" мм")),
        In(18, QStringLiteral("Расстояние от угла стены к поддержке нагрузки a(lt)  =  ") + inputs[3] + QStringLiteral(" мм")),
        QString(),
        In(14, QStringLiteral("Результаты:")),
    };
    lines << variant;
    // Without a corner part two blank lines end the section. With one, a single blank line
    // separates it from the variant and the two closing blanks come after it.
    if (corner.isEmpty())
        lines << QString() << QString();
    else
        lines << QString() << corner << QString() << QString();
    return lines;
}

const QStringList DefaultKoondjInputs = {QStringLiteral("30,00"), QStringLiteral("200"), QStringLiteral("100"),
                                         QStringLiteral("600")};

// Regular variant: stress, sign, allowed stress as the tab shows them.
QStringList RegularVariant(const QString &sigmaC, const QString &sign, const QString &adm, bool ok)
{
    return {
        In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + sigmaC + QLatin1Char(' ') + sign + QLatin1Char(' ')
                   + adm + QStringLiteral(", где")),
        In(18, QStringLiteral("позволенное давление под нагрузкой Сигма(adm)  =  ") + adm + QLatin1Char('.')),
        In(18, QStringLiteral("Прочность стены") + (ok ? OK : NB)),
    };
}

// Corner part: q(nd), t(nk), a(ka) as shown; stress, sign, limit; tie force
// (empty when the corner holds).
QStringList CornerLines(const QStringList &inputs, const QString &row, const QString &limit, const QString &tie)
{
    QStringList lines = {
        In(14, QStringLiteral("2) Нагружение угла кладки")),
        In(14, QStringLiteral("Нагрузки и геометрия:")),
        In(18, QStringLiteral("Расчетная разделенная сила q(nd)  =  ") + inputs[0] + QStringLiteral(" кН/м")),
        QString(),
        In(18, QStringLiteral("Ширина поддержки нагрузки продольной толщины стены t(nk)  =  ") + inputs[1]
                   + QStringLiteral(" мм")),
        In(18, QStringLiteral("Длина поддержки нагрузки в углу продольной длины стены a(ka)  =  ") + inputs[2]
                   + QStringLiteral(" мм")),
        QString(),
        In(14, QStringLiteral("Результаты:")),
        In(18, QStringLiteral("Макс. растяжимое напряжение в стене Сигма(t.max)  =  ") + row + QStringLiteral(", где")),
        In(18, QStringLiteral("прочность стены в горизонтальном направлении 0,8f(t.u)  =  ") + limit + QLatin1Char('.')),
        In(18, QStringLiteral("Прочность стены в углу без подкрепления") + (tie.isEmpty() ? OK : NB)),
    };
    if (!tie.isEmpty())
        lines << In(18, QStringLiteral("Угол стены должен укрепить к силе напряженности N(t)  =  ") + tie
                                + QStringLiteral(" кН - OK!"));
    return lines;
}

// Support section: q(d), a(1), L(t), b(t), E(t), I(t) as shown; general row and
// verdict; the free-space part (empty when the option is off).
QStringList SupportLines(const QStringList &inputs, const QString &row, const QString &fd, bool ok,
                         const QStringList &freeSpace)
{
    QStringList lines = {
        In(16, QStringLiteral("ОПОРНЫЕ УЗЛЫ")),
        QString(),
        In(14, QStringLiteral("Нагрузки и геометрия:")),
        In(14, QStringLiteral("Расчетная разделенная сила на балке q(d)  =  ") + inputs[0] + QStringLiteral(" кН/м")),
        QString(),
        In(14, QStringLiteral("Опорная длина балки a(1)  =  ") + inputs[1] + QStringLiteral(" мм")),
        In(14, QStringLiteral("Длина балки L(t)  =  ") + inputs[2] + QStringLiteral(" мм")),
        In(14, QStringLiteral("Ширина конца балки b(t)  =  ") + inputs[3] + QStringLiteral(" мм")),
        In(14, QStringLiteral("Модуль эластичности балки E(t)  =  ") + inputs[4] + QStringLiteral(" ГПа")),
        In(14, QStringLiteral("Инерционный момент балки I(t)  =  ") + inputs[5] + QStringLiteral(" cм4")),
        QString(),
        In(14, QStringLiteral("Результаты:")),
        In(14, QStringLiteral("1) Расчета опорного узла в общем случае ")),
        In(18, QStringLiteral("Макс. напряжение в опорном узле Сигма(max)  =  ") + row + QStringLiteral(", где")),
        In(18, QStringLiteral("расчетная прочность на сжатие f(d)  =  ") + fd + QLatin1Char('.')),
        In(18, QStringLiteral("Прочность опорного узла") + (ok ? OK : NB)),
        QString(),
    };
    return lines + freeSpace;
}

const QStringList DefaultToesInputs = {QStringLiteral("10,00"), QStringLiteral("200"), QStringLiteral("2500"),
                                       QStringLiteral("200"), QStringLiteral("1,4"), QStringLiteral("45000")};

// The row repeats the stress of the general check but sets it against floc, which the report
// prints under the same f(d) label. In the default case 0,87 MPa is compared with 1,16 in the
// general part and with 2,75 here for position 2.
QStringList FreeSpaceLines(const QString &position, const QString &row, const QString &floc, bool ok)
{
    return {
        In(14, QStringLiteral("2) Расчет опорного узла в случае, если рядом с балкой есть свободное пространство")),
        In(18, position),
        In(18, QStringLiteral("Макс. напряжение в опорном узле Сигма(max)  =  ") + row + QStringLiteral(", где")),
        In(18, QStringLiteral("расчетная прочность на сжатие f(d)  =  ") + floc + QLatin1Char('.')),
        In(18, QStringLiteral("Прочность опорного узла") + (ok ? OK : NB)),
    };
}

const QString Position1 = QStringLiteral("(Балка наклоняется на стене в середине стены и простирается по стене )");
const QString Position2 = QStringLiteral("(Балка наклоняется на стене в конце стены и простирается по стене )");
// The spacing of 500 mm is written into the text, so this fixture matches as long as the windows
// start with that value.
const QString Position3 = QStringLiteral("(Балка наклоняется на стене под концом балки и шаг балок 500 мм)");

// The default results of the three tabs, in the comma locale.
QStringList DefaultVertical() { return VerticalLines(Vertical()); }
QStringList DefaultConcentrated()
{
    return ConcentratedLines(DefaultKoondjInputs,
                             RegularVariant(QStringLiteral("1,50 МПа"), QStringLiteral("<"), QStringLiteral("1,78 МПа"), true),
                             {});
}
// The stress 0,87 belongs to a beam load of 10,00. It is proportional to the load: the row with
// load 100 shows 8,66, so the value before rounding is about 0,866.
QStringList DefaultSupport(const QStringList &freeSpace = {})
{
    return SupportLines(DefaultToesInputs, QStringLiteral("0,87 МПа < 1,16 МПа"), QStringLiteral("1,16 МПа"), true,
                        freeSpace);
}

} // namespace

// Keeps no window state of its own between tests: the tests build their windows with Fresh(), and
// cleanup() removes the main window after each of them.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void reports_data();
    void reports();

    void fixedIndents();
    void verticalSectionNeedsSlendernessBelow27();
    void heightFactorChangeRefreshesSlenderness();
    void reopeningUnticksAndShowingTwiceGivesOneReport();
    void noSectionStillShowsTheTab();
    void reportTabPrintAndMenuRules();
    void projectDataChangeHidesReportTab();
    void cancelKeepsTheReport();

private:
    // Texts passed to the warning recorder since the last cleanup(). reports() requires the list
    // to be empty; the other tests do not look at it.
    QStringList warnings_;
};

// Runs once before the first window is shown. The flag has to be off by then because each Fresh()
// shows a new main window. The recorder captures this, so it must be removed before the test
// object goes away; cleanupTestCase() does that.
void TestReport::initTestCase()
{
    TMainQUBRAseinForm::AboutOnFirstShow = false;
    Warning::SetRecorder([this](const QString &text) { warnings_ << text; });
}

// QtTest calls this after each test function and after each data row, also when one has failed.
// Restoring the comma locale keeps a point-locale row from affecting what follows, and clearing
// the warnings keeps one row's texts from failing the next.
void TestReport::cleanup()
{
    delete MainQUBRAseinForm;
    MainQUBRAseinForm = nullptr;
    QLocale::setDefault(CommaLocale);
    ComProc::InitDecimalChars();
    warnings_.clear();
}

void TestReport::cleanupTestCase() { Warning::SetRecorder({}); }

// Builds the table for reports(). The setups are only stored here and run later, after this
// function has returned and Fresh() has made new windows. Lambdas must therefore capture by value;
// a reference to a local would be dangling by then. A setup has to end by showing the report,
// since reports() goes straight on to the checks.
void TestReport::reports_data()
{
    QTest::addColumn<QLocale>("locale");
    // QtTest stores column values as registered metatypes, which is why the Setup alias is
    // declared as one before the test code.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("expected");

    const auto calculateAll = [] {
        Press("Button1");
        Press("Button2");
        Press("Button3");
    };

    // --- Header only.
    QTest::newRow("defaults, no section ticked")
        << CommaLocale << Setup([] { QVERIFY(ShowReport({}).isEmpty()); }) << HeaderLines(Header());

    {
        Header h;
        // Two blanks before the quote, unlike the default title line.
        h.titleLine = QStringLiteral("ДАННЫЕ РАСЧЕТА  \"Стена по оси 3\"");
        // The remark has blanks at both ends, so the row also checks that field text is copied
        // without trimming.
        h.project = {QStringLiteral("Дом 5"), QStringLiteral("P-17/2"), QStringLiteral("ООО Пример"),
                     QStringLiteral("И. Иванов"), QStringLiteral("12.03.2024"), QStringLiteral("  см. лист 2  ")};
        QTest::newRow("title and project data")
            << CommaLocale << Setup([h] {
                   // Same order as Header::project; the strings typed into the fields are the very
                   // ones HeaderLines() expects back.
                   const char *fields[] = {"ObnimEdit", "PrnrEdit", "TellijaEdit", "ProjektEdit", "KuupaevEdit", "MarkusEdit"};
                   Find<QLineEdit>("PealkiriEdit")->setText(QStringLiteral("Стена по оси 3"));
                   for (int i = 0; i < 6; ++i)
                       Find<QLineEdit>(fields[i])->setText(h.project[i]);
                   ShowReport({});
               })
            << HeaderLines(h);
    }
    {
        Header h;
        // A title of blanks counts as a title: it is printed as entered and does not fall back to
        // the default text.
        h.titleLine = QStringLiteral("ДАННЫЕ РАСЧЕТА  \"   \"");
        QTest::newRow("title of spaces only")
            << CommaLocale << Setup([] {
                   Find<QLineEdit>("PealkiriEdit")->setText(QStringLiteral("   "));
                   ShowReport({});
               })
            << HeaderLines(h);
    }
    {
        Header h;
        // Choosing the product also sets the wall thickness, so the slenderness becomes 3000 / 50
        // = 60,00 without any typing in the geometry fields.
        h.t = QStringLiteral("50");
        h.slenderness = QStringLiteral("60,00 > 27");
        h.slenderOk = false;
        h.product = QStringLiteral("Plavo 50");
        h.block = {QStringLiteral("Плотность рoo(p)  =  450 кг/м3"),
                   QStringLiteral("Нормализованная прочность на сжатие  f(b)  =  3,50 МПа")};
        QTest::newRow("Plavo 50: two blanks before f(b), slenderness over the limit")
            << CommaLocale << Setup([] {
                   Product(0);
                   ShowReport({});
               })
            << HeaderLines(h);
    }
    {
        Header h;
        h.t = QStringLiteral("375");
        // 3000 / 375 = 8,00, well under the limit, so the vertical box is available after the
        // calculation.
        h.slenderness = QStringLiteral("8,00 < 27");
        h.product = QStringLiteral("Halvon 375");
        h.block = {QStringLiteral("Плотность рoo(p)  =  375 кг/м3"),
                   QStringLiteral("Нормализованная прочность на сжатие f(b)  =  2,50 МПа")};
        h.fk = QStringLiteral("1,74 МПа");
        h.fd = QStringLiteral("0,87 МПа");
        h.calculations = true;
        Vertical v;
        v.rows = {QStringLiteral("60,00 кН < 283,26 кН"), QStringLiteral("62,02 кН < 294,29 кН"),
                  QStringLiteral("65,06 кН < 309,41 кН")};
        v.resistances = {QStringLiteral("283,26"), QStringLiteral("294,29"), QStringLiteral("309,41")};
        v.phi = QStringLiteral("0,961");
        QTest::newRow("Halvon 375 with the vertical section")
            << CommaLocale << Setup([] {
                   // The product is chosen before the calculation because it changes the wall
                   // thickness and strength that the results depend on.
                   Product(10);
                   Press("Button1");
                   QVERIFY(ShowReport({QStringLiteral("AVKYSKCheckBox")}).isEmpty());
               })
            << HeaderLines(h) + VerticalLines(v);
    }
    {
        Header h;
        h.h = QStringLiteral("6750");
        // 6750 / 250 is exactly 27: the sign becomes "=", and the verdict is still the positive
        // one.
        h.slenderness = QStringLiteral("27,00 = 27");
        QTest::newRow("slenderness exactly 27")
            << CommaLocale << Setup([] {
                   Type("hEdit", QStringLiteral("6750"));
                   ShowReport({});
               })
            << HeaderLines(h);
    }
    {
        Header h;
        h.h = QStringLiteral("7000");
        // 7000 / 250 = 28,00 turns the verdict to NB, but the support section can still be ticked
        // and is written with its default results.
        h.slenderness = QStringLiteral("28,00 > 27");
        h.slenderOk = false;
        h.calculations = true;
        QTest::newRow("slenderness above 27, support section")
            << CommaLocale << Setup([] {
                   Type("hEdit", QStringLiteral("7000"));
                   Press("Button3");
                   QVERIFY(ShowReport({QStringLiteral("ToesCheckBox")}).isEmpty());
               })
            << HeaderLines(h) + DefaultSupport();
    }

    // --- All sections with the defaults.
    QTest::newRow("defaults, all three sections")
        << CommaLocale << Setup([calculateAll] {
               calculateAll();
               QVERIFY(ShowReport(AllSections).isEmpty());
           })
        << HeaderLines(Calculated()) + DefaultVertical() + DefaultConcentrated() + DefaultSupport();

    {
        Vertical v;
        v.loads[1] = QStringLiteral("200");
        // The first resistance is negative and is printed with its minus sign, so 60,00 > -116,02
        // counts as failed. Section 2-2 keeps its default 266,84, so just the first two verdicts
        // change.
        v.rows = {QStringLiteral("60,00 кН > -116,02 кН"), QStringLiteral("61,80 кН > 32,96 кН"),
                  QStringLiteral("64,50 кН < 266,84 кН")};
        v.resistances = {QStringLiteral("-116,02"), QStringLiteral("32,96"), QStringLiteral("266,84")};
        v.phi = QStringLiteral("0,484");
        v.ok[0] = false;
        v.ok[1] = false;
        QTest::newRow("vertical: floor eccentricity 200 mm fails 1-1 and m-m")
            << CommaLocale << Setup([] {
                   Type("evlEdit", QStringLiteral("200"));
                   Press("Button1");
                   QVERIFY(ShowReport({QStringLiteral("AVKYSKCheckBox")}).isEmpty());
               })
            << HeaderLines(Calculated()) + VerticalLines(v);
    }

    // --- Concentrated load variants, by r = 2 a(lt) / h.
    const auto koondj = [](const QString &Pd, const QString &alt) {
        return Setup([Pd, alt] {
            Type("PdEdit", Pd);
            Type("altEdit", alt);
            Press("Button2");
            QVERIFY(ShowReport({QStringLiteral("KKJCheckBox")}).isEmpty());
        });
    };
    // At r = 0 two limits are printed, f(d) = 1,16 and 1,25 * 1,16 = 1,45. The stress of 30000 /
    // 20000 = 1,50 exceeds both.
    QTest::newRow("r = 0, over f(d)")
        << CommaLocale << koondj(QStringLiteral("30,00"), QStringLiteral("0"))
        << HeaderLines(Calculated())
               + ConcentratedLines(
                   {QStringLiteral("30,00"), QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("0")},
                   {In(18, QStringLiteral("Потому что  2a(lt)/h = 0, после этого должны быть проверены следующие условия:")),
                    In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  1,50 MПa > 1,16 МПа, где")),
                    In(18, QStringLiteral("позволенное давление под нагрузкой f(d)  =  1,16 МПа ja")),
                    In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  1,50 MПa > 1,45 МПа, где")),
                    In(18, QStringLiteral("позволенное давление под нагрузкой 1,25xf(d)  =  1,45 МПа.")),
                    In(18, QStringLiteral("Прочность стены") + NB)},
                   {});
    // 20000 / 20000 = 1,00 stays below 1,16 and 1,45. The load is shown as typed, "20", while the
    // stress gets two decimals.
    QTest::newRow("r = 0, within f(d)")
        << CommaLocale << koondj(QStringLiteral("20"), QStringLiteral("0"))
        << HeaderLines(Calculated())
               + ConcentratedLines(
                   {QStringLiteral("20"), QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("0")},
                   {In(18, QStringLiteral("Потому что  2a(lt)/h = 0, после этого должны быть проверены следующие условия:")),
                    In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  1,00 MПa < 1,16 МПа, где")),
                    In(18, QStringLiteral("позволенное давление под нагрузкой f(d)  =  1,16 МПа ja")),
                    In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  1,00 MПa < 1,45 МПа, где")),
                    In(18, QStringLiteral("позволенное давление под нагрузкой 1,25xf(d)  =  1,45 МПа.")),
                    In(18, QStringLiteral("Прочность стены") + OK)},
                   {});
    // r is still 0,4, so the allowed stress stays 1,78; the load of 40 raises the stress to 40000
    // / 20000 = 2,00.
    QTest::newRow("0 < r < 1, over the allowed stress")
        << CommaLocale << koondj(QStringLiteral("40"), QStringLiteral("600"))
        << HeaderLines(Calculated())
               + ConcentratedLines(
                   {QStringLiteral("40"), QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("600")},
                   RegularVariant(QStringLiteral("2,00 МПа"), QStringLiteral(">"), QStringLiteral("1,78 МПа"), false), {});
    // 2 * 1500 / 3000 = 1 belongs to the upper case, whose limit is 1,50 * 1,16 = 1,74. This row
    // fixes the boundary between the variants.
    QTest::newRow("r = 1 exactly")
        << CommaLocale << koondj(QStringLiteral("30,00"), QStringLiteral("1500"))
        << HeaderLines(Calculated())
               + ConcentratedLines(
                   {QStringLiteral("30,00"), QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("1500")},
                   {In(18, QStringLiteral("Потому что  2a(lt)/h > или 1, после этого должны быть проверены следующие условия:")),
                    In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  1,50 MПa < 1,74 МПа, где")),
                    In(18, QStringLiteral("позволенное давление под нагрузкой 1,50xf(d)  =  1,74 МПа.")),
                    In(18, QStringLiteral("Прочность стены") + OK)},
                   {});
    // 2 * 2000 / 3000 is about 1,33. The limit remains 1,74 as at r = 1, and the stress of 2,00
    // exceeds it.
    QTest::newRow("r above 1, over 1,50 f(d)")
        << CommaLocale << koondj(QStringLiteral("40"), QStringLiteral("2000"))
        << HeaderLines(Calculated())
               + ConcentratedLines(
                   {QStringLiteral("40"), QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("2000")},
                   {In(18, QStringLiteral("Потому что  2a(lt)/h > или 1, после этого должны быть проверены следующие условия:")),
                    In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  2,00 MПa > 1,74 МПа, где")),
                    In(18, QStringLiteral("позволенное давление под нагрузкой 1,50xf(d)  =  1,74 МПа.")),
                    In(18, QStringLiteral("Прочность стены") + NB)},
                   {});

    // --- Corner loading.
    const auto corner = [](const QString &qnd) {
        return Setup([qnd] {
            Find<QCheckBox>("CheckBox2")->click();
            Type("qndEdit", qnd);
            Press("Button2");
            QVERIFY(ShowReport({QStringLiteral("KKJCheckBox")}).isEmpty());
        });
    };
    QTest::newRow("corner ticked, over the limit: tie force")
        << CommaLocale << corner(QStringLiteral("70,00"))
        << HeaderLines(Calculated())
               + ConcentratedLines(
                   DefaultKoondjInputs,
                   RegularVariant(QStringLiteral("1,50 МПа"), QStringLiteral("<"), QStringLiteral("1,78 МПа"), true),
                   CornerLines({QStringLiteral("70,00"), QStringLiteral("150"), QStringLiteral("700")},
                               QStringLiteral("0,20 МПа > 0,17 МПа"), QStringLiteral("0,17 МПа"), QStringLiteral("15,46")));
    // The tensile stress follows the load: 0,20 at 70 becomes 0,14 at 50. That is below 0,17, so
    // an empty tie text is passed and no force line is expected.
    QTest::newRow("corner ticked, within the limit")
        << CommaLocale << corner(QStringLiteral("50"))
        << HeaderLines(Calculated())
               + ConcentratedLines(
                   DefaultKoondjInputs,
                   RegularVariant(QStringLiteral("1,50 МПа"), QStringLiteral("<"), QStringLiteral("1,78 МПа"), true),
                   CornerLines({QStringLiteral("50"), QStringLiteral("150"), QStringLiteral("700")},
                               QStringLiteral("0,14 МПа < 0,17 МПа"), QStringLiteral("0,17 МПа"), QString()));

    // --- Free space beside the beam, by position.
    const auto freeSpace = [](const char *position) {
        return Setup([position] {
            Find<QCheckBox>("CheckBox1")->click();
            if (!Find<QRadioButton>(position)->isChecked())
                Find<QRadioButton>(position)->click();
            Press("Button3");
            QVERIFY(ShowReport({QStringLiteral("ToesCheckBox")}).isEmpty());
        });
    };
    QTest::newRow("free space, position 1")
        << CommaLocale << freeSpace("RadioButton1")
        << HeaderLines(Calculated())
               + DefaultSupport(FreeSpaceLines(Position1, QStringLiteral("0,87 МПа < 3,19 МПа"), QStringLiteral("3,19 МПа"), true));
    QTest::newRow("free space, position 2")
        << CommaLocale << freeSpace("RadioButton2")
        << HeaderLines(Calculated())
               + DefaultSupport(FreeSpaceLines(Position2, QStringLiteral("0,87 МПа < 2,75 МПа"), QStringLiteral("2,75 МПа"), true));
    QTest::newRow("free space, position 3 with the spacing")
        << CommaLocale << freeSpace("RadioButton3")
        << HeaderLines(Calculated())
               + DefaultSupport(FreeSpaceLines(Position3, QStringLiteral("0,87 МПа < 2,96 МПа"), QStringLiteral("2,96 МПа"), true));
    // Both checks use the same stress, 8,66, against different limits, 1,16 and 2,75. No position
    // is clicked here, so the initial one applies.
    QTest::newRow("beam load 100: both support checks fail")
        << CommaLocale << Setup([] {
               Type("qdEdit", QStringLiteral("100"));
               Find<QCheckBox>("CheckBox1")->click();
               Press("Button3");
               QVERIFY(ShowReport({QStringLiteral("ToesCheckBox")}).isEmpty());
           })
        << HeaderLines(Calculated())
               + SupportLines({QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("2500"), QStringLiteral("200"),
                               QStringLiteral("1,4"), QStringLiteral("45000")},
                              QStringLiteral("8,66 МПа > 1,16 МПа"), QStringLiteral("1,16 МПа"), false,
                              FreeSpaceLines(Position2, QStringLiteral("8,66 МПа > 2,75 МПа"), QStringLiteral("2,75 МПа"), false));

    // --- A locale with a decimal point: computed numbers follow it, the fixed
    // texts keep their comma, and field texts are copied as they stand (the
    // first calculate button rewrites its four fields; the others keep their
    // design texts).
    {
        Header h;
        // With the three vertical loads this makes up the four fields the first calculate button
        // rewrites, so the factor appears with a point here.
        h.roo = QStringLiteral("1.00");
        h.slenderness = QStringLiteral("12.00 < 27");
        h.fk = QStringLiteral("2.32 МПа");
        h.fd = QStringLiteral("1.16 МПа");
        h.calculations = true;
        Vertical v;
        v.loads = {QStringLiteral("50.00"), QStringLiteral("20"), QStringLiteral("10.00"), QStringLiteral("10"),
                   QStringLiteral("0.60")};
        v.rows = {QStringLiteral("60.00 кН < 232.03 кН"), QStringLiteral("61.80 кН < 234.79 кН"),
                  QStringLiteral("64.50 кН < 266.84 кН")};
        v.resistances = {QStringLiteral("232.03"), QStringLiteral("234.79"), QStringLiteral("266.84")};
        v.phi = QStringLiteral("0.893");
        QTest::newRow("point locale, all sections with the corner")
            << PointLocale << Setup([calculateAll] {
                   Find<QCheckBox>("CheckBox2")->click();
                   Find<QCheckBox>("CheckBox1")->click();
                   calculateAll();
                   QVERIFY(ShowReport(AllSections).isEmpty());
               })
            << HeaderLines(h) + VerticalLines(v)
                   + ConcentratedLines(
                       DefaultKoondjInputs,
                       RegularVariant(QStringLiteral("1.50 МПа"), QStringLiteral("<"), QStringLiteral("1.78 МПа"), true),
                       CornerLines({QStringLiteral("70,00"), QStringLiteral("150"), QStringLiteral("700")},
                                   QStringLiteral("0.20 МПа > 0.17 МПа"), QStringLiteral("0.17 МПа"), QStringLiteral("15.46")))
                   + SupportLines(DefaultToesInputs, QStringLiteral("0.87 МПа < 1.16 МПа"), QStringLiteral("1.16 МПа"), true,
                                  FreeSpaceLines(Position2, QStringLiteral("0.87 МПа < 2.75 МПа"),
                                                 QStringLiteral("2.75 МПа"), true));
    }
    {
        Header h;
        // The height factor stays "1,00" from the Header default: this setup does not press the
        // first calculate button, so its field is not rewritten. The slenderness beside it is
        // computed and gets a point.
        h.slenderness = QStringLiteral("12.00 < 27");
        h.fk = QStringLiteral("2.32 МПа");
        h.fd = QStringLiteral("1.16 МПа");
        h.calculations = true;
        QTest::newRow("point locale, r = 0")
            << PointLocale << koondj(QStringLiteral("30"), QStringLiteral("0"))
            << HeaderLines(h)
                   + ConcentratedLines(
                       {QStringLiteral("30"), QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("0")},
                       {In(18, QStringLiteral("Потому что  2a(lt)/h = 0, после этого должны быть проверены следующие условия:")),
                        In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  1.50 MПa > 1.16 МПа, где")),
                        In(18, QStringLiteral("позволенное давление под нагрузкой f(d)  =  1.16 МПа ja")),
                        In(18, QStringLiteral("Давление под нагрузкой Сигма(c)  =  1.50 MПa > 1.45 МПа, где")),
                        In(18, QStringLiteral("позволенное давление под нагрузкой 1,25xf(d)  =  1.45 МПа.")),
                        In(18, QStringLiteral("Прочность стены") + NB)},
                       {});
    }
}

// Runs one table row: new windows in the row's locale, the stored setup, then the checks. The
// comparison covers the whole text, so additional or missing lines fail as well.
void TestReport::reports()
{
    QFETCH(QLocale, locale);
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);

    Fresh(locale);
    setup();
    // A failing QVERIFY inside the setup returns from that lambda alone, not from this function.
    // Without this test the checks below would run on a half-finished state.
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(warnings_.isEmpty(), qPrintable(warnings_.join(QLatin1Char('|'))));
    QVERIFY(ReportTabShown());
    QCOMPARE(ReportLines(), expected);
}

// The indents are exact blank counts: 16 for headings, 14 for lines, 18 for
// the lines under a result.
void TestReport::fixedIndents()
{
    Fresh(CommaLocale);
    Press("Button1");
    ShowReport({QStringLiteral("AVKYSKCheckBox")});
    const QStringList lines = ReportLines();
    QCOMPARE(lines.value(0), QString());
    // The blanks are written out literally and not made with In(), so a mistake in that helper
    // cannot hide behind expected texts built with it.
    QCOMPARE(lines.value(1), QStringLiteral("                ДАННЫЕ РАСЧЕТА \"Без названия\""));
    QCOMPARE(lines.value(3), QStringLiteral("              Имя предмета: "));
    QVERIFY(lines.contains(QStringLiteral("                  фактор гибкости 0,893.")));
    // The report box holds one paragraph per line.
    QCOMPARE(Find<QPlainTextEdit>("RichEdit")->document()->blockCount(), lines.size());
}

// The vertical section is written only below 27, even if its box were ticked.
void TestReport::verticalSectionNeedsSlendernessBelow27()
{
    Fresh(CommaLocale);
    Type("hEdit", QStringLiteral("6750"));
    Press("Button1");
    QVERIFY(!Find<QCheckBox>("AVKYSKCheckBox")->isEnabled());
    QVERIFY(Action("KuvaTulemused")->isEnabled());

    // setChecked() works on a disabled box, since disabling blocks just user input. ShowReport()
    // would refuse this box, so the tick and the handler call are done here directly.
    Find<QCheckBox>("AVKYSKCheckBox")->setChecked(true);
    TulemusedValikForm->KuvaButtonClick();
    Header h;
    h.h = QStringLiteral("6750");
    h.slenderness = QStringLiteral("27,00 = 27");
    // The tick alone brings the calculations heading, although the vertical section itself is left
    // out.
    h.calculations = true;
    QCOMPARE(ReportLines(), HeaderLines(h));
}

// Changing only the height factor changes the slenderness, and the header
// shows the new value with its matching sign and verdict.
void TestReport::heightFactorChangeRefreshesSlenderness()
{
    Fresh(CommaLocale);
    Type("hEdit", QStringLiteral("6000"));
    const struct
    {
        QString roo;
        QString line;
        bool ok;
    } cases[] = {
        {QStringLiteral("1,125"), QStringLiteral("27,00 = 27"), true},
        {QStringLiteral("1,5"), QStringLiteral("36,00 > 27"), false},
        {QStringLiteral("0,5"), QStringLiteral("12,00 < 27"), true},
    };
    for (const auto &c : cases) {
        Type("rooEdit", c.roo);
        ShowReport({});
        Header h;
        h.h = QStringLiteral("6000");
        h.roo = c.roo;
        h.slenderness = c.line;
        h.slenderOk = c.ok;
        QCOMPARE(ReportLines(), HeaderLines(h));
    }
}

// Goes through the menu and the real button where other tests call the handler. The boxes are
// ticked beforehand so that the unticked state seen in the dialog must come from reopening it.
void TestReport::reopeningUnticksAndShowingTwiceGivesOneReport()
{
    Fresh(CommaLocale);
    Press("Button1");
    Press("Button2");
    Press("Button3");
    for (const QString &name : AllSections)
        Find<QCheckBox>(name.toLatin1().constData())->setChecked(true);

    // Opened through the menu: the boxes start unticked; tick two, press "Показать".
    bool sawUnticked = false;
    // The timer is queued before the menu entry is triggered because trigger() does not return
    // until the dialog closes; the lambda runs in the dialog's own event loop. The state is stored
    // in a flag and checked later: a failing QVERIFY in here would leave the lambda before the
    // click that closes the dialog.
    QTimer::singleShot(0, this, [&] {
        sawUnticked = !Find<QCheckBox>("AVKYSKCheckBox")->isChecked() && !Find<QCheckBox>("KKJCheckBox")->isChecked()
                      && !Find<QCheckBox>("ToesCheckBox")->isChecked();
        // Ticked in reverse on purpose of the check: the expected report still has the vertical
        // section before the support section, so the report order does not follow the order of
        // ticking.
        Find<QCheckBox>("ToesCheckBox")->setChecked(true);
        Find<QCheckBox>("AVKYSKCheckBox")->setChecked(true);
        TulemusedValikForm->findChild<QPushButton *>(QStringLiteral("KuvaButton"))->click();
    });
    Action("KuvaTulemused")->trigger();
    QVERIFY(sawUnticked);
    QVERIFY(!TulemusedValikForm->isVisible());
    const QStringList expected = HeaderLines(Calculated()) + DefaultVertical() + DefaultSupport();
    QCOMPARE(ReportLines(), expected);
    QVERIFY(ReportTabShown());

    // The same again: one report, not two.
    QTimer::singleShot(0, this, [&] {
        Find<QCheckBox>("AVKYSKCheckBox")->setChecked(true);
        Find<QCheckBox>("ToesCheckBox")->setChecked(true);
        TulemusedValikForm->findChild<QPushButton *>(QStringLiteral("KuvaButton"))->click();
    });
    Action("KuvaTulemused")->trigger();
    QCOMPARE(ReportLines(), expected);
}

// The second calculation has been made but its box is not ticked. The report then equals the plain
// header, without the calculations heading.
void TestReport::noSectionStillShowsTheTab()
{
    Fresh(CommaLocale);
    Press("Button2");
    ShowReport({});
    QVERIFY(ReportTabShown());
    const QStringList lines = ReportLines();
    QCOMPARE(lines, HeaderLines(Header()));
    QVERIFY(!lines.contains(In(16, QStringLiteral("РАСЧЕТЫ"))));
}

// The report tab appears only with a report; "Печать ..." is enabled exactly
// while it is the page on screen; "Показать результаты ..." follows the
// calculate buttons and the wall geometry.
void TestReport::reportTabPrintAndMenuRules()
{
    Fresh(CommaLocale);
    QVERIFY(!ReportTabVisible());
    QVERIFY(!Action("Print1")->isEnabled());
    QVERIFY(!Action("KuvaTulemused")->isEnabled());
    QCOMPARE(Action("Print1")->text(), QStringLiteral("Печать ..."));
    QCOMPARE(Action("KuvaTulemused")->text(), QStringLiteral("Показать результаты ..."));

    // Menu page switching never reveals the report tab.
    Action("Koondj")->trigger();
    QVERIFY(!ReportTabVisible());
    Press("Button2");
    QVERIFY(Action("KuvaTulemused")->isEnabled());
    QVERIFY(!Action("Print1")->isEnabled());

    ShowReport({QStringLiteral("KKJCheckBox")});
    QVERIFY(ReportTabShown());
    QVERIFY(Action("Print1")->isEnabled());

    // Leaving the report page keeps its tab on offer but switches printing off; coming back to the
    // page switches it on again.
    Action("Toes")->trigger();
    QVERIFY(ReportTabVisible());
    QVERIFY(!Action("Print1")->isEnabled());
    Pages()->setCurrentWidget(ReportPage());
    QVERIFY(Action("Print1")->isEnabled());

    // A load change of the second tab hides the tab and printing, keeps the menu entry.
    const QStringList before = ReportLines();
    // The report page is current at this moment, so the change must hide the tab even while it is
    // on screen. It also makes this section's box unavailable until the next calculation, while
    // the menu entry stays enabled.
    Type("PdEdit", QStringLiteral("31"));
    QVERIFY(!ReportTabVisible());
    QVERIFY(!Action("Print1")->isEnabled());
    QVERIFY(Action("KuvaTulemused")->isEnabled());
    QVERIFY(!Find<QCheckBox>("KKJCheckBox")->isEnabled());
    QCOMPARE(ReportLines(), before); // the text stays until the next report

    // A geometry change switches the menu entry off.
    Type("LEdit", QStringLiteral("4000"));
    QVERIFY(!Action("KuvaTulemused")->isEnabled());

    // A new calculation hides a shown report tab.
    Press("Button1");
    ShowReport({QStringLiteral("AVKYSKCheckBox")});
    QVERIFY(ReportTabShown());
    Press("Button1");
    QVERIFY(!ReportTabVisible());
    QVERIFY(!Action("Print1")->isEnabled());
}

void TestReport::projectDataChangeHidesReportTab()
{
    Fresh(CommaLocale);
    ShowReport({});
    QVERIFY(ReportTabShown());
    // setText() emits textChanged but not textEdited, so the tab has to react to changes made by
    // code too, not just to typing.
    Find<QLineEdit>("MarkusEdit")->setText(QStringLiteral("x"));
    QVERIFY(!ReportTabVisible());
    QVERIFY(!Action("Print1")->isEnabled());

    // The next report carries the text.
    ShowReport({});
    Header h;
    h.project[5] = QStringLiteral("x");
    QCOMPARE(ReportLines(), HeaderLines(h));
}

// "Отменить" leaves an earlier report and its tab as they were.
void TestReport::cancelKeepsTheReport()
{
    Fresh(CommaLocale);
    Press("Button3");
    ShowReport({QStringLiteral("ToesCheckBox")});
    const QStringList before = ReportLines();
    QTimer::singleShot(0, this, [] {
        Find<QCheckBox>("ToesCheckBox")->setChecked(true);
        TulemusedValikForm->findChild<QPushButton *>(QStringLiteral("LoobuButton2"))->click();
    });
    Action("KuvaTulemused")->trigger();
    QVERIFY(ReportTabShown());
    QCOMPARE(ReportLines(), before);
    // Comparing the earlier text with the fixture as well rules out that two equally wrong or
    // empty reports pass as unchanged.
    QCOMPARE(before, HeaderLines(Calculated()) + DefaultSupport());
}

// Written by hand because the tests need TestApplication and InitApplication() instead of what
// QTEST_MAIN sets up. The locale is set before the initialisation so that this runs under the
// comma locale. The test object is declared after the application and is therefore destroyed
// before it; the exit code is the result of qExec().
int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    QLocale::setDefault(CommaLocale);
    InitApplication(app);
    TestReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report.moc"
