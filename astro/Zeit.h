#pragma once
// Angle helpers, time arguments and sidereal time.
//
// Angles are degrees, sidereal times and day fractions are fractions of a
// turn. The degree factor is the truncated pi 3.14159265358979 / 180, used
// everywhere on purpose: the program's values depend on it to the last digit.
// Arguments of sine and cosine are never reduced to one turn.

namespace kel {

inline constexpr double PI_KURZ = 3.14159265358979;
inline constexpr double GRAD = 0.017453292519943278; // PI_KURZ / 180

// Julian centuries from 1900 January 0.5 (sun and moon series).
inline double T1900(double jd) { return (jd - 2415020.0) / 36525; }
// Julian centuries from 2000 January 1.5 (sidereal time, obliquity of rise/set).
inline double T2000(double jd) { return (jd - 2451545.0) / 36525; }

double SinGrad(double x);
double CosGrad(double x);

// Greenwich mean sidereal time polynomial at the full instant, [0, 1).
double Sternzeit_Greenwich(double jd);
// Local mean sidereal time; longitude in degrees, positive toward the west. [0, 1)
double Ortssternzeit(double jd, double laenge);
// Equation of time in days, [-0.25, 0.25]; `rektaszension` in degrees, any range.
double Zeitgleichung(double jd, double rektaszension);

} // namespace kel
