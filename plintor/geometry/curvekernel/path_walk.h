// The piece walk shared by the path operations of the curve kernel. A path is read piece by piece from the kind
// byte of the point after the current one; each operation supplies a sink that says what a piece becomes.
//
// A sink provides: BeginStep(), EndStep() around every walk step; Line(a, b); SplineRun(run, count);
// ClosingSplineRun(run, count, first, periodic) for a run that wraps to point 0; Arc(a, m, e);
// ArcWithoutEnd(a, m); Quadratic(p, c, e); TrailingControl(a, c); Cubic(a, b, c, d); BrokenGroup(run, count);
// Closing() when the closed flag survives the walk.
#pragma once

#include <cstdint>

#include "plintor/base/curvepoint.h"

namespace plintor {

// The kind byte is read signed: 128 and up count as "any other kind".
inline signed char PointKind(const tagCEED_POINT& p) { return static_cast<signed char>(p.byKind); }

// The implied on-curve point between two quadratic control points; the halving truncates toward zero.
inline tagCEED_POINT ControlMidpoint(const tagCEED_POINT& a, const tagCEED_POINT& b) {
  const auto half = [](int u, int v) { return static_cast<int>((static_cast<std::int64_t>(u) + v) / 2); };
  return tagCEED_POINT{half(a.x, b.x), half(a.y, b.y), 0, 0, 0, 0};
}

// One run of quadratic control points starting with point j = i + 1 (kind 3); clears w when the run closes the
// path. Answers the index the walk goes on from.
template <class Sink>
int WalkQuadraticRun(const tagCEED_POINT* pts, int n, int i, int& w, Sink& sink) {
  int j = i + 1;
  tagCEED_POINT p = pts[i];
  while (j < n - 1 && PointKind(pts[j]) == 3) {
    ++j;
    if (PointKind(pts[j]) == 3) {
      const tagCEED_POINT m = ControlMidpoint(pts[j - 1], pts[j]);
      sink.Quadratic(p, pts[j - 1], m);
      p = m;
    } else {
      sink.Quadratic(p, pts[j - 1], pts[j]);
      break;
    }
  }
  if (j == n - 1 && PointKind(pts[j]) == 3) {
    if (w) {
      sink.Quadratic(p, pts[j], pts[0]);
      w = 0;
    } else if (j > 0 && PointKind(pts[j - 1]) == 0) {
      sink.TrailingControl(pts[j - 1], pts[j]);
    }
  }
  return j;
}

template <class Sink>
void WalkPath(const tagCEED_POINT* pts, int n, int closed, Sink& sink) {
  int w = closed;
  int i = 0;
  while (i < n - 1) {
    int j = i + 1;
    sink.BeginStep();
    switch (PointKind(pts[j])) {
      case 1:
        while (j < n - 1 && PointKind(pts[j]) == 1) ++j;
        if (w && j == n - 1 && PointKind(pts[j]) == 1) {
          sink.ClosingSplineRun(pts + i, n - i, pts[0], i == 0);
          w = 0;
        } else {
          sink.SplineRun(pts + i, j - i + 1);
        }
        i = j;
        break;
      case 2:
        if (j < n - 1) {
          sink.Arc(pts[i], pts[j], pts[j + 1]);
          i = j + 1;
        } else if (w) {
          sink.Arc(pts[i], pts[j], pts[0]);
          w = 0;
          i = j;
        } else {
          sink.ArcWithoutEnd(pts[i], pts[j]);
          sink.EndStep();
          return;
        }
        break;
      case 3:
        i = WalkQuadraticRun(pts, n, i, w, sink);
        break;
      case 4:
        if (j < n - 2 && PointKind(pts[j + 1]) == 4 && PointKind(pts[j + 2]) == 0) {
          sink.Cubic(pts[i], pts[j], pts[j + 1], pts[j + 2]);
          i = j + 2;
        } else if (j == n - 2 && PointKind(pts[j + 1]) == 4 && w) {
          sink.Cubic(pts[i], pts[j], pts[j + 1], pts[0]);
          w = 0;
          i = j + 1;
        } else {
          while (j < n - 1 && PointKind(pts[j]) != 0) ++j;
          sink.BrokenGroup(pts + i, j - i + 1);
          i = j;
        }
        break;
      default:  // 0 and every unknown kind end a straight piece
        sink.Line(pts[i], pts[j]);
        i = j;
        break;
    }
    sink.EndStep();
  }
  if (w && n > 0) sink.Closing();  // the closing action needs a point 0
}

}  // namespace plintor
