// The rows of a unit in border-follow mode: the chains have a point on every y, but only the rows the row table
// accepts are stitched (every table row in mode 1, the marked rows otherwise). The search index walks the table
// along with the chains, so each lookup starts where the last accepted row was found.
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

int StepTowards(int from, int to) { return from < to ? 1 : from > to ? -1 : 0; }

// The accepted row at y looked up backwards or forwards from the search index; -1 for none.
int AcceptedRow(const CEED& e, int y, int index, bool backwards) {
  if (e.m_nBorderFollow == 1) return backwards ? e.PrevTableRow(y, index) : e.NextTableRow(y, index);
  return backwards ? e.PrevMarkedRow(y, index) : e.NextMarkedRow(y, index);
}

// The table index of y, or the given fallback when y is no table row.
int TableIndexOr(const CEED& e, int y, int fallback) {
  const int row = e.FindTableRow(y, -1);
  return row >= 0 ? row : fallback;
}

// Stitches the chain rows 1 .. steps-1 from (left, right) that the table accepts.
void StitchAcceptedRows(CEED& e, int left, int right, int dl, int dr, int steps, int index, bool backwards) {
  for (int i = 1; i < steps; ++i) {
    left += dl;
    right += dr;
    const int row = AcceptedRow(e, e.m_pBorder[left].y, index, backwards);
    if (row <= 0) continue;
    e.StitchRowAt(left, right);
    index = row;
  }
}

}  // namespace

void CEED::StitchTableRowsFromB(int unit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  const int index = TableIndexOr(*this, m_pBorder[u.iLeftB].y, m_nRows - 1);
  StitchAcceptedRows(*this, u.iLeftB, u.iRightB, StepTowards(u.iLeftB, u.iLeftA), StepTowards(u.iRightB, u.iRightA),
                     RowSteps(u), index, true);
}

void CEED::StitchTableRowsFromA(int unit) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  const int index = TableIndexOr(*this, m_pBorder[u.iLeftA].y, 0);
  StitchAcceptedRows(*this, u.iLeftA, u.iRightA, StepTowards(u.iLeftA, u.iLeftB), StepTowards(u.iRightA, u.iRightB),
                     RowSteps(u), index, false);
}

void CEED::TableRowsBetween(int unit, int p1, int p2) {
  const tagCEED_UNIT& u = m_pUnits[unit];
  int l1 = p1, r1 = p1, l2 = p2, r2 = p2;
  FindRow(unit, p1, l1, r1);
  FindRow(unit, p2, l2, r2);
  const bool backwards = m_pBorder[l2].y < m_pBorder[l1].y;
  const int index = backwards ? TableIndexOr(*this, m_pBorder[u.iLeftB].y, m_nRows - 1)
                              : TableIndexOr(*this, m_pBorder[u.iLeftA].y, 0);
  StitchAcceptedRows(*this, l1, r1, StepTowards(l1, l2), StepTowards(r1, r2), l1 > l2 ? l1 - l2 : l2 - l1, index,
                     backwards);
}

}  // namespace plintor
