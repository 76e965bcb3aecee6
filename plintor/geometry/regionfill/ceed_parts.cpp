// Where a fill starts and ends and in which groups it runs: the unit nearest to a point, the groups of linked
// units, and the region parts chained where each group comes closest to the next.
#include <algorithm>
#include <climits>
#include <utility>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

int SquaredDistance(int x1, int y1, int x2, int y2) {
  const long long dx = static_cast<long long>(x1) - x2, dy = static_cast<long long>(y1) - y2;
  const long long d = dx * dx + dy * dy;
  return d > INT_MAX ? INT_MAX : static_cast<int>(d);
}

}  // namespace

tagCEED_ENDS CEED::GetEnds() const {
  return tagCEED_ENDS{m_ptStart, m_ptStartB, m_iStartB, m_iStartUnit, m_ptEnd, m_ptEndB, m_iEndB, m_iEndUnit, m_bLeadIn};
}

int CEED::UnitSideDistance(int x, int y, int unit, int& border) const {
  const tagCEED_UNIT& u = m_pUnits[unit];
  const auto at = [&](int i) { return SquaredDistance(x, y, m_pBorder[i].x, m_pBorder[i].y); };
  int best = at(u.iLeftA);
  border = u.iLeftA;
  if (best == 0) return 0;
  for (const auto& [a, b] : {std::pair{u.iLeftA, u.iLeftB}, std::pair{u.iRightA, u.iRightB}}) {
    for (int i = std::min(a, b); i <= std::max(a, b); ++i) {
      const int d = at(i);
      if (d >= best) continue;
      best = d;
      border = i;
      if (d == 0) return 0;
    }
  }
  return best;
}

int CEED::NearestUnit(int x, int y, int& border) const {
  border = 0;
  if (m_nUnits <= 0) return 0;
  int best = UnitSideDistance(x, y, 0, border);
  int nearest = 0;
  for (int u = 1; u < m_nUnits && best > 0; ++u) {
    int index = 0;
    const int d = UnitSideDistance(x, y, u, index);
    if (d >= best) continue;
    best = d;
    nearest = u;
    border = index;
  }
  return nearest;
}

int CEED::NearestUnitOutside(int x, int y, int& border, int unit) {
  BYTE* const top = m_block.GetTop();
  BYTE* const bottom = GetBottom();
  BYTE* reached = AllocTop(m_nUnits, 1);
  std::fill(reached, reached + m_nUnits, BYTE{0});
  int count = 0;
  const int* group = ReachableUnits(unit, count);
  for (int i = 0; i < count; ++i) reached[group[i]] = 1;
  SetBottom(bottom);

  int nearest = 0, best = -1;
  border = 0;
  for (int u = 0; u < m_nUnits && best != 0; ++u) {
    if (reached[u]) continue;
    int index = 0;
    const int d = UnitSideDistance(x, y, u, index);
    if (best >= 0 && d >= best) continue;
    best = d;
    nearest = u;
    border = index;
  }
  SetTop(top);
  return nearest;
}

int CEED::CountUnitGroups() {
  // Marks, not byte counts: the group lists start on an int boundary behind the flags.
  BYTE* const start = GetBottom();
  BYTE* flags = AllocBottom(m_nUnits, 1);
  std::fill(flags, flags + m_nUnits, BYTE{0});
  BYTE* const listStart = GetBottom();
  int groups = 0;
  for (int u = 0; u < m_nUnits; ++u) {
    if (flags[u]) continue;
    int count = 0;
    const int* group = ReachableUnits(u, count);
    for (int i = 0; i < count; ++i) flags[group[i]] = 1;
    SetBottom(listStart);
    ++groups;
  }
  SetBottom(start);
  return groups;
}

void CEED::ClosestUnitPair(const int* listA, int countA, const int* listB, int countB, int& posA, int& borderA,
                           int& posB, int& borderB) const {
  const auto corners = [&](int unit, int(&out)[4]) {
    const tagCEED_UNIT& u = m_pUnits[unit];
    out[0] = u.iLeftA;
    out[1] = u.iRightA;
    out[2] = u.iLeftB;
    out[3] = u.iRightB;
  };
  const auto distance = [&](int i, int j) {
    return SquaredDistance(m_pBorder[i].x, m_pBorder[i].y, m_pBorder[j].x, m_pBorder[j].y);
  };
  posA = posB = 0;
  borderA = borderB = 0;
  int best = -1;
  for (int a = 0; a < countA; ++a) {
    int ca[4];
    corners(ListUnit(listA, a), ca);
    for (int b = 0; b < countB; ++b) {
      int cb[4];
      corners(ListUnit(listB, b), cb);
      for (const int i : ca) {
        for (const int j : cb) {
          const int d = distance(i, j);
          if (best >= 0 && d >= best) continue;
          best = d;
          posA = a;
          posB = b;
          borderA = i;
          borderB = j;
        }
      }
    }
  }
  if (best < 0) return;

  const tagCEED_UNIT& u = m_pUnits[ListUnit(listA, posA)];
  const int v = ListUnit(listB, posB);
  for (const auto& [first, last] : {std::pair{u.iLeftA, u.iLeftB}, std::pair{u.iRightA, u.iRightB}}) {
    for (int i = std::min(first, last); i <= std::max(first, last); ++i) {
      int index = 0;
      const int d = UnitSideDistance(m_pBorder[i].x, m_pBorder[i].y, v, index);
      if (d >= best) continue;
      best = d;
      borderA = i;
      borderB = index;
    }
  }
}

int CEED::BuildParts(int startUnit, int endUnit) {
  for (int u = 0; u < m_nUnits; ++u) m_pUnits[u].nState = 0;
  m_nParts = CountUnitGroups();

  int ok = 0;
  if (m_nParts == 1 || IsUnitReachable(startUnit, endUnit)) {
    const bool whole = m_nParts == 1;
    m_nParts = 1;
    m_pParts = AllocBottomOf<tagCEED_PART>(1);
    tagCEED_PART& part = m_pParts[0];
    part = tagCEED_PART{m_nUnits, nullptr, nullptr, GetEnds()};
    if (!whole) {
      part.pUnits = ReachableUnits(startUnit, part.nUnits);
      part.ends.iStartUnit = ListPosition(part.pUnits, part.nUnits, startUnit);
      part.ends.iEndUnit = ListPosition(part.pUnits, part.nUnits, endUnit);
    }
    part.pOrder = OrderPartUnits(part.pUnits, part.nUnits, part.ends.iStartUnit, part.ends.iEndUnit, ok);
    return ok;
  }

  // One part per group: the start's first, the end's last, the others between by their lowest unit.
  m_pParts = AllocBottomOf<tagCEED_PART>(m_nParts);
  std::fill(m_pParts, m_pParts + m_nParts, tagCEED_PART{0, nullptr, nullptr, tagCEED_ENDS{}});
  BYTE* const top = m_block.GetTop();
  BYTE* taken = AllocTop(m_nUnits, 1);
  std::fill(taken, taken + m_nUnits, BYTE{0});
  const auto takeGroup = [&](tagCEED_PART& part, int unit) {
    part.pUnits = ReachableUnits(unit, part.nUnits);
    for (int i = 0; i < part.nUnits; ++i) taken[part.pUnits[i]] = 1;
  };
  tagCEED_PART& first = m_pParts[0];
  tagCEED_PART& last = m_pParts[m_nParts - 1];
  takeGroup(first, startUnit);
  takeGroup(last, endUnit);
  for (int u = 0, k = 1; u < m_nUnits && k < m_nParts - 1; ++u)
    if (!taken[u]) takeGroup(m_pParts[k++], u);
  SetTop(top);

  first.ends = GetEnds();
  first.ends.iStartUnit = ListPosition(first.pUnits, first.nUnits, startUnit);
  last.ends = GetEnds();
  last.ends.iEndUnit = ListPosition(last.pUnits, last.nUnits, endUnit);

  for (int k = 1; k < m_nParts; ++k) {
    tagCEED_PART& from = m_pParts[k - 1];
    tagCEED_PART& to = m_pParts[k];
    int u = 0, a = 0, v = 0, b = 0;
    ClosestUnitPair(from.pUnits, from.nUnits, to.pUnits, to.nUnits, u, a, v, b);
    const POINT pa{m_pBorder[a].x, m_pBorder[a].y}, pb{m_pBorder[b].x, m_pBorder[b].y};
    from.ends.ptEnd = from.ends.ptEndB = pa;
    from.ends.iEndB = a;
    from.ends.iEndUnit = u;
    to.ends.ptStart = to.ends.ptStartB = pb;
    to.ends.iStartB = b;
    to.ends.iStartUnit = v;
    from.pOrder = OrderPartUnits(from.pUnits, from.nUnits, from.ends.iStartUnit, from.ends.iEndUnit, ok);
  }
  last.pOrder = OrderPartUnits(last.pUnits, last.nUnits, last.ends.iStartUnit, last.ends.iEndUnit, ok);
  return ok;
}

}  // namespace plintor
