// Reading a control-point path the way the running walks do: which point kinds start which piece, and the curve
// pieces taken into a scratch polyline. P is the point a walk has reached, N and NN the two points after it.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Kinds 0, 6, 12 and 16 start a straight piece P, N (or, when N is a spline point, the spline run from P).
inline bool StartsLinePiece(BYTE kind) {
  return kind == kPointLine || kind == kPointLineFar || kind == kPointSpline || kind == kPointSpline2;
}
inline bool IsSplinePoint(BYTE kind) { return kind == kPointSpline || kind == kPointSpline2; }
inline bool StartsBezierRun(BYTE kind) { return kind == kPointBezier || kind == kPointBezierInRun; }

// Curves flattened piece by piece run at this tolerance; whole control paths and four-point curves at 0.4.
inline constexpr double kPieceTolerance = 0.04;
inline constexpr double kPathTolerance = 0.4;

// A point at x, y with zero bytes: the needle positions the walks place carry nothing else.
inline tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// The position after `pos`; null at the end.
POSITION PositionAfter(const DesignPointList& path, POSITION pos);

// A walk along a path: P (the point reached), N and NN after it, the point before P, and P's ordinal.
struct PathWalk {
  explicit PathWalk(const DesignPointList& walked) : path(walked) { Load(walked.GetHeadPosition()); }

  bool Done() const { return p == nullptr; }
  // The point before P, when P has one.
  const tagsu_dPOINT* Before() const { return before != nullptr ? &path.GetAt(before) : nullptr; }
  // Moves on to `resume`, a point after P; null ends the walk.
  void MoveTo(POSITION resume) {
    for (POSITION pos = p; pos != nullptr && pos != resume; ++ordinal) {
      before = pos;
      path.GetNext(pos);
    }
    Load(resume);
  }

  const DesignPointList& path;
  POSITION p = nullptr;
  POSITION n = nullptr;
  POSITION nn = nullptr;
  POSITION before = nullptr;
  int ordinal = 0;

 private:
  void Load(POSITION at) {
    p = at;
    n = PositionAfter(path, p);
    nn = PositionAfter(path, n);
  }
};

// Appends P and the points after it up to and including the first whose kind `endsRun` accepts, or up to the
// path's last point; answers the position of the last point taken.
template <class EndsRun>
POSITION TakeBezierRun(const DesignPointList& path, POSITION p, DesignPointList& run, EndsRun&& endsRun) {
  POSITION pos = p;
  run.AddTail(path.GetNext(pos));
  POSITION last = p;
  while (pos != nullptr) {
    last = pos;
    const tagsu_dPOINT& point = path.GetNext(pos);
    run.AddTail(point);
    if (endsRun(point.kind)) break;
  }
  return last;
}

// Expands the spline run that starts at P (whose next point is a spline point) into `piece`; answers the point
// the walk goes on from: the line point that ended the run, or null when the run used up the path.
POSITION ExpandSplineRunAt(const DesignPointList& path, POSITION p, DesignPointList& piece);

// The same run divided at `step` straight into calculation points with directions along the run, appended to `out`.
POSITION ExpandSplineRunToCalPoints(const DesignPointList& path, POSITION p, CalPointList& out, double step);

// The three-point curve P, N, NN flattened as a circular arc.
void FlattenThreePointCurve(const tagsu_dPOINT& p, const tagsu_dPOINT& n, const tagsu_dPOINT& nn,
                            DesignPointList& piece);
// The seven Bezier control points of the three-point curve (replacing what `controls` held).
void ThreePointCurveControls(const tagsu_dPOINT& p, const tagsu_dPOINT& n, const tagsu_dPOINT& nn,
                             DesignPointList& controls);

// The four-point curve through the point before P, P, N and NN flattened at the tolerance; nothing without a
// point before P.
void FlattenFourPointCurve(const tagsu_dPOINT* before, const tagsu_dPOINT& p, const tagsu_dPOINT& n,
                           const tagsu_dPOINT& nn, double tolerance, DesignPointList& piece);

}  // namespace kuv::columnengine
