// The row-indexed pixel set of a point set: x values grouped by row in increasing order, and where each row
// starts. Both tables live at the arena top, the row starts directly behind the x table.
#include <algorithm>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

void CRegionKernel::GetRowRange(const tagPOINT* points, int count, int& ymax, int& ymin) {
  ymin = ymax = count > 0 ? points[0].y : 0;
  for (int i = 1; i < count; ++i) {
    ymin = std::min(ymin, points[i].y);
    ymax = std::max(ymax, points[i].y);
  }
}

int* CRegionKernel::BuildRowTable(const tagPOINT* points, int count, int& ymin, int& ymax) {
  if (count < 0) count = 0;
  GetRowRange(points, count, ymax, ymin);
  const long long rows = static_cast<long long>(ymax) - ymin + 1;
  // A range wider than any block asks for more than the top can give: the ordinary top overflow.
  const UINT rowCells = rows + 1 > 0xFFFFFFFFLL ? 0xFFFFFFFFu : static_cast<UINT>(rows + 1);
  int* rowStart = reinterpret_cast<int*>(AllocTop(rowCells, sizeof(int)));
  int* xs = reinterpret_cast<int*>(AllocTop(static_cast<UINT>(count), sizeof(int)));

  // Bucketed by row in two passes instead of one scan of all points per row: entry r + 1 first counts row r,
  // then holds where row r starts and is advanced while the row fills, ending as the start of row r + 1.
  std::fill(rowStart, rowStart + rows + 1, 0);
  for (int i = 0; i < count; ++i) ++rowStart[points[i].y - ymin + 1];
  int start = 0;
  for (long long r = 0; r < rows; ++r) {
    const int inRow = rowStart[r + 1];
    rowStart[r + 1] = start;
    start += inRow;
  }
  for (int i = 0; i < count; ++i) xs[rowStart[points[i].y - ymin + 1]++] = points[i].x;
  for (long long r = 0; r < rows; ++r) std::sort(xs + rowStart[r], xs + rowStart[r + 1]);
  return xs;
}

int* CRegionKernel::GetRowIndices(const tagPOINT* points, int count, int y, int& size) {
  int* list = reinterpret_cast<int*>(AllocBottom(0, sizeof(int)));
  size = 0;
  for (int i = 0; i < count; ++i) {
    if (points[i].y != y) continue;
    *reinterpret_cast<int*>(AllocBottom(1, sizeof(int))) = i;
    ++size;
  }
  // Selection sort by x: the first smallest of the rest is exchanged into each place (the order of points with
  // equal x follows from these exchanges, and callers see it).
  for (int p = 0; p + 1 < size; ++p) {
    int least = p;
    for (int q = p + 1; q < size; ++q)
      if (points[list[q]].x < points[list[least]].x) least = q;
    std::swap(list[p], list[least]);
  }
  return list;
}

}  // namespace plintor
