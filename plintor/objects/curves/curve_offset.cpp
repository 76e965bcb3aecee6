// Curves moved sideways along their normals, keeping their node structure: the direction at every point from
// the segment it belongs to, then each point moved along the normal of its direction. Two rails of a column are
// moved in one call, their end points sliding along the rungs that join them.
#include <cmath>
#include <cstdint>

#include "plintor/base/segment_directions.h"
#include "plintor/base/units.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsZero(const tagDPOINT& v) { return v.x == 0 && v.y == 0; }

tagDPOINT Vec(const POINT& from, const POINT& to) { return tagDPOINT{double(to.x) - from.x, double(to.y) - from.y}; }

// The mean of the two directions, each taken at length 1000; one of them alone when the other is zero.
tagDPOINT Merge(const tagDPOINT& a, const tagDPOINT& b) {
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;
  const double la = 1000 / std::hypot(a.x, a.y);
  const double lb = 1000 / std::hypot(b.x, b.y);
  return tagDPOINT{(a.x * la + b.x * lb) / 2, (a.y * la + b.y * lb) / 2};
}

// Direction angle with y up.
double Angle(const tagDPOINT& v) { return std::atan2(-v.y, v.x); }

// The vectors of one segment's points, by segment type; pieces shorter than their type needs are straight.
void SegmentVectors(const std::vector<POINT>& p, int type, std::vector<tagDPOINT>& out) {
  const size_t n = p.size();
  out.assign(n, tagDPOINT{0, 0});
  if (n < 2) return;
  if (type == NODE_SPLINE && n >= 3) {
    GetPolylineTangents(p.data(), static_cast<int>(n), out.data());
    return;
  }
  if (type == NODE_ARC && n == 3) {
    GetArcTangents(p[0], p[1], p[2], out[0], out[1], out[2]);
    return;
  }
  if (type == NODE_CUBIC && n == 4) {
    out[0] = Vec(p[0], p[1]);
    out[1] = Merge(Vec(p[0], p[1]), Vec(p[1], p[2]));
    out[2] = Merge(Vec(p[1], p[2]), Vec(p[2], p[3]));
    out[3] = Vec(p[2], p[3]);
    return;
  }
  if (type == NODE_QUADRATIC && n >= 3) {
    // Piece by piece: from the node (or the midpoint of two controls) over one control to the next such end.
    const auto mid = [&](size_t i) {
      return POINT{static_cast<LONG>((std::int64_t(p[i].x) + p[i + 1].x) / 2),
                   static_cast<LONG>((std::int64_t(p[i].y) + p[i + 1].y) / 2)};
    };
    POINT start = p[0];
    out[0] = Vec(p[0], p[1]);
    for (size_t k = 1; k + 1 < n; ++k) {
      const POINT end = k + 2 < n ? mid(k) : p[k + 1];
      out[k] = Merge(Vec(start, p[k]), Vec(p[k], end));
      start = end;
    }
    out[n - 1] = Vec(p[n - 2], p[n - 1]);
    return;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const tagDPOINT d = Vec(p[i], p[i + 1]);
    out[i] = i == 0 ? d : Merge(out[i], d);
    out[i + 1] = d;
  }
}

}  // namespace

void CCurve::BuildTangentTable(std::vector<tagDPOINT>& table) {
  table.clear();
  table.reserve(static_cast<size_t>(m_points.GetCount()));
  std::vector<POINT> segment;
  std::vector<tagDPOINT> vectors;
  const POSITION tail = m_points.GetTailPosition();
  for (POSITION pos = m_points.GetHeadPosition(); pos && pos != tail;) {
    POSITION end = nullptr;
    int count = 0;
    const int type = NextSegment(pos, end, count);
    if (type == 255 || !end) break;
    segment.clear();
    for (POSITION p = pos;;) {
      const POSITION here = p;
      const CCurvePoint& c = m_points.GetNext(p);
      segment.push_back(POINT{c.x, c.y});
      if (here == end || !p) break;
    }
    SegmentVectors(segment, type, vectors);
    // The node shared with the segment before takes the mean of both directions.
    size_t i = 0;
    if (!table.empty() && !vectors.empty()) table.back() = Merge(table.back(), vectors[i++]);
    for (; i < vectors.size(); ++i) table.push_back(vectors[i]);
    pos = end;
  }
  table.resize(static_cast<size_t>(m_points.GetCount()), table.empty() ? tagDPOINT{0, 0} : table.back());
  // A closed curve's head and tail are one point: both move along their common direction.
  if (m_byClosed && table.size() > 2) table.front() = table.back() = Merge(table.back(), table.front());
}

int CCurve::MoveNodeAlong(POSITION pos, double dx, double dy, double distance, int along) {
  if ((dx == 0 && dy == 0) || !pos || m_points.IsEmpty()) return 0;
  if (distance == 0) return 1;
  double a = Angle(tagDPOINT{dx, dy});
  if (!along) a += kPi / 2;
  CCurvePoint& p = m_points.GetAt(pos);
  p.SetXY(RoundToInt(p.x + distance * std::cos(a)), RoundToInt(p.y - distance * std::sin(a)));
  return 1;
}

int CCurve::OffsetNodes(double distance, const tagDPOINT* startDirection, const tagDPOINT* endDirection) {
  if (distance == 0 || m_points.GetCount() < 2) return 0;
  std::vector<tagDPOINT> table;
  BuildTangentTable(table);
  const double limit = std::cos(85.0 * kPi / 180.0);
  // An end point slides along the given direction, as far as gives the offset measured along the normal; a
  // direction almost along the curve is ignored.
  const auto moveEnd = [&](POSITION pos, const tagDPOINT& v, const tagDPOINT& r) {
    double sweep = std::fmod(Angle(r) - (Angle(v) + kPi / 2), 2 * kPi);
    if (sweep < 0) sweep += 2 * kPi;
    const double c = std::cos(sweep);
    if (IsZero(r) || std::fabs(c) < limit)
      MoveNodeAlong(pos, v.x, v.y, distance, 0);
    else
      MoveNodeAlong(pos, r.x, r.y, distance / c, 1);
  };
  const POSITION head = m_points.GetHeadPosition();
  const POSITION tail = m_points.GetTailPosition();
  size_t i = 0;
  for (POSITION pos = head; pos; ++i) {
    const POSITION here = pos;
    m_points.GetNext(pos);
    const tagDPOINT& v = table[i];
    if (here == head && startDirection)
      moveEnd(here, v, *startDirection);
    else if (here == tail && endDirection)
      moveEnd(here, v, *endDirection);
    else
      MoveNodeAlong(here, v.x, v.y, distance, 0);
  }
  RecalcShape(1);
  return 1;
}

int CCurve::IsSameSide(const CCurve& other) const {
  if (m_points.GetCount() < 2 || other.m_points.GetCount() < 2) return 1;
  POSITION pos = m_points.GetHeadPosition();
  const CCurvePoint head = m_points.GetNext(pos);
  const CCurvePoint* next = nullptr;
  while (pos) {
    const CCurvePoint& p = m_points.GetNext(pos);
    if (p.x != head.x || p.y != head.y) {
      next = &p;
      break;
    }
  }
  if (!next) return 1;
  const CCurvePoint& o = other.m_points.GetHead();
  // Cross product with y up: negative on the right of the direction.
  const std::int64_t dx = std::int64_t(next->x) - head.x;
  const std::int64_t dy = -(std::int64_t(next->y) - head.y);
  const std::int64_t px = std::int64_t(o.x) - head.x;
  const std::int64_t py = -(std::int64_t(o.y) - head.y);
  return dx * py - dy * px < 0 ? 1 : 0;
}

int OffsetCurvePair(CCurve* first, CCurve* second, const tagCURVE_PAIR_OFFSET* offsets) {
  if (!first || !second || !offsets || (offsets->m_dFirst == 0 && offsets->m_dSecond == 0)) return 0;
  const bool same = first->IsSameSide(*second) != 0;
  double d1 = offsets->m_dFirst;
  double d2 = offsets->m_dSecond;
  if (same)
    d2 = -d2;
  else
    d1 = -d1;
  const auto rung = [same](const CCurvePoint& a, const CCurvePoint& b) {
    const tagDPOINT r{double(a.x) - b.x, double(a.y) - b.y};
    return same ? r : tagDPOINT{-r.x, -r.y};
  };
  if (first->m_points.IsEmpty() || second->m_points.IsEmpty()) return 0;
  const tagDPOINT start = rung(first->m_points.GetHead(), second->m_points.GetHead());
  const tagDPOINT end = rung(first->m_points.GetTail(), second->m_points.GetTail());
  const tagDPOINT* s = offsets->m_bUseStartRung ? &start : nullptr;
  const tagDPOINT* e = offsets->m_bUseEndRung ? &end : nullptr;
  int moved = first->OffsetNodes(d1, s, e) ? 1 : 0;
  if (second->OffsetNodes(d2, s, e)) moved |= 2;
  return moved;
}

}  // namespace plintor
