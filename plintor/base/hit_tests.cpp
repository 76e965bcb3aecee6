#include "plintor/base/hit_tests.h"

#include <cmath>

#include "platform/gfx/region.h"
#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"

namespace plintor {

namespace {

// The nearest point of the segment and the position t along its longer axis.
struct SegmentPick {
  double d;
  POINT pt;
  double t;
};

SegmentPick PickOnSegment(int px, int py, int x1, int y1, int x2, int y2) {
  SegmentPick pick{};
  int nx = 0, ny = 0;
  pick.d = PointSegmentDistance(px, py, x1, y1, x2, y2, nx, ny);
  pick.pt = POINT{nx, ny};
  const double dx = std::fabs(static_cast<double>(x2) - x1);
  const double dy = std::fabs(static_cast<double>(y2) - y1);
  if (dy < dx)
    pick.t = (static_cast<double>(nx) - x1) / (static_cast<double>(x2) - x1);
  else if (dx < dy)
    pick.t = (static_cast<double>(ny) - y1) / (static_cast<double>(y2) - y1);
  return pick;
}

bool Better(const tagSHAPE_HIT& hit, double d) { return hit.m_dDistance < 0 || d < hit.m_dDistance; }

// The circle through an arc's nodes and the angles about it of the nodes and the click; half is 0 when the click
// lies on the first half (node 1 to node 2), 1 on the second, -1 when neither can be told. f and d are -1 when
// the click lies on the ray of node 1 or node 2.
struct ArcPick {
  double cx, cy, r;
  double a0;
  int f, d;
  int half;
};

bool PickOnArc(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, ArcPick& pick) {
  if (CircleFrom3PointsInt(x1, y1, x2, y2, x3, y3, pick.cx, pick.cy, pick.r) != 1) return false;
  const auto angle = [&](int x, int y) { return VectorAngleInModeD(x - pick.cx, y - pick.cy, 2); };
  const double a1 = angle(x1, y1), a2 = angle(x2, y2), a3 = angle(x3, y3);
  pick.a0 = angle(px, py);
  const int e = IsAngleInArc(a1, a2, a3);
  pick.f = IsAngleInArc(a1, pick.a0, a2);
  pick.d = IsAngleInArc(a2, pick.a0, a3);
  if (e == pick.f && e != pick.d)
    pick.half = 0;
  else if (e != pick.f && e == pick.d)
    pick.half = 1;
  else
    pick.half = -1;
  return true;
}

// The two chords node 1-node 2 and node 2-node 3.
struct ChordPicks {
  SegmentPick first, second;
};

ChordPicks PickOnChords(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3) {
  return ChordPicks{PickOnSegment(px, py, x1, y1, x2, y2), PickOnSegment(px, py, x2, y2, x3, y3)};
}

// A click near the arc whose angle lies on neither half (beyond an end of the arc): the half of the nearer chord
// bounds the hit, at the arc's nearest point.
void SetOutsideArcHit(tagSHAPE_HIT& hit, int px, int py, int x1, int y1, int x2, int y2, int x3, int y3) {
  const ChordPicks chords = PickOnChords(px, py, x1, y1, x2, y2, x3, y3);
  double lo = 0, hi = 0;
  POINT nearest{}, farthest{};
  PointToArcDistances(px, py, x1, y1, x2, y2, x3, y3, lo, hi, nearest, farthest);
  const int half = chords.second.d < chords.first.d ? 1 : 0;
  SetShapeHitResult(hit, half, half + 1, SEGMENT_ARC, nearest, 0);
}

// The chord rule of the nearest form: the nearer chord, when it beats the best distance.
int NearestChordHit(tagSHAPE_HIT& hit, const ChordPicks& chords) {
  const SegmentPick& a = chords.first;
  const SegmentPick& b = chords.second;
  if (b.d >= a.d && Better(hit, a.d)) {
    SetShapeHitResult(hit, 0, 1, SEGMENT_ARC, a.pt, 0);
    hit.m_dDistance = a.d;
    return 1;
  }
  if (b.d < a.d && Better(hit, b.d)) {
    SetShapeHitResult(hit, 1, 2, SEGMENT_ARC, b.pt, 0);
    hit.m_dDistance = b.d;
    return 1;
  }
  return 0;
}

}  // namespace

int IsPointInRhombusOrRect(int cx, int cy, double rx, double ry, int px, int py, int rhombus) {
  const double dy = std::fabs(static_cast<double>(py) - cy);
  if (rhombus) {
    if (dy > ry) return 0;
    const double f = rx * (ry - dy) / ry;
    return cx - f <= px && px <= cx + f ? 1 : 0;
  }
  return cy - ry <= py && py <= cy + ry && cx - rx <= px && px <= cx + rx ? 1 : 0;
}

int IsPointInRhombusOrRectInt(int cx, int cy, int rx, int ry, int px, int py, int rhombus) {
  if (rhombus) return IsPointInRhombusOrRect(cx, cy, rx, ry, px, py, 1);
  const RECT r{cx - rx, cy - ry, cx + rx, cy + ry};
  return PtInRect(&r, POINT{px, py}) ? 1 : 0;
}

int IsPointInQuadrilateral(const POINT* corners, int px, int py) {
  CRgn region;
  if (!region.CreatePolygonRgn(corners, 4, ALTERNATE)) return 0;
  const int inside = region.PtInRegion(px, py) ? 1 : 0;
  region.DeleteObject();
  return inside;
}

double HandleHalfWidth(const tagSHAPE_HIT& hit) { return hit.m_nMode == 0 ? hit.m_dHandW2 : hit.m_dHitW2; }

int IsHandleHit(int x, int y, double w, int px, int py) { return IsPointInRhombusOrRect(x, y, w, w, px, py, 0); }

void SetShapeHitResult(tagSHAPE_HIT& hit, int first, int second, BYTE kind, POINT pt, double t) {
  hit.m_nIndex1 = first;
  hit.m_nIndex2 = second;
  hit.m_byKind = kind;
  hit.m_ptHit = pt;
  hit.m_dT = t;
}

int HitTestLineSegment(int px, int py, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit) {
  if (hit.m_nMode == HIT_MODE_NEAREST) return HitTestLineSegmentNearest(px, py, x1, y1, x2, y2, hit);
  const double w = HandleHalfWidth(hit);
  if (IsHandleHit(x1, y1, w, px, py)) {
    SetShapeHitResult(hit, 0, 0, SEGMENT_LINE, POINT{x1, y1}, 0);
    return 1;
  }
  if (IsHandleHit(x2, y2, w, px, py)) {
    SetShapeHitResult(hit, 1, 1, SEGMENT_LINE, POINT{x2, y2}, 1);
    return 1;
  }
  const SegmentPick pick = PickOnSegment(px, py, x1, y1, x2, y2);
  if (!(pick.d < hit.m_dHitW2)) return 0;
  SetShapeHitResult(hit, 0, 1, SEGMENT_LINE, pick.pt, pick.t);
  return 1;
}

int HitTestLineSegmentNearest(int px, int py, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit) {
  const SegmentPick pick = PickOnSegment(px, py, x1, y1, x2, y2);
  if (!Better(hit, pick.d)) return 0;
  SetShapeHitResult(hit, 0, 1, SEGMENT_LINE, pick.pt, pick.t);
  hit.m_dDistance = pick.d;
  return 1;
}

int HitTestArcSegment(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, tagSHAPE_HIT& hit) {
  if (hit.m_nMode == HIT_MODE_NEAREST) return HitTestArcSegmentNearest(px, py, x1, y1, x2, y2, x3, y3, hit);
  const double w = HandleHalfWidth(hit);
  const POINT nodes[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  for (int i = 0; i < 3; ++i) {
    if (IsHandleHit(nodes[i].x, nodes[i].y, w, px, py)) {
      SetShapeHitResult(hit, i, i, SEGMENT_ARC, nodes[i], i == 2 ? 1 : 0);
      return 1;
    }
  }
  const double h = hit.m_dHitW2;
  ArcPick arc{};
  if (!PickOnArc(px, py, x1, y1, x2, y2, x3, y3, arc)) {
    const ChordPicks chords = PickOnChords(px, py, x1, y1, x2, y2, x3, y3);
    if (chords.first.d < h)
      SetShapeHitResult(hit, 0, 1, SEGMENT_ARC, chords.first.pt, 0);
    else if (chords.second.d < h)
      SetShapeHitResult(hit, 1, 2, SEGMENT_ARC, chords.second.pt, 0);
    else
      return 0;
    return 1;
  }
  double lo = 0, hi = 0;
  PointToArcDistances(px, py, x1, y1, x2, y2, x3, y3, lo, hi);
  if (!(lo < h)) return 0;
  if (arc.half < 0) {
    SetOutsideArcHit(hit, px, py, x1, y1, x2, y2, x3, y3);
    return 1;
  }
  SetShapeHitResult(hit, arc.half, arc.half + 1, SEGMENT_ARC, PointOnCircleAtAngle(arc.cx, arc.cy, arc.r, arc.a0), 0);
  return 1;
}

int HitTestArcSegmentNearest(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, tagSHAPE_HIT& hit) {
  ArcPick arc{};
  if (!PickOnArc(px, py, x1, y1, x2, y2, x3, y3, arc))
    return NearestChordHit(hit, PickOnChords(px, py, x1, y1, x2, y2, x3, y3));
  double lo = 0, hi = 0;
  PointToArcDistances(px, py, x1, y1, x2, y2, x3, y3, lo, hi);
  if (!Better(hit, lo)) return 0;
  if (arc.f == -1 || arc.d == -1) return NearestChordHit(hit, PickOnChords(px, py, x1, y1, x2, y2, x3, y3));
  if (arc.half < 0)
    SetOutsideArcHit(hit, px, py, x1, y1, x2, y2, x3, y3);
  else
    SetShapeHitResult(hit, arc.half, arc.half + 1, SEGMENT_ARC, PointOnCircleAtAngle(arc.cx, arc.cy, arc.r, arc.a0),
                      0);
  hit.m_dDistance = lo;
  return 1;
}

}  // namespace plintor
