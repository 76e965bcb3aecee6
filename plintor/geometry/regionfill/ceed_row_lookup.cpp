// Lookups in the row table of a fill. A row counts as marked when it is a spaced row, or when it is one of the
// two end rows of the unit being filled.
#include <algorithm>
#include <cstdlib>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

bool CEED::IsMarkedRow(int row) const {
  return m_pRows[row].byKind == 1 || (m_iCurUnit >= 0 && (row == m_iCurRowA || row == m_iCurRowB));
}

int CEED::FindTableRow(int y, int hint) const {
  if (!m_pRows || m_nRows <= 0) return -1;
  if (m_nRows == 1) return m_pRows[0].y == y ? 0 : -1;
  if (hint >= 0) {
    for (const int row : {hint, hint + 1, hint - 1})
      if (row >= 0 && row < m_nRows && m_pRows[row].y == y) return row;
  }
  for (int row = 0; row < m_nRows && m_pRows[row].y <= y; ++row)
    if (m_pRows[row].y == y) return row;
  return -1;
}

int CEED::FindMarkedRow(int y) const {
  if (!m_pRows) return -1;
  for (int row = 0; row < m_nRows && m_pRows[row].y <= y; ++row)
    if (m_pRows[row].y == y) return IsMarkedRow(row) ? row : -1;
  return -1;
}

namespace {

// Scans from hint + dir in direction dir for a row at y, stopping after the first row beyond y.
template <class Accept>
int ScanRows(const tagCEED_ROW* rows, int count, int y, int hint, int dir, Accept&& accept) {
  if (!rows) return -1;
  int row = hint + dir;
  if (dir < 0 && row >= count) row = count - 1;  // a hint past the table scans from its last row
  for (; row >= 0 && row < count; row += dir) {
    if (rows[row].y == y) return accept(row) ? row : -1;
    if (dir < 0 ? rows[row].y < y : rows[row].y > y) break;
  }
  return -1;
}

}  // namespace

int CEED::PrevTableRow(int y, int hint) const {
  return ScanRows(m_pRows, m_nRows, y, hint, -1, [](int) { return true; });
}

int CEED::PrevMarkedRow(int y, int hint) const {
  return ScanRows(m_pRows, m_nRows, y, hint, -1, [this](int row) { return IsMarkedRow(row); });
}

int CEED::NextTableRow(int y, int hint) const {
  return ScanRows(m_pRows, m_nRows, y, hint, 1, [](int) { return true; });
}

int CEED::NextMarkedRow(int y, int hint) const {
  return ScanRows(m_pRows, m_nRows, y, hint, 1, [this](int row) { return IsMarkedRow(row); });
}

int CEED::FirstTableRowFrom(int y, int hint) const {
  if (!m_pRows) return -1;
  for (int row = hint < 0 ? 0 : hint + 1; row < m_nRows; ++row)
    if (m_pRows[row].y >= y) return row;
  return -1;
}

int CEED::FirstMarkedRowFrom(int y, int hint) const {
  if (!m_pRows) return -1;
  for (int row = hint < 0 ? 0 : hint + 1; row < m_nRows; ++row)
    if (m_pRows[row].y >= y && IsMarkedRow(row)) return row;
  return -1;
}

int CEED::CountTableRows(int unit) const {
  const tagCEED_UNIT& u = m_pUnits[unit];
  const int ra = FindTableRow(m_pBorder[u.iLeftA].y, -1), rb = FindTableRow(m_pBorder[u.iLeftB].y, -1);
  if (ra < 0 || rb < 0) return 0;
  return std::abs(ra - rb) + 1;
}

int CEED::CountMarkedRows(int unit) const {
  const tagCEED_UNIT& u = m_pUnits[unit];
  const int ra = FindTableRow(m_pBorder[u.iLeftA].y, -1), rb = FindTableRow(m_pBorder[u.iLeftB].y, -1);
  if (ra < 0 || rb < 0) return 0;
  int count = std::abs(ra - rb) + 1;
  for (int row = std::min(ra, rb) + 1; row < std::max(ra, rb); ++row) count -= m_pRows[row].byKind == 0 ? 1 : 0;
  return count;
}

namespace {

// The rows in [min, max] of y: the first at or above the lower y, then each further y looked up from the row
// found last.
template <class First, class Next>
int CountRowsBetween(const tagCEED_ROW* rows, int y1, int y2, First&& first, Next&& next) {
  const int lo = y1 < y2 ? y1 : y2, hi = y1 < y2 ? y2 : y1;
  int last = first(lo, -1);
  if (last < 0 || rows[last].y > hi) return 0;
  int count = 1;
  for (long long y = static_cast<long long>(rows[last].y) + 1; y <= hi; ++y) {
    const int row = next(static_cast<int>(y), last);
    if (row < 0) continue;
    ++count;
    last = row;
  }
  return count;
}

}  // namespace

int CEED::CountTableRowsBetween(int y1, int y2) const {
  return CountRowsBetween(
      m_pRows, y1, y2, [this](int y, int hint) { return FirstTableRowFrom(y, hint); },
      [this](int y, int hint) { return NextTableRow(y, hint); });
}

int CEED::CountMarkedRowsBetween(int y1, int y2) const {
  return CountRowsBetween(
      m_pRows, y1, y2, [this](int y, int hint) { return FirstMarkedRowFrom(y, hint); },
      [this](int y, int hint) { return NextMarkedRow(y, hint); });
}

}  // namespace plintor
