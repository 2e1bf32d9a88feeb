#include "calc/QubrasArvut.h"

#include "calc/QubrasConst.h"

#include <cmath>

TArvutused::TArvutused()
{
    t = QubrasConst::t;
    h = QubrasConst::h;
    L = QubrasConst::L;
    roo = QubrasConst::roo;
    phiInf = QubrasConst::phiInf;
    fb = QubrasConst::fb;
    E = QubrasConst::E;
    roop = QubrasConst::roop;
    gammaM = QubrasConst::gammaM;
    gammaG = QubrasConst::gammaG;
    evl = QubrasConst::evl;
    ey = QubrasConst::ey;
    lw = QubrasConst::lw;
    aka = QubrasConst::aka;
    alt = QubrasConst::alt;
    bkj = QubrasConst::bkj;
    tkj = QubrasConst::tkj;
    tnk = QubrasConst::tnk;
    a1 = QubrasConst::a1;
    bt = QubrasConst::bt;
    Et = QubrasConst::Et;
    It = QubrasConst::It;
    Lt = QubrasConst::Lt;
    st = QubrasConst::st;
    Pvld = QubrasConst::Pvld;
    Pyd = QubrasConst::Pyd;
    qwd = QubrasConst::qwd;
    Pd = QubrasConst::Pd;
    qnd = QubrasConst::qnd;
    qd = QubrasConst::qd;
}

void TArvutused::CalcGeometry()
{
    tef = t;
    hef = roo * h;
    einit = hef / 300;
    A = t * lw;
}

void TArvutused::CalcSlenderness()
{
    CalcGeometry();
    lambdaH = hef / tef;
}

void TArvutused::CalcMaterial()
{
    fbd = fb / gammaM;
    fk = 0.8 * std::exp(0.85 * std::log(fb));
    fd = fk / gammaM;
    Em = 650 * fk;
}

void TArvutused::CalcLoads()
{
    Mvl = Pvld * evl * lw;
    My = Pyd * ey * lw;
    Mw1 = 0;
    Msd1 = std::fabs(Mvl - My - Mw1);
    // The wind term is per metre of wall and is not scaled by the strip length.
    Msdm = std::fabs(0.6 * (Mvl - My) - 6 * qwd * h * h / 50);
    Msd2 = 0;
    Nsd1 = (Pvld + Pyd) * lw;
    // Section m-m lies 2h/5 below the wall top.
    Nsdm = (Pvld + Pyd + gammaG * roop * t * 2 * h / 5) * lw;
    Nsd2 = (Pvld + Pyd + gammaG * roop * t * h) * lw;
}

void TArvutused::CalcKandevM()
{
    CalcSlenderness();
    CalcMaterial();
    CalcLoads();
    em = Msdm / Nsdm + einit;
    ek = 0.002 * phiInf * (hef / tef) * std::sqrt(t * em);
    emk = em + ek;
    if (0.05 * t > emk)
        emkd = 0.05 * t;
    else
        emkd = emk;
    u = (lambdaH - 2) / (23 - 37 * emkd / t);
    phiExp = std::exp(std::log(2.718281828) * (-u * u / 2));
    // The reduced area uses the load eccentricity em, not emk or emkd.
    PhiAm = (1 - 2 * em / t) * A;
    NRdm = phiExp * PhiAm * fk / gammaM;
}

void TArvutused::CalcKandev1()
{
    CalcSlenderness();
    CalcMaterial();
    CalcLoads();
    phiEnd = 1.0;
    e1 = Msd1 / Nsd1 + einit;
    PhiA1 = (1 - 2 * e1 / t) * A;
    NRd1 = phiEnd * PhiA1 * fk / gammaM;
}

void TArvutused::CalcKandev2()
{
    CalcSlenderness();
    CalcMaterial();
    CalcLoads();
    phiEnd = 1.0;
    e2 = Msd2 / Nsd2 + einit;
    PhiA2 = (1 - 2 * e2 / t) * A;
    NRd2 = phiEnd * PhiA2 * fk / gammaM;
}

void TArvutused::CalcKoondj()
{
    CalcMaterial();
    // The load spreads at 60 degrees into the wall: cot 60 = cos / sin of pi/3.
    const double angle = 1.0471975511965977461;
    const double c = std::cos(angle) / std::sin(angle);
    lefm1 = h * c + bkj;
    lefm2 = (h / 2) * c + (bkj + alt);
    lefmL = L;
    if ((h / 2) * c + (bkj + alt) >= L)
        lefm = lefmL;
    else if ((h / 2) * c >= alt)
        lefm = lefm2;
    else
        lefm = lefm1;
    Aef = lefm * t;
    if (0.45 * Aef < tkj * bkj)
        Ab = 0.45 * Aef;
    else
        Ab = tkj * bkj;
    if (2 * alt / h > 1)
        alth = 1.0;
    else
        alth = 2 * alt / h;
    SigmaAdm = (1 + 0.15 * alth) * (1.5 - 1.1 * Ab / Aef) * fd;
    SigmaC = Pd / Ab / 1000;
}

void TArvutused::CalcKoondjNurk()
{
    CalcMaterial();
    qndt = qnd / tnk;
    akaL = aka / L;
    const double c = akaL;
    akaf = (1.75 * c * c - 2.75 * c + 1.25) * aka;
    SigmaTmax = 0.4 * qndt / (9.6 * c * c - 1.7 * c + 1) / 1000;
    // The tensile strength follows the block, not the masonry.
    ftu = 0.12 * fbd;
    Nt = 0.5 * SigmaTmax * t * akaf;
}

void TArvutused::CalcToes()
{
    CalcMaterial();
    R = qd * Lt / 2;
    k0 = 2 * fd;
    // End rotation qd Lt^3 / (24 E I); Et in GPa and It in cm^4 give radians with the factor 100.
    theta = qd * Lt * Lt * Lt * 100 / 24 / Et / It;
    kw = 50 * k0 / bt / 1000;
    lc = std::sqrt(2 * R / kw / bt / theta);
    sigma0 = R / lc / bt;
    SigmaA = kw * a1 * 1000 * theta / 2 + sigma0;
    Sigma2 = 2 * sigma0;
    if (a1 * 1000 <= lc)
        SigmaMax = SigmaA;
    else
        SigmaMax = Sigma2;
}

void TArvutused::CalcToesEfekt()
{
    CalcToes();
    Abt = lc * bt / 1000;
    kloc = std::exp(std::log(Aeft / Abt) * (1.0 / 3));
    // The local strength follows the block, not the masonry; kloc has no cap.
    floc = kloc * fbd;
}
