// Bounding rectangles: of a path fitted into lines and arcs (each arc by its own extent), and of a curve's node
// list with every kind of piece it can hold. The piece rectangles are the library's own; spline runs are
// interpolated first and their points released as soon as their rectangle is known.
#include "plintor/base/bounds.h"
#include "plintor/base/rect_tests.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/path_walk.h"

namespace plintor {

void CCurveKernel::PathBounds(const tagCEED_POINT* points, int count, RECT& rect) {
  rect = RECT{0, 0, 0, 0};
  if (count <= 0 || !points) return;
  if (count == 1) {
    rect = RECT{points[0].x, points[0].y, points[0].x, points[0].y};
    return;
  }
  int s = 0;
  while (s < count - 1) {
    int e = 0;
    const signed char code = NextPiece(points, count, s, e);
    if (code < 0) break;
    RECT piece{0, 0, 0, 0};
    const tagCEED_POINT& a = points[s];
    if (code == 0) {
      GetLineBoundsRect(a.x, a.y, points[e].x, points[e].y, piece);
      UnionBoundsRect(rect, piece);
    } else if (e - s == 2 && e < count) {  // an arc, or a run of one curve point taken as one
      GetArcBoundsRect(a.x, a.y, points[s + 1].x, points[s + 1].y, points[e].x, points[e].y, piece);
      UnionBoundsRect(rect, piece);
    }
    s = e;
  }
}

RECT CCurveKernel::GetPathBounds() {
  RECT rect{0, 0, 0, 0};
  int count = 0;
  const tagCEED_POINT* fitted = ReduceInBlock(count);
  if (fitted) PathBounds(fitted, count, rect);
  return rect;
}

int CCurveKernel::SplineRunBounds(const tagCEED_POINT* points, int n, double tolerance, int periodic, RECT& rect) {
  rect = RECT{0, 0, 0, 0};
  BYTE* const mark = GetLow();
  int m = 0;
  const POINT* p = InterpolateSpline(points, n, tolerance, periodic, m);
  if (p && m > 0) {
    rect = RECT{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < m; ++i) ExtendRectByPoint(rect, p[i].x, p[i].y);
  }
  SetLow(mark);
  return 1;
}

int CCurveKernel::GetCurveBounds(const tagCEED_POINT* points, int count, BYTE* block, int blockSize, RECT& rect) {
  rect = RECT{0, 0, 0, 0};
  if (count < 1 || !points) return 0;
  const int code = GuardRun([&] {
    AttachBlock(block, blockSize);
    const tagCEED_POINT* P = points;
    rect = RECT{P[0].x, P[0].y, P[0].x, P[0].y};
    const auto merge = [&rect](const RECT& r) { UnionBoundsRect(rect, r); };
    const auto line = [&](int a, int b) {
      RECT r;
      GetLineBoundsRect(P[a].x, P[a].y, P[b].x, P[b].y, r);
      merge(r);
    };
    int s = 0;
    while (s < count - 1) {
      int i = s + 1;
      RECT r{0, 0, 0, 0};
      switch (PointKind(P[i])) {
        case 0:
          line(s, i);
          break;
        case 1:
          while (i < count - 1 && PointKind(P[i]) == 1) ++i;
          SplineRunBounds(P + s, i - s + 1, m_dTolerance, 0, r);
          merge(r);
          break;
        case 2:
          if (i < count - 1) {
            GetArcBoundsRect(P[s].x, P[s].y, P[i].x, P[i].y, P[i + 1].x, P[i + 1].y, r);
            merge(r);
            ++i;
          } else {
            line(s, i);
          }
          break;
        case 3: {
          // A run of quadratic controls with implied on-curve midpoints; a run still open at the last node
          // draws nothing more.
          tagCEED_POINT b = P[s];
          while (i < count - 1 && PointKind(P[i]) == 3) {
            ++i;
            if (PointKind(P[i]) == 3) {
              const tagCEED_POINT m = ControlMidpoint(P[i - 1], P[i]);
              GetQuadBoundsRect(b.x, b.y, P[i - 1].x, P[i - 1].y, m.x, m.y, r);
              merge(r);
              b = m;
            } else {
              GetQuadBoundsRect(b.x, b.y, P[i - 1].x, P[i - 1].y, P[i].x, P[i].y, r);
              merge(r);
              break;
            }
          }
          break;
        }
        case 4:
          if (i < count - 2 && PointKind(P[i + 1]) == 4 && PointKind(P[i + 2]) == 0) {
            GetCubicBoundsRect(P[s].x, P[s].y, P[i].x, P[i].y, P[i + 1].x, P[i + 1].y, P[i + 2].x, P[i + 2].y, r);
            merge(r);
            i += 2;
          } else {
            // A broken control group: the polyline through its nodes.
            while (i < count - 1 && PointKind(P[i]) != 0) ++i;
            for (int j = s; j < i; ++j) line(j, j + 1);
          }
          break;
        default:
          line(s, i);
          break;
      }
      s = i;
    }
  });
  return code == 0 ? 1 : 0;
}

int CCurveKernel::CurveBoundsInBlock(RECT& rect) {
  EnsureBlock();
  return GetCurveBounds(m_pPoints, m_nPoints, m_pBlock, m_nBlockSize, rect);
}

}  // namespace plintor
