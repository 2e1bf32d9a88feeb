#pragma once
// Built-in defaults of the calculation inputs. Every start of the program begins
// from these values (lengths in m, loads in kN and kN/m, strengths in MPa, the
// beam modulus in GPa, the beam moment of inertia in cm^4, the block density in
// hundreds of kg/m^3).

namespace QubrasConst {

constexpr double t = 0.25;       // wall thickness
constexpr double h = 3.0;        // wall height
constexpr double L = 5.0;        // wall length
constexpr double roo = 1.0;      // height reduction factor
constexpr double phiInf = 1.0;   // final creep coefficient
constexpr double fb = 3.5;       // normalised compressive strength of the block
constexpr double E = 1400.0;     // elastic modulus of the block
constexpr double gammaM = 2.0;   // partial safety factor of the masonry
constexpr double roop = 5.0;     // block density
constexpr double gammaG = 1.2;   // partial safety factor of the self-weight
constexpr double Pvld = 50.0;    // design line load from the floor
constexpr double Pyd = 10.0;     // design line load from above the floor
constexpr double qwd = 0.6;      // design wind load
constexpr double evl = 0.02;     // eccentricity of the floor load
constexpr double ey = 0.01;      // eccentricity of the load from above
constexpr double lw = 1.0;       // length of the design strip
constexpr double Pd = 30.0;      // design concentrated load
constexpr double qnd = 70.0;     // design line load at the wall corner
constexpr double aka = 0.7;      // bearing length of the corner load
constexpr double alt = 0.6;      // distance from the corner to the concentrated load
constexpr double bkj = 0.1;      // bearing length of the concentrated load
constexpr double tkj = 0.2;      // bearing width of the concentrated load
constexpr double tnk = 0.15;     // bearing width of the corner load
constexpr double qd = 10.0;      // design line load on the beam
constexpr double a1 = 0.2;       // bearing length of the beam end
constexpr double bt = 0.2;       // width of the beam end
constexpr double Et = 1.4;       // elastic modulus of the beam
constexpr double It = 45000.0;   // moment of inertia of the beam
constexpr double Lt = 2.5;       // beam length
constexpr double st = 0.5;       // spacing of the beams

} // namespace QubrasConst
