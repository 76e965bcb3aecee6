#include "plintor/base/units.h"

#include "plintor/base/tolerance.h"

namespace plintor {

namespace {

constexpr double kStartResolution = 10.0;

// Millimetres per unit by the low byte of the code.
double MillimetresPerUnit(int unit) {
  switch (unit & 0xFF) {
    case UNIT_TENTH_MM: return 0.1;
    case UNIT_MM: return 1.0;
    case UNIT_CM: return 10.0;
    case UNIT_METRE: return 1000.0;
    case UNIT_INCH: return 25.4;
    case UNIT_INTERNAL: return g_dInternalUnitMM;
    default: return 1.0;
  }
}

// The display conversions know no internal unit: code 5 counts as millimetre there.
double DisplayMillimetres(int unit) {
  switch (unit) {
    case UNIT_TENTH_MM: return 0.1;
    case UNIT_CM: return 10.0;
    case UNIT_METRE: return 1000.0;
    case UNIT_INCH: return 25.4;
    default: return 1.0;
  }
}

}  // namespace

double g_dResolution = kStartResolution;
double g_dCatchTolerance = 10.0;
double g_dInternalUnitMM = 0.1 / kStartResolution;
LENGTH_UNIT g_nDisplayUnit = UNIT_MM;

int RoundToDecimals(double& v, int n) {
  if (n < 0) n = 0;
  double f = 1.0;
  for (int i = 0; i < n; ++i) f *= 10.0;
  const double rounded = RoundToInt(v * f) / f;
  const int changed = rounded != v ? 1 : 0;
  v = rounded;
  return changed;
}

int GetUnitDecimals(int unit) {
  switch (unit) {
    case UNIT_TENTH_MM: return 1;
    case UNIT_MM: return 2;
    case UNIT_CM: return 3;
    case UNIT_METRE: return 5;
    case UNIT_INCH: return 4;
    case UNIT_INTERNAL: return 0;
    default: return 7;
  }
}

int RoundToUnitDecimals(double& v, int unit) { return RoundToDecimals(v, GetUnitDecimals(unit)); }

double GetUnitRatio(int from, int to) { return MillimetresPerUnit(from) / MillimetresPerUnit(to); }

int IsFineMetricUnit(int unit) {
  const int code = unit & 0xFF;
  return code == UNIT_TENTH_MM || code == UNIT_MM || code == UNIT_CM ? 1 : 0;
}

double ToDisplayUnit(double internal, int round) {
  double v = internal / (DisplayMillimetres(g_nDisplayUnit) / g_dInternalUnitMM);
  if (round) RoundToDecimals(v, GetUnitDecimals(g_nDisplayUnit));
  return v;
}

double IntToDisplayUnit(int internal, int round) { return ToDisplayUnit(static_cast<double>(internal), round); }

void FromDisplayUnit(double& v) { v = v * (DisplayMillimetres(g_nDisplayUnit) / g_dInternalUnitMM); }

int ConvertToDisplayUnitRounded(double& v, int fromUnit) {
  v = v * GetUnitRatio(fromUnit, g_nDisplayUnit);
  return RoundToDecimals(v, GetUnitDecimals(g_nDisplayUnit));
}

double GetTenthMMFactor(double x) { return g_dInternalUnitMM * g_dResolution / x; }

void MultiplyInPlace(double& v, double f) { v = v * f; }

void DivideInPlace(double& v, double f) {
  if (!IsNearZero(f)) v = v / f;
}

void ScaleIntByResolution(int& v, int multiply) { v = RoundToInt(multiply ? v * g_dResolution : v / g_dResolution); }

void ScaleDoubleByResolution(double& v, int multiply) { v = multiply ? v * g_dResolution : v / g_dResolution; }

void ScalePointByResolution(POINT& p, int multiply) {
  ScaleIntByResolution(p.x, multiply);
  ScaleIntByResolution(p.y, multiply);
}

void ScalePointByResolution(CCurvePoint& p, int multiply) {
  ScaleIntByResolution(p.x, multiply);
  ScaleIntByResolution(p.y, multiply);
}

void ScalePointByResolution(tagCEED_POINT& p, int multiply) {
  ScaleIntByResolution(p.x, multiply);
  ScaleIntByResolution(p.y, multiply);
}

int ScaleIntPairByResolution(int pair[2], int multiply) {
  ScaleIntByResolution(pair[0], multiply);
  ScaleIntByResolution(pair[1], multiply);
  return pair[1];
}

void ScaleRectByResolution(RECT& r, int multiply) {
  ScaleIntByResolution(r.left, multiply);
  ScaleIntByResolution(r.top, multiply);
  ScaleIntByResolution(r.right, multiply);
  ScaleIntByResolution(r.bottom, multiply);
}

}  // namespace plintor
