// The walk of one region part: from the start point onto the border, through crossed units to the first unit of
// the fill order, then every unit filled in order, with shortest chains of unfilled units crossed wherever two
// consecutive units of the order are not linked.
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kIntBytes = static_cast<int>(sizeof(int));

// The shortest chain of unfilled linked units between two unfilled positions of the part into path: its length,
// -1 for none. Directly linked units need no search (their chain is the two); otherwise the link matrix lives
// only for the search.
int ChainBetween(CEED& e, const int* units, int count, int from, int to, int* path) {
  const tagCEED_UNIT& u = e.m_pUnits[CEED::ListUnit(units, from)];
  const int target = CEED::ListUnit(units, to);
  for (int k = 0; k < u.nLinks; ++k)
    if (u.pLinks[k] == target) {
      path[0] = from;
      path[1] = to;
      return 2;
    }
  BYTE* const mark = e.m_block.GetTop();
  const signed char* matrix = e.BuildUnitAdjacency(count, units, 0);
  const int length = e.ShortestUnitPath(matrix, count, from, to, path);
  e.SetTop(mark);
  return length;
}

}  // namespace

void CEED::FillUnitGroup(const int* units, int count, const int* order, tagCEED_ENDS ends) {
  m_iCurUnit = m_iCurRowA = m_iCurRowB = -1;
  m_nLastRowDir = m_iLastRowFrom = m_iLastRowTo = -1;
  // With a start lock the lock stitches lead onto the border.
  if (m_lock.nStartKind == 0) {
    AddPoint(ends.ptStart.x, ends.ptStart.y);
    if (ends.ptStartB.x != ends.ptStart.x || ends.ptStartB.y != ends.ptStart.y)
      AppendOut(ends.ptStartB.x, ends.ptStartB.y, 1);
  }
  m_nStartLockPts = 0;
  m_bEndLockPts = 0;
  BYTE* const top = m_block.GetTop();
  int* path = reinterpret_cast<int*>(AllocTop(count, kIntBytes));
  for (int i = 0; i < count; ++i) m_pUnits[ListUnit(units, i)].nState = 0;
  m_bRowReverse = 0;
  int prev = -1, prevFilled = 0;
  ends.bLeadIn = 0;
  const auto unit = [units](int position) { return ListUnit(units, position); };
  const auto fill = [&](int cur, int next, int nextFilled) {
    if (m_nBorderFollow != 0)
      UnitRegionForePointBorder(prev, prevFilled, unit(cur), unit(next), nextFilled, count, ends);
    else
      UnitRegionForePoint(prev, prevFilled, unit(cur), unit(next), nextFilled, count, ends);
  };

  // Lead-in: from the start unit through unfilled units to the first unit of the order.
  const int start = ends.iStartUnit;
  if (count > 0 && start != order[0]) {
    const int length = ChainBetween(*this, units, count, start, order[0], path);
    if (length <= 2) {
      UnitRegionBackPoint(-1, 0, unit(start), unit(order[0]), 0, ends);
      prev = unit(start);
    } else {
      for (int j = 0; j + 1 < length; ++j) {
        UnitRegionBackPoint(prev, 0, unit(path[j]), unit(path[j + 1]), path[j + 1] == order[0] ? 1 : 0, ends);
        prev = unit(path[j]);
      }
    }
    prevFilled = 0;
    ends.bLeadIn = 1;
  }

  for (int i = 0; i < count; ++i) {
    const int cur = order[i];
    if (i == count - 1) {
      fill(cur, -1, 0);
      break;
    }
    const int target = order[i + 1];
    const int length = ChainBetween(*this, units, count, cur, target, path);
    m_pUnits[unit(cur)].nState = 1;
    int curUnit = unit(cur), curFilled = 1;
    if (length <= 2) {
      fill(cur, target, 1);
    } else {
      fill(cur, path[1], 0);
      int lastNextFilled = 0;
      for (int k = 1; k + 1 < length; ++k) {
        prev = curUnit;
        prevFilled = curFilled;
        curUnit = unit(path[k]);
        curFilled = lastNextFilled;
        lastNextFilled = path[k + 1] == target ? 1 : 0;
        UnitRegionBackPoint(prev, prevFilled, curUnit, unit(path[k + 1]), lastNextFilled, ends);
      }
    }
    prev = curUnit;
    prevFilled = curFilled;
  }
  m_nOutTotal = m_nOut;
  SetTop(top);
}

}  // namespace plintor
