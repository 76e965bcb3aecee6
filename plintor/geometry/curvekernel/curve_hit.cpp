// Whether a point hits a curve's node list, and where: the list is walked piece by piece, each piece handed to
// the library's hit test of its kind, and the hit turned into list positions. Spline runs are rebuilt and their
// flattened spans tested as segments.
#include <cmath>

#include "plintor/base/bezier_hits.h"
#include "plintor/base/distances.h"
#include "plintor/base/hit_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/spline_sampling.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/path_walk.h"

namespace plintor {

namespace {

constexpr int kModeNode = 0;
constexpr int kModeCurve = 1;
constexpr int kModeNearest = 2;

bool EndsOnHit(const tagSHAPE_HIT& hit) { return hit.m_nMode == kModeNode || hit.m_nMode == kModeCurve; }

void ShiftIndices(tagSHAPE_HIT& hit, int by) {
  hit.m_nIndex1 += by;
  hit.m_nIndex2 += by;
}

int SegmentHit(int x, int y, const tagCEED_POINT& a, const tagCEED_POINT& b, tagSHAPE_HIT& hit) {
  return HitTestLineSegment(x, y, a.x, a.y, b.x, b.y, hit);
}

}  // namespace

int CCurveKernel::HitTestSplineRun(int x, int y, const tagCEED_POINT* points, int n, int periodic, tagSHAPE_HIT* hit) {
  if (n <= 0 || !points || !hit) return 0;
  tagSHAPE_HIT& h = *hit;
  if (EndsOnHit(h)) {
    const double w = h.m_nMode == kModeNode ? h.m_dHandW2 : h.m_dHitW2;
    for (int k = 0; k < n; ++k) {
      if (IsPointInRhombusOrRect(points[k].x, points[k].y, w, w, x, y, 0)) {
        SetShapeHitResult(h, k, k, NODE_SPLINE, POINT{points[k].x, points[k].y}, 0);
        return 1;
      }
    }
  }

  // The run without consecutive repeats, each kept point mapped to its position in the run.
  BYTE* const highMark = m_pHigh;
  POINT* pts = AllocHighAligned<POINT>(n);
  int* map = AllocHighAligned<int>(n);
  int m = 0;
  for (int k = 0; k < n; ++k) {
    if (m > 0 && pts[m - 1].x == points[k].x && pts[m - 1].y == points[k].y) continue;
    pts[m] = POINT{points[k].x, points[k].y};
    map[m++] = k;
  }
  tagSPLINE_WORK work{};
  if (m < 2 || !SolveSplineRun(pts, m, periodic, work)) {
    SetHigh(highMark);
    return 0;
  }

  int found = 0;
  for (int k = 0; k + 1 < m; ++k) {
    int count = 0;
    const POINT* span = SampleSplineSpan(pts, work, k, m_dTolerance, count);
    for (int j = 0; j + 1 < count; ++j) {
      if (!HitTestLineSegment(x, y, span[j].x, span[j].y, span[j + 1].x, span[j + 1].y, h)) continue;
      int first = map[k];
      int second = map[k + 1];
      if (k < map[k] || k + 1 < map[k + 1]) first = map[k + 1] - 1;
      if (first + 1 != second || first < 0 || second < 0 || first > map[m - 1] || second > map[m - 1]) {
        first = k;
        second = k + 1;
      }
      const double dx = static_cast<double>(pts[k + 1].x) - pts[k].x;
      const double dy = static_cast<double>(pts[k + 1].y) - pts[k].y;
      double t = 0;
      if (std::fabs(dy) < std::fabs(dx))
        t = (h.m_ptHit.x - pts[k].x) / dx;
      else if (std::fabs(dx) < std::fabs(dy))
        t = (h.m_ptHit.y - pts[k].y) / dy;
      SetShapeHitResult(h, first, second, NODE_SPLINE, h.m_ptHit, t);
      found = 1;
      if (EndsOnHit(h)) {
        SetHigh(highMark);
        return 1;
      }
    }
  }
  SetHigh(highMark);
  return found;
}

int CCurveKernel::HitTestCurve(const tagCEED_POINT* points, int count, int x, int y, tagSHAPE_HIT* hit, BYTE* block,
                               int blockSize) {
  if (!hit) return 0;
  tagSHAPE_HIT& h = *hit;
  h.m_nIndex1 = h.m_nIndex2 = -1;
  h.m_byKind = 255;
  h.m_dDistance = -1.0;
  if (count < 1 || !points) return 0;

  int result = 0;
  const int code = GuardRun([&] {
    AttachBlock(block, blockSize);
    const tagCEED_POINT* P = points;
    const POINT p0{P[0].x, P[0].y};

    // The first node as a node of its own.
    if (h.m_nMode == kModeNode || (h.m_nMode == kModeCurve && PointKind(P[0]) >= 0 && PointKind(P[0]) <= 2)) {
      const double w = h.m_nMode == kModeNode ? h.m_dHandW2 : h.m_dHitW2;
      if (IsPointInRhombusOrRect(p0.x, p0.y, w, w, x, y, 0)) {
        SetShapeHitResult(h, 0, 0, 0, p0, 0);
        result = 1;
        return;
      }
    } else if (h.m_nMode == kModeNearest) {
      h.m_dDistance = IntPointDistance(p0, x, y);
      SetShapeHitResult(h, 0, 0, 0, p0, 0);
      if (count < 2) {
        result = 1;
        return;
      }
    }

    int s = 0;
    while (s < count - 1) {
      int i = s + 1;
      int hitHere = 0;  // a hit whose indices are still relative to s
      switch (PointKind(P[i])) {
        case 0:
          hitHere = SegmentHit(x, y, P[s], P[i], h);
          break;
        case 1:
          while (i < count - 1 && PointKind(P[i]) == 1) ++i;
          hitHere = HitTestSplineRun(x, y, P + s, i - s + 1, 0, &h);
          break;
        case 2:
          if (i < count - 1) {
            hitHere = HitTestArcSegment(x, y, P[s].x, P[s].y, P[i].x, P[i].y, P[i + 1].x, P[i + 1].y, h);
            ++i;
          } else {
            hitHere = SegmentHit(x, y, P[s], P[i], h);
          }
          break;
        case 3: {
          // Quadratic pieces between implied on-curve midpoints; their hits are placed in the list here.
          tagCEED_POINT b = P[s];
          while (i < count - 1) {
            ++i;
            if (PointKind(P[i]) == 3) {
              const tagCEED_POINT mid = ControlMidpoint(P[i - 1], P[i]);
              if (HitTestQuadSegment(x, y, b.x, b.y, P[i - 1].x, P[i - 1].y, mid.x, mid.y, h)) {
                const bool spans = h.m_nIndex1 != h.m_nIndex2;
                h.m_nIndex1 += i - 3 + (spans ? 1 : 0);
                h.m_nIndex2 += i - 2;
                if (EndsOnHit(h)) {
                  result = 1;
                  return;
                }
              }
              b = mid;
            } else {
              if (HitTestQuadSegment(x, y, b.x, b.y, P[i - 1].x, P[i - 1].y, P[i].x, P[i].y, h)) {
                ShiftIndices(h, i - 2);
                if (EndsOnHit(h)) {
                  result = 1;
                  return;
                }
              }
              break;
            }
          }
          break;
        }
        case 4:
          if (i < count - 2 && PointKind(P[i + 1]) == 4 && PointKind(P[i + 2]) == 0) {
            hitHere = HitTestCubicSegment(x, y, P[s].x, P[s].y, P[i].x, P[i].y, P[i + 1].x, P[i + 1].y, P[i + 2].x,
                                          P[i + 2].y, h);
            i += 2;
          } else {
            // A broken control group: its nodes as a polyline.
            while (i < count - 1 && PointKind(P[i]) != 0) ++i;
            for (int j = s; j < i; ++j) {
              if (!SegmentHit(x, y, P[j], P[j + 1], h)) continue;
              ShiftIndices(h, j);
              if (EndsOnHit(h)) {
                result = 1;
                return;
              }
            }
          }
          break;
        default:
          hitHere = SegmentHit(x, y, P[s], P[i], h);
          break;
      }
      if (hitHere) {
        ShiftIndices(h, s);
        if (EndsOnHit(h)) {
          result = 1;
          return;
        }
      }
      s = i;
    }
    result = h.m_nMode == kModeNearest && h.m_dDistance >= 0 ? 1 : 0;
  });
  return code == 0 ? result : 0;
}

int CCurveKernel::HitTestInBlock(int x, int y, tagSHAPE_HIT* hit) {
  EnsureBlock();
  // Spline runs are flattened to the record's display tolerance.
  if (hit) SetTolerance(hit->m_dDispTol);
  return HitTestCurve(m_pPoints, m_nPoints, x, y, hit, m_pBlock, m_nBlockSize);
}

}  // namespace plintor
