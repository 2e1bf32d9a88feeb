#pragma once
// The calculation object of the wall checks: every input, intermediate value and
// result is a public double field; the argumentless methods read and write these
// fields only, and each one runs the methods it depends on first.
//
// Units: lengths in m, forces in kN, line loads in kN/m, moments in kN*m,
// stresses and strengths in MPa, areas in m^2; the resistances NRd1, NRdm, NRd2
// and the corner tie force Nt in MN. Exceptions: lc in mm, Et in GPa, It in cm^4,
// roop in hundreds of kg/m^3.
#include <cmath>
#include <initializer_list>

class TArvutused
{
public:
    TArvutused();

    // Inputs.
    double t = 0.0;       // wall thickness
    double h = 0.0;       // wall height
    double L = 0.0;       // wall length
    double roo = 0.0;     // height reduction factor
    double phiInf = 0.0;  // final creep coefficient
    double fb = 0.0;      // normalised compressive strength of the block
    double E = 0.0;       // elastic modulus of the block (shown only)
    double roop = 0.0;    // block density
    double gammaM = 0.0;  // partial safety factor of the masonry
    double gammaG = 0.0;  // partial safety factor of the self-weight
    double evl = 0.0;     // eccentricity of the floor load
    double ey = 0.0;      // eccentricity of the load from above the floor
    double lw = 0.0;      // length of the design strip
    double aka = 0.0;     // bearing length of the corner load
    double alt = 0.0;     // distance from the corner to the concentrated load
    double bkj = 0.0;     // bearing length of the concentrated load
    double tkj = 0.0;     // bearing width of the concentrated load
    double tnk = 0.0;     // bearing width of the corner load
    double a1 = 0.0;      // bearing length of the beam end
    double bt = 0.0;      // width of the beam end
    double Et = 0.0;      // elastic modulus of the beam
    double It = 0.0;      // moment of inertia of the beam
    double Lt = 0.0;      // beam length
    double st = 0.0;      // spacing of the beams
    double Pvld = 0.0;    // design line load from the floor
    double Pyd = 0.0;     // design line load from above the floor
    double qwd = 0.0;     // design wind load
    double Pd = 0.0;      // design concentrated load
    double qnd = 0.0;     // design line load at the wall corner
    double qd = 0.0;      // design line load on the beam

    // Computed values.
    double fbd = 0.0;       // design strength of the block
    double fk = 0.0;        // characteristic compressive strength of the masonry
    double fd = 0.0;        // design compressive strength of the masonry
    double Em = 0.0;        // elastic modulus of the masonry (shown only)
    double A = 0.0;         // cross-section area of the design strip
    double lambdaH = 0.0;   // slenderness
    double tef = 0.0;       // effective thickness
    double hef = 0.0;       // effective height
    double einit = 0.0;     // initial eccentricity
    double em = 0.0;        // mid-height eccentricity from the loads
    double ek = 0.0;        // creep eccentricity
    double emk = 0.0;       // em + ek
    double emkd = 0.0;      // design mid-height eccentricity, at least 0.05 t
    double e1 = 0.0;        // eccentricity at the top section 1-1
    double e2 = 0.0;        // eccentricity at the bottom section 2-2
    double u = 0.0;         // argument of the mid-height slenderness factor
    double phiEnd = 0.0;    // reduction factor of the end sections
    double phiExp = 0.0;    // mid-height slenderness factor
    double PhiAm = 0.0;     // reduced area at mid-height
    double PhiA1 = 0.0;     // reduced area at the top section
    double PhiA2 = 0.0;     // reduced area at the bottom section
    double Mvl = 0.0;       // moment from the floor load
    double My = 0.0;        // moment from the load above the floor
    double Mw1 = 0.0;       // wind moment at the top section
    double Msd1 = 0.0;      // design moment at the top section
    double Msdm = 0.0;      // design moment at mid-height
    double Msd2 = 0.0;      // design moment at the bottom section
    double Nsd1 = 0.0;      // design axial force at the top section
    double Nsdm = 0.0;      // design axial force at mid-height
    double Nsd2 = 0.0;      // design axial force at the bottom section
    double NRdm = 0.0;      // vertical resistance at mid-height
    double NRd1 = 0.0;      // vertical resistance at the top section
    double NRd2 = 0.0;      // vertical resistance at the bottom section
    double lefm1 = 0.0;     // effective length, spread to both sides
    double lefm2 = 0.0;     // effective length, spread stopped by the corner
    double lefmL = 0.0;     // the wall length as third candidate
    double lefm = 0.0;      // chosen effective length
    double Aef = 0.0;       // effective area under the concentrated load
    double Ab = 0.0;        // loaded area
    double alth = 0.0;      // relative corner distance, 2 alt / h capped at 1
    double akaL = 0.0;      // corner bearing length relative to the wall length
    double akaf = 0.0;      // effective length of the corner load
    double SigmaAdm = 0.0;  // allowed stress under the concentrated load
    double SigmaC = 0.0;    // stress under the concentrated load
    double qndt = 0.0;      // corner line load per unit bearing width
    double SigmaTmax = 0.0; // maximum tensile stress at the corner
    double ftu = 0.0;       // horizontal tensile strength of the wall
    double Nt = 0.0;        // tension force to anchor at the corner
    double theta = 0.0;     // rotation of the beam end
    double kw = 0.0;        // bearing stiffness under the beam end
    double lc = 0.0;        // contact length under the beam end
    double sx = 0.0;        // free space on each side of the beam (set by the window)
    double kloc = 0.0;      // local enhancement factor
    double Aeft = 0.0;      // effective area for the local strength (set by the window)
    double Abt = 0.0;       // contact area under the beam end
    double R = 0.0;         // support reaction of the beam
    double SigmaA = 0.0;    // edge stress with the whole bearing length in contact
    double Sigma2 = 0.0;    // edge stress with part of the bearing length in contact
    double SigmaMax = 0.0;  // maximum stress in the support node
    double k0 = 0.0;        // twice the design strength of the masonry
    double floc = 0.0;      // local design compressive strength
    double sigma0 = 0.0;    // mean bearing stress under the beam end

    // Wall strip geometry and slenderness.
    void CalcGeometry();
    void CalcSlenderness();
    // Block and masonry strengths.
    void CalcMaterial();
    // Moments and axial forces of the sections 1-1, m-m and 2-2.
    void CalcLoads();
    // Vertical resistances of the sections m-m, 1-1 and 2-2.
    void CalcKandevM();
    void CalcKandev1();
    void CalcKandev2();
    // Concentrated load on the wall top, and the loaded wall corner.
    void CalcKoondj();
    void CalcKoondjNurk();
    // Beam support node, and its local strength with free space beside the beam.
    void CalcToes();
    void CalcToesEfekt();
};

// True when every value is a finite number. Some admitted inputs make a formula
// divide zero by zero (no floor loads, no beam load); the results are then not
// numbers and must not be shown as such.
inline bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}
