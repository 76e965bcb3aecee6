// The floating-point tolerance tests the whole library shares.
#pragma once

namespace plintor {

// 1 above zero, 0 at zero, -1 below (and for NaN).
inline int SignOfDouble(double v) { return v > 0 ? 1 : (v == 0 ? 0 : -1); }
// |v| <= 1e-15: the library's zero.
inline int IsNearZero(double v) { return v <= 1e-15 && v >= -1e-15 ? 1 : 0; }
inline int IsNearOne(double v) { return v >= 0.999999999999999 && v <= 1.000000000000001 ? 1 : 0; }
inline int IsNearMinusOne(double v) { return v >= -1.000000000000001 && v <= -0.999999999999999 ? 1 : 0; }
inline int IsNearUnitMagnitude(double v) { return IsNearOne(v) || IsNearMinusOne(v) ? 1 : 0; }

}  // namespace plintor
