// Tables derived from a border in normal form: the points on a row in x order, the nesting depth of each contour,
// the turn marks and the turning pairs, and the y range.
#include <algorithm>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

// The indexes of the points on row y, in storage order, at the bottom of the block.
template <class Point>
int* IndexesOnRow(CEED& e, const Point* points, int count, int y, int& n) {
  int* list = reinterpret_cast<int*>(e.AllocBottom(0, sizeof(int)));
  n = 0;
  for (int i = 0; i < count; ++i) {
    if (points[i].y != y) continue;
    *reinterpret_cast<int*>(e.AllocBottom(1, sizeof(int))) = i;
    ++n;
  }
  return list;
}

// The points grouped by row once, each row in row query order: the lists PointsOnRow gives, each found by a
// binary search instead of a scan of every point. Held at the top of the block while the object lives.
class RowLists {
 public:
  RowLists(CEED& e, const tagCEED_POINT* points, int count)
      : m_e(e), m_points(points), m_mark(e.m_block.GetTop()), m_count(count) {
    m_order = e.AllocTopOf<int>(count);
    for (int i = 0; i < count; ++i) m_order[i] = i;
    std::sort(m_order, m_order + count,
              [points](int a, int b) { return points[a].y != points[b].y ? points[a].y < points[b].y : a < b; });
    for (int s = 0; s < count;) {
      int e2 = s + 1;
      while (e2 < count && points[m_order[e2]].y == points[m_order[s]].y) ++e2;
      CEED::SortRowIndexes(points, m_order + s, e2 - s);
      s = e2;
    }
  }
  ~RowLists() { m_e.SetTop(m_mark); }
  RowLists(const RowLists&) = delete;
  RowLists& operator=(const RowLists&) = delete;

  const int* Row(int y, int& n) const {
    const tagCEED_POINT* points = m_points;
    const int* end = m_order + m_count;
    const int* lo =
        std::lower_bound(static_cast<const int*>(m_order), end, y, [points](int i, int v) { return points[i].y < v; });
    const int* hi = std::upper_bound(lo, end, y, [points](int v, int i) { return v < points[i].y; });
    n = static_cast<int>(hi - lo);
    return lo;
  }

 private:
  CEED& m_e;
  const tagCEED_POINT* m_points;
  BYTE* m_mark;
  int* m_order = nullptr;
  int m_count;
};

BYTE LowestKind(int depth) { return depth % 2 ? CEED_TURN_LOWEST + CEED_TURN_HOLE : CEED_TURN_LOWEST; }
BYTE HighestKind(int depth) { return depth % 2 ? CEED_TURN_HIGHEST + CEED_TURN_HOLE : CEED_TURN_HIGHEST; }

// A turn whose neighbours are no crossing pair of their row opens: lowest 3/7 to 2/6, highest 4/8 to 1/5.
BYTE OpenedKind(BYTE kind) {
  switch (kind) {
    case CEED_TURN_LOWEST: return CEED_TURN_OPEN_LOWEST;
    case CEED_TURN_LOWEST + CEED_TURN_HOLE: return CEED_TURN_OPEN_LOWEST + CEED_TURN_HOLE;
    case CEED_TURN_HIGHEST: return CEED_TURN_OPEN_HIGHEST;
    case CEED_TURN_HIGHEST + CEED_TURN_HOLE: return CEED_TURN_OPEN_HIGHEST + CEED_TURN_HOLE;
    default: return kind;
  }
}

}  // namespace

// Selection sort by x. From the third place on, a tie at a place prefers, among the points of that x from the next
// one on, one of the contour of the point placed before; a smaller x found later still wins.
void CEED::SortRowIndexes(const tagCEED_POINT* points, int* list, int n) {
  const auto x = [&](int k) { return points[list[k]].x; };
  for (int p = 0; p + 1 < n; ++p) {
    int best = p;
    if (p >= 2 && x(p) == x(p + 1)) {
      const int previous = ContourOf(points[list[p - 1]]);
      for (int q = p + 1; q < n && best == p; ++q)
        if (x(q) == x(p) && ContourOf(points[list[q]]) == previous) best = q;
    }
    for (int q = p + 1; q < n; ++q)
      if (x(q) < x(best)) best = q;
    std::swap(list[p], list[best]);
  }
}

int* CEED::BorderPointsOnRow(int y, int& n) {
  n = 0;
  for (int i = 0; i < m_nBorder; ++i) n += m_pBorder[i].y == y ? 1 : 0;
  int* list = reinterpret_cast<int*>(AllocTop(n, sizeof(int)));
  int k = 0;
  for (int i = 0; i < m_nBorder && k < n; ++i)
    if (m_pBorder[i].y == y) list[k++] = i;
  SortRowIndexes(m_pBorder, list, n);
  return list;
}

int* CEED::PointsOnRow(const tagCEED_POINT* points, int count, int y, int& n) {
  int* list = IndexesOnRow(*this, points, count, y, n);
  SortRowIndexes(points, list, n);
  return list;
}

int* CEED::XYPointsOnRow(const POINT* points, int count, int y, int& n) {
  int* list = IndexesOnRow(*this, points, count, y, n);
  for (int p = 0; p + 1 < n; ++p) {
    int best = p;
    for (int q = p + 1; q < n; ++q)
      if (points[list[q]].x < points[list[best]].x) best = q;
    std::swap(list[p], list[best]);
  }
  return list;
}

void CEED::ComputeContourDepths(const tagCEED_POINT* points, const int* starts, int contours) {
  m_pContourDepth = reinterpret_cast<int*>(AllocBottom(contours, sizeof(int)));
  const int count = starts[contours];
  const RowLists rows(*this, points, count);
  int* stack = reinterpret_cast<int*>(AllocBottom(count, sizeof(int)));
  for (int c = 0; c < contours; ++c) {
    const int first = starts[c];
    int n = 0;
    const int* row = rows.Row(points[first].y, n);
    // Crossings left of the contour's first point, paired by contour: what stays open encloses it.
    int height = 0;
    for (int k = 0; k < n && row[k] != first; ++k) {
      const int contour = ContourOf(points[row[k]]);
      if (height > 0 && stack[height - 1] == contour)
        --height;
      else
        stack[height++] = contour;
    }
    m_pContourDepth[c] = height;
  }
  FreeBottom(count * static_cast<int>(sizeof(int)));
}

void CEED::MarkTurns(tagCEED_POINT* points, int count) {
  int start = 0;
  while (start < count) {
    const int end = ContourEnd(points, count, start);
    MarkContourTurns(start, end, points);
    start = end;
  }
}

void CEED::MarkContourTurns(int start, int end, tagCEED_POINT* points) {
  const int contour = ContourOf(points[start]);
  const int depth = m_pContourDepth && contour < m_nContours ? m_pContourDepth[contour] : 0;
  for (int i = start; i < end; ++i) points[i].byType = 0;
  for (int i = start + 2; i < end - 1;) {
    const int y = points[i].y;
    if (points[i - 1].y == y) {
      const int before = points[i - 2].y, after = points[i + 1].y;
      BYTE kind = 0;
      if (after < y && before < y)
        kind = HighestKind(depth);
      else if (after > y && before > y)
        kind = LowestKind(depth);
      if (kind) {
        points[i - 1].byType = points[i].byType = kind;
        i += 2;
        continue;
      }
    }
    ++i;
  }
  points[start].byType = points[end - 1].byType = LowestKind(depth);

  // A turn is closed when its two outer neighbours are a crossing pair of their row on this contour.
  const RowLists rows(*this, points + start, end - start);
  for (int i = start + 2; i < end - 1;) {
    if (points[i - 1].byType == 0 || points[i].byType == 0) {
      ++i;
      continue;
    }
    int n = 0;
    const int* row = rows.Row(points[i - 2].y, n);
    const int a = i - 2 - start, b = i + 1 - start;
    bool paired = false;
    for (int k = 0; k + 1 < n && !paired; k += 2)
      paired = (row[k] == a && row[k + 1] == b) || (row[k] == b && row[k + 1] == a);
    if (!paired) points[i - 1].byType = points[i].byType = OpenedKind(points[i].byType);
    i += 2;
  }
}

int CEED::CountTurnPairs(const tagCEED_POINT* points, int count) const {
  int n = 0;
  for (int j = 0; j < count; ++j) {
    const bool first = j == 0 || ContourOf(points[j]) != ContourOf(points[j - 1]);
    const bool last = j + 1 == count || ContourOf(points[j + 1]) != ContourOf(points[j]);
    if (first) {
      ++n;
    } else if (!last && points[j].byType != 0) {
      ++n;
      ++j;
    }
  }
  return n;
}

void CEED::BuildTurnPairs(const tagCEED_POINT* points, int count, int n) {
  m_pTurnPairs = reinterpret_cast<POINT*>(AllocBottom(n, sizeof(POINT)));
  m_nTurnPairs = 0;
  int contourEnd = 0;
  for (int j = 0; j < count && m_nTurnPairs < n; ++j) {
    const bool first = j == 0 || ContourOf(points[j]) != ContourOf(points[j - 1]);
    if (first) {
      contourEnd = ContourEnd(points, count, j);
      m_pTurnPairs[m_nTurnPairs++] = POINT{j, contourEnd - 1};
    } else if (j + 1 < contourEnd && points[j].byType != 0) {
      m_pTurnPairs[m_nTurnPairs++] = POINT{j, j + 1};
      ++j;
    }
  }
  // Left point first; by the row of the pair, pairs of one row in the order found (which is the order of their
  // smaller index).
  for (int k = 0; k < m_nTurnPairs; ++k) {
    POINT& pair = m_pTurnPairs[k];
    if (points[pair.y].x < points[pair.x].x) std::swap(pair.x, pair.y);
  }
  std::sort(m_pTurnPairs, m_pTurnPairs + m_nTurnPairs, [&](const POINT& a, const POINT& b) {
    const int ya = points[a.x].y, yb = points[b.x].y;
    if (ya != yb) return ya < yb;
    return std::min(a.x, a.y) < std::min(b.x, b.y);
  });
}

void CEED::BorderYRange(const tagCEED_POINT* points, int count, int& highest, int& lowest) {
  highest = lowest = count > 0 ? points[0].y : 0;
  for (int i = 1; i < count; ++i) {
    highest = std::max(highest, points[i].y);
    lowest = std::min(lowest, points[i].y);
  }
}

void CEED::XYRange(const POINT* points, int count, int& highest, int& lowest) {
  highest = lowest = count > 0 ? points[0].y : 0;
  for (int i = 1; i < count; ++i) {
    highest = std::max(highest, points[i].y);
    lowest = std::min(lowest, points[i].y);
  }
}

}  // namespace plintor
