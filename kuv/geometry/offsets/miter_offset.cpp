#include "kuv/geometry/offsets/miter_offset.h"

#include <cmath>
#include <cstdint>

#include "kuv/geometry/offsets/grid_segment_index.h"

namespace kuv {

namespace {

constexpr double kStraightLimit = 65535.0;  // a straight continuation never clamps
constexpr double kSinZero = 1e-5;
constexpr double kSpikeAngle = 0.1;  // radians
constexpr INT kInputSearchSpan = 19;
constexpr INT kKeptHeadPoints = 3;
constexpr INT kKeptHeadMinCount = 10;
constexpr INT kNoLink = -1;

double StepAngle(const CCurvePoint& from, const CCurvePoint& to) {
  return GridVectorAngle(INT(std::int64_t(to.x) - from.x), INT(std::int64_t(from.y) - to.y));
}

bool ZeroLength(const CCurvePoint& a, const CCurvePoint& b) { return SameGridPoint(a, b); }

void CopyXYKind(CCurvePoint& to, const CCurvePoint& from) {
  to.x = from.x;
  to.y = from.y;
  to.kind = from.kind;
}

// Tests segment q[top]-q[top-1] against the earlier segments q[k-1]-q[k], k = top - 2 down to 2. `skipAll` skips
// every earlier segment whose end q[k] is q[top-1]; otherwise only the one right before. With an index of q, only
// the segments whose boxes meet the tested one's are looked at (in the same order).
bool CrossesEarlierSegment(const CCurvePoint* q, INT top, bool skipAll, INT& earlier, CCurvePoint& crossing,
                           GridSegmentIndex* index) {
  const CCurvePoint& a = q[top];
  const CCurvePoint& d = q[top - 1];
  const auto crosses = [&](INT k) {
    if (ZeroLength(q[k - 1], q[k])) return false;
    if ((skipAll || k == top - 2) && SameGridPoint(q[k], d)) return false;
    CCurvePoint x;
    if (SegmentCrossing(a, d, q[k], q[k - 1], x) != kGridOneCrossing) return false;
    earlier = k - 1;
    crossing = x;
    return true;
  };
  if (index != nullptr) return index->FindLatest(2, top - 2, a, d, crosses);
  for (INT k = top - 2; k >= 2; --k) {
    if (crosses(k)) return true;
  }
  return false;
}

bool FindEarlierCrossingIn(INT last, const CCurvePoint* points, INT mode, INT& earlier, CCurvePoint& crossing,
                           GridSegmentIndex* index) {
  if (mode == 0) {
    if (last < 6 || ZeroLength(points[last - 2], points[last - 1])) return false;
    return CrossesEarlierSegment(points, last - 1, true, earlier, crossing, index);
  }
  for (INT m = last - 1; m >= last - kInputSearchSpan && m >= 1; --m) {
    if (ZeroLength(points[m - 1], points[m])) return false;
    if (CrossesEarlierSegment(points, m, false, earlier, crossing, index)) return true;
  }
  return false;
}

}  // namespace

INT OffsetSingleSegment(INT side, double distance, const CCurvePoint& a, const CCurvePoint& b, CCurvePoint out[2]) {
  const double theta = StepAngle(a, b);
  const double phi = side == kOffsetSideLeft ? theta + kGridPi / 2 : theta - kGridPi / 2;
  out[0] = PolarGridPoint(a.x, a.y, distance, phi);
  out[1] = PolarGridPoint(b.x, b.y, distance, phi);
  return 2;
}

INT JoinOffsetCorner(INT side, double distance, CCurvePoint out[3], const CCurvePoint& p0, const CCurvePoint& p1,
                     const CCurvePoint& p2) {
  const double theta1 = StepAngle(p0, p1);
  const double theta2 = StepAngle(p1, p2);

  const std::int64_t z = (std::int64_t(p0.y) - p2.y) * p1.x + (std::int64_t(p1.y) - p0.y) * p2.x +
                         (std::int64_t(p2.y) - p1.y) * p0.x;
  const int turn = z < 0 ? 1 : (z == 0 ? -1 : 0);

  const double alpha = CornerAngle(theta1, theta2);
  double limit1 = kStraightLimit, limit2 = kStraightLimit;
  if (alpha != kGridPi) {
    const double t = std::tan(alpha / 2);
    limit1 = GridPointDistance(p0, p1) * t;
    limit2 = GridPointDistance(p1, p2) * t;
  }

  // The bisector of the two directions, turned to the side the corner opens to.
  double a = theta1, b = theta2;
  NormalizeAngle(a);
  NormalizeAngle(b);
  if (a > b) b += kGridTwoPi;
  double beta = a + (b - a) / 2;
  if ((theta2 > theta1 && theta2 - theta1 > kGridPi) || (theta2 < theta1 && theta1 - theta2 < kGridPi)) {
    beta += kGridPi;
    if (beta >= kGridTwoPi) beta -= kGridTwoPi;
  }

  const double miter = std::fabs(std::sin(alpha)) > kSinZero ? distance / std::sin(alpha / 2) : distance;
  const double sigma = side == kOffsetSideLeft ? kGridPi / 2 : -kGridPi / 2;
  const CCurvePoint start = PolarGridPoint(p0.x, p0.y, distance, theta1 + sigma);
  const CCurvePoint join = PolarGridPoint(p1.x, p1.y, miter, beta + sigma);
  const CCurvePoint end = PolarGridPoint(p2.x, p2.y, distance, theta2 + sigma);

  const bool inner = (turn == 1 && side == kOffsetSideRight) || (turn == 0 && side == kOffsetSideLeft);
  const bool past1 = inner && distance > limit1;
  const bool past2 = inner && distance > limit2;
  out[0] = past1 ? join : start;
  out[1] = join;
  out[2] = past2 ? join : end;
  return 3;
}

bool FindEarlierCrossing(INT last, const CCurvePoint* points, INT mode, INT& earlier, CCurvePoint& crossing) {
  return FindEarlierCrossingIn(last, points, mode, earlier, crossing, nullptr);
}

bool FindEarlierCrossing(INT last, const CCurvePoint* points, INT mode, INT& earlier, CCurvePoint& crossing,
                         GridSegmentIndex& index) {
  return FindEarlierCrossingIn(last, points, mode, earlier, crossing, &index);
}

INT RemoveRepeatedPoints(CCurvePoint* points, INT count) {
  for (INT i = 0; i < count - 1; ++i) {
    INT j = i + 1;
    while (j < count && SameGridPoint(points[j], points[i])) ++j;
    if (j > i + 1) {
      const INT removed = j - i - 1;
      for (INT k = j; k < count; ++k) CopyXYKind(points[k - removed], points[k]);
      count -= removed;
    }
  }
  return count;
}

INT RemoveSpikes(INT count, CCurvePoint* points) {
  INT i = 1;
  while (i < count - 1) {
    const double inner = CornerAngle(StepAngle(points[i - 1], points[i]), StepAngle(points[i], points[i + 1]));
    const bool kept = points[i - 1].kind == kOffsetKeptKind || points[i].kind == kOffsetKeptKind ||
                      points[i + 1].kind == kOffsetKeptKind;
    if (inner < kSpikeAngle && !kept) {
      for (INT k = i + 1; k < count; ++k) CopyXYKind(points[k - 1], points[k]);
      --count;
      if (i > 1) --i;
    } else {
      ++i;
    }
  }
  return count;
}

namespace {

// The loop removal of one stretch of the offset. Crossing pairs are linked in `links` (an index per point, or
// kNoLink), so that links reach any index; the kind bytes keep only 0, 2, 4 and the removal mark.
class LoopRemoval {
 public:
  LoopRemoval(CCurvePoint* points, INT count) : m_points(points), m_count(count), m_links(std::size_t(count), kNoLink) {}

  INT Run() {
    LinkCrossingPairs();
    MarkLoops();
    return Compact();
  }

 private:
  BYTE& Kind(INT i) { return m_points[i].kind; }
  INT Link(INT i) const { return m_links[std::size_t(i)]; }
  // A point that takes part in the loop bookkeeping: linked, or flagged other than plain and kept.
  bool Flagged(INT i) const {
    return Link(i) != kNoLink || (m_points[i].kind != 0 && m_points[i].kind != kOffsetKeptKind);
  }
  void Unlink(INT i) {
    m_links[std::size_t(i)] = kNoLink;
    Kind(i) = 0;
  }
  void SetLink(INT i, INT partner) {
    m_links[std::size_t(i)] = partner;
    Kind(i) = 0;  // a linked point is no longer an input-crossing point
  }
  void Mark(INT from, INT to) {
    if (from < 0) from = 0;
    if (to > m_count - 1) to = m_count - 1;
    for (INT k = from; k <= to; ++k) {
      m_links[std::size_t(k)] = kNoLink;
      Kind(k) = kOffsetRemoved;
    }
  }

  // Only kinds change here, so one index of the points serves every search.
  void LinkCrossingPairs() {
    GridSegmentIndex index(m_points, m_count);
    INT g = m_count;
    while (g > 3) {
      INT f = 0;
      CCurvePoint x;
      if (!FindEarlierCrossing(g, m_points, 0, f, x, index)) {
        --g;
      } else if (Kind(g - 1) == kOffsetInputCrossing) {
        // The input crosses itself here: its loop stays.
        if (g < m_count) Unlink(g);
        g = f - 1;
      } else if (KeptPointWithin(f + 1, g - 1)) {
        g = f;
      } else {
        SetLink(g - 1, f + 1);
        SetLink(f + 1, g - 1);
        --g;
      }
    }
  }

  bool KeptPointWithin(INT from, INT to) {
    for (INT k = from; k <= to; ++k) {
      if (Kind(k) == kOffsetKeptKind) return true;
    }
    return false;
  }

  void MarkLoops() {
    INT i = 0;
    while (i < m_count) {
      const INT j = Link(i);
      if (j == kNoLink) {
        if (Kind(i) != 0 && Kind(i) != kOffsetKeptKind) Kind(i) = 0;
        ++i;
        continue;
      }
      if (j < i) {
        Unlink(i);
        ++i;
        continue;
      }
      INT between = 0;
      for (INT k = i + 1; k < j; ++k) between += Flagged(k) ? 1 : 0;
      if (between == 0 || between % 2 == 1) {
        if (i - 1 >= 1 && i - 1 <= j + 1) Mark(i - 1, j + 1);
      } else {
        MarkNestedLoops(i, j);
      }
      i = j + 1;
    }
  }

  void MarkNestedLoops(INT i, INT j) {
    INT s = i + 1, e = j - 1, nest = 0;
    for (;;) {
      while (s < e && !Flagged(s)) ++s;
      while (e > s && !Flagged(e)) --e;
      if (s < e && Link(s) == e && Link(e) == s) {
        ++nest;
        ++s;
        --e;
      } else {
        break;
      }
    }
    if (nest == 1 || nest == 3) return;
    if (nest == 2 || nest == 4) {
      INT t = i, seen = 0;
      while (seen < nest && t + 1 < m_count) {
        ++t;
        if (Flagged(t)) ++seen;
      }
      if (seen < nest || Link(t) == kNoLink) return;
      const INT m = Link(t) + 1;
      if (t - 1 >= 1 && t - 1 <= m) Mark(t - 1, m);
      return;
    }
    const INT linkS = s < m_count ? Link(s) : kNoLink;
    const INT linkE = e >= 0 ? Link(e) : kNoLink;
    if (linkS != kNoLink && s <= linkS) Mark(s, linkS);
    if (linkE != kNoLink && linkE <= e) Mark(linkE, e);
  }

  INT Compact() {
    INT kept = 0;
    for (INT k = 0; k < m_count; ++k) {
      if (Kind(k) == kOffsetRemoved) continue;
      if (kept != k) CopyXYKind(m_points[kept], m_points[k]);
      ++kept;
    }
    return kept;
  }

  CCurvePoint* m_points;
  INT m_count;
  std::vector<INT> m_links;
};

}  // namespace

INT RemoveOffsetLoops(const OffsetControl& control, CCurvePoint* points, INT count) {
  if ((control.options & 0xFF) != 0 && count > kKeptHeadMinCount) {
    return kKeptHeadPoints + LoopRemoval(points + kKeptHeadPoints, count - kKeptHeadPoints).Run();
  }
  return LoopRemoval(points, count).Run();
}

std::vector<CCurvePoint> OffsetGridPolyline(const OffsetControl& control, const CCurvePoint* input, INT n, INT side,
                                            double distance) {
  std::vector<CCurvePoint> out;
  if (side != kOffsetSideLeft && side != kOffsetSideRight) return out;
  if (distance == 0) {
    if (n > 0) out.assign(input, input + n);
    return out;
  }
  if (distance < 0) side = side == kOffsetSideLeft ? kOffsetSideRight : kOffsetSideLeft;
  if (n < 2) return out;
  if (n == 2) {
    out.resize(2);
    OffsetSingleSegment(side, distance, input[0], input[1], out.data());
    return out;
  }

  // Each input point gives at most one result point; one spare slot stands behind the last.
  out.resize(std::size_t(n) + 1);
  CCurvePoint* o = out.data();
  GridSegmentIndex outIndex(o, n + 1);
  GridSegmentIndex inputIndex(input, n);
  JoinOffsetCorner(side, distance, o, input[0], input[1], input[2]);
  INT g = 3;
  for (INT k = 2; k <= n - 2; ++k) {
    CCurvePoint joined[3];
    JoinOffsetCorner(side, distance, joined, input[k - 1], input[k], input[k + 1]);
    o[g - 1] = joined[1];  // the corner point replaces the provisional end of the previous segment
    o[g] = joined[2];
    outIndex.Invalidate(g - 1);
    ++g;

    INT f = 0;
    CCurvePoint x;
    if (g >= 7 && FindEarlierCrossing(g - 1, o, 0, f, x, outIndex)) {
      const INT window = k - 1 > n - 10 ? n - 1 : k + 9;
      INT inputEarlier = 0;
      CCurvePoint inputCrossing;
      if (FindEarlierCrossing(window, input, f, inputEarlier, inputCrossing, inputIndex)) {
        if (o[g - 2].kind != kOffsetKeptKind) o[g - 2].kind = kOffsetInputCrossing;
      } else if (OffsetLoopLength(o, f, g - 1, x) < 2 * distance) {
        o[f + 1] = o[g - 2];
        o[f + 2] = o[g - 1];
        outIndex.Invalidate(f + 1);
        g = f + 3;
      }
    }
  }

  g = RemoveRepeatedPoints(o, g);
  g = RemoveSpikes(g, o);
  g = RemoveOffsetLoops(control, o, g);
  out.resize(std::size_t(g));
  for (CCurvePoint& p : out) {
    if (p.kind != 0 && p.kind != kOffsetKeptKind) p.kind = 0;
  }
  return out;
}

INT OffsetCurvePointList(CurvePointList& list, INT n, INT side, const OffsetControl& control,
                         const CCurvePoint* input, double distance) {
  const std::vector<CCurvePoint> offset = OffsetGridPolyline(control, input, n, side, distance);
  if (offset.empty()) {
    list.RemoveAll();
    return 0;
  }
  POSITION pos = list.GetHeadPosition();
  for (const CCurvePoint& p : offset) {
    CCurvePoint node;
    node.x = p.x;
    node.y = p.y;
    node.kind = p.kind;
    if (pos) {
      list.GetNext(pos) = node;
    } else {
      list.AddTail(node);
    }
  }
  while (list.GetCount() > INT_PTR(offset.size())) list.RemoveTail();
  return 1;
}

}  // namespace kuv
