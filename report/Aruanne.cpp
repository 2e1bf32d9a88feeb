// The report: the header with the project data and the input data, the three
// calculation sections, and printing of the report box.
//
// Every report line is one paragraph of the read-only report box RichEdit; a
// blank line is an empty paragraph. The writers collect the lines and the box
// receives them in one go, so that the text split at '\n' is exactly the list
// of lines written (a leading blank line included).
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "calc/QubrasArvut.h"
#include "dialogs/KoondjLisa.h"
#include "entry/NumText.h"
#include "report/Andmed.h"
#include "report/TulemusedValik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QStringList>

namespace {

const QString Indent14 = QString(14, QLatin1Char(' '));
const QString Indent16 = QString(16, QLatin1Char(' '));
const QString Indent18 = QString(18, QLatin1Char(' '));

// Lines of the report being written. AndmeteSisestus opens a report (depth 1)
// and hands the whole text to the report box when it is done; a writer called
// on its own appends to the lines already in the box.
QStringList ReportLines;
int ReportDepth = 0;

class ReportScope
{
public:
    explicit ReportScope(QPlainTextEdit *box, bool fresh) : box_(box)
    {
        if (ReportDepth++ == 0) {
            if (fresh || !box_ || box_->document()->isEmpty())
                ReportLines.clear();
            else
                ReportLines = box_->toPlainText().split(QLatin1Char('\n'));
        }
    }
    ~ReportScope()
    {
        if (--ReportDepth == 0) {
            if (box_)
                box_->setPlainText(ReportLines.join(QLatin1Char('\n')));
            ReportLines.clear();
        }
    }
    ReportScope(const ReportScope &) = delete;
    ReportScope &operator=(const ReportScope &) = delete;

private:
    QPlainTextEdit *box_;
};

void Line(const QString &text) { ReportLines.append(text); }
void Blank() { ReportLines.append(QString()); }

// Text of a control of another window, found by its name; empty when missing.
template <typename T>
T *Control(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
}

QString LabelText(QWidget *window, const char *name)
{
    const QLabel *label = Control<QLabel>(window, name);
    return label ? label->text() : QString();
}

QString EditText(QWidget *window, const char *name)
{
    const QLineEdit *edit = Control<QLineEdit>(window, name);
    return edit ? edit->text() : QString();
}

bool Ticked(const char *name)
{
    const QCheckBox *box = Control<QCheckBox>(TulemusedValikForm, name);
    return box && box->isChecked();
}

const QString OkEnd = QStringLiteral(" НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - OK!");
const QString NbEnd = QStringLiteral(" НЕ НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - NB!");

// A verdict line: the subject, then the OK or NB ending.
QString Verdict(const QString &subject, bool ok) { return subject + (ok ? OkEnd : NbEnd); }

} // namespace

void TMainQUBRAseinForm::AndmeteSisestus()
{
    ReportScope scope(ui->RichEdit, true);
    ui->RichEdit->clear();
    AndmeteSisestus1();
    if (Ticked("AVKYSKCheckBox"))
        AndmeteSisestus2();
    if (Ticked("KKJCheckBox"))
        AndmeteSisestus3();
    if (Ticked("ToesCheckBox"))
        AndmeteSisestus4();
}

// Header: title, project data, wall geometry, slenderness, block and wall strength.
void TMainQUBRAseinForm::AndmeteSisestus1()
{
    ReportScope scope(ui->RichEdit, false);

    Blank();
    const QString title = EditText(AndmedForm, "PealkiriEdit");
    if (title.isEmpty())
        Line(Indent16 + QStringLiteral("ДАННЫЕ РАСЧЕТА") + QLatin1Char(' ') + QLatin1Char('"')
             + QStringLiteral("Без названия") + QLatin1Char('"'));
    else
        Line(Indent16 + QStringLiteral("ДАННЫЕ РАСЧЕТА") + QStringLiteral("  ") + QLatin1Char('"') + title
             + QLatin1Char('"'));
    Blank();
    static const char *const projectRows[][2] = {
        {"ObnimLabel", "ObnimEdit"},       {"PrnrLabel", "PrnrEdit"},
        {"TellijaLabel", "TellijaEdit"},   {"ProjektLabel", "ProjektEdit"},
        {"KuupaevLabel", "KuupaevEdit"},   {"MarkusLabel", "MarkusEdit"},
    };
    for (const auto &row : projectRows)
        Line(Indent14 + LabelText(AndmedForm, row[0]) + QLatin1Char(' ') + EditText(AndmedForm, row[1]));
    Blank();
    Blank();

    Line(Indent16 + QStringLiteral("ГЕОМЕТРИЯ СТЕНЫ"));
    Blank();
    Line(Indent14 + ui->tLabel->text() + QStringLiteral("  ") + ui->tComboBox->currentText() + QStringLiteral(" мм"));
    Line(Indent14 + ui->hLabel->text() + QStringLiteral("  ") + ui->hEdit->text() + QStringLiteral(" мм"));
    Line(Indent14 + ui->LLabel->text() + QStringLiteral("  ") + ui->LEdit->text() + QStringLiteral(" мм"));
    Line(Indent14 + QStringLiteral("Фактор высоты (рoo)  =  ") + ui->rooEdit->text());
    Blank();
    Arvutused->CalcSlenderness();
    Line(Indent14 + QStringLiteral("Cтройность стены  Ламбда(h)  =  ") + Format(QStringLiteral("%.2f "), Arvutused->lambdaH)
         + ui->LhLabel6->text() + QStringLiteral(" 27"));
    Line(Indent14 + Verdict(QStringLiteral("Cтройность стены"), Arvutused->lambdaH <= 27));
    Blank();
    Blank();

    Line(Indent16 + QStringLiteral("QUBRA БЛОК"));
    Blank();
    Line(Indent14 + QStringLiteral("Имя продукта  -  ") + ui->TKComboBox->currentText());
    // Fixed texts by catalogue position: their decimal comma does not follow the locale.
    const int product = ui->TKComboBox->currentIndex();
    if (product == 0) {
        Line(Indent14 + QStringLiteral("Плотность рoo(p)  =  450 кг/м3"));
        Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие  f(b)  =  3,50 МПа"));
    } else if (product >= 1 && product <= 8) {
        Line(Indent14 + QStringLiteral("Плотность рoo(p)  =  450 кг/м3"));
        Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие f(b)  =  3,50 МПа"));
    } else if (product == 9 || product == 10) {
        Line(Indent14 + QStringLiteral("Плотность рoo(p)  =  375 кг/м3"));
        Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие f(b)  =  2,50 МПа"));
    }
    Blank();
    Blank();

    Line(Indent16 + QStringLiteral("ПРОЧНОСТЬ СТЕНЫ"));
    Blank();
    Arvutused->CalcMaterial();
    Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие f(k)  =  ")
         + Format(QStringLiteral("%.2f МПа"), Arvutused->fk));
    Line(Indent14 + QStringLiteral("Расчетная прочность на сжатие f(d)  =  ") + Format(QStringLiteral("%.2f МПа"), Arvutused->fd));
    Blank();
    Blank();

    if (Ticked("AVKYSKCheckBox") || Ticked("KKJCheckBox") || Ticked("ToesCheckBox")) {
        Line(Indent16 + QStringLiteral("РАСЧЕТЫ"));
        Blank();
    }
}

// Vertical load-bearing capacity; nothing at all for a slenderness of 27 or more.
void TMainQUBRAseinForm::AndmeteSisestus2()
{
    ReportScope scope(ui->RichEdit, false);
    TArvutused *A = Arvutused;

    A->CalcSlenderness();
    if (A->lambdaH >= 27)
        return;

    Line(Indent16 + QStringLiteral("НЕСУЩАЯ СПОСОБНОСТЬ ГЛУХОЙ ОДНОСЛОЙНОЙ СТЕНЫ С ВЕРТИКАЛЬНОЙ НАГРУЗКОЙ"));
    Blank();
    Line(Indent14 + QStringLiteral("Расчетные нагрузки:"));
    Line(Indent14 + QStringLiteral("1) от потолка  P(vld)  =  ") + ui->PvldEdit->text() + QStringLiteral(" кН/м, ")
         + QStringLiteral("эксцентричность e(vl)  =  ") + ui->evlEdit->text() + QStringLiteral(" мм"));
    Line(Indent14 + QStringLiteral("2) от над потолка  P(yd)  =  ") + ui->PydEdit->text() + QStringLiteral(" кН/м, ")
         + QStringLiteral("эксцентричность e(y)  =  ") + ui->eyEdit->text() + QStringLiteral(" мм"));
    Line(Indent14 + QStringLiteral("3) от ветра  q(w.d)  =  ") + ui->qtdEdit->text() + QStringLiteral(" кН/м"));
    Blank();
    A->CalcLoads();
    A->CalcKandevM();
    A->CalcKandev1();
    A->CalcKandev2();

    const double NRd1 = A->NRd1 * 1000;
    const double NRdm = A->NRdm * 1000;
    const double NRd2 = A->NRd2 * 1000;

    Line(Indent14 + QStringLiteral("Результаты:"));
    Line(Indent14 + QStringLiteral("1) расчетная продольная сила в верхнем отрезке (секция  1-1) N(sd1)  =  ")
         + Format(QStringLiteral("%.2f кН "), A->Nsd1) + ui->KTingLabel1->text() + QLatin1Char(' ')
         + Format(QStringLiteral("%.2f кН"), NRd1) + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("вертикальная пропускная способность стены в верхнем отрезке(секция  1-1) N(Rd1)  =  ")
         + Format(QStringLiteral("%.2f кН."), NRd1));
    Line(Indent18 + Verdict(QStringLiteral("Пропускная способность стены в верхнем отрезке"), NRd1 >= A->Nsd1));
    Blank();

    Line(Indent14 + QStringLiteral("2) расчетная продольная сила в середине (секция  m-m) N(sdm)  =  ")
         + Format(QStringLiteral("%.2f кН"), A->Nsdm) + QLatin1Char(' ') + ui->KTingLabel2->text() + QLatin1Char(' ')
         + Format(QStringLiteral("%.2f кН"), NRdm) + QStringLiteral(", гдеs"));
    Line(Indent18 + QStringLiteral("вертикальная пропускная способность стены в середине (секция  m-m) N(Rdm)  =  ")
         + Format(QStringLiteral("%.2f кН"), NRdm) + QStringLiteral(" и"));
    Line(Indent18 + QStringLiteral("фактор гибкости ") + Format(QStringLiteral("%.3f."), A->phiExp));
    Line(Indent18 + Verdict(QStringLiteral("Пропускная способность стены в середине"), NRdm >= A->Nsdm));
    Blank();

    Line(Indent14 + QStringLiteral("3) расчетная продольная сила в нижнем отрезке (секция  2-2) N(sd2)  =  ")
         + Format(QStringLiteral("%.2f кН "), A->Nsd2) + ui->KTingLabel3->text() + QLatin1Char(' ')
         + Format(QStringLiteral("%.2f кН"), NRd2) + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("вертикальная пропускная способность стены в нижнем отрезке (секция  2-2) N(Rd2)  =  ")
         + Format(QStringLiteral("%.2f кН."), NRd2));
    Line(Indent18 + Verdict(QStringLiteral("Пропускная способность стены в нижнем отрезке"), NRd2 >= A->Nsd2));
    Blank();
    Blank();
}

// Concentrated load, one of three result variants, and the loaded corner.
void TMainQUBRAseinForm::AndmeteSisestus3()
{
    ReportScope scope(ui->RichEdit, false);
    TArvutused *A = Arvutused;

    Line(Indent16 + QStringLiteral("НАГРУЖЕНИЕ СТЕНЫ СОСРЕДОТОЧЕННОЙ СИЛОЙ"));
    Blank();
    Line(Indent14 + QStringLiteral("1) Нагружение сосредоточенной силой"));
    Line(Indent14 + QStringLiteral("Нагрузки и геометрия:"));
    Line(Indent18 + QStringLiteral("Расчетная сосредоточенная сила P(d)  =  ") + ui->PdEdit->text() + QStringLiteral(" кН"));
    Blank();
    Line(Indent18 + QStringLiteral("Ширина поддержки нагрузки продольной толщины стены t(kj)  =  ") + ui->tkjEdit->text()
         + QStringLiteral(" мм"));
    Line(Indent18 + QStringLiteral("Длина поддержки нагрузки продольной длины стены  b(kj)  =  ") + ui->bkjEdit->text()
         + QStringLiteral(" мм"));
    Line(Indent18 + QStringLiteral("Расстояние от угла стены к поддержке нагрузки a(lt)  =  ") + ui->altEdit->text()
         + QStringLiteral(" мм"));
    Blank();
    Line(Indent14 + QStringLiteral("Результаты:"));

    // Relative distance of the load from the wall end, not capped at 1.
    const double r = 2 * A->alt / A->h;
    if (r == 0)
        Koondjtulemused1();
    else if (r >= 1)
        Koondjtulemused2();
    else
        Koondjtulemused();

    if (!ui->CheckBox2->isChecked()) {
        Blank();
        Blank();
        return;
    }

    Blank();
    Line(Indent14 + QStringLiteral("2) Нагружение угла кладки"));
    Line(Indent14 + QStringLiteral("Нагрузки и геометрия:"));
    Line(Indent18 + QStringLiteral("Расчетная разделенная сила q(nd)  =  ") + ui->qndEdit->text() + QStringLiteral(" кН/м"));
    Blank();
    A->CalcKoondjNurk();
    Line(Indent18 + QStringLiteral("Ширина поддержки нагрузки продольной толщины стены t(nk)  =  ") + ui->tnkEdit->text()
         + QStringLiteral(" мм"));
    Line(Indent18 + QStringLiteral("Длина поддержки нагрузки в углу продольной длины стены a(ka)  =  ") + ui->akaEdit->text()
         + QStringLiteral(" мм"));
    Blank();
    Line(Indent14 + QStringLiteral("Результаты:"));
    Line(Indent18 + QStringLiteral("Макс. растяжимое напряжение в стене Сигма(t.max)  =  ") + ui->SigmaTmaxLabel2->text()
         + QLatin1Char(' ') + ui->KTingLabel5->text() + QLatin1Char(' ') + ui->ftuLabel2->text() + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("прочность стены в горизонтальном направлении 0,8f(t.u)  =  ") + ui->ftuLabel2->text()
         + QLatin1Char('.'));
    const bool cornerOk = 0.8 * A->ftu >= A->SigmaTmax;
    Line(Indent18 + Verdict(QStringLiteral("Прочность стены в углу без подкрепления"), cornerOk));
    if (!cornerOk)
        Line(Indent18 + QStringLiteral("Угол стены должен укрепить к силе напряженности N(t)  =  ")
             + Format(QStringLiteral("%.2f кН - OK!"), A->Nt * 1000));
    Blank();
    Blank();
}

// Concentrated load away from the wall end (0 < 2a(lt)/h < 1): the tab's results.
void TMainQUBRAseinForm::Koondjtulemused()
{
    ReportScope scope(ui->RichEdit, false);
    TArvutused *A = Arvutused;
    A->CalcMaterial();
    A->CalcKoondj();
    Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + ui->SigmaCLabel2->text() + QLatin1Char(' ')
         + ui->KTingLabel4->text() + QLatin1Char(' ') + ui->SigmaAdmLabel2->text() + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой Сигма(adm)  =  ") + ui->SigmaAdmLabel2->text()
         + QLatin1Char('.'));
    Line(Indent18 + Verdict(QStringLiteral("Прочность стены"), A->SigmaC <= A->SigmaAdm));
}

// Concentrated load at the wall end (2a(lt)/h = 0): the special-case window's
// stresses and signs, limits f(d) and 1,25 f(d) from the recomputed strength.
void TMainQUBRAseinForm::Koondjtulemused1()
{
    ReportScope scope(ui->RichEdit, false);
    TArvutused *A = Arvutused;
    A->CalcMaterial();
    A->CalcKoondj();
    const double fd = A->fd;
    const double fd125 = 1.25 * A->fd;
    Line(Indent18 + QStringLiteral("Потому что  2a(lt)/h = 0, после этого должны быть проверены следующие условия:"));
    Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + LabelText(KoondjLisaForm, "SigmaCLabel4")
         + QLatin1Char(' ') + LabelText(KoondjLisaForm, "KTingLabel8") + QLatin1Char(' ')
         + Format(QStringLiteral("%.2f МПа"), fd) + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой f(d)  =  ") + Format(QStringLiteral("%.2f МПа"), fd)
         + QStringLiteral(" ja"));
    Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + LabelText(KoondjLisaForm, "SigmaCLabel6")
         + QLatin1Char(' ') + LabelText(KoondjLisaForm, "KTingLabel9") + QLatin1Char(' ')
         + Format(QStringLiteral("%.2f МПа"), fd125) + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой 1,25xf(d)  =  ") + Format(QStringLiteral("%.2f МПа"), fd125)
         + QLatin1Char('.'));
    Line(Indent18 + Verdict(QStringLiteral("Прочность стены"), A->SigmaC <= fd && A->SigmaC <= fd125));
}

// Concentrated load far from the wall end (2a(lt)/h of 1 or more): limit 1,50 f(d).
void TMainQUBRAseinForm::Koondjtulemused2()
{
    ReportScope scope(ui->RichEdit, false);
    TArvutused *A = Arvutused;
    A->CalcMaterial();
    A->CalcKoondj();
    const double fd150 = 1.5 * A->fd;
    Line(Indent18 + QStringLiteral("Потому что  2a(lt)/h > или 1, после этого должны быть проверены следующие условия:"));
    Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + LabelText(KoondjLisaForm, "SigmaCLabel6")
         + QLatin1Char(' ') + LabelText(KoondjLisaForm, "KTingLabel9") + QLatin1Char(' ')
         + Format(QStringLiteral("%.2f МПа"), fd150) + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой 1,50xf(d)  =  ") + Format(QStringLiteral("%.2f МПа"), fd150)
         + QLatin1Char('.'));
    Line(Indent18 + Verdict(QStringLiteral("Прочность стены"), A->SigmaC <= fd150));
}

// Beam support node, with the free-space case when its option is on.
void TMainQUBRAseinForm::AndmeteSisestus4()
{
    ReportScope scope(ui->RichEdit, false);
    TArvutused *A = Arvutused;

    Line(Indent16 + QStringLiteral("ОПОРНЫЕ УЗЛЫ"));
    Blank();
    Line(Indent14 + QStringLiteral("Нагрузки и геометрия:"));
    Line(Indent14 + QStringLiteral("Расчетная разделенная сила на балке q(d)  =  ") + ui->qdEdit->text() + QStringLiteral(" кН/м"));
    Blank();
    Line(Indent14 + QStringLiteral("Опорная длина балки a(1)  =  ") + ui->a1Edit->text() + QStringLiteral(" мм"));
    Line(Indent14 + QStringLiteral("Длина балки L(t)  =  ") + ui->LtEdit->text() + QStringLiteral(" мм"));
    Line(Indent14 + QStringLiteral("Ширина конца балки b(t)  =  ") + ui->btEdit->text() + QStringLiteral(" мм"));
    Line(Indent14 + QStringLiteral("Модуль эластичности балки E(t)  =  ") + ui->EtEdit->text() + QStringLiteral(" ГПа"));
    Line(Indent14 + QStringLiteral("Инерционный момент балки I(t)  =  ") + ui->ItEdit->text() + QStringLiteral(" cм4"));
    Blank();
    A->CalcToes();
    Line(Indent14 + QStringLiteral("Результаты:"));
    Line(Indent14 + QStringLiteral("1) Расчета опорного узла в общем случае "));
    Line(Indent18 + QStringLiteral("Макс. напряжение в опорном узле Сигма(max)  =  ") + ui->SigmaMaxLabel2->text()
         + QLatin1Char(' ') + ui->KTingLabel6->text() + QLatin1Char(' ') + Format(QStringLiteral("%.2f МПа"), A->fd)
         + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("расчетная прочность на сжатие f(d)  =  ") + Format(QStringLiteral("%.2f МПа."), A->fd));
    Line(Indent18 + Verdict(QStringLiteral("Прочность опорного узла"), A->SigmaMax <= A->fd));
    Blank();

    if (!ui->CheckBox1->isChecked())
        return;

    A->CalcToesEfekt();
    Line(Indent14 + QStringLiteral("2) Расчет опорного узла в случае, если рядом с балкой есть свободное пространство"));
    if (ui->RadioButton1->isChecked())
        Line(Indent18 + QLatin1Char('(') + ui->RadioButton1->text() + QLatin1Char(')'));
    else if (ui->RadioButton2->isChecked())
        Line(Indent18 + QLatin1Char('(') + ui->RadioButton2->text() + QLatin1Char(')'));
    else if (ui->RadioButton3->isChecked())
        Line(Indent18 + QLatin1Char('(') + ui->RadioButton3->text() + QLatin1Char(' ') + ui->stEdit->text()
             + QStringLiteral(" мм)"));
    Line(Indent18 + QStringLiteral("Макс. напряжение в опорном узле Сигма(max)  =  ") + ui->SigmaMaxLabel4->text()
         + QLatin1Char(' ') + ui->KTingLabel7->text() + QLatin1Char(' ') + Format(QStringLiteral("%.2f МПа"), A->floc)
         + QStringLiteral(", где"));
    Line(Indent18 + QStringLiteral("расчетная прочность на сжатие f(d)  =  ") + Format(QStringLiteral("%.2f МПа."), A->floc));
    Line(Indent18 + Verdict(QStringLiteral("Прочность опорного узла"), A->SigmaMax <= A->floc));
}

void TMainQUBRAseinForm::PrintReport(QPrinter *printer)
{
    if (!printer)
        return;
    printer->setDocName(QString());
    ui->RichEdit->print(printer);
}

void TMainQUBRAseinForm::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog PrintDialog1(&printer, this);
    if (PrintDialog1.exec() != QDialog::Accepted)
        return;
    PrintReport(&printer);
}

void TMainQUBRAseinForm::WireReport()
{
    connect(ui->Print1, &QAction::triggered, this, [this] { Print1Click(); });
}
