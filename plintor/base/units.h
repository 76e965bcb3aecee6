// The one rounding rule of the library and its length units. Internal lengths are 0.01 mm; the user sees them in
// the display unit of the active document.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/numeric.h"

namespace plintor {

// Length unit code. Only the low byte counts where a factor is looked up by code.
using LENGTH_UNIT = int;
constexpr LENGTH_UNIT UNIT_TENTH_MM = 0;
constexpr LENGTH_UNIT UNIT_MM = 1;
constexpr LENGTH_UNIT UNIT_CM = 2;
constexpr LENGTH_UNIT UNIT_METRE = 3;
constexpr LENGTH_UNIT UNIT_INCH = 4;
constexpr LENGTH_UNIT UNIT_INTERNAL = 5;

// Internal units per 0.1 mm. Host entry points that compute stitches set it back to 10 before they work.
extern double g_dResolution;
// How far (internal units) a point may lie from a curve and still count as on it.
extern double g_dCatchTolerance;
// Millimetres per internal unit (0.1 / g_dResolution at start). Conversions read this, never a literal.
extern double g_dInternalUnitMM;
// The unit lengths are shown in; the view copies the active document's unit here.
extern LENGTH_UNIT g_nDisplayUnit;

// Every double that becomes a coordinate goes through this: 0.500001 away from zero, then truncated, so 2.5 gives
// 3 and 2.4999995 already gives 3. Values beyond the int range saturate instead of converting undefined.
inline int RoundToInt(double x) { return TruncToInt(x >= 0 ? x + 0.500001 : x - 0.500001); }

// v rounded to n decimals (n < 0 counts as 0); answers 1 when that changed v.
int RoundToDecimals(double& v, int n);
// Decimals shown for a unit code (the whole code, not its low byte).
int GetUnitDecimals(int unit);
int RoundToUnitDecimals(double& v, int unit);

// Multiply a length in `from` units by this to get `to` units. Codes outside the table count as millimetres.
double GetUnitRatio(int from, int to);
// 1 for 0.1 mm, mm and cm.
int IsFineMetricUnit(int unit);

// Internal units to the display unit, rounded to its decimals when `round` is set.
double ToDisplayUnit(double internal, int round);
double IntToDisplayUnit(int internal, int round);
// A value typed in the display unit becomes internal units.
void FromDisplayUnit(double& v);
// v in `fromUnit` to the display unit, rounded to its decimals; answers whether the rounding changed it.
int ConvertToDisplayUnitRounded(double& v, int fromUnit);

// How many lengths of x mm make 0.1 mm: moves lengths between 0.1 mm and a machine file's step.
double GetTenthMMFactor(double x);
void MultiplyInPlace(double& v, double f);
// Leaves v alone when f is (near) zero.
void DivideInPlace(double& v, double f);

// Between 0.1 mm and internal units: `multiply` nonzero goes to internal units, zero back. Ints are rounded.
void ScaleIntByResolution(int& v, int multiply);
void ScaleDoubleByResolution(double& v, int multiply);
void ScalePointByResolution(POINT& p, int multiply);
// The same for the position of point-like records; their other bytes stay.
void ScalePointByResolution(CCurvePoint& p, int multiply);
void ScalePointByResolution(tagCEED_POINT& p, int multiply);
// Both ints; answers the new second value.
int ScaleIntPairByResolution(int pair[2], int multiply);
void ScaleRectByResolution(RECT& r, int multiply);

}  // namespace plintor
