// Where slanted fills meet the column's inset lines: the crossing of a line at a fixed angle with an inset line,
// the length of an inset line from a crossing to the column's end, and rung lines slanted by walking their ends
// along the rail chains.
#include <cmath>

#include "plintor/geometry/column/background_kit.h"

namespace plintor {

namespace {

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

constexpr int kUnusedIndex = -1;

}  // namespace

int CRegionKernel::WalkOutline(const tagPOINT* points, int count, int start, double dist) {
  if (!points || start < 0 || start >= count) return -1;
  if (std::fabs(dist) < 1) return start;
  const int dir = dist > 0 ? 1 : -1;
  const double target = std::fabs(dist);
  // A shift of exactly one unit takes no step and matches no index.
  if (target == 1) return -1;
  double walked = 0;
  for (int i = start + dir; i >= 0 && i < count; i += dir) {
    walked += PointDistance(points[i - dir], points[i]);
    if (walked >= target) return i;
  }
  return -1;
}

tagPOINT CRegionKernel::FindEdgeCrossing(double t, int atEnd, int side, double angle, double inset,
                                         int& rung) const {
  const int n = m_nStitchPairs;
  rung = 0;
  if (n < 2 || !m_pStitchA || !m_pStitchB) return tagPOINT{0, 0};
  const tagPOINT* own = side == 0 ? m_pStitchA : m_pStitchB;
  const tagPOINT* other = side == 0 ? m_pStitchB : m_pStitchA;
  const int s0 = atEnd ? n - 2 : 0;
  const tagPOINT ownT = Lerp(own[s0], own[s0 + 1], t);
  const tagPOINT otherT = Lerp(other[s0], other[s0 + 1], t);
  const tagPOINT p = ColumnShape::Inset(ownT, otherT, inset);
  const tagPOINT q = ColumnShape::Inset(otherT, ownT, inset);

  tagPOINT previous = p;
  tagPOINT x = p;
  const int first = atEnd ? n - 2 : 1;
  const int last = atEnd ? 0 : n - 1;
  const int dir = atEnd ? -1 : 1;
  for (int u = first; dir > 0 ? u <= last : u >= last; u += dir) {
    x = ColumnShape::Inset(own[u], other[u], inset);
    if (Same(x, p)) continue;
    if (AngleBetween(p, x, q.x, q.y) > angle) {
      tagPOINT plus{}, minus{};
      if (WedgeCrossing(p, q, previous, x, angle, plus, minus) > 0) {
        rung = u;
        return plus;
      }
    }
    previous = x;
  }
  rung = last;
  return x;
}

double CRegionKernel::EdgeLineLength(tagPOINT pt, int atEnd, int side, double inset, int rung) const {
  const int n = m_nStitchPairs;
  if (n < 1 || !m_pStitchA || !m_pStitchB) return 0;
  const tagPOINT* own = side == 0 ? m_pStitchA : m_pStitchB;
  const tagPOINT* other = side == 0 ? m_pStitchB : m_pStitchA;
  const auto at = [&](int i) { return ColumnShape::Inset(own[i], other[i], inset); };
  double length = 0;
  if (atEnd) {
    tagPOINT previous = pt;
    for (int i = rung + 1; i <= n - 1; ++i) {
      const tagPOINT x = at(i);
      length += PointDistance(previous, x);
      previous = x;
    }
    return length;
  }
  tagPOINT previous = at(0);
  for (int i = 1; i <= rung - 1; ++i) {
    const tagPOINT x = at(i);
    length += PointDistance(previous, x);
    previous = x;
  }
  return length + PointDistance(previous, pt);
}

tagDIRLINE_SET CRegionKernel::MakeSlantedRungLines(double shiftA, double shiftB) {
  tagDIRLINE_SET lines{reinterpret_cast<tagKERNEL_DIRLINE*>(GetBottom()), 0};
  if (!m_pRailA || !m_pRailB || !m_pRungIdxA || !m_pRungIdxB) return lines;
  // The first and last rung pairs are never slanted.
  for (int j = 1; j <= m_nRungPairs - 2; ++j) {
    const int ia = WalkOutline(m_pRailA, m_nRailA, m_pRungIdxA[j], shiftA);
    if (ia < 0) continue;
    const int ib = WalkOutline(m_pRailB, m_nRailB, m_pRungIdxB[j], shiftB);
    if (ib < 0) continue;
    auto* line = reinterpret_cast<tagKERNEL_DIRLINE*>(AllocBottom(1, sizeof(tagKERNEL_DIRLINE)));
    *line = tagKERNEL_DIRLINE{m_pRailA[ia].x, m_pRailA[ia].y, m_pRailB[ib].x, m_pRailB[ib].y,
                              kUnusedIndex, kUnusedIndex, kUnusedIndex, kUnusedIndex};
    ++lines.nCount;
  }
  return lines;
}

}  // namespace plintor
