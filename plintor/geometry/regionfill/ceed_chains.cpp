// Re-tracing a border as pixel chains: the points are indexed by row, and from the leftmost point of the lowest
// row the trace follows 8-neighbours, turning as far back as it can (so it keeps to the outside of a ring), until
// it closes on its start. Closed traces of a real area become contours; dead ends and thin rings are dropped.
#include <algorithm>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kMaxNeighbours = 8;
constexpr int kLeastSpan = 2;  // a trace's box must be wider and higher than this

// Direction codes of the neighbour at (dx, dy), y down: 0 east, 1 north-east (y - 1), ... counter-clockwise.
int DirectionOf(int dx, int dy) {
  static constexpr int kCodes[3][3] = {{3, 2, 1}, {4, -1, 0}, {5, 6, 7}};  // [dy + 1][dx + 1]
  return kCodes[dy + 1][dx + 1];
}

void MarkSkipped(tagCEED_POINT& p) { p.byFlag = 1; }

}  // namespace

int* CEED::IndexRows(tagCEED_POINT* points, int count, int& lowest, int& highest) {
  BorderYRange(points, count, highest, lowest);
  const int rows = count > 0 ? highest - lowest + 1 : 0;
  int* rowStart = reinterpret_cast<int*>(AllocBottom(rows + 1, sizeof(int)));
  std::fill(rowStart, rowStart + rows + 1, 0);
  if (count <= 0) return rowStart;

  // Bucketed by row, each row in storage order and then in row query order.
  BYTE* const mark = m_block.GetTop();
  int* order = AllocTopOf<int>(count);
  for (int i = 0; i < count; ++i) ++rowStart[points[i].y - lowest + 1];
  for (int r = 0; r < rows; ++r) rowStart[r + 1] += rowStart[r];
  int* fill = AllocTopOf<int>(rows);
  std::memcpy(fill, rowStart, static_cast<std::size_t>(rows) * sizeof(int));
  for (int i = 0; i < count; ++i) order[fill[points[i].y - lowest]++] = i;
  for (int r = 0; r < rows; ++r) SortRowIndexes(points, order + rowStart[r], rowStart[r + 1] - rowStart[r]);
  tagCEED_POINT* copy = AllocTopOf<tagCEED_POINT>(count);
  for (int k = 0; k < count; ++k) copy[k] = points[order[k]];
  std::memcpy(points, copy, static_cast<std::size_t>(count) * sizeof(tagCEED_POINT));
  SetTop(mark);
  return rowStart;
}

int CEED::FindNeighbours(int x, int y, const tagCEED_POINT* points, const int* rowStart, int lowest, int highest,
                         int* out, int* dirs) {
  int n = 0;
  for (int ny = y - 1; ny <= y + 1; ++ny) {
    if (ny < lowest || ny > highest) continue;
    const tagCEED_POINT* first = points + rowStart[ny - lowest];
    const tagCEED_POINT* last = points + rowStart[ny - lowest + 1];
    // The row is in x order: start at the first point not more than 1 left of x.
    const tagCEED_POINT* p =
        std::lower_bound(first, last, x - 1, [](const tagCEED_POINT& q, int v) { return q.x < v; });
    for (; p != last && p->x <= x + 1; ++p) {
      if (p->byFlag != 0 || (p->x == x && p->y == y)) continue;
      bool repeat = false;
      for (int k = 0; k < n && !repeat; ++k) repeat = points[out[k]].x == p->x && points[out[k]].y == p->y;
      if (repeat) continue;
      out[n] = static_cast<int>(p - points);
      dirs[n] = DirectionOf(p->x - x, p->y - y);
      if (++n == kMaxNeighbours) return n;
    }
  }
  return n;
}

bool CEED::IsBadTrace(const tagCEED_POINT* trace, int count) {
  int first = 0;
  while (first < count && trace[first].byFlag != 0) ++first;
  if (first == count) return true;
  const tagCEED_POINT& a = trace[first];
  const tagCEED_POINT& z = trace[count - 1];
  if (std::abs(a.x - z.x) >= 2 || std::abs(a.y - z.y) >= 2) return true;
  int minX = a.x, maxX = a.x, minY = a.y, maxY = a.y;
  for (int i = first + 1; i < count; ++i) {
    if (trace[i].byFlag != 0) continue;
    minX = std::min(minX, trace[i].x);
    maxX = std::max(maxX, trace[i].x);
    minY = std::min(minY, trace[i].y);
    maxY = std::max(maxY, trace[i].y);
  }
  return !(maxX - minX > kLeastSpan && maxY - minY > kLeastSpan);
}

int CEED::TraceChain(tagCEED_POINT* points, int count, int contour) {
  if (count < 1) return -1;
  int lowest = 0, highest = 0;
  int* rowStart = IndexRows(points, count, lowest, highest);
  auto* trace = AllocBottomOf<tagCEED_POINT>(0);
  int length = 0;
  const auto append = [&](const tagCEED_POINT& p) {
    tagCEED_POINT& t = *reinterpret_cast<tagCEED_POINT*>(AllocBottom(1, kPointBytes));
    t = MakeCeedPoint(p.x, p.y, 0);
    SetContour(t, contour);
    ++length;
  };

  const int start = 0;
  int current = start;
  int lastDir = 0;
  append(points[start]);
  int found[kMaxNeighbours];
  int dirs[kMaxNeighbours];
  while (length < count) {
    const int n = FindNeighbours(points[current].x, points[current].y, points, rowStart, lowest, highest, found, dirs);
    if (n == 0) {
      // A dead end: the trace shrinks to its last point, skipped, and that point alone leaves the remaining
      // points; the others it passed are traced again later.
      for (int i = 0; i < count; ++i) points[i].byFlag = 0;
      MarkSkipped(points[current]);
      trace[0] = trace[length - 1];
      MarkSkipped(trace[0]);
      FreeBottom((length - 1) * kPointBytes);
      length = 1;
      break;
    }
    // Turning as far back as possible: directions from just after the way back round to it.
    const int back = (lastDir + 4) % 8;
    int pick = 0;
    for (int k = 1; k < n; ++k)
      if ((dirs[k] - back + 7) % 8 < (dirs[pick] - back + 7) % 8) pick = k;
    const int next = found[pick];
    if (next == start) {
      MarkSkipped(points[current]);
      MarkSkipped(points[start]);
      break;
    }
    append(points[next]);
    lastDir = dirs[pick];
    if (current != start) MarkSkipped(points[current]);
    current = next;
  }
  if (IsBadTrace(trace, length))
    for (int i = 0; i < length; ++i) MarkSkipped(trace[i]);

  MoveSkippedFirst(points, count);
  std::memcpy(points, trace, static_cast<std::size_t>(length) * sizeof(tagCEED_POINT));
  SetBottom(reinterpret_cast<BYTE*>(rowStart));
  return length;
}

int CEED::TraceChains(tagCEED_POINT* points, int count) {
  int total = 0;
  int n = count;
  for (int contour = 0;; ++contour) {
    const int r = TraceChain(points, n, contour);
    if (r < 0) return total < 1 ? -1 : total;
    total += r;
    if (total >= count) return total;
    points += r;
    n -= r;
    for (int i = 0; i < n; ++i) points[i].byFlag = 0;
  }
}

}  // namespace plintor
