// The calculation object: defaults, the formulas of the three tabs on worked
// cases, the inputs that make a formula undefined, and the rule that every
// method runs what it depends on and writes nothing else.
#include "calc/QubrasArvut.h"
#include "calc/QubrasConst.h"

#include <QtTest>

#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Field = double TArvutused::*;
using Method = void (TArvutused::*)();

struct FieldInfo
{
    const char *name;
    Field ptr;
};

// Every field of the object in its declared order: the thirty inputs, then the
// computed values.
const std::vector<FieldInfo> &InputFields()
{
    static const std::vector<FieldInfo> fields = {
        {"t", &TArvutused::t}, {"h", &TArvutused::h}, {"L", &TArvutused::L},
        {"roo", &TArvutused::roo}, {"phiInf", &TArvutused::phiInf}, {"fb", &TArvutused::fb},
        {"E", &TArvutused::E}, {"roop", &TArvutused::roop}, {"gammaM", &TArvutused::gammaM},
        {"gammaG", &TArvutused::gammaG}, {"evl", &TArvutused::evl}, {"ey", &TArvutused::ey},
        {"lw", &TArvutused::lw}, {"aka", &TArvutused::aka}, {"alt", &TArvutused::alt},
        {"bkj", &TArvutused::bkj}, {"tkj", &TArvutused::tkj}, {"tnk", &TArvutused::tnk},
        {"a1", &TArvutused::a1}, {"bt", &TArvutused::bt}, {"Et", &TArvutused::Et},
        {"It", &TArvutused::It}, {"Lt", &TArvutused::Lt}, {"st", &TArvutused::st},
        {"Pvld", &TArvutused::Pvld}, {"Pyd", &TArvutused::Pyd}, {"qwd", &TArvutused::qwd},
        {"Pd", &TArvutused::Pd}, {"qnd", &TArvutused::qnd}, {"qd", &TArvutused::qd},
    };
    return fields;
}

const std::vector<FieldInfo> &ComputedFields()
{
    static const std::vector<FieldInfo> fields = {
        {"fbd", &TArvutused::fbd}, {"fk", &TArvutused::fk}, {"fd", &TArvutused::fd},
        {"Em", &TArvutused::Em}, {"A", &TArvutused::A}, {"lambdaH", &TArvutused::lambdaH},
        {"tef", &TArvutused::tef}, {"hef", &TArvutused::hef}, {"einit", &TArvutused::einit},
        {"em", &TArvutused::em}, {"ek", &TArvutused::ek}, {"emk", &TArvutused::emk},
        {"emkd", &TArvutused::emkd}, {"e1", &TArvutused::e1}, {"e2", &TArvutused::e2},
        {"u", &TArvutused::u}, {"phiEnd", &TArvutused::phiEnd}, {"phiExp", &TArvutused::phiExp},
        {"PhiAm", &TArvutused::PhiAm}, {"PhiA1", &TArvutused::PhiA1}, {"PhiA2", &TArvutused::PhiA2},
        {"Mvl", &TArvutused::Mvl}, {"My", &TArvutused::My}, {"Mw1", &TArvutused::Mw1},
        {"Msd1", &TArvutused::Msd1}, {"Msdm", &TArvutused::Msdm}, {"Msd2", &TArvutused::Msd2},
        {"Nsd1", &TArvutused::Nsd1}, {"Nsdm", &TArvutused::Nsdm}, {"Nsd2", &TArvutused::Nsd2},
        {"NRdm", &TArvutused::NRdm}, {"NRd1", &TArvutused::NRd1}, {"NRd2", &TArvutused::NRd2},
        {"lefm1", &TArvutused::lefm1}, {"lefm2", &TArvutused::lefm2}, {"lefmL", &TArvutused::lefmL},
        {"lefm", &TArvutused::lefm}, {"Aef", &TArvutused::Aef}, {"Ab", &TArvutused::Ab},
        {"alth", &TArvutused::alth}, {"akaL", &TArvutused::akaL}, {"akaf", &TArvutused::akaf},
        {"SigmaAdm", &TArvutused::SigmaAdm}, {"SigmaC", &TArvutused::SigmaC},
        {"qndt", &TArvutused::qndt}, {"SigmaTmax", &TArvutused::SigmaTmax},
        {"ftu", &TArvutused::ftu}, {"Nt", &TArvutused::Nt}, {"theta", &TArvutused::theta},
        {"kw", &TArvutused::kw}, {"lc", &TArvutused::lc}, {"sx", &TArvutused::sx},
        {"kloc", &TArvutused::kloc}, {"Aeft", &TArvutused::Aeft}, {"Abt", &TArvutused::Abt},
        {"R", &TArvutused::R}, {"SigmaA", &TArvutused::SigmaA}, {"Sigma2", &TArvutused::Sigma2},
        {"SigmaMax", &TArvutused::SigmaMax}, {"k0", &TArvutused::k0}, {"floc", &TArvutused::floc},
        {"sigma0", &TArvutused::sigma0},
    };
    return fields;
}

Field FieldByName(const QString &name)
{
    for (const auto *list : {&InputFields(), &ComputedFields()})
        for (const FieldInfo &f : *list)
            if (name == QLatin1String(f.name))
                return f.ptr;
    return nullptr;
}

const std::map<std::string, Method> &Methods()
{
    static const std::map<std::string, Method> methods = {
        {"CalcGeometry", &TArvutused::CalcGeometry},
        {"CalcSlenderness", &TArvutused::CalcSlenderness},
        {"CalcMaterial", &TArvutused::CalcMaterial},
        {"CalcLoads", &TArvutused::CalcLoads},
        {"CalcKandevM", &TArvutused::CalcKandevM},
        {"CalcKandev1", &TArvutused::CalcKandev1},
        {"CalcKandev2", &TArvutused::CalcKandev2},
        {"CalcKoondj", &TArvutused::CalcKoondj},
        {"CalcKoondjNurk", &TArvutused::CalcKoondjNurk},
        {"CalcToes", &TArvutused::CalcToes},
        {"CalcToesEfekt", &TArvutused::CalcToesEfekt},
    };
    return methods;
}

// "evl=0.2 qwd=-0.6" sets inputs (or Aeft) on the object.
void ApplyInputs(TArvutused &a, const QString &inputs)
{
    for (const QString &item : inputs.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(QLatin1Char('='));
        Field f = FieldByName(kv.value(0));
        QVERIFY2(f && kv.size() == 2, qPrintable(QStringLiteral("bad input item ") + item));
        bool ok = false;
        a.*f = kv.at(1).toDouble(&ok);
        QVERIFY2(ok, qPrintable(item));
    }
}

// Checks "name=value" (exact decimal), "name~value" (rounded to the printed
// digits: within half a unit of the last digit) and "name=nonfinite".
void CheckExpected(const TArvutused &a, const QString &expected)
{
    for (const QString &item : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int pos = item.indexOf(QRegularExpression(QStringLiteral("[=~]")));
        QVERIFY2(pos > 0, qPrintable(QStringLiteral("bad expected item ") + item));
        const QString name = item.left(pos);
        const bool rounded = item.at(pos) == QLatin1Char('~');
        const QString text = item.mid(pos + 1);
        Field f = FieldByName(name);
        QVERIFY2(f, qPrintable(QStringLiteral("unknown field ") + name));
        const double actual = a.*f;
        const QString what = QStringLiteral("%1: got %2, expected %3")
                                 .arg(name)
                                 .arg(actual, 0, 'g', 17)
                                 .arg(text);
        if (text == QLatin1String("nonfinite")) {
            QVERIFY2(!std::isfinite(actual), qPrintable(what));
            continue;
        }
        bool ok = false;
        const double value = text.toDouble(&ok);
        QVERIFY2(ok, qPrintable(item));
        double tolerance;
        if (rounded) {
            const int dot = text.indexOf(QLatin1Char('.'));
            const int decimals = dot < 0 ? 0 : text.size() - dot - 1;
            tolerance = 0.5 * std::pow(10.0, -decimals);
        } else {
            tolerance = 1e-12 * std::max(1.0, std::fabs(value));
        }
        QVERIFY2(std::fabs(actual - value) <= tolerance, qPrintable(what));
    }
}

std::vector<double> Inputs(const TArvutused &a)
{
    std::vector<double> v;
    for (const FieldInfo &f : InputFields())
        v.push_back(a.*f.ptr);
    return v;
}

std::ptrdiff_t OffsetOf(const TArvutused &a, Field f)
{
    return reinterpret_cast<const char *>(&(a.*f)) - reinterpret_cast<const char *>(&a);
}

} // namespace

class TestArvutused : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void results_data();
    void results();
    void eccentricityDivisorZero_data();
    void eccentricityDivisorZero();
    void displayFiniteCheck_data();
    void displayFiniteCheck();
    void methodsWriteTheirFieldsOnly_data();
    void methodsWriteTheirFieldsOnly();
};

void TestArvutused::construction()
{
    const TArvutused a;

    // The field lists cover the whole object in the declared order.
    std::ptrdiff_t last = -1;
    for (const auto *list : {&InputFields(), &ComputedFields()})
        for (const FieldInfo &f : *list) {
            const std::ptrdiff_t offset = OffsetOf(a, f.ptr);
            QVERIFY2(offset > last, f.name);
            last = offset;
        }
    QCOMPARE(sizeof(TArvutused), (InputFields().size() + ComputedFields().size()) * sizeof(double));

    // Defaults: the double nearest to each decimal value.
    const std::map<std::string, double> defaults = {
        {"t", 0.25}, {"h", 3.0}, {"L", 5.0}, {"roo", 1.0}, {"phiInf", 1.0}, {"fb", 3.5},
        {"E", 1400.0}, {"roop", 5.0}, {"gammaM", 2.0}, {"gammaG", 1.2}, {"evl", 0.02},
        {"ey", 0.01}, {"lw", 1.0}, {"aka", 0.7}, {"alt", 0.6}, {"bkj", 0.1}, {"tkj", 0.2},
        {"tnk", 0.15}, {"a1", 0.2}, {"bt", 0.2}, {"Et", 1.4}, {"It", 45000.0}, {"Lt", 2.5},
        {"st", 0.5}, {"Pvld", 50.0}, {"Pyd", 10.0}, {"qwd", 0.6}, {"Pd", 30.0}, {"qnd", 70.0},
        {"qd", 10.0},
    };
    QCOMPARE(defaults.size(), InputFields().size());
    for (const FieldInfo &f : InputFields())
        QVERIFY2(a.*f.ptr == defaults.at(f.name), f.name);

    // The density starts at 5.0, not at the catalogue's 4.5.
    QCOMPARE(QubrasConst::roop, 5.0);
    QCOMPARE(a.roop, QubrasConst::roop);

    // Every computed value, sx and Aeft included, starts at 0.
    for (const FieldInfo &f : ComputedFields())
        QVERIFY2(a.*f.ptr == 0.0, f.name);
}

void TestArvutused::results_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("expected");

    // Vertical load-bearing capacity. Each row calls one method on a fresh
    // object, so the values of its prerequisites are checked as well.
    QTest::newRow("defaults: geometry") << "" << "CalcGeometry"
        << "tef=0.25 hef=3 einit=0.01 A=0.25";
    QTest::newRow("defaults: slenderness") << "" << "CalcSlenderness"
        << "tef=0.25 hef=3 einit=0.01 A=0.25 lambdaH=12";
    QTest::newRow("defaults: material") << "" << "CalcMaterial"
        << "fbd=1.75 fk~2.32032 fd~1.16016 Em~1508.208";
    QTest::newRow("defaults: loads") << "" << "CalcLoads"
        << "Mvl=1 My=0.1 Mw1=0 Msd1=0.9 Msdm=0.108 Msd2=0 Nsd1=60 Nsdm=61.8 Nsd2=64.5";
    QTest::newRow("defaults: mid-height") << "" << "CalcKandevM"
        << "lambdaH=12 fk~2.32032 Msdm=0.108 Nsdm=61.8 em~0.0117476 ek~0.0013006 "
           "emk~0.0130482 emkd~0.0130482 u~0.474634 phiExp~0.893473 PhiAm~0.226505 "
           "NRdm~0.234789";
    QTest::newRow("defaults: top section alone") << "" << "CalcKandev1"
        << "einit=0.01 Msd1=0.9 Nsd1=60 fk~2.32032 phiEnd=1 e1=0.025 PhiA1=0.2 NRd1~0.232032";
    QTest::newRow("defaults: bottom section alone") << "" << "CalcKandev2"
        << "phiEnd=1 e2=0.01 PhiA2=0.23 NRd2~0.266837";
    QTest::newRow("catalogue density 4.5") << "roop=4.5" << "CalcLoads"
        << "Nsd1=60 Nsdm=61.62 Nsd2=64.05";
    QTest::newRow("wind 0.5: moments cancel, 5% minimum") << "qwd=0.5" << "CalcKandevM"
        << "Msdm=0 em=0.01 ek=0.0012 emk=0.0112 emkd=0.0125 u~0.472813 phiExp~0.894244 "
           "PhiAm=0.23 NRdm~0.238617";
    QTest::newRow("negative wind adds to the moment") << "qwd=-0.6" << "CalcKandevM"
        << "Msdm=1.188 NRdm~0.191632";
    QTest::newRow("floor eccentricity above t/2: top") << "evl=0.2" << "CalcKandev1"
        << "Msd1=9.9 e1=0.175 PhiA1=-0.1 NRd1~-0.116016";
    QTest::newRow("floor eccentricity above t/2: bottom") << "evl=0.2" << "CalcKandev2"
        << "e2=0.01 NRd2~0.266837";
    QTest::newRow("floor eccentricity toward the other face") << "evl=-0.02" << "CalcLoads"
        << "Mvl=-1 My=0.1 Msd1=1.1 Msdm=1.308";
    QTest::newRow("roo 0") << "roo=0" << "CalcKandevM"
        << "hef=0 einit=0 lambdaH=0 ek=0 emkd=0.0125 u~-0.0945626 phiExp~0.995539";
    QTest::newRow("height 7 m") << "h=7" << "CalcSlenderness" << "lambdaH=28";
    QTest::newRow("no floor loads: top undefined") << "Pvld=0 Pyd=0" << "CalcKandev1"
        << "Nsd1=0 Msd1=0 Nsdm=1.8 Nsd2=4.5 e1=nonfinite PhiA1=nonfinite NRd1=nonfinite";
    QTest::newRow("no floor loads: mid-height defined") << "Pvld=0 Pyd=0" << "CalcKandevM"
        << "Nsdm=1.8 Msdm=0.648 em=0.37";

    // Concentrated load.
    QTest::newRow("concentrated: defaults") << "" << "CalcKoondj"
        << "fd~1.16016 lefm1~1.832051 lefm2~1.566025 lefmL=5 lefm~1.566025 Aef~0.391506 "
           "Ab=0.02 alth=0.4 SigmaAdm~1.775549 SigmaC=1.5";
    QTest::newRow("concentrated: spread short of the corner") << "alt=1" << "CalcKoondj"
        << "lefm~1.832051 Aef~0.458013 alth~0.666667 SigmaAdm~1.852964";
    QTest::newRow("concentrated: short wall") << "L=1.5" << "CalcKoondj"
        << "lefm2~1.566025 lefm=1.5 Aef=0.375 SigmaAdm~1.772508";
    QTest::newRow("concentrated: 45% cap") << "bkj=1 tkj=0.25 alt=0.3" << "CalcKoondj"
        << "lefm~2.166025 Aef~0.541506 Ab~0.243678 alth=0.2 SigmaAdm~1.200939 SigmaC~0.123113";
    QTest::newRow("concentrated: alth cap") << "alt=1.6" << "CalcKoondj"
        << "alth=1 lefm~1.832051";
    QTest::newRow("concentrated: at the corner") << "alt=0" << "CalcKoondj"
        << "alth=0 lefm2~0.966025 lefm~0.966025 SigmaAdm~1.634555";

    // Loaded corner.
    QTest::newRow("corner: defaults") << "" << "CalcKoondjNurk"
        << "fbd=1.75 qndt~466.667 akaL=0.14 akaf=0.62951 SigmaTmax~0.196458 ftu=0.21 Nt~0.015459";
    QTest::newRow("corner: no bearing length") << "aka=0" << "CalcKoondjNurk"
        << "akaL=0 akaf=0 Nt=0 SigmaTmax~0.186667";
    // With aka = L the corner length is 0.25 aka and SigmaTmax = 0.4 qndt / 8.9 / 1000.
    QTest::newRow("corner: bearing over the whole wall") << "aka=5" << "CalcKoondjNurk"
        << "akaL=1 akaf=1.25 SigmaTmax~0.0209737828";
    QTest::newRow("corner: bearing over a short wall") << "L=2 aka=2" << "CalcKoondjNurk"
        << "akaL=1 akaf=0.5 SigmaTmax~0.0209737828";

    // Beam support node.
    QTest::newRow("beam: defaults") << "" << "CalcToes"
        << "R=12.5 k0~2.32032 theta~0.0103340 kw~0.580080 lc~144.403 sigma0~0.432816 "
           "SigmaA~1.032270 Sigma2~0.865631 SigmaMax~0.865631";
    QTest::newRow("beam: free space, default position") << "Aeft=0.1125" << "CalcToesEfekt"
        << "lc~144.403 Abt~0.0288807 kloc~1.573434 floc~2.753509";
    QTest::newRow("beam: short bearing, full contact") << "a1=0.1" << "CalcToes"
        << "SigmaA~0.732543 SigmaMax~0.732543";
    QTest::newRow("beam: no bearing length") << "a1=0" << "CalcToes"
        << "SigmaA~0.432816 sigma0~0.432816 SigmaMax~0.432816";
    QTest::newRow("beam: stiff beam") << "Et=14" << "CalcToes"
        << "theta~0.00103340 lc~456.643 SigmaA~0.196814 SigmaMax~0.196814";
    QTest::newRow("beam: no load, undefined") << "qd=0" << "CalcToes"
        << "R=0 theta=0 lc=nonfinite sigma0=nonfinite SigmaMax=nonfinite";
    QTest::newRow("beam: no load, free space undefined") << "qd=0 Aeft=0.1125" << "CalcToesEfekt"
        << "Abt=nonfinite floc=nonfinite";
    // ln 0 is minus infinity, so the cube root of a zero area comes out as 0:
    // the local strength collapses to 0 instead of becoming undefined.
    QTest::newRow("beam: zero effective area") << "Aeft=0" << "CalcToesEfekt"
        << "Abt~0.0288807 kloc=0 floc=0";
}

void TestArvutused::results()
{
    QFETCH(QString, inputs);
    QFETCH(QString, method);
    QFETCH(QString, expected);

    TArvutused a;
    ApplyInputs(a, inputs);
    const std::vector<double> before = Inputs(a);
    const double aeft = a.Aeft;
    const double sx = a.sx;

    (a.*Methods().at(method.toStdString()))();
    CheckExpected(a, expected);

    // Methods never write an input, nor the two values the window sets.
    QVERIFY(Inputs(a) == before);
    QCOMPARE(a.Aeft, aeft);
    QCOMPARE(a.sx, sx);
    QCOMPARE(a.phiInf, QubrasConst::phiInf);
    QCOMPARE(a.gammaM, QubrasConst::gammaM);
    QCOMPARE(a.gammaG, QubrasConst::gammaG);
    QCOMPARE(a.lw, QubrasConst::lw);
}

void TestArvutused::eccentricityDivisorZero_data()
{
    QTest::addColumn<double>("evl");
    // With this floor eccentricity emkd lands on 23/37 t and the divisor of u
    // is 0 (or, with other rounding, within a few units of the last place).
    QTest::newRow("negative eccentricity") << -0.26633733358300543;
    // No double reaches 0 on this side; the divisor is only nearly 0.
    QTest::newRow("positive eccentricity") << 0.3135373335830054;
}

void TestArvutused::eccentricityDivisorZero()
{
    QFETCH(double, evl);
    TArvutused a;
    a.evl = evl;
    a.CalcKandevM();

    QVERIFY(std::fabs(a.emkd - 23.0 / 37.0 * a.t) < 1e-14);
    QVERIFY(std::fabs(23 - 37 * a.emkd / a.t) < 1e-12);
    QVERIFY2(!std::isfinite(a.u) || std::fabs(a.u) > 1e6, qPrintable(QString::number(a.u)));
    // exp of minus infinity (or of a huge negative number) is 0, and so is the resistance.
    QCOMPARE(a.phiExp, 0.0);
    QVERIFY(a.NRdm == 0.0);
}

void TestArvutused::displayFiniteCheck_data()
{
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<bool>("capacityFinite");
    QTest::addColumn<bool>("supportFinite");

    QTest::newRow("defaults") << "" << true << true;
    QTest::newRow("floor eccentricity above t/2") << "evl=0.2" << true << true;
    QTest::newRow("no floor loads") << "Pvld=0 Pyd=0" << false << true;
    QTest::newRow("floor load only") << "Pyd=0" << true << true;
    QTest::newRow("no beam load") << "qd=0" << true << false;
}

void TestArvutused::displayFiniteCheck()
{
    QFETCH(QString, inputs);
    QFETCH(bool, capacityFinite);
    QFETCH(bool, supportFinite);

    TArvutused A;
    ApplyInputs(A, inputs);
    A.Aeft = 0.1125;
    // The calculate buttons' order.
    A.CalcLoads();
    A.CalcKandevM();
    A.CalcKandev1();
    A.CalcKandev2();
    A.CalcToes();
    A.CalcToesEfekt();
    QCOMPARE(AllFinite({A.NRd1, A.NRdm, A.NRd2, A.e1, A.emkd}), capacityFinite);
    QCOMPARE(AllFinite({A.SigmaMax, A.floc}), supportFinite);
}

void TestArvutused::methodsWriteTheirFieldsOnly_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("writes");

    const QString geometry = QStringLiteral("tef hef einit A ");
    const QString slenderness = geometry + QStringLiteral("lambdaH ");
    const QString material = QStringLiteral("fbd fk fd Em ");
    const QString loads = QStringLiteral("Mvl My Mw1 Msd1 Msdm Msd2 Nsd1 Nsdm Nsd2 ");
    const QString capacity = slenderness + material + loads;
    const QString toes = material + QStringLiteral("R k0 theta kw lc sigma0 SigmaA Sigma2 SigmaMax ");

    QTest::newRow("CalcGeometry") << "CalcGeometry" << geometry;
    QTest::newRow("CalcSlenderness") << "CalcSlenderness" << slenderness;
    QTest::newRow("CalcMaterial") << "CalcMaterial" << material;
    QTest::newRow("CalcLoads") << "CalcLoads" << loads;
    QTest::newRow("CalcKandevM") << "CalcKandevM"
        << capacity + QStringLiteral("em ek emk emkd u phiExp PhiAm NRdm");
    QTest::newRow("CalcKandev1") << "CalcKandev1" << capacity + QStringLiteral("phiEnd e1 PhiA1 NRd1");
    QTest::newRow("CalcKandev2") << "CalcKandev2" << capacity + QStringLiteral("phiEnd e2 PhiA2 NRd2");
    QTest::newRow("CalcKoondj") << "CalcKoondj"
        << material + QStringLiteral("lefm1 lefm2 lefmL lefm Aef Ab alth SigmaAdm SigmaC");
    QTest::newRow("CalcKoondjNurk") << "CalcKoondjNurk"
        << material + QStringLiteral("qndt akaL akaf SigmaTmax ftu Nt");
    QTest::newRow("CalcToes") << "CalcToes" << toes;
    QTest::newRow("CalcToesEfekt") << "CalcToesEfekt" << toes + QStringLiteral("Abt kloc floc");
}

void TestArvutused::methodsWriteTheirFieldsOnly()
{
    QFETCH(QString, method);
    QFETCH(QString, writes);

    // Computed values hold a marker that no formula gives; the method must
    // replace the marker in its own fields and in those of the methods it runs
    // first, and leave every other field alone.
    const double marker = -7.25e300;
    TArvutused a;
    for (const FieldInfo &f : ComputedFields())
        a.*f.ptr = marker;
    a.Aeft = 0.1125;
    const std::vector<double> inputs = Inputs(a);

    (a.*Methods().at(method.toStdString()))();

    std::set<QString> written;
    for (const QString &name : writes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        written.insert(name);
    for (const FieldInfo &f : ComputedFields()) {
        const QString name = QLatin1String(f.name);
        if (written.count(name))
            QVERIFY2(a.*f.ptr != marker, qPrintable(name + QStringLiteral(" not written")));
        else if (name == QLatin1String("Aeft"))
            QCOMPARE(a.Aeft, 0.1125);
        else
            QVERIFY2(a.*f.ptr == marker, qPrintable(name + QStringLiteral(" written")));
    }
    QVERIFY(Inputs(a) == inputs);
}

QTEST_APPLESS_MAIN(TestArvutused)

#include "tst_arvutused.moc"
