// Numeric helpers on cubic Bezier segments and half ellipses, on packed (x, y) points.
#pragma once

#include <span>

#include "kuv/geometry/points/planar_primitives.h"
#include "platform/base/geometry.h"

namespace kuv {

// The Bezier constant of a quarter circle, 4 (sqrt(2) - 1) / 3.
inline constexpr double kBezierKappa = 0.5522847498307935;

// de Casteljau split at t: P0, Q1, R1, S, R2, Q3, P3. Only for 0 < t < 1; otherwise the output is untouched.
void SplitBezierAt(std::span<const tagxypoint, 4> segment, std::span<tagxypoint, 7> out, double t);

// 1 with `t` (when given) at the first k / 1000, k = 1 ... 1000, whose curve point lies closer than the tolerance
// to the target (the first within reach, not the closest); 0 with nothing written.
BYTE FindBezierParameter(std::span<const tagxypoint, 4> segment, const tagxypoint& target, double tolerance,
                         double* t);
// The same for a segment given by integer points.
BYTE FindBezierParameterInt(std::span<const CPoint, 4> segment, const tagxypoint& target, double tolerance,
                            double* t);

// The four control points of the two quarter-ellipse segments start-apex and apex-end of a half ellipse: each at
// kappa times the way from its on-curve point towards the corner of the enclosing parallelogram.
void EllipseArcHandles(const tagxypoint& start, const tagxypoint& apex, const tagxypoint& end,
                       std::span<tagxypoint, 4> out);

// Control points of the segments Q-P and P-N of a smooth curve through R (optional), Q, P, N: H0 (at Q), H1 (at P),
// H2 (at P), H3 (at N); one tangent at P. With R the handles at Q and P follow the turn at Q as well.
void ThreePointCurveHandles(const tagxypoint& p, const tagxypoint& n, std::span<tagxypoint, 4> out,
                            const tagxypoint& q, const tagxypoint* r = nullptr);

// The first two control points of the cubic segment from the corner C to O: the first on the line from D through C,
// beyond C, the second towards the same point (or, with A, on the line from A through O, beyond O). The lengths come
// from the triangle X, C, O. Slots 2 and 3 are left as they were.
void CornerHandles(const tagxypoint& x, std::span<tagxypoint, 4> out, const tagxypoint& o, const tagxypoint& c,
                   const tagxypoint& d, const tagxypoint* a = nullptr);

}  // namespace kuv
