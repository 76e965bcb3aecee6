// The rows of a unit and the travel runs through it. A unit's left chain runs from row A's left end to row B's
// left end one border index per row, its right chain likewise; row k is the k-th point of each chain.
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

int StepTowards(int from, int to) { return from < to ? 1 : from > to ? -1 : 0; }

// The two chains of a unit walked row by row from one end row.
struct RowCursor {
  int left;
  int right;
  int dl;
  int dr;
  void Step() {
    left += dl;
    right += dr;
  }
};

RowCursor FromA(const tagCEED_UNIT& u) {
  return RowCursor{u.iLeftA, u.iRightA, StepTowards(u.iLeftA, u.iLeftB), StepTowards(u.iRightA, u.iRightB)};
}
RowCursor FromB(const tagCEED_UNIT& u) {
  return RowCursor{u.iLeftB, u.iRightB, StepTowards(u.iLeftB, u.iLeftA), StepTowards(u.iRightB, u.iRightA)};
}

}  // namespace

void CEED::StitchRowAt(int left, int right) {
  if (m_bRowReverse == 0)
    EmitRow(left, right);
  else
    EmitRow(right, left);
  m_bRowReverse = !m_bRowReverse;
}

void CEED::StitchRowA(int unit) { StitchRowAt(m_pUnits[unit].iLeftA, m_pUnits[unit].iRightA); }

void CEED::StitchRowB(int unit) { StitchRowAt(m_pUnits[unit].iLeftB, m_pUnits[unit].iRightB); }

namespace {

// The rows strictly between the end rows, from the one next to the cursor's row: stops after limit rows when
// limit > 0; the number stitched.
int StitchInnerRows(CEED& e, RowCursor row, int steps, int limit) {
  for (int i = 1; i < steps; ++i) {
    row.Step();
    e.StitchRowAt(row.left, row.right);
    if (limit > 0 && i >= limit) return i;
  }
  return steps > 1 ? steps - 1 : 0;
}

}  // namespace

int CEED::StitchRowsFromB(int unit, int limit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  return StitchInnerRows(*this, FromB(u), RowSteps(u), limit);
}

int CEED::StitchRowsFromA(int unit, int limit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  return StitchInnerRows(*this, FromA(u), RowSteps(u), limit);
}

void CEED::RowsBetween(int unit, int p1, int p2, bool extend) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  int l1 = p1, r1 = p1, l2 = p2, r2 = p2;
  FindRow(unit, p1, l1, r1);
  FindRow(unit, p2, l2, r2);
  int m = std::abs(l1 - l2);
  if (extend) {
    // Many rows beyond p2's row: p2's row and the one after it are stitched too.
    const int beyond = l2 > l1 ? u.iLeftB - l2 : l2 - u.iLeftA;
    if (beyond > 4) m += 2;
  }
  RowCursor row{l1, r1, StepTowards(l1, l2), StepTowards(r1, r2)};
  for (int i = 1; i < m; ++i) {
    row.Step();
    StitchRowAt(row.left, row.right);
  }
}

namespace {

// Travel points on the rows 1 .. m-1 from the cursor's row: the first and the last always, the others when at
// least a travel step from the point added before.
void TravelRows(CEED& e, RowCursor row, int m) {
  const tagCEED_POINT* b = e.m_pBorder;
  int px = 0, py = 0;
  for (int i = 1; i < m; ++i) {
    row.Step();
    const int x = e.TravelX(b[row.left].x, b[row.right].x);
    const int y = b[row.left].y;
    if (i > 1 && i < m - 1) {
      const long long dx = static_cast<long long>(x) - px, dy = static_cast<long long>(y) - py;
      if (static_cast<long long>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) < e.m_nTravelStep) continue;
    }
    e.AddPoint(x, y);
    px = x;
    py = y;
  }
}

}  // namespace

void CEED::TravelFromB(int unit, bool lead) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  RowCursor row = FromB(u);
  int m = RowSteps(u);
  if (lead && m > 1) {
    const int k = StitchRowsFromB(unit, 2);
    if (k % 2 != 0) m_bRowReverse = !m_bRowReverse;
    for (int i = 0; i < k; ++i) row.Step();
    m -= k;
  }
  TravelRows(*this, row, m);
}

void CEED::TravelFromA(int unit, bool lead) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  RowCursor row = FromA(u);
  int m = RowSteps(u);
  if (lead && m > 1) {
    const int k = StitchRowsFromA(unit, 2);
    if (k % 2 != 0) m_bRowReverse = !m_bRowReverse;
    for (int i = 0; i < k; ++i) row.Step();
    m -= k;
  }
  TravelRows(*this, row, m);
}

void CEED::TravelBetweenRows(int unit, int p1, int p2) {
  int l1 = p1, r1 = p1, l2 = p2, r2 = p2;
  FindRow(unit, p1, l1, r1);
  FindRow(unit, p2, l2, r2);
  TravelRows(*this, RowCursor{l1, r1, StepTowards(l1, l2), StepTowards(r1, r2)}, std::abs(l1 - l2));
}

void CEED::JointPointA(int unit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  AddPoint(TravelX(m_pBorder[u.iLeftA].x, m_pBorder[u.iRightA].x), m_pBorder[u.iLeftA].y);
}

void CEED::JointPointB(int unit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  AddPoint(TravelX(m_pBorder[u.iLeftB].x, m_pBorder[u.iRightB].x), m_pBorder[u.iLeftB].y);
}

bool CEED::InnerPointB(int unit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  if (RowSteps(u) < 2) return false;
  RowCursor row = FromB(u);
  row.Step();
  AddPoint(TravelX(m_pBorder[row.left].x, m_pBorder[row.right].x), m_pBorder[row.left].y);
  return true;
}

bool CEED::InnerPointA(int unit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  if (RowSteps(u) < 2) return false;
  RowCursor row = FromA(u);
  row.Step();
  AddPoint(TravelX(m_pBorder[row.left].x, m_pBorder[row.right].x), m_pBorder[row.left].y);
  return true;
}

void CEED::FindRow(int unit, int p, int& left, int& right) const {
  const tagCEED_UNIT& u = m_pUnits[unit];
  if (p == u.iLeftA || p == u.iRightA) {
    left = u.iLeftA;
    right = u.iRightA;
    return;
  }
  RowCursor row = FromA(u);
  for (int k = RowSteps(u); k > 0; --k) {
    row.Step();
    if (row.left == p || row.right == p) {
      left = row.left;
      right = row.right;
      return;
    }
  }
}

int CEED::BorderType(int u, int v, int side) const {
  const tagCEED_UNIT& a = m_pUnits[u];
  const tagCEED_UNIT& b = m_pUnits[v];
  const int ul = side == 1 ? a.iLeftB : a.iLeftA, ur = side == 1 ? a.iRightB : a.iRightA;
  const int vl = side == 1 ? b.iLeftA : b.iLeftB, vr = side == 1 ? b.iRightA : b.iRightB;
  if (ul == vl) return 1;
  if (ur == vr) return 2;
  const int xul = m_pBorder[ul].x, xur = m_pBorder[ur].x, xvl = m_pBorder[vl].x, xvr = m_pBorder[vr].x;
  if (xul < xvl && xvl < xur && xur < xvr) return 3;
  if (xvl < xul && xul < xvr && xvr < xur) return 4;
  if (xul < xvl && xvr < xur) return 5;
  if (xvl < xul && xur < xvr) return 6;
  return 1;
}

bool CEED::OwnsJointRow(int unit, int side) const {
  const tagCEED_UNIT& u = m_pUnits[unit];
  const auto width = [&](int l, int r) { return static_cast<long long>(m_pBorder[r].x) - m_pBorder[l].x; };
  const long long own = side == 1 ? width(u.iLeftB, u.iRightB) : width(u.iLeftA, u.iRightA);
  for (int k = 0; k < u.nLinks; ++k) {
    if (u.pSides[k] != side) continue;
    const int v = u.pLinks[k];
    const int type = BorderType(unit, v, side);
    if (type == 3 || type == 4) continue;
    const tagCEED_UNIT& n = m_pUnits[v];
    const long long other = side == 1 ? width(n.iLeftA, n.iRightA) : width(n.iLeftB, n.iRightB);
    if (other > own) return false;
  }
  return true;
}

bool CEED::LastXOnRowA(int unit) const {
  if (m_nOut <= 0) return false;
  const tagCEED_UNIT& u = m_pUnits[unit];
  return IsBetween(m_pOut[m_nOut - 1].x, m_pBorder[u.iLeftA].x, m_pBorder[u.iRightA].x);
}

bool CEED::LastPointOnRowA(int unit) const {
  return LastXOnRowA(unit) && m_pOut[m_nOut - 1].y == m_pBorder[m_pUnits[unit].iLeftA].y;
}

bool CEED::LastXOnRowB(int unit) const {
  if (m_nOut <= 0) return false;
  const tagCEED_UNIT& u = m_pUnits[unit];
  return IsBetween(m_pOut[m_nOut - 1].x, m_pBorder[u.iLeftB].x, m_pBorder[u.iRightB].x);
}

bool CEED::LastPointOnRowB(int unit) const {
  return LastXOnRowB(unit) && m_pOut[m_nOut - 1].y == m_pBorder[m_pUnits[unit].iLeftB].y;
}

}  // namespace plintor
