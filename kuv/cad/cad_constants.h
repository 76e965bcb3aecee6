// Constants of the CAD geometry. The angle constants are the program's own short values, not full-precision pi:
// stored angles and the tests of the callers were made with them.
#pragma once

namespace kuv {

inline constexpr double kCadPi = 3.14159265359;
inline constexpr double kCadTwoPi = 6.28318530718;
inline constexpr double kCadHalfPi = 1.570796326795;
inline constexpr double kCadThreeHalfPi = 4.7123889803850005;
// Added to a negative angle difference by the orientation test.
inline constexpr double kCadArcWrap = 6.2832;

// The smallest normal double: squared lengths at or below it count as zero.
inline constexpr double kCadTinyDouble = 2.2250738585072014e-308;
// The largest double: a distance that could not be measured (empty polyline).
inline constexpr double kCadNoDistance = 1.7976931348623157e308;

}  // namespace kuv

namespace kuv::cadmath {

// A coefficient or pivot too small to change 1 when added to it.
inline bool IsNegligible(double v) { return v + 1.0 == 1.0; }

}  // namespace kuv::cadmath
