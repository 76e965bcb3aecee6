// Where a straight stitch line crosses an outline of straight pieces and three-point arcs: exact crossings in
// doubles, rounded to the grid, collected at the arena bottom.
#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr double kFar = 2e9;
constexpr BYTE kRunEnd = 128;      // node kinds from here on end a run
constexpr BYTE kOpenRunEnd = 255;  // ... and this one ends an open run

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

void Append(CRegionKernel& k, tagPOINT p) { *reinterpret_cast<tagPOINT*>(k.AllocBottom(1, sizeof(tagPOINT))) = p; }

long long L1(tagPOINT p, int x, int y) {
  return std::llabs(static_cast<long long>(p.x) - x) + std::llabs(static_cast<long long>(p.y) - y);
}

// The one-point-on-the-other rule of two segments: p on the segment, and q too unless p-q is a vertical
// segment of non-zero length.
int TouchResult(tagPOINT p, tagPOINT q, tagPOINT s0, tagPOINT s1, tagPOINT& x) {
  x = p;
  const bool verticalLine = p.x == q.x && p.y != q.y;
  return CRegionKernel::PointOnSegment(q, s0, s1) && !verticalLine ? 2 : 1;
}

tagPOINT At(const tagCEED_POINT& r) { return tagPOINT{r.x, r.y}; }

}  // namespace

tagPOINT* CRegionKernel::LineOutlineCrossings(tagPOINT a, tagPOINT b, const tagCEED_POINT* outline, int count,
                                              int& found, int paritySwitch, int parityBits) {
  found = 0;
  tagPOINT* list = reinterpret_cast<tagPOINT*>(GetBottom());
  int i = 0;
  for (int run = 0; outline && i < count; ++run) {
    while (i < count && outline[i].byKind >= kRunEnd) ++i;
    if (i >= count) break;
    const int start = i;
    while (i < count && outline[i].byKind < kRunEnd) ++i;
    const int closed = i < count && outline[i].byKind != kOpenRunEnd ? 1 : 0;
    if (paritySwitch && (run & 1) != (parityBits & 1)) continue;
    int n = 0;
    LinePieceCrossings(a, b, outline + start, i - start, closed, n);
    found += n;
  }
  if (found > 1) SortByL1Distance(list, found, a.x, a.y);
  return list;
}

tagPOINT* CRegionKernel::LinePieceCrossings(tagPOINT a, tagPOINT b, const tagCEED_POINT* run, int count, int closed,
                                            int& found) {
  found = 0;
  if (!run || count <= 0) return nullptr;
  tagPOINT* list = reinterpret_cast<tagPOINT*>(GetBottom());
  if (count == 1) {
    if (PointOnSegment(At(run[0]), a, b)) {
      Append(*this, At(run[0]));
      found = 1;
    }
    return list;
  }
  int i = 0;
  while (i < count - 1) {
    const BYTE kind = run[i + 1].byKind;
    int n = 0;
    if (kind == NODE_STRAIGHT) {
      SegmentCrossings(a, b, At(run[i]), At(run[i + 1]), n);
      ++i;
    } else if (kind == NODE_SPLINE || kind == NODE_QUADRATIC) {
      // Curve pieces are not cut: pass over the whole run of them.
      ++i;
      while (i < count - 1 && run[i + 1].byKind == kind) ++i;
    } else if (kind == NODE_ARC) {
      if (i + 2 < count)
        SegmentArcCrossings(a, b, At(run[i]), At(run[i + 1]), At(run[i + 2]), n);
      else if (closed)
        SegmentArcCrossings(a, b, At(run[i]), At(run[i + 1]), At(run[0]), n);
      i += 2;
    } else {
      ++i;
    }
    found += n;
  }
  if (closed && count > 2 && run[count - 1].byKind == NODE_STRAIGHT) {
    // The closing segment runs to the record that ends the run.
    int n = 0;
    SegmentCrossings(a, b, At(run[i]), At(run[i + 1]), n);
    found += n;
  }
  return list;
}

void CRegionKernel::SortByL1Distance(tagPOINT* points, int count, int x, int y) {
  // Selection of the nearest; equal distances keep their order.
  for (int i = 0; i + 1 < count; ++i) {
    int least = i;
    for (int j = i + 1; j < count; ++j)
      if (L1(points[j], x, y) < L1(points[least], x, y)) least = j;
    std::rotate(points + i, points + least, points + least + 1);
  }
}

tagPOINT* CRegionKernel::SegmentCrossings(tagPOINT a, tagPOINT b, tagPOINT p, tagPOINT q, int& found) {
  found = 0;
  tagPOINT* list = reinterpret_cast<tagPOINT*>(GetBottom());
  tagPOINT x{0, 0};
  const int r = SegmentIntersection(a, b, p, q, x);
  if (r == 1) {
    Append(*this, x);
    found = 1;
  } else if (r == 2) {
    // The overlap's ends, then every grid point between them.
    tagPOINT from = a, to = b;
    const bool pIn = PointInSegmentBox(p, a, b), qIn = PointInSegmentBox(q, a, b);
    if (pIn && qIn) {
      from = p;
      to = q;
    } else if (pIn != qIn) {
      const tagPOINT inside = pIn ? p : q, outside = pIn ? q : p;
      if (PointDistance(outside, b) <= PointDistance(outside, a))
        from = inside;
      else
        to = inside;
    }
    const int saved = m_nChainCount;
    m_nChainCount = 0;
    RasterLine(from.x, from.y, to.x, to.y, list);
    found = m_nChainCount;
    m_nChainCount = saved;
  }
  return list;
}

tagPOINT* CRegionKernel::SegmentArcCrossings(tagPOINT a, tagPOINT b, tagPOINT p0, tagPOINT p1, tagPOINT p2,
                                             int& found) {
  found = 0;
  double r = 0, cx = 0, cy = 0;
  if (CircleThrough3(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, r, cx, cy) != 1) return SegmentCrossings(a, b, p0, p2, found);
  tagPOINT* list = reinterpret_cast<tagPOINT*>(GetBottom());
  double hits[4] = {0, 0, 0, 0};
  const int n = LineCircleIntersections(a.x, a.y, b.x, b.y, cx, cy, r, hits);
  for (int i = 0; i < n; ++i) {
    const double hx = hits[2 * i], hy = hits[2 * i + 1];
    if (std::fabs(hx) > kFar || std::fabs(hy) > kFar) continue;
    const tagPOINT x{RoundCoord(hx), RoundCoord(hy)};
    if (!PointInSegmentBox(x, a, b) || !PointOnArcD(hx, hy, p0, p1, p2, cx, cy)) continue;
    Append(*this, x);
    ++found;
  }
  return list;
}

int CRegionKernel::SegmentIntersection(tagPOINT a, tagPOINT b, tagPOINT p, tagPOINT q, tagPOINT& x) {
  if (PointOnSegment(a, p, q)) return TouchResult(a, b, p, q, x);
  if (PointOnSegment(p, a, b)) return TouchResult(p, q, a, b, x);
  if (Same(a, b) || Same(p, q)) return 0;

  const auto slope = [](tagPOINT s, tagPOINT t) {
    return (static_cast<double>(t.y) - s.y) / (static_cast<double>(t.x) - s.x);
  };
  double ix = 0, iy = 0;
  if (a.x == b.x) {
    if (p.x == q.x) return 0;
    ix = a.x;
    iy = p.y + slope(p, q) * (ix - p.x);
  } else if (p.x == q.x) {
    ix = p.x;
    iy = a.y + slope(a, b) * (ix - a.x);
  } else {
    const double mAB = slope(a, b), mPQ = slope(p, q);
    if (mAB == mPQ) return 0;
    ix = (mAB * a.x - mPQ * p.x + p.y - a.y) / (mAB - mPQ);
    iy = a.y + mAB * (ix - a.x);
  }
  if (std::fabs(ix) > kFar || std::fabs(iy) > kFar) return 0;
  x = tagPOINT{RoundCoord(ix), RoundCoord(iy)};
  return PointInSegmentBox(x, a, b) && PointInSegmentBox(x, p, q) ? 1 : 0;
}

int CRegionKernel::LineCircleIntersections(double x0, double y0, double x1, double y1, double cx, double cy,
                                           double r, double out[4]) {
  // Work with y up and the line turned horizontal.
  y0 = -y0;
  y1 = -y1;
  cy = -cy;
  double t = 0;
  if (y0 != y1) {
    t = AngleOf(x1 - x0, y1 - y0);
    RotatePoint(x0, y0, -t);
    RotatePoint(x1, y1, -t);
    RotatePoint(cx, cy, -t);
  }
  const double m = (y0 + y1) / 2;
  const double h = std::fabs(m - cy);
  int n = 0;
  if (h > r) return 0;
  if (h == r) {
    out[0] = cx;
    out[1] = m;
    n = 1;
  } else {
    const double half = std::sqrt(r * r - h * h);
    out[0] = cx - half;
    out[1] = m;
    out[2] = cx + half;
    out[3] = m;
    n = 2;
  }
  for (int i = 0; i < n; ++i) {
    if (t != 0) RotatePoint(out[2 * i], out[2 * i + 1], t);
    out[2 * i + 1] = -out[2 * i + 1];
  }
  return n;
}

void CRegionKernel::RotatePoint(double& x, double& y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double rx = x * c - y * s, ry = x * s + y * c;
  x = rx;
  y = ry;
}

int CRegionKernel::PointOnSegment(tagPOINT x, tagPOINT p, tagPOINT q) {
  if (Same(x, p) || Same(x, q)) return 1;
  if (Same(p, q)) return 0;
  return PointLineDistance(x, p, q) == 0.0 && PointInSegmentBox(x, p, q) ? 1 : 0;
}

int CRegionKernel::PointInSegmentBox(tagPOINT x, tagPOINT p, tagPOINT q) {
  return std::min(p.x, q.x) <= x.x && x.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= x.y &&
                 x.y <= std::max(p.y, q.y)
             ? 1
             : 0;
}

double CRegionKernel::PointLineDistance(tagPOINT x, tagPOINT p, tagPOINT q) {
  return PointLineDistanceD(x.x, x.y, p.x, p.y, q.x, q.y);
}

double CRegionKernel::PointLineDistanceD(double xx, double xy, double px, double py, double qx, double qy) {
  const double dx = qx - px, dy = qy - py;
  const double squared = dx * dx + dy * dy;
  if (squared < 1) return std::hypot(xx - qx, xy - qy);
  return std::fabs(dx * (xy - py) - (xx - px) * dy) / std::sqrt(squared);
}

int CRegionKernel::PointOnArcD(double x, double y, tagPOINT p0, tagPOINT p1, tagPOINT p2, double cx, double cy) {
  const auto angle = [&](double px, double py) { return AngleOf(px - cx, -(py - cy)); };
  const double a0 = angle(p0.x, p0.y), a1 = angle(p1.x, p1.y), a2 = angle(p2.x, p2.y), ax = angle(x, y);
  if (ax == a0 || ax == a2) return 1;
  return IsAngleInArc(a0, a1, a2) == IsAngleInArc(a0, ax, a2) ? 1 : 0;
}

int CRegionKernel::PointOnArc(tagPOINT x, tagPOINT p0, tagPOINT p1, tagPOINT p2, double cx, double cy) {
  return PointOnArcD(x.x, x.y, p0, p1, p2, cx, cy);
}

}  // namespace plintor
