// The position list of one row segment from a to b: the patterns of outlines
// without points, line crossings, gap areas cut out of it and pattern areas
// with their own pattern. The list is always the run at the top of the block;
// each operation answers it again, since adding or cutting moves its start.
#include <algorithm>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

int *TakePosition(CEED &e, int x) {
  int *at =
      reinterpret_cast<int *>(e.AllocTop(1, static_cast<int>(sizeof(int))));
  *at = x;
  return at;
}

} // namespace

int *CEED::OutlinePatternPositions(int a, int b, int y,
                                   const tagCEED_OUTLINE_FILL &fill,
                                   int &count) {
  if (fill.nKind == CEED_OUTLINE_PATTERN)
    return TiledPatternPositions(a, b, y, fill.pattern, count);
  if (fill.nKind == CEED_OUTLINE_SLANT)
    return SlantPositions(a, b, y, fill.slant, count);
  count = 0;
  return reinterpret_cast<int *>(m_block.GetTop());
}

int *CEED::AddGlobalPatterns(int a, int b, int y, int *list, int &count) {
  if (!m_pOutlineFill)
    return list;
  for (int i = 0; i < m_nOutlines; ++i) {
    if (m_pOutlines[i].nPoints != 0)
      continue;
    const tagCEED_OUTLINE_FILL &fill = m_pOutlineFill[i];
    if (fill.nKind != CEED_OUTLINE_PATTERN && fill.nKind != CEED_OUTLINE_SLANT)
      continue;
    int n = 0;
    int *added = OutlinePatternPositions(a, b, y, fill, n);
    if (n <= 0)
      continue;
    list = added;
    count += n;
    SortPositions(list, 0, count - 1, a >= b);
  }
  return list;
}

int *CEED::AddLineCrossings(int a, int b, int *list, int &count, const int *xs,
                            const int *rowStarts, int row) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  for (int k = rowStarts[row]; k < rowStarts[row + 1] && xs[k] <= hi; ++k) {
    if (xs[k] < lo)
      continue;
    list = TakePosition(*this, xs[k]);
    ++count;
  }
  if (count > 0)
    SortPositions(list, 0, count - 1, b < a);
  return list;
}

int *CEED::CutGapAreas(int a, int b, int *list, int &count, const int *xs,
                       const int *rowStarts, int row) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  for (int k = rowStarts[row]; k + 1 < rowStarts[row + 1]; k += 2) {
    const int enter = xs[k], leave = xs[k + 1];
    if (enter >= lo && enter <= hi && leave >= lo && leave <= hi)
      list = CutSpan(list, count, a >= b, enter, leave);
  }
  return list;
}

int *CEED::CutSpan(int *list, int &count, bool descending, int spanStart,
                   int spanEnd) {
  const int lo = std::min(spanStart, spanEnd),
            hi = std::max(spanStart, spanEnd);
  int *const oldEnd = list + count;
  int *fresh = reinterpret_cast<int *>(
      AllocTop(count + 2, static_cast<int>(sizeof(int))));
  int n = 0;
  bool hasStart = false, hasEnd = false;
  for (int k = 0; k < count; ++k) {
    const int v = list[k];
    hasStart = hasStart || v == spanStart;
    hasEnd = hasEnd || v == spanEnd;
    if (v <= lo || v >= hi)
      fresh[n++] = v;
  }
  if (!hasStart)
    fresh[n++] = spanStart;
  if (!hasEnd && spanEnd != spanStart)
    fresh[n++] = spanEnd;
  SortPositions(fresh, 0, n - 1, descending);
  // The old list goes back; the new one takes its place at the top.
  int *placed = oldEnd - n;
  std::memmove(placed, fresh, static_cast<std::size_t>(n) * sizeof(int));
  m_block.SetTop(reinterpret_cast<BYTE *>(placed));
  count = n;
  return placed;
}

int *CEED::FillPatternAreas(int a, int b, int *list, int &count,
                            const tagCEED_AREA_ROWS &area, int y) {
  const int lo = std::min(a, b), hi = std::max(a, b);
  const int row = y - area.nFirstRow;
  const bool descending = a >= b;
  for (int k = area.pRowStart[row]; k + 1 < area.pRowStart[row + 1]; k += 2) {
    const int enter = area.pX[k], leave = area.pX[k + 1];
    if (enter < lo || enter > hi || leave < lo || leave > hi)
      continue;
    list = CutSpan(list, count, descending, enter, leave);
    if (!m_pOutlineFill)
      continue;
    const int from =
        descending ? std::max(enter, leave) : std::min(enter, leave);
    const int to = descending ? std::min(enter, leave) : std::max(enter, leave);
    int n = 0;
    int *added =
        OutlinePatternPositions(from, to, y, m_pOutlineFill[area.nOutline], n);
    if (n <= 0)
      continue;
    list = added;
    count += n;
    SortPositions(list, 0, count - 1, descending);
  }
  return list;
}

} // namespace plintor
