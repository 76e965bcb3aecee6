#include "plintor/base/segment_distances.h"

#include <cmath>
#include <limits>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/intersections.h"
#include "plintor/base/matrix.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr double kTol = 1e-15;
constexpr double kTouching = 0.01;

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// Where v lies between s and e as a fraction; 0 for an empty interval.
double Param(double v, double s, double e) { return std::fabs(e - s) < kTol ? 0 : std::fabs(v - s) / std::fabs(e - s); }

// v moved onto the nearer end of [a, b] when it lies outside.
double ClampToInterval(double v, double a, double b) {
  switch (IntervalPosition(v, a, b)) {
    case POS_BEFORE_FIRST: return a;
    case POS_AFTER_SECOND: return b;
    default: return v;
  }
}

// The four sides in the order top, right, bottom, left.
void RectSides(const RECT& r, POINT sides[5]) {
  sides[0] = POINT{r.left, r.top};
  sides[1] = POINT{r.right, r.top};
  sides[2] = POINT{r.right, r.bottom};
  sides[3] = POINT{r.left, r.bottom};
  sides[4] = sides[0];
}

// One axis of RectNearestPoints: [aLo, aHi] against [bLo, bHi].
void NearestOnAxis(LONG aLo, LONG aHi, LONG bLo, LONG bHi, LONG& outA, LONG& outB) {
  if (aLo < bHi && bLo < aHi) {
    LONG v;
    if (aLo <= bLo && bHi <= aHi)
      v = RoundToInt((static_cast<double>(bLo) + bHi) / 2);
    else if (bLo <= aLo && aHi <= bHi)
      v = RoundToInt((static_cast<double>(aLo) + aHi) / 2);
    else
      v = aHi < bHi ? bLo : bHi;
    outA = outB = v;
  } else if (bLo >= aHi) {
    outA = aHi;
    outB = bLo;
  } else {
    outA = aLo;
    outB = bHi;
  }
}

}  // namespace

double SegmentNearestPoints(POINT a1, POINT a2, POINT b1, POINT b2, POINT& pA, POINT& pB) {
  // A is turned about A1 onto a horizontal line; B goes with it.
  const tagDPOINT A1{double(a1.x), double(a1.y)};
  tagDPOINT A2{double(a2.x), double(a2.y)}, B1{double(b1.x), double(b1.y)}, B2{double(b2.x), double(b2.y)};
  if (a1.y != a2.y) {
    const double g = VectorAngleInModeD(A2.x - A1.x, A2.y - A1.y, 2);
    tagMATRIX3 R;
    SetRotateMatrix(R, -g, A1.x, A1.y);
    TransformDPointByMatrix(A2, R);
    TransformDPointByMatrix(B1, R);
    TransformDPointByMatrix(B2, R);
  }
  const double yA = A2.y;

  double h = 0, l = 0;
  if (std::fabs(B2.x - B1.x) < kTol) {
    // B stands across A.
    const double m = ClampToInterval((B1.x + B2.x) / 2, A1.x, A2.x);
    h = Param(m, A1.x, A2.x);
    l = Param(ClampToInterval(yA, B1.y, B2.y), B1.y, B2.y);
  } else {
    const double t = (B2.y - B1.y) / (B2.x - B1.x);
    const double k = B1.y - B1.x * t - yA;
    double lo = 0, hi = 0;
    if (IntervalOverlap(A1.x, A2.x, B1.x, B2.x, lo, hi)) {
      double m = lo;
      if (std::fabs(t) >= kTol) {
        m = -k / t;
        if (IntervalPosition(m, lo, hi) != POS_INSIDE) m = t >= 0 ? lo : hi;
      }
      h = Param(m, A1.x, A2.x);
      l = Param(m, B1.x, B2.x);
    } else if (A1.x > B1.x) {
      l = B1.x <= B2.x ? 1 : 0;
      h = A2.x >= A1.x ? 0 : 1;
    } else {
      l = B1.x <= B2.x ? 0 : 1;
      h = A2.x >= A1.x ? 1 : 0;
    }
  }
  InterpolatePoint(pA, a1.x, a1.y, a2.x, a2.y, h);
  InterpolatePoint(pB, b1.x, b1.y, b2.x, b2.y, l);
  return IntPointDistance(pA, pB.x, pB.y);
}

double SegmentSegmentDistance(POINT a1, POINT a2, POINT b1, POINT b2, POINT& nearA, POINT& nearB) {
  const bool aPoint = SamePoint(a1, a2), bPoint = SamePoint(b1, b2);
  if (aPoint && bPoint) {
    nearA = a1;
    nearB = b1;
    return IntPointDistance(a1, b1.x, b1.y);
  }
  if (aPoint) {
    nearA = a1;
    return PointSegmentDistance(a1.x, a1.y, b1.x, b1.y, b2.x, b2.y, nearB.x, nearB.y);
  }
  if (bPoint) {
    nearB = b1;
    return PointSegmentDistance(b1.x, b1.y, a1.x, a1.y, a2.x, a2.y, nearA.x, nearA.y);
  }
  POINT cross;
  if (SegmentIntersectionPoint(a1, a2, b1, b2, cross)) {
    nearA = nearB = cross;
    return 0;
  }
  POINT pA1, pB1, pB2, pA2;
  const double r1 = SegmentNearestPoints(a1, a2, b1, b2, pA1, pB1);
  const double r2 = SegmentNearestPoints(b1, b2, a1, a2, pB2, pA2);
  if (r2 >= r1) {
    nearA = pA1;
    nearB = pB1;
    return r1;
  }
  nearA = pA2;
  nearB = pB2;
  return r2;
}

void SegmentSegmentDistances(POINT a1, POINT a2, POINT b1, POINT b2, double& minDist, double& maxDist, POINT& nearA,
                             POINT& farA, POINT& nearB, POINT& farB) {
  minDist = SegmentSegmentDistance(a1, a2, b1, b2, nearA, nearB);
  maxDist = IntPointDistance(a1, b1.x, b1.y);
  farA = a1;
  farB = b1;
  const POINT pairs[3][2] = {{a1, b2}, {a2, b1}, {a2, b2}};
  for (const auto& pair : pairs) {
    const double d = IntPointDistance(pair[0], pair[1].x, pair[1].y);
    if (d > maxDist) {
      maxDist = d;
      farA = pair[0];
      farB = pair[1];
    }
  }
}

double SegmentRectDistance(POINT a1, POINT a2, const RECT& rect, POINT& nearSeg, POINT& nearRect) {
  POINT sides[5];
  RectSides(rect, sides);
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 4 && best != 0; ++i) {
    POINT onSeg, onRect;
    const double d = SegmentSegmentDistance(a1, a2, sides[i], sides[i + 1], onSeg, onRect);
    if (d < best) {
      best = d;
      nearSeg = onSeg;
      nearRect = onRect;
    }
  }
  return best;
}

int IsSegmentTouchingRect(POINT a1, POINT a2, const RECT& rect) {
  if (PtInRect(&rect, a1) || PtInRect(&rect, a2)) return 1;
  POINT onSeg, onRect;
  return SegmentRectDistance(a1, a2, rect, onSeg, onRect) < kTouching ? 1 : 0;
}

double RectNearestPoints(const RECT& a, const RECT& b, POINT& outA, POINT& outB) {
  NearestOnAxis(a.left, a.right, b.left, b.right, outA.x, outB.x);
  NearestOnAxis(a.top, a.bottom, b.top, b.bottom, outA.y, outB.y);
  return IntPointDistance(outA, outB.x, outB.y);
}

int PolylinePolylineDistances(const POINT* pointsA, int countA, const POINT* pointsB, int countB, double& minDist,
                              double& maxDist, POINT& nearA, POINT& farA, POINT& nearB, POINT& farB) {
  if (!pointsA || !pointsB || countA < 1 || countB < 1) return 0;
  if (countA == 1) {
    nearA = farA = pointsA[0];
    return PointToPolylineDistances(pointsB, countB, pointsA[0].x, pointsA[0].y, minDist, maxDist, nearB, farB);
  }
  if (countB == 1) {
    nearB = farB = pointsB[0];
    return PointToPolylineDistances(pointsA, countA, pointsB[0].x, pointsB[0].y, minDist, maxDist, nearA, farA);
  }
  nearA = farA = pointsA[0];
  nearB = farB = pointsB[0];
  minDist = maxDist = IntPointDistance(pointsA[0], pointsB[0].x, pointsB[0].y);
  for (int i = 1; i < countA; ++i)
    for (int j = 1; j < countB; ++j) {
      double lo = 0, hi = 0;
      POINT nA, fA, nB, fB;
      SegmentSegmentDistances(pointsA[i - 1], pointsA[i], pointsB[j - 1], pointsB[j], lo, hi, nA, fA, nB, fB);
      if (lo < minDist) {
        minDist = lo;
        nearA = nA;
        nearB = nB;
      }
      if (hi > maxDist) {
        maxDist = hi;
        farA = fA;
        farB = fB;
      }
    }
  return 1;
}

int SegmentPolylineHits(POINT a1, POINT a2, const POINT* points, int count, POINT* out, int maxOut) {
  if (!points || !out || count <= 0 || maxOut <= 0) return 0;
  if (count == 1) {
    if (!IsPointOnSegment(points[0].x, points[0].y, a1.x, a1.y, a2.x, a2.y)) return 0;
    out[0] = points[0];
    return 1;
  }
  int stored = 0;
  for (int i = 1; i < count && stored < maxOut; ++i) {
    double lo = 0, hi = 0;
    POINT nA, fA, nB, fB;
    SegmentSegmentDistances(a1, a2, points[i - 1], points[i], lo, hi, nA, fA, nB, fB);
    if (lo < kTouching) out[stored++] = nA;
  }
  return stored;
}

}  // namespace plintor
