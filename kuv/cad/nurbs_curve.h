// NURBS curves as the SPLINE entities of DXF drawings give them: control points with weights and a knot vector,
// sampled adaptively within a tolerance. The knot spans are sampled in parallel; the result equals a serial run.
#pragma once

#include "kuv/cad/nurbs_point.h"
#include "platform/base/object.h"

namespace kuv {

class CPDSNurbsCurve : public CObject {
 public:
  CPDSNurbsCurve() = default;
  CPDSNurbsCurve(const CPDSNurbsCurve&) = default;
  CPDSNurbsCurve& operator=(const CPDSNurbsCurve&) = default;

  // Samples the curve over its domain, knot p to knot d (d control points, degree p): the given degree when the
  // knot count d + degree + 1 fits it, else degree 2 for three control points and 3 for more. The curve points
  // come span by span (u set on each); the break points are the first and last curve points and the curve point
  // at every inner knot value, flagged 1 where the knot's multiplicity reaches the degree. One or two control
  // points are returned divided by their weights, as curve and as break points. Answers 1; 0 when the knot count
  // does not match (both outputs empty); -1 when the curve would need more than `maxPoints` points (0: no limit).
  int EvaluateNurbsCurve(const CPDSNurbsPointList& controlPoints, const CPDSNurbsKnotList& knots,
                         CPDSNurbsPointList& breakPoints, CPDSNurbsPointList& curvePoints, double tolerance,
                         int degree = 0, long long maxPoints = 0) const;

  // The curve point at u, a position (weight 1); the first or last control point at the ends of the knot vector.
  CPDSNurbsPoint NurbsPointAt(const CPDSNurbsPointList& controlPoints, const CPDSNurbsKnotList& knots, int degree,
                              double u) const;

  // The B-spline basis function N(i, p, u) by the Cox-de Boor recursion.
  double BSplineBasis(const CPDSNurbsKnotList& knots, int i, int p, double u) const;

  // `out` becomes the points of the span [u0, u1], halved until the curve's midpoint and quarter point lie within
  // the tolerance of the chord's.
  void SampleNurbsSpan(const CPDSNurbsPointList& controlPoints, const CPDSNurbsKnotList& knots, int degree,
                       CPDSNurbsPointList& out, double u0, double u1, double tolerance) const;

  CPDSNurbsPointList m_ControlPoints;
  CPDSNurbsKnotList m_Knots;
  CPDSNurbsPointList m_CurvePoints;
  CPDSNurbsPointList m_BreakPoints;
};

}  // namespace kuv
