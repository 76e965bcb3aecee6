// Entering, filling and leaving one unit of the walk, and crossing a unit without filling it. The plain fill
// stitches every chain row of a unit; the border-follow fill only the rows its row table accepts. Both share one
// routine, which the variant steers.
#include <cstdlib>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

const char kForeError[] = "\nError in UnitRegionForePoint()!\nExit_Code=%d\n";
const char kBackError[] = "\nError in UnitRegionBackPoint()!\nExit_Code=%d\n";

// The side byte of unit's link to other (0 other joins at row A, 1 at row B), -1 for no neighbour, -2 when the
// two are not linked.
int LinkSide(const CEED& e, int unit, int other) {
  if (other < 0) return -1;
  const tagCEED_UNIT& u = e.m_pUnits[unit];
  for (int k = 0; k < u.nLinks; ++k)
    if (u.pLinks[k] == other) return u.pSides[k];
  return -2;
}

long long RowWidth(const CEED& e, int left, int right) {
  return static_cast<long long>(e.m_pBorder[right].x) - e.m_pBorder[left].x;
}

// 1 when cur's joint row with the neighbour is at least as wide as the neighbour's, 0 when narrower, -1 without
// a neighbour.
int JointRelation(const CEED& e, int cur, int other, int side) {
  if (other < 0) return -1;
  const tagCEED_UNIT& u = e.m_pUnits[cur];
  const tagCEED_UNIT& v = e.m_pUnits[other];
  const long long own = side == 1 ? RowWidth(e, u.iLeftB, u.iRightB) : RowWidth(e, u.iLeftA, u.iRightA);
  const long long theirs = side == 1 ? RowWidth(e, v.iLeftA, v.iRightA) : RowWidth(e, v.iLeftB, v.iRightB);
  return own >= theirs ? 1 : 0;
}

// The side a lone unit is filled from: 2 from row A, 1 from row B; 0 for a unit among others.
int LoneStartSide(const CEED& e, int cur, int unitCount, const tagCEED_ENDS& ends) {
  if (unitCount != 1) return 0;
  const tagCEED_UNIT& u = e.m_pUnits[cur];
  const long long ys = ends.ptStartB.y, ye = ends.ptEndB.y;
  if (ys == ye) {
    const long long toA = std::llabs(e.m_pBorder[u.iLeftA].y - ys), toB = std::llabs(e.m_pBorder[u.iLeftB].y - ys);
    return toA < toB ? 2 : 1;
  }
  return ys < ye ? 2 : 1;
}

// The fields the marked-row lookups read.
void SetCurrentUnit(CEED& e, int cur) {
  const tagCEED_UNIT& u = e.m_pUnits[cur];
  e.m_iCurUnit = cur;
  e.m_iCurRowA = e.FindTableRow(e.m_pBorder[u.iLeftA].y, -1);
  e.m_iCurRowB = e.FindTableRow(e.m_pBorder[u.iLeftB].y, -1);
}

void StartRecord(CEED& e, int cur, const tagCEED_ENDS& ends, int flag) {
  if (e.m_lock.nStartKind != 0) e.RecordStartLock(cur, ends, flag);
}

void EndRecord(CEED& e, int cur, const tagCEED_ENDS& ends, int flag) {
  if (e.m_lock.nEndKind != 0) e.RecordEndLock(cur, ends, flag);
}

// One unit's fill, seen from the side it starts on: "near" is the row the filling starts from, "far" the other
// end row. The plain and the border-follow fill differ only in the operations below.
class UnitFill {
 public:
  UnitFill(CEED& e, int cur, bool table) : e_(e), cur_(cur), u_(e.m_pUnits[cur]), table_(table) {}

  void Near(bool fromB) { StitchEnd(fromB); }
  void Far(bool fromB) { StitchEnd(!fromB); }
  // The inner rows starting next to row B (fromB) or row A.
  void InnerRows(bool fromB) {
    if (table_)
      fromB ? e_.StitchTableRowsFromB(cur_) : e_.StitchTableRowsFromA(cur_);
    else
      fromB ? e_.StitchRowsFromB(cur_, 0) : e_.StitchRowsFromA(cur_, 0);
  }
  void Travel(bool fromB, bool lead) {
    const bool stitchLead = lead && !table_;
    fromB ? e_.TravelFromB(cur_, stitchLead) : e_.TravelFromA(cur_, stitchLead);
  }
  void Between(int p1, int p2, bool extend) {
    if (table_)
      e_.TableRowsBetween(cur_, p1, p2);
    else
      e_.RowsBetween(cur_, p1, p2, extend);
  }
  int Left(bool rowB) const { return rowB ? u_.iLeftB : u_.iLeftA; }
  int Right(bool rowB) const { return rowB ? u_.iRightB : u_.iRightA; }
  // To enter at row B (or A): stitch it when the unit owns it, else reach it with a travel point unless the
  // needle already is there, in which case only the direction turns as if the row had been stitched.
  void Enter(bool rowB, int prevFilled) {
    if (e_.OwnsJointRow(cur_, rowB ? 1 : 0)) {
      StitchEnd(rowB);
      return;
    }
    const bool onX = rowB ? e_.LastXOnRowB(cur_) : e_.LastXOnRowA(cur_);
    const bool onPoint = rowB ? e_.LastPointOnRowB(cur_) : e_.LastPointOnRowA(cur_);
    if ((prevFilled == 0 && !onX) || (prevFilled == 1 && !onPoint))
      rowB ? e_.JointPointB(cur_) : e_.JointPointA(cur_);
    else
      Flip();
  }
  void StitchEnd(bool rowB) { rowB ? e_.StitchRowB(cur_) : e_.StitchRowA(cur_); }
  void Flip() { e_.m_bRowReverse = !e_.m_bRowReverse; }

  // The last unit of a part: the rows end on the end point's row. fromB: the filling starts at row B.
  void EndFill(bool fromB, int s, int jp, const tagCEED_ENDS& ends, bool lead);

 private:
  bool OnRow(int p, bool rowB) const { return p == Left(rowB) || p == Right(rowB); }
  // The row steps from the end row to the far row, by the variant's rule.
  int StepsToFar(int t, int l, bool farIsB) const;
  // Whether the end row itself is stitched (always in the plain fill).
  bool EndRowStitched(int l) const;
  // The direction that brings the last row out at the end point: onRight when the steps are odd (plain) or
  // even (table rows, which count the end row too).
  int DirectionFor(int m, bool onRight) const { return (m % 2 != 0) != table_ ? onRight : !onRight; }
  void CutBack(int count, int rowDir, int rowFrom, int rowTo) {
    e_.m_nOut = count;
    e_.SetBottom(reinterpret_cast<BYTE*>(e_.m_pOut + count));
    e_.m_nLastRowDir = rowDir;
    e_.m_iLastRowFrom = rowFrom;
    e_.m_iLastRowTo = rowTo;
  }

  CEED& e_;
  int cur_;
  const tagCEED_UNIT& u_;
  bool table_;
};

int UnitFill::StepsToFar(int t, int l, bool farIsB) const {
  const int far = t == l ? Left(farIsB) : Right(farIsB);
  if (!table_) return std::abs(t - far);
  const int y1 = e_.m_pBorder[Left(farIsB)].y, y2 = e_.m_pBorder[t].y;
  const int m = e_.m_nBorderFollow == 1 ? e_.CountTableRowsBetween(y1, y2) : e_.CountMarkedRowsBetween(y1, y2);
  return m >= 1 ? m : std::abs(t - far) + 1;
}

bool UnitFill::EndRowStitched(int l) const {
  if (!table_) return true;
  const int y = e_.m_pBorder[l].y;
  return (e_.m_nBorderFollow == 1 ? e_.FindTableRow(y, -1) : e_.FindMarkedRow(y)) >= 0;
}

void UnitFill::EndFill(bool fromB, int s, int jp, const tagCEED_ENDS& ends, bool lead) {
  const int t = ends.iEndB, p0 = ends.iStartB;
  int l = t, r = t;
  e_.FindRow(cur_, t, l, r);
  bool onRight = t != l;
  const int lone = fromB ? 1 : 2;  // the value of s that starts a lone unit at this side
  const bool nearB = fromB, farB = !fromB;
  if (s == lone) StartRecord(e_, cur_, ends, fromB ? 1 : 0);
  EndRecord(e_, cur_, ends, fromB ? 1 : 0);
  const int m = StepsToFar(t, l, farB);
  const int endX = ends.ptEndB.x;

  const int savedCount = e_.m_nOut;
  const int savedDir = e_.m_nLastRowDir, savedFrom = e_.m_iLastRowFrom, savedTo = e_.m_iLastRowTo;
  if (!OnRow(t, farB)) {
    const int direction = e_.m_bRowReverse;
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (jp == 1 && !OnRow(t, nearB)) Near(fromB);
      if (s == lone) e_.TravelBetweenRows(cur_, p0, Left(nearB));
      Between(Left(nearB), t, lead);
      e_.TravelBetweenRows(cur_, t, Left(farB));
      e_.m_bRowReverse = DirectionFor(m, onRight);
      Far(fromB);
      Between(Left(farB), t, false);
      if (EndRowStitched(l)) e_.StitchRowAt(l, r);
      // The last row should end nearer the end point than it began.
      const int n = e_.m_nOut;
      if (attempt == 1 || n < 2 || std::llabs(static_cast<long long>(e_.m_pOut[n - 1].x) - endX) <=
                                       std::llabs(static_cast<long long>(e_.m_pOut[n - 2].x) - endX))
        break;
      CutBack(savedCount, savedDir, savedFrom, savedTo);
      e_.m_bRowReverse = !direction;
      onRight = !onRight;
    }
    return;
  }

  e_.m_bRowReverse = DirectionFor(m, onRight);
  const int direction = e_.m_bRowReverse;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (jp != 1)
      Flip();
    else
      Near(fromB);
    if (s == lone) {
      e_.TravelBetweenRows(cur_, p0, Left(nearB));
      Near(fromB);
    } else if (OnRow(p0, nearB)) {
      Near(fromB);
    }
    Between(Left(nearB), t, lead);
    Far(fromB);
    const int n = e_.m_nOut;
    if (attempt == 1 || (n > 0 && e_.m_pOut[n - 1].x == endX)) break;
    CutBack(savedCount, savedDir, savedFrom, savedTo);
    e_.m_bRowReverse = !direction;
  }
}

void FillUnit(CEED& e, int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
              tagCEED_ENDS ends, bool table, bool noLead = false) {
  (void)nextFilled;
  const int sp = LinkSide(e, cur, prev), sn = LinkSide(e, cur, next);
  if (sp == -2 || sn == -2) e.ExitFill(CEED_EXIT_FORE_LINK, kForeError, CEED_EXIT_FORE_LINK);
  const int jp = JointRelation(e, cur, prev, sp);
  const int s = LoneStartSide(e, cur, unitCount, ends);
  SetCurrentUnit(e, cur);
  UnitFill f(e, cur, table);
  const tagCEED_UNIT& u = e.m_pUnits[cur];

  if (next >= 0) {
    // The last row runs away from the side where the next unit continues.
    const int rows = table ? (e.m_nBorderFollow == 1 ? e.CountTableRows(cur) : e.CountMarkedRows(cur))
                           : e.RowSteps(u) + 1;
    const int k = e.BorderType(cur, next, sn);
    const int away = k != 1 && k != 4 ? 1 : 0;
    e.m_bRowReverse = rows % 2 == 0 ? away : !away;
  }
  const bool lead = !noLead && e.m_nSeqMode == 0;

  if (next < 0) {
    if (sp == 1 || s == 1)
      f.EndFill(true, s, jp, ends, lead);
    else if (sp == 0 || s == 2)
      f.EndFill(false, s, jp, ends, lead);
    return;
  }
  // fromB: the rows run from row B to row A (the next unit joins at row A).
  const bool fromB = sn == 0;
  if (sp == (fromB ? 1 : 0)) {
    f.Enter(fromB, prevFilled);
    f.InnerRows(fromB);
    f.Far(fromB);
  } else if (sp == (fromB ? 0 : 1)) {
    // Entered at the side where the needle leaves again: travel through to the other end first.
    if (jp == 1)
      fromB ? e.JointPointB(prev) : e.JointPointA(prev);
    else
      fromB ? e.JointPointA(cur) : e.JointPointB(cur);
    f.Travel(!fromB, lead);
    if (e.OwnsJointRow(cur, fromB ? 1 : 0))
      f.Near(fromB);
    else
      f.Flip();
    f.InnerRows(fromB);
    f.Far(fromB);
  } else {
    StartRecord(e, cur, ends, fromB ? 1 : 0);
    if (ends.bLeadIn == 0) {
      const int to = e.m_bRowReverse == 1 ? f.Right(fromB) : f.Left(fromB);
      e.TravelBetweenRows(cur, ends.iStartB, to);
      ends.bLeadIn = 1;
    }
    if (e.OwnsJointRow(cur, fromB ? 1 : 0)) f.Near(fromB);
    f.InnerRows(fromB);
    f.Far(fromB);
  }
}

}  // namespace

void CEED::UnitRegionForePoint(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                               tagCEED_ENDS ends) {
  FillUnit(*this, prev, prevFilled, cur, next, nextFilled, unitCount, ends, false);
}

void CEED::UnitRegionForePointNoLead(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                                     tagCEED_ENDS ends) {
  FillUnit(*this, prev, prevFilled, cur, next, nextFilled, unitCount, ends, false, true);
}

void CEED::UnitRegionForePointBorder(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                                     tagCEED_ENDS ends) {
  FillUnit(*this, prev, prevFilled, cur, next, nextFilled, unitCount, ends, true);
}

void CEED::UnitRegionBackPoint(int prev, int prevFilled, int cur, int next, int nextFilled, tagCEED_ENDS ends) {
  const int sp = LinkSide(*this, cur, prev), sn = LinkSide(*this, cur, next);
  if (sp == -2 || sn == -2) ExitFill(CEED_EXIT_BACK_LINK, kBackError, CEED_EXIT_BACK_LINK);
  const int jp = JointRelation(*this, cur, prev, sp), jn = JointRelation(*this, cur, next, sn);
  SetCurrentUnit(*this, cur);
  const tagCEED_UNIT& u = m_pUnits[cur];
  const bool leaveByJoint = jn == 0 && nextFilled == 0;

  if (sp == 1 && sn == 0) {
    if (jp == 0 && prevFilled == 0) JointPointB(cur);
    TravelFromB(cur, false);
    if (leaveByJoint) JointPointA(cur);
  } else if (sp == 0 && sn == 1) {
    if (jp == 0 && prevFilled == 0) JointPointA(cur);
    TravelFromA(cur, false);
    if (leaveByJoint) JointPointB(cur);
  } else if (sp == 1 && sn == 1) {
    if (jp == 1) JointPointA(prev);
    if (!InnerPointB(cur)) JointPointA(cur);
  } else if (sp == 0 && sn == 0) {
    if (jp == 1) JointPointB(prev);
    if (!InnerPointA(cur)) JointPointB(cur);
  } else if (sp == -1 && sn == 0) {
    StartRecord(*this, cur, ends, 1);
    TravelBetweenRows(cur, ends.iStartB, u.iLeftA);
    if (leaveByJoint) JointPointA(cur);
  } else if (sp == -1 && sn == 1) {
    StartRecord(*this, cur, ends, 0);
    TravelBetweenRows(cur, ends.iStartB, u.iLeftB);
    if (leaveByJoint) JointPointB(cur);
  }
}

}  // namespace plintor
