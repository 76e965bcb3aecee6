// The flattened points of a curve as a list of CurvePoint objects, and the interpolating spline that turns a run
// of integer points into a polyline within a tolerance of the smooth curve through them. The punch-text letter
// shape derives from it and keeps its points in the list; the curve-point path flattening and the direction lines
// between two rails use the flattening constructor and keep only the array it hands back.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"

namespace plintor {

class CurvePoint : public CObject {
 public:
  CurvePoint(int px, int py) : x(px), y(py) {}
  ~CurvePoint() override = default;

  int x;
  int y;
};

class SplineCurve {
 public:
  // One tridiagonal row: the diagonal, the next variable's coefficient in this row, and this variable's
  // coefficient in the next row.
  struct TriRow {
    double diag;
    double next;
    double below;
  };

  // Points go into `list` when given (never deleted here), else into the own list.
  explicit SplineCurve(CObList* list = nullptr);
  // Flattens the points and hands the polyline out as a new[] array (the caller deletes it) with its count; count
  // 0 and a null array when nothing came out.
  SplineCurve(const POINT* points, int count, double tolerance, CPoint*& out, int& outCount);
  // The direction lines of a two-rail column: both rails are normalised in place, then the lines are handed out
  // as point pairs (outside the first rail, outside the second) in a new[] array the caller deletes.
  SplineCurve(CCurvePoint* first, int firstCount, CCurvePoint* second, int secondCount, CPoint*& out,
              int& outCount);
  ~SplineCurve();
  SplineCurve(const SplineCurve&) = delete;
  SplineCurve& operator=(const SplineCurve&) = delete;

  void DeleteAllPoints();
  // Appends the spline through the points to the list; nothing when a derivative system is singular.
  void Flatten(const POINT* points, int count, double tolerance);
  // Appends the point unless it equals the list's tail.
  void AppendPoint(int x, int y);

  // The typed path (straight, spline, arc, quadratic and cubic pieces) as an integer polyline in a new[] array;
  // pieces share their joint point.
  static void FlattenPath(const CCurvePoint* points, int count, CPoint*& out, int& outCount);

  // Lines across the column where the first rail's pieces ask for them; the second rail is only consulted on
  // spline runs. The array is never null; its count is even.
  void BuildDirectionLines(const CCurvePoint* first, int firstCount, const CCurvePoint* second, int secondCount,
                           CPoint*& out, int& outCount);

  // ---- curvature of a span P0 + D1 t + D2 t^2 + D3 t^3 (t: chord-length parameter) ----

  // Signed curvature at t; 0 where the span has no direction.
  static double Curvature(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t);
  // dk/dt at t; 0 where the span has no direction.
  static double CurvatureSlope(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t);
  // A parameter in [t0, t1] where the curvature is zero; -1 when it is positive at both ends, -2 when negative.
  static double FindInflection(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t0,
                               double t1);
  // A parameter in [t0, t1] where the curvature slope is zero; the slope must change sign between the ends.
  static double FindSlopeRoot(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t0,
                              double t1);
  // Up to two extremes tightening the bend (maxima for a positive bend, else minima), in parameter order, weak
  // ones (radius beyond the interval length + 200) dropped; answers how many.
  static int FindCurvatureExtremes(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t0,
                                   double t1, BOOL positiveBend, double& first, double& second);

  // ---- polylines (segment i from point i to point i + 1) ----

  // The point at the arc length; positions outside [0, length) give the nearer end point.
  static POINT PointAtLength(const POINT* line, int count, double position);
  // The arc length of P measured on its nearest segment (the first of equally near ones).
  static double LengthAtPoint(const POINT* line, int count, POINT p);
  // The nearest segment from `first` on that lies nearer than 10 to P; -1 when none does.
  static int NearestSegment(const POINT* line, int count, POINT p, int first);
  // Distance to the foot on the segment; a foot beyond the segment goes to the end chosen by x.
  static double PointSegmentDistance(POINT p, POINT a, POINT b);
  // 1 and the normal angle (stored axes) where the span P0 + D1 s + D2 s^2 + D3 s^3 passes P; 0 when it has no
  // parameter for P within the chord length.
  static int NormalAngleAt(POINT p, const tagDPOINT& p0, const tagDPOINT& d1, const tagDPOINT& d2,
                           const tagDPOINT& d3, double chord, double& angle);
  // The segment from `first` on that crosses the probe P-Q nearest to P, with the crossing; -1 when none does.
  static int NearestCrossing(POINT p, POINT q, const POINT* line, int count, POINT& crossing, int first);
  // 1 and the rounded crossing when P1-P2 (ends excluded) crosses Q1-Q2 (ends included).
  static int SegmentCrossing(POINT p1, POINT p2, POINT q1, POINT q2, POINT& crossing);

  // Solves the n-by-n system in place (values: right-hand side in, solution out) without pivoting; 0 when a
  // pivot is negligible.
  static int SolveTridiagonal(TriRow* rows, int n, double* values);
  // Half away from zero with exactly 0.5.
  static int RoundHalfAway(double v);

  CObList* m_pPoints;
  CObList m_ownPoints{10};
  BOOL m_bExternal;
};

}  // namespace plintor
