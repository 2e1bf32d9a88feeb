// The report: the header with the project data and the input data, the three
// calculation sections, and the menu command that prints the report box.
//
// Every report line is one paragraph of the read-only report box RichEdit; a
// blank line is an empty paragraph. Each writer returns its lines, and the box
// receives the whole report in one go, so that the text split at '\n' is
// exactly the list of lines written (a leading blank line included).
#include "app/QUBRAs.h"
#include "ui_QUBRAs.h"

#include "calc/QubrasArvut.h"
#include "dialogs/KoondjLisa.h"
#include "entry/NumText.h"
#include "report/Andmed.h"
#include "report/ReportPrint.h"
#include "report/TulemusedValik.h"
#include "ui/PrinterChoice.h"
#include "ui/Warning.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QStringList>

namespace {

// The depths mark rank: 16 blanks for headings, 14 for body lines, 18 for the details beneath
// them. LayOut in report/ReportPrint.cpp counts leading blanks only and applies their width to
// every printed line of a wrapped text, so an indent has to stay plain spaces; a tab would be
// taken as part of the text.
const QString Indent14 = QString(14, QLatin1Char(' '));
const QString Indent16 = QString(16, QLatin1Char(' '));
const QString Indent18 = QString(18, QLatin1Char(' '));

// The lines one writer produces, in order; a blank line is an empty string.
class Lines
{
public:
    void Line(const QString &text) { list_.append(text); }
    void Blank() { list_.append(QString()); }
    void Append(const QStringList &more) { list_ += more; }
    // Moves the list out instead of copying it, so it has to be the last call on the object. The
    // writers use it only in a return statement, where their Lines goes out of scope anyway.
    QStringList Take() { return std::move(list_); }

private:
    QStringList list_;
};

// The leading blank belongs to the ending, because Verdict joins subject and ending with nothing
// in between.
const QString OkEnd = QStringLiteral(" НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - OK!");
const QString NbEnd = QStringLiteral(" НЕ НАХОДИТСА В ДОПУСТИМОМ ПРЕДЕЛЕ - NB!");

// A check of the special-case window as the report quotes it: the stress
// and the sign, as the window shows them.
QString SpecialCheck(int check)
{
    // Reads the window's current texts, not the numbers in Arvutused, so both callers run
    // CalcKoondj before they ask. They pass 0 or 1, and at() requires that Results() has an entry
    // at that index.
    const Result r = KoondjLisaForm->Results().at(check);
    return r.demand->text() + QLatin1Char(' ') + r.stop->text();
}

// A verdict line: the subject, then the OK or NB ending.
QString Verdict(const QString &subject, bool ok) { return subject + (ok ? OkEnd : NbEnd); }

} // namespace

// The header comes first and without a condition, then the ticked sections in this fixed order,
// whatever the order of ticking. The order matters for the numbers too: the header calls
// CalcMaterial, and AndmeteSisestus4 reads fd without making that call itself.
void TMainQUBRAseinForm::AndmeteSisestus()
{
    const TTulemusedValikForm *choice = TulemusedValikForm;
    QStringList lines = AndmeteSisestus1();
    if (choice->IsTicked(ReportSection::Kandev))
        lines += AndmeteSisestus2();
    if (choice->IsTicked(ReportSection::Koondj))
        lines += AndmeteSisestus3();
    if (choice->IsTicked(ReportSection::Toes))
        lines += AndmeteSisestus4();
    // Replaces the former report as a whole. The separator stands only between lines, so the list
    // {"", "A"} becomes "\nA", and the split in PrintReport gives the same two lines back.
    ui->RichEdit->setPlainText(lines.join(QLatin1Char('\n')));
}

// Header: title, project data, wall geometry, slenderness, block and wall strength.
QStringList TMainQUBRAseinForm::AndmeteSisestus1()
{
    Lines out;

    out.Blank();
    // Read once, so that the test and the printed text agree. Only a truly empty title gets the
    // placeholder; one made of blanks is printed as typed.
    const QString title = AndmedForm->Title();
    if (title.isEmpty())
        out.Line(Indent16 + QStringLiteral("ДАННЫЕ РАСЧЕТА") + QLatin1Char(' ') + QLatin1Char('"')
                 + QStringLiteral("Без названия") + QLatin1Char('"'));
    else
        out.Line(Indent16 + QStringLiteral("ДАННЫЕ РАСЧЕТА") + QStringLiteral("  ") + QLatin1Char('"') + title
                 + QLatin1Char('"'));
    out.Blank();
    // The captions are the dialog's own label texts, so a change of wording there shows up here
    // too. An empty field still prints its caption, which keeps this block at six lines.
    for (const auto &field : AndmedForm->CaptionedFields())
        out.Line(Indent14 + field.first + QLatin1Char(' ') + field.second);
    out.Blank();
    out.Blank();

    out.Line(Indent16 + QStringLiteral("ГЕОМЕТРИЯ СТЕНЫ"));
    out.Blank();
    // The dimensions are quoted as the text standing in the entry widgets, not as numbers from
    // Arvutused, so they appear as chosen or typed and do not pass through the rounding of Format.
    out.Line(Indent14 + ui->tLabel->text() + QStringLiteral("  ") + ui->tComboBox->currentText() + QStringLiteral(" мм"));
    out.Line(Indent14 + ui->hLabel->text() + QStringLiteral("  ") + ui->hEdit->text() + QStringLiteral(" мм"));
    out.Line(Indent14 + ui->LLabel->text() + QStringLiteral("  ") + ui->LEdit->text() + QStringLiteral(" мм"));
    out.Line(Indent14 + QStringLiteral("Фактор высоты (рoo)  =  ") + ui->rooEdit->text());
    out.Blank();
    // Has to come before the two lines that read lambdaH. The printed figure is rounded, while the
    // verdict compares the full value: 27.004 is shown with 27.00 and still gets the NB ending.
    Arvutused->CalcSlenderness();
    out.Line(Indent14 + QStringLiteral("Cтройность стены  Ламбда(h)  =  ") + Format(QStringLiteral("%.2f "), Arvutused->lambdaH)
             + ui->LhLabel6->text() + QStringLiteral(" 27"));
    out.Line(Indent14 + Verdict(QStringLiteral("Cтройность стены"), Arvutused->lambdaH <= 27));
    out.Blank();
    out.Blank();

    out.Line(Indent16 + QStringLiteral("QUBRA БЛОК"));
    out.Blank();
    out.Line(Indent14 + QStringLiteral("Имя продукта  -  ") + ui->TKComboBox->currentText());
    // Fixed texts by catalogue position: their decimal comma does not follow the locale.
    const int product = ui->TKComboBox->currentIndex();
    // Position 0 and positions 1 to 8 print the same figures and differ only by a blank before
    // f(b). An index that matches no branch, such as the -1 of a combo box without a selection,
    // leaves the name line without figures. Reordering the product list means changing these
    // positions as well.
    if (product == 0) {
        out.Line(Indent14 + QStringLiteral("Плотность рoo(p)  =  450 кг/м3"));
        out.Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие  f(b)  =  3,50 МПа"));
    } else if (product >= 1 && product <= 8) {
        out.Line(Indent14 + QStringLiteral("Плотность рoo(p)  =  450 кг/м3"));
        out.Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие f(b)  =  3,50 МПа"));
    } else if (product == 9 || product == 10) {
        out.Line(Indent14 + QStringLiteral("Плотность рoo(p)  =  375 кг/м3"));
        out.Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие f(b)  =  2,50 МПа"));
    }
    out.Blank();
    out.Blank();

    out.Line(Indent16 + QStringLiteral("ПРОЧНОСТЬ СТЕНЫ"));
    out.Blank();
    // Called before the two strength lines because they take fk and fd from Arvutused, not from a
    // label.
    Arvutused->CalcMaterial();
    out.Line(Indent14 + QStringLiteral("Нормализованная прочность на сжатие f(k)  =  ")
             + Format(QStringLiteral("%.2f МПа"), Arvutused->fk));
    out.Line(Indent14 + QStringLiteral("Расчетная прочность на сжатие f(d)  =  ") + Format(QStringLiteral("%.2f МПа"), Arvutused->fd));
    out.Blank();
    out.Blank();

    // The common heading is written only if at least one section is ticked, so a report without
    // sections ends after the wall strength. A new section needs its test here as well as in
    // AndmeteSisestus.
    const TTulemusedValikForm *choice = TulemusedValikForm;
    if (choice->IsTicked(ReportSection::Kandev) || choice->IsTicked(ReportSection::Koondj)
        || choice->IsTicked(ReportSection::Toes)) {
        out.Line(Indent16 + QStringLiteral("РАСЧЕТЫ"));
        out.Blank();
    }
    return out.Take();
}

// Vertical load-bearing capacity; nothing at all for a slenderness of 27 or more.
QStringList TMainQUBRAseinForm::AndmeteSisestus2()
{
    Lines out;
    TArvutused *A = Arvutused;

    // Worked out again, so that the test rests on this writer's own call and not on the header
    // having run. The full value decides: 26.996 appears as 27.00 in the header and still gets
    // this section.
    A->CalcSlenderness();
    if (A->lambdaH >= 27)
        return {};

    out.Line(Indent16 + QStringLiteral("НЕСУЩАЯ СПОСОБНОСТЬ ГЛУХОЙ ОДНОСЛОЙНОЙ СТЕНЫ С ВЕРТИКАЛЬНОЙ НАГРУЗКОЙ"));
    out.Blank();
    out.Line(Indent14 + QStringLiteral("Расчетные нагрузки:"));
    out.Line(Indent14 + QStringLiteral("1) от потолка  P(vld)  =  ") + ui->PvldEdit->text() + QStringLiteral(" кН/м, ")
             + QStringLiteral("эксцентричность e(vl)  =  ") + ui->evlEdit->text() + QStringLiteral(" мм"));
    out.Line(Indent14 + QStringLiteral("2) от над потолка  P(yd)  =  ") + ui->PydEdit->text() + QStringLiteral(" кН/м, ")
             + QStringLiteral("эксцентричность e(y)  =  ") + ui->eyEdit->text() + QStringLiteral(" мм"));
    out.Line(Indent14 + QStringLiteral("3) от ветра  q(w.d)  =  ") + ui->qtdEdit->text() + QStringLiteral(" кН/м"));
    out.Blank();
    // These four calls stand before the first use of the Nsd and NRd values and of phiExp. The
    // load lines above quote the entry fields and do not depend on them.
    A->CalcLoads();
    A->CalcKandevM();
    A->CalcKandev1();
    A->CalcKandev2();

    // Scaled by 1000 to stand in kN beside Nsd1, Nsdm and Nsd2, which are printed and compared
    // unscaled. An NRd1 of 0.125 becomes 125, prints as 125.00 and passes against an Nsd1 of 120;
    // without the factor it would fail.
    const double NRd1 = A->NRd1 * 1000;
    const double NRdm = A->NRdm * 1000;
    const double NRd2 = A->NRd2 * 1000;

    out.Line(Indent14 + QStringLiteral("Результаты:"));
    // The sign between the two forces is the text of the window's label, while the verdict below
    // is worked out here from the numbers, with equality counted as OK. Whoever changes the rule
    // in one place has to keep the other in step. The same holds for the middle and the lower
    // section.
    out.Line(Indent14 + QStringLiteral("1) расчетная продольная сила в верхнем отрезке (секция  1-1) N(sd1)  =  ")
             + Format(QStringLiteral("%.2f кН "), A->Nsd1) + ui->KTingLabel1->text() + QLatin1Char(' ')
             + Format(QStringLiteral("%.2f кН"), NRd1) + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("вертикальная пропускная способность стены в верхнем отрезке(секция  1-1) N(Rd1)  =  ")
             + Format(QStringLiteral("%.2f кН."), NRd1));
    out.Line(Indent18 + Verdict(QStringLiteral("Пропускная способность стены в верхнем отрезке"), NRd1 >= A->Nsd1));
    out.Blank();

    out.Line(Indent14 + QStringLiteral("2) расчетная продольная сила в середине (секция  m-m) N(sdm)  =  ")
             + Format(QStringLiteral("%.2f кН"), A->Nsdm) + QLatin1Char(' ') + ui->KTingLabel2->text() + QLatin1Char(' ')
             + Format(QStringLiteral("%.2f кН"), NRdm) + QStringLiteral(", гдеs"));
    out.Line(Indent18 + QStringLiteral("вертикальная пропускная способность стены в середине (секция  m-m) N(Rdm)  =  ")
             + Format(QStringLiteral("%.2f кН"), NRdm) + QStringLiteral(" и"));
    out.Line(Indent18 + QStringLiteral("фактор гибкости ") + Format(QStringLiteral("%.3f."), A->phiExp));
    out.Line(Indent18 + Verdict(QStringLiteral("Пропускная способность стены в середине"), NRdm >= A->Nsdm));
    out.Blank();

    out.Line(Indent14 + QStringLiteral("3) расчетная продольная сила в нижнем отрезке (секция  2-2) N(sd2)  =  ")
             + Format(QStringLiteral("%.2f кН "), A->Nsd2) + ui->KTingLabel3->text() + QLatin1Char(' ')
             + Format(QStringLiteral("%.2f кН"), NRd2) + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("вертикальная пропускная способность стены в нижнем отрезке (секция  2-2) N(Rd2)  =  ")
             + Format(QStringLiteral("%.2f кН."), NRd2));
    out.Line(Indent18 + Verdict(QStringLiteral("Пропускная способность стены в нижнем отрезке"), NRd2 >= A->Nsd2));
    out.Blank();
    out.Blank();
    return out.Take();
}

// Concentrated load, one of three result variants, and the loaded corner.
QStringList TMainQUBRAseinForm::AndmeteSisestus3()
{
    Lines out;
    TArvutused *A = Arvutused;

    out.Line(Indent16 + QStringLiteral("НАГРУЖЕНИЕ СТЕНЫ СОСРЕДОТОЧЕННОЙ СИЛОЙ"));
    out.Blank();
    out.Line(Indent14 + QStringLiteral("1) Нагружение сосредоточенной силой"));
    out.Line(Indent14 + QStringLiteral("Нагрузки и геометрия:"));
    out.Line(Indent18 + QStringLiteral("Расчетная сосредоточенная сила P(d)  =  ") + ui->PdEdit->text() + QStringLiteral(" кН"));
    out.Blank();
    out.Line(Indent18 + QStringLiteral("Ширина поддержки нагрузки продольной толщины стены t(kj)  =  ") + ui->tkjEdit->text()
             + QStringLiteral(" мм"));
    out.Line(Indent18 + QStringLiteral("Длина поддержки нагрузки продольной длины стены  b(kj)  =  ") + ui->bkjEdit->text()
             + QStringLiteral(" мм"));
    out.Line(Indent18 + QStringLiteral("Расстояние от угла стены к поддержке нагрузки a(lt)  =  ") + ui->altEdit->text()
             + QStringLiteral(" мм"));
    out.Blank();
    out.Line(Indent14 + QStringLiteral("Результаты:"));

    // Relative distance of the load from the wall end, not capped at 1.
    const double r = 2 * A->alt / A->h;
    // Exactly zero is needed for the first variant; the smallest positive distance already goes on
    // to the other tests. With h = 2500, an alt of 500 gives 0.4 and the last variant, and an alt
    // of 1250 gives 1 and the second.
    if (r == 0)
        out.Append(Koondjtulemused1());
    else if (r >= 1)
        out.Append(Koondjtulemused2());
    else
        out.Append(Koondjtulemused());

    // Without the corner option the section closes with the same two blank lines as the full text,
    // so the next section keeps its distance either way.
    if (!ui->CheckBox2->isChecked()) {
        out.Blank();
        out.Blank();
        return out.Take();
    }

    out.Blank();
    out.Line(Indent14 + QStringLiteral("2) Нагружение угла кладки"));
    out.Line(Indent14 + QStringLiteral("Нагрузки и геометрия:"));
    out.Line(Indent18 + QStringLiteral("Расчетная разделенная сила q(nd)  =  ") + ui->qndEdit->text() + QStringLiteral(" кН/м"));
    out.Blank();
    // Has to run before the results below, which draw on ftu, SigmaTmax and Nt as well as on the
    // window's labels.
    A->CalcKoondjNurk();
    out.Line(Indent18 + QStringLiteral("Ширина поддержки нагрузки продольной толщины стены t(nk)  =  ") + ui->tnkEdit->text()
             + QStringLiteral(" мм"));
    out.Line(Indent18 + QStringLiteral("Длина поддержки нагрузки в углу продольной длины стены a(ka)  =  ") + ui->akaEdit->text()
             + QStringLiteral(" мм"));
    out.Blank();
    out.Line(Indent14 + QStringLiteral("Результаты:"));
    out.Line(Indent18 + QStringLiteral("Макс. растяжимое напряжение в стене Сигма(t.max)  =  ") + ui->SigmaTmaxLabel2->text()
             + QLatin1Char(' ') + ui->KTingLabel5->text() + QLatin1Char(' ') + ui->ftuLabel2->text() + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("прочность стены в горизонтальном направлении 0,8f(t.u)  =  ") + ui->ftuLabel2->text()
             + QLatin1Char('.'));
    // The reduction by 0.8 is applied here, to the number and not to the label's text. An ftu of
    // 0.25 gives a limit of 0.2, so a SigmaTmax of 0.19 passes and 0.21 does not.
    const bool cornerOk = 0.8 * A->ftu >= A->SigmaTmax;
    out.Line(Indent18 + Verdict(QStringLiteral("Прочность стены в углу без подкрепления"), cornerOk));
    // The tie force is of interest only when the plain corner fails. Nt is scaled to kN like the
    // wall's resistances: 0.0125 prints as 12.50.
    if (!cornerOk)
        out.Line(Indent18 + QStringLiteral("Угол стены должен укрепить к силе напряженности N(t)  =  ")
                 + Format(QStringLiteral("%.2f кН - OK!"), A->Nt * 1000));
    out.Blank();
    out.Blank();
    return out.Take();
}

// Concentrated load away from the wall end (0 < 2a(lt)/h < 1): the tab's results.
QStringList TMainQUBRAseinForm::Koondjtulemused()
{
    Lines out;
    TArvutused *A = Arvutused;
    // The three variants share this order: material, then load, then the lines. Here the printed
    // stresses and the sign are label texts, while the verdict compares SigmaC and SigmaAdm
    // directly.
    A->CalcMaterial();
    A->CalcKoondj();
    out.Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + ui->SigmaCLabel2->text() + QLatin1Char(' ')
             + ui->KTingLabel4->text() + QLatin1Char(' ') + ui->SigmaAdmLabel2->text() + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой Сигма(adm)  =  ") + ui->SigmaAdmLabel2->text()
             + QLatin1Char('.'));
    out.Line(Indent18 + Verdict(QStringLiteral("Прочность стены"), A->SigmaC <= A->SigmaAdm));
    return out.Take();
}

// Concentrated load at the wall end (2a(lt)/h = 0): the special-case window's
// stresses and signs, limits f(d) and 1,25 f(d) from the recomputed strength.
QStringList TMainQUBRAseinForm::Koondjtulemused1()
{
    Lines out;
    TArvutused *A = Arvutused;
    A->CalcMaterial();
    A->CalcKoondj();
    // Taken only after both calls, so that the two limits rest on the same recomputed strength. An
    // fd of 1.6 gives 1.6 and 2.0.
    const double fd = A->fd;
    const double fd125 = 1.25 * A->fd;
    out.Line(Indent18 + QStringLiteral("Потому что  2a(lt)/h = 0, после этого должны быть проверены следующие условия:"));
    // Check 0 belongs to f(d) and check 1 to 1.25 f(d). Swapping the indexes would put a sign in
    // front of the wrong limit.
    out.Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + SpecialCheck(0) + QLatin1Char(' ')
             + Format(QStringLiteral("%.2f МПа"), fd) + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой f(d)  =  ") + Format(QStringLiteral("%.2f МПа"), fd)
             + QStringLiteral(" ja"));
    out.Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + SpecialCheck(1) + QLatin1Char(' ')
             + Format(QStringLiteral("%.2f МПа"), fd125) + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой 1,25xf(d)  =  ") + Format(QStringLiteral("%.2f МПа"), fd125)
             + QLatin1Char('.'));
    // Both conditions must hold, and for a positive fd the first is the stricter one. With fd =
    // 1.6, a SigmaC of 1.8 stays below 2.0 but exceeds 1.6, so the verdict is NB.
    out.Line(Indent18 + Verdict(QStringLiteral("Прочность стены"), A->SigmaC <= fd && A->SigmaC <= fd125));
    return out.Take();
}

// Concentrated load far from the wall end (2a(lt)/h of 1 or more): limit 1,50 f(d).
QStringList TMainQUBRAseinForm::Koondjtulemused2()
{
    Lines out;
    TArvutused *A = Arvutused;
    A->CalcMaterial();
    A->CalcKoondj();
    // An fd of 1.6 gives a limit of 2.4. It is the only limit in this variant, so one comparison
    // settles the verdict.
    const double fd150 = 1.5 * A->fd;
    out.Line(Indent18 + QStringLiteral("Потому что  2a(lt)/h > или 1, после этого должны быть проверены следующие условия:"));
    // Check 1 is quoted here too, but beside 1.50 f(d) instead of the 1.25 f(d) of
    // Koondjtulemused1, so the sign in that window has to suit whichever variant applies.
    out.Line(Indent18 + QStringLiteral("Давление под нагрузкой Сигма(c)  =  ") + SpecialCheck(1) + QLatin1Char(' ')
             + Format(QStringLiteral("%.2f МПа"), fd150) + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("позволенное давление под нагрузкой 1,50xf(d)  =  ") + Format(QStringLiteral("%.2f МПа"), fd150)
             + QLatin1Char('.'));
    out.Line(Indent18 + Verdict(QStringLiteral("Прочность стены"), A->SigmaC <= fd150));
    return out.Take();
}

// Beam support node, with the free-space case when its option is on.
QStringList TMainQUBRAseinForm::AndmeteSisestus4()
{
    Lines out;
    TArvutused *A = Arvutused;

    out.Line(Indent16 + QStringLiteral("ОПОРНЫЕ УЗЛЫ"));
    out.Blank();
    out.Line(Indent14 + QStringLiteral("Нагрузки и геометрия:"));
    out.Line(Indent14 + QStringLiteral("Расчетная разделенная сила на балке q(d)  =  ") + ui->qdEdit->text() + QStringLiteral(" кН/м"));
    out.Blank();
    out.Line(Indent14 + QStringLiteral("Опорная длина балки a(1)  =  ") + ui->a1Edit->text() + QStringLiteral(" мм"));
    out.Line(Indent14 + QStringLiteral("Длина балки L(t)  =  ") + ui->LtEdit->text() + QStringLiteral(" мм"));
    out.Line(Indent14 + QStringLiteral("Ширина конца балки b(t)  =  ") + ui->btEdit->text() + QStringLiteral(" мм"));
    out.Line(Indent14 + QStringLiteral("Модуль эластичности балки E(t)  =  ") + ui->EtEdit->text() + QStringLiteral(" ГПа"));
    out.Line(Indent14 + QStringLiteral("Инерционный момент балки I(t)  =  ") + ui->ItEdit->text() + QStringLiteral(" cм4"));
    out.Blank();
    // Precedes the results because SigmaMax and its label are read below. The beam data above are
    // quoted from the entry fields.
    A->CalcToes();
    out.Line(Indent14 + QStringLiteral("Результаты:"));
    out.Line(Indent14 + QStringLiteral("1) Расчета опорного узла в общем случае "));
    out.Line(Indent18 + QStringLiteral("Макс. напряжение в опорном узле Сигма(max)  =  ") + ui->SigmaMaxLabel2->text()
             + QLatin1Char(' ') + ui->KTingLabel6->text() + QLatin1Char(' ') + Format(QStringLiteral("%.2f МПа"), A->fd)
             + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("расчетная прочность на сжатие f(d)  =  ") + Format(QStringLiteral("%.2f МПа."), A->fd));
    // The verdict compares unrounded numbers, and a stress equal to the strength passes.
    out.Line(Indent18 + Verdict(QStringLiteral("Прочность опорного узла"), A->SigmaMax <= A->fd));
    out.Blank();

    // The blank line that closes the general case is already written, so leaving here still ends
    // the section with one.
    if (!ui->CheckBox1->isChecked())
        return out.Take();

    // Runs only now, when the lines of the general case are finished strings that nothing it
    // changes in Arvutused can alter. The verdict below reads SigmaMax anew after it.
    A->CalcToesEfekt();
    out.Line(Indent14 + QStringLiteral("2) Расчет опорного узла в случае, если рядом с балкой есть свободное пространство"));
    // Names the chosen arrangement by the text of its button; the third one also needs the
    // distance from stEdit. With no button checked the line is left out and the results follow
    // directly.
    if (ui->RadioButton1->isChecked())
        out.Line(Indent18 + QLatin1Char('(') + ui->RadioButton1->text() + QLatin1Char(')'));
    else if (ui->RadioButton2->isChecked())
        out.Line(Indent18 + QLatin1Char('(') + ui->RadioButton2->text() + QLatin1Char(')'));
    else if (ui->RadioButton3->isChecked())
        out.Line(Indent18 + QLatin1Char('(') + ui->RadioButton3->text() + QLatin1Char(' ') + ui->stEdit->text()
                 + QStringLiteral(" мм)"));
    out.Line(Indent18 + QStringLiteral("Макс. напряжение в опорном узле Сигма(max)  =  ") + ui->SigmaMaxLabel4->text()
             + QLatin1Char(' ') + ui->KTingLabel7->text() + QLatin1Char(' ') + Format(QStringLiteral("%.2f МПа"), A->floc)
             + QStringLiteral(", где"));
    out.Line(Indent18 + QStringLiteral("расчетная прочность на сжатие f(d)  =  ") + Format(QStringLiteral("%.2f МПа."), A->floc));
    // In this case floc takes the place of fd as the limit, both in the printed lines and in the
    // comparison.
    out.Line(Indent18 + Verdict(QStringLiteral("Прочность опорного узла"), A->SigmaMax <= A->floc));
    return out.Take();
}

// Prints the text standing in the box and calculates nothing, so changed inputs reach the paper
// only after AndmeteSisestus has filled the box again. A null printer is ignored without a
// message. The printer stays the caller's.
void TMainQUBRAseinForm::PrintReport(QPrinter *printer)
{
    if (!printer)
        return;
    printer->setDocName(QString());
    // An empty box splits into one empty line and so still gives a page, with the footer alone.
    // Print returns false when painting cannot begin, when a new page fails or when the job cannot
    // be ended; all three lead to this one message.
    if (!ReportPrint::Print(ui->RichEdit->toPlainText().split(QLatin1Char('\n')), printer))
        Warning::Show(this, QStringLiteral("Не удалось напечатать отчет: принтер недоступен."));
}

void TMainQUBRAseinForm::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the question, so it is a starting value: whatever Ask changes on the printer
    // afterwards stands.
    printer.setPageOrientation(QPageLayout::Portrait);
    // A refusal ends the command silently, with nothing printed.
    if (!PrinterChoice::Ask(this, &printer))
        return;
    // The printer is a local object, which is enough because the whole job is painted before this
    // call returns.
    PrintReport(&printer);
}

void TMainQUBRAseinForm::WireReport()
{
    // To be wired once per form: a second call would add a second connection, and one click on the
    // command would then run Print1Click twice. With the form as context, the connection ends when
    // the form is destroyed.
    connect(ui->Print1, &QAction::triggered, this, [this] { Print1Click(); });
}
