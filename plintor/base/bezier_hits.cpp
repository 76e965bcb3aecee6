#include "plintor/base/bezier_hits.h"

#include <cmath>

#include "plintor/base/bezier.h"
#include "plintor/base/bounds.h"
#include "plintor/base/distances.h"
#include "plintor/base/hit_tests.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr int kSamples = 1000;
// After a find, a sample this share of the tolerance farther than the best ends the scan: the curve moves away.
constexpr double kMovingAwayShare = 0.1;
// Flat pieces walked at most; the rest of the curve then counts as one flat piece.
constexpr int kMaxFlatPieces = 1 << 16;

tagDPOINT Lerp(const tagDPOINT& a, const tagDPOINT& b, double t) {
  return tagDPOINT{(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y};
}

tagDPOINT ToD(const POINT& p) { return tagDPOINT{double(p.x), double(p.y)}; }

// A Bezier segment of 3 or 4 nodes, sampled by de Casteljau's construction.
struct Bezier {
  tagDPOINT p[4];
  int n;
  BYTE kind;

  Bezier(const POINT* nodes, int count) : p{}, n(count), kind(count == 3 ? SEGMENT_QUADRATIC : SEGMENT_CUBIC) {
    for (int i = 0; i < n; ++i) p[i] = ToD(nodes[i]);
  }
  tagDPOINT At(double t) const {
    const tagDPOINT a = Lerp(p[0], p[1], t), b = Lerp(p[1], p[2], t);
    if (n == 3) return Lerp(a, b, t);
    const tagDPOINT c = Lerp(p[2], p[3], t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
  }
  RECT Bounds(const POINT* nodes) const {
    RECT r;
    if (n == 3)
      GetQuadBoundsRect(nodes, r);
    else
      GetCubicBoundsRect(nodes, r);
    return r;
  }
};

POINT Rounded(const tagDPOINT& p) { return POINT{RoundToInt(p.x), RoundToInt(p.y)}; }

int FindNearest(const POINT* nodes, int count, int px, int py, POINT& out, double& t, double tol) {
  const Bezier curve(nodes, count);
  RECT box = curve.Bounds(nodes);
  const int grow = RoundToInt(tol) + 1;
  InflateRect(&box, grow, grow);
  if (!PtInRect(&box, POINT{px, py})) return 0;
  double best = tol;
  bool found = false;
  tagDPOINT bestPoint{};
  for (int i = 1; i <= kSamples; ++i) {
    const double s = static_cast<double>(i) / kSamples;
    const tagDPOINT p = curve.At(s);
    const double d = DPointDistance(px, py, p.x, p.y);
    if (d < best) {
      best = d;
      t = s;
      bestPoint = p;
      found = true;
    } else if (found && d - best > kMovingAwayShare * tol) {
      break;
    }
  }
  if (!found) return 0;
  out = Rounded(bestPoint);
  return 1;
}

int NearestOnSegment(const POINT* nodes, int count, int px, int py, tagSHAPE_HIT& hit) {
  const Bezier curve(nodes, count);
  if (hit.m_dDistance >= 0) {
    // Outside the rectangle no sample can come nearer than the rectangle itself.
    const RECT box = curve.Bounds(nodes);
    if (px < box.left || px > box.right || py < box.top || py > box.bottom) {
      double lo = 0, hi = 0;
      PointRectDistances(px, py, box, lo, hi);
      if (hit.m_dDistance <= lo) return 0;
    }
  }
  bool found = false;
  double bestT = 0;
  tagDPOINT bestPoint{};
  for (int i = 1; i <= kSamples; ++i) {
    const double s = static_cast<double>(i) / kSamples;
    const tagDPOINT p = curve.At(s);
    const double d = DPointDistance(px, py, p.x, p.y);
    if (hit.m_dDistance < 0 || d < hit.m_dDistance) {
      hit.m_dDistance = d;
      bestT = s;
      bestPoint = p;
      found = true;
    }
  }
  if (!found) return 0;
  SetShapeHitResult(hit, 0, count - 1, curve.kind, Rounded(bestPoint), bestT);
  return 1;
}

// Ends, the controls in mode 0, then the curve.
int HitTestSegment(const POINT* nodes, int count, int px, int py, tagSHAPE_HIT& hit) {
  if (hit.m_nMode == HIT_MODE_NEAREST) return NearestOnSegment(nodes, count, px, py, hit);
  const BYTE kind = count == 3 ? SEGMENT_QUADRATIC : SEGMENT_CUBIC;
  const double w = HandleHalfWidth(hit);
  const int last = count - 1;
  if (IsHandleHit(nodes[0].x, nodes[0].y, w, px, py)) {
    SetShapeHitResult(hit, 0, 0, kind, nodes[0], 0);
    return 1;
  }
  if (hit.m_nMode == 0) {
    for (int i = 1; i < last; ++i) {
      if (IsHandleHit(nodes[i].x, nodes[i].y, hit.m_dHandW2, px, py)) {
        SetShapeHitResult(hit, i, i, kind, nodes[i], 0);
        return 1;
      }
    }
  }
  if (IsHandleHit(nodes[last].x, nodes[last].y, w, px, py)) {
    SetShapeHitResult(hit, last, last, kind, nodes[last], 1);
    return 1;
  }
  POINT pt{};
  double t = 0;
  if (!FindNearest(nodes, count, px, py, pt, t, hit.m_dHitW2)) return 0;
  SetShapeHitResult(hit, 0, last, kind, pt, t);
  return 1;
}

}  // namespace

int HitTestQuadSegment(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit) {
  const POINT nodes[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
  return HitTestSegment(nodes, 3, px, py, hit);
}

int HitTestQuadSegmentNearest(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit) {
  const POINT nodes[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
  return NearestOnSegment(nodes, 3, px, py, hit);
}

int FindNearestOnQuadSegment(const POINT* nodes, int px, int py, POINT& out, double& t, double tol) {
  return FindNearest(nodes, 3, px, py, out, t, tol);
}

int HitTestQuadSegmentFlat(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit) {
  const POINT nodes[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
  for (int i = 0; i < 3; ++i) {
    if (IsHandleHit(nodes[i].x, nodes[i].y, hit.m_dHandW2, px, py)) {
      SetShapeHitResult(hit, i, i, SEGMENT_QUADRATIC, nodes[i], 0);
      return 1;
    }
  }
  // Without a positive display tolerance no piece is ever flat: nothing to walk.
  const double tol = hit.m_dDispTol;
  if (!(tol > 0) || !std::isfinite(tol)) return 0;

  const auto chordHit = [&](POINT a, POINT b) {
    int nx = 0, ny = 0;
    if (!(PointSegmentDistance(px, py, a.x, a.y, b.x, b.y, nx, ny) < hit.m_dHitW2)) return false;
    SetShapeHitResult(hit, 0, 2, SEGMENT_QUADRATIC, POINT{nx, ny}, 0);
    return true;
  };
  tagDPOINT start = ToD(nodes[0]), control = ToD(nodes[1]);
  const tagDPOINT end = ToD(nodes[2]);
  for (int piece = 0; piece < kMaxFlatPieces; ++piece) {
    const POINT from = Rounded(start);
    if (SplitFlatQuadStart(start, control, end, tol) != 1) return chordHit(from, nodes[2]) ? 1 : 0;
    if (chordHit(from, Rounded(start))) return 1;
  }
  return chordHit(Rounded(start), nodes[2]) ? 1 : 0;
}

int HitTestCubicSegment(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                        tagSHAPE_HIT& hit) {
  const POINT nodes[4] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
  return HitTestSegment(nodes, 4, px, py, hit);
}

int HitTestCubicSegmentNearest(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                               tagSHAPE_HIT& hit) {
  const POINT nodes[4] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
  return NearestOnSegment(nodes, 4, px, py, hit);
}

int FindNearestOnCubicSegment(const POINT* nodes, int px, int py, POINT& out, double& t, double tol) {
  return FindNearest(nodes, 4, px, py, out, t, tol);
}

int IsPointNearCubicSegment(const POINT* nodes, int px, int py, double tol) {
  POINT pt{};
  double t = 0;
  return FindNearestOnCubicSegment(nodes, px, py, pt, t, tol);
}

}  // namespace plintor
