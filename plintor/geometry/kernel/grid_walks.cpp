// Straight lines walked point by point on the design grid and tested step by step against raster outlines: point
// chains (8-neighbour arrays) and row sets (pixel sets stored row by row). Integer arithmetic only.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

long long L1(tagPOINT a, tagPOINT b) {
  return std::llabs(static_cast<long long>(a.x) - b.x) + std::llabs(static_cast<long long>(a.y) - b.y);
}

bool Diagonal(tagPOINT n, tagPOINT c) { return n.x != c.x && n.y != c.y; }

// Both outline points are the other two corners of the step's 2 x 2 cell.
bool CrossesStep(tagPOINT n, tagPOINT c, tagPOINT k0, tagPOINT k1) {
  return L1(k0, c) == 1 && L1(k0, n) == 1 && L1(k1, c) == 1 && L1(k1, n) == 1;
}

// The walk from A towards B: one unit along the major axis per step (y when the deltas are equal), one along the
// minor axis when the error passes the major delta. It may go on past B at the same slope.
class GridWalk {
 public:
  GridWalk(tagPOINT a, tagPOINT b) : m_p(a) {
    const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
    m_xMajor = std::llabs(dy) < std::llabs(dx);
    m_major = m_xMajor ? std::llabs(dx) : std::llabs(dy);
    m_minor = m_xMajor ? std::llabs(dy) : std::llabs(dx);
    m_sx = dx >= 0 ? 1 : -1;
    m_sy = dy >= 0 ? 1 : -1;
    m_err = m_major / 2;
  }

  // Steps from A to B.
  long long Steps() const { return m_major; }
  tagPOINT Current() const { return m_p; }

  // Makes one step; answers its unit moves (2 for a diagonal step).
  int Step() {
    int moves = 1;
    if (m_xMajor)
      m_p.x += m_sx;
    else
      m_p.y += m_sy;
    m_err += m_minor;
    if (m_err > m_major) {
      if (m_xMajor)
        m_p.y += m_sy;
      else
        m_p.x += m_sx;
      m_err -= m_major;
      moves = 2;
    }
    return moves;
  }

 private:
  tagPOINT m_p;
  bool m_xMajor;
  long long m_major, m_minor, m_err;
  int m_sx, m_sy;
};

// Contacts along the walk: after a result 2 the next step is not tested (its current point was just recorded).
// Records go to `record`; `inRange` may stop the walk before a step.
template <class Test, class InRange, class Record>
void CollectContacts(tagPOINT a, tagPOINT b, Test test, InRange inRange, Record record) {
  GridWalk walk(a, b);
  int previous = 0;
  for (long long i = 0; i < walk.Steps(); ++i) {
    const tagPOINT c = walk.Current();
    GridWalk next = walk;
    next.Step();
    if (!inRange(next.Current())) return;
    walk = next;
    if (previous == 2) {
      previous = 1;
      continue;
    }
    const int kind = test(walk.Current(), c);
    if (kind == 1) record(c);
    if (kind == 2 || kind == 3) record(walk.Current());
    previous = kind;
  }
}

}  // namespace

int CRegionKernel::StepChainContact(tagPOINT n, tagPOINT c, const tagPOINT* chain, int m) {
  const int i = StepChainIndex(n, c, chain, m);
  if (i < 0) return 0;
  if (Same(c, chain[i])) return 1;
  if (Same(n, chain[i])) return 2;
  return 3;
}

int CRegionKernel::StepChainIndex(tagPOINT n, tagPOINT c, const tagPOINT* chain, int m) {
  if (m <= 0) return -1;
  if (Same(c, chain[0]) || Same(n, chain[0])) return 0;
  const bool diagonal = Diagonal(n, c);
  for (int i = 1; i < m; ++i) {
    if (Same(c, chain[i]) || Same(n, chain[i])) return i;
    if (diagonal && CrossesStep(n, c, chain[i - 1], chain[i])) return i;
  }
  return -1;
}

int CRegionKernel::StepChainNearIndex(tagPOINT n, tagPOINT c, const tagPOINT* chain, int m) {
  const bool diagonal = Diagonal(n, c);
  long long least = LLONG_MAX;
  for (int i = 0; i < m; ++i) {
    const long long d = L1(n, chain[i]);
    least = std::min(least, d);
    // Far from the chain nothing can touch; once close, every further point is tested.
    if (least > 2 || (i == 0 && d > 2)) continue;
    if (Same(c, chain[i]) || Same(n, chain[i])) return i;
    if (i > 0 && diagonal && CrossesStep(n, c, chain[i - 1], chain[i])) return i;
  }
  return least > INT_MAX ? -INT_MAX : -static_cast<int>(least);
}

int CRegionKernel::RowSetContains(int x, int y, const tagROW_SET& rows) {
  if (y < rows.nYMin || y > rows.nYMax) return 0;
  const int r = y - rows.nYMin;
  const int* first = rows.pX + rows.pRowStart[r];
  const int* last = rows.pX + rows.pRowStart[r + 1];
  const int* hit = std::lower_bound(first, last, x);
  return hit != last && *hit == x ? 1 : 0;
}

int CRegionKernel::StepRowSetContact(tagPOINT n, tagPOINT c, const tagROW_SET& rows) {
  if (RowSetContains(c.x, c.y, rows)) return 1;
  if (RowSetContains(n.x, n.y, rows)) return 2;
  if (Diagonal(n, c) && RowSetContains(n.x, c.y, rows) && RowSetContains(c.x, n.y, rows)) return 3;
  return 0;
}

tagPOINT* CRegionKernel::LineChainContacts(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m, int& count) {
  tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(0, sizeof(tagPOINT)));
  count = 0;
  auto record = [&](tagPOINT p) {
    *reinterpret_cast<tagPOINT*>(AllocBottom(1, sizeof(tagPOINT))) = p;
    ++count;
  };
  if (Same(a, b)) {
    if (StepChainContact(a, a, chain, m)) record(a);
    return out;
  }
  CollectContacts(
      a, b, [&](tagPOINT n, tagPOINT c) { return StepChainContact(n, c, chain, m); }, [](tagPOINT) { return true; },
      record);
  return out;
}

tagPOINT* CRegionKernel::LineRowSetContacts(tagPOINT a, tagPOINT b, const tagROW_SET& rows, int& count) {
  count = 0;
  if (std::max(a.y, b.y) < rows.nYMin || std::min(a.y, b.y) > rows.nYMax) return nullptr;
  tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(0, sizeof(tagPOINT)));
  auto record = [&](tagPOINT p) {
    *reinterpret_cast<tagPOINT*>(AllocBottom(1, sizeof(tagPOINT))) = p;
    ++count;
  };
  if (Same(a, b)) {
    if (StepRowSetContact(a, a, rows)) record(a);
    return out;
  }
  CollectContacts(
      a, b, [&](tagPOINT n, tagPOINT c) { return StepRowSetContact(n, c, rows); },
      [&](tagPOINT n) { return n.y >= rows.nYMin && n.y <= rows.nYMax; }, record);
  return out;
}

int CRegionKernel::MarkRowSetContacts(tagCEED_POINT* polyline, int count, BYTE mark, const tagROW_SET& rows) {
  if (count <= 0) return 0;
  auto at = [&](int i) { return tagPOINT{polyline[i].x, polyline[i].y}; };
  if (count == 1) {
    if (!StepRowSetContact(at(0), at(0), rows)) return 0;
    polyline[0].byFlag = mark;
    return 1;
  }
  int marks = 0;
  auto markPoint = [&](int i) {
    if (i >= count) return;  // past the last point
    polyline[i].byFlag = mark;
    ++marks;
  };
  int previous = 0;
  for (int i = 1; i < count; ++i) {
    if (previous == 2) {
      previous = 1;
      continue;
    }
    const int kind = StepRowSetContact(at(i), at(i - 1), rows);
    if (kind == 1) markPoint(i);
    if (kind == 2 || kind == 3) markPoint(i + 1);
    previous = kind;
  }
  return marks;
}

int CRegionKernel::LineChainFirstContact(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m, int& x, int& y) {
  if (Same(a, b)) {
    if (!StepChainContact(a, a, chain, m)) return 0;
    x = a.x;
    y = a.y;
    return 1;
  }
  GridWalk walk(a, b);
  for (long long i = 0; i <= walk.Steps(); ++i) {
    const tagPOINT c = walk.Current();
    walk.Step();
    const tagPOINT n = walk.Current();
    const int kind = StepChainContact(n, c, chain, m);
    if (kind == 0) continue;
    const tagPOINT p = kind == 1 ? c : n;
    x = p.x;
    y = p.y;
    return kind == 3 ? 2 : 1;
  }
  return 0;
}

int CRegionKernel::LineChainFirstIndex(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m) {
  if (Same(a, b)) return StepChainIndex(a, a, chain, m);
  GridWalk walk(a, b);
  for (long long i = 0; i <= walk.Steps(); ++i) {
    const tagPOINT c = walk.Current();
    walk.Step();
    const int index = StepChainIndex(walk.Current(), c, chain, m);
    if (index >= 0) return index;
  }
  return -1;
}

int CRegionKernel::LineChainNearIndex(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m) {
  if (m <= 0) return -1;
  if (Same(a, b)) return StepChainIndex(a, a, chain, m);
  GridWalk walk(a, b);
  long long skip = 0;  // unit moves still to make before the chain can be touched
  for (long long i = 0; i <= walk.Steps(); ++i) {
    const tagPOINT c = walk.Current();
    const int moves = walk.Step();
    if (skip > 0) {
      skip -= moves;
      continue;
    }
    const int r = StepChainNearIndex(walk.Current(), c, chain, m);
    if (r >= 0) return r;
    if (-static_cast<long long>(r) > 2) skip = -static_cast<long long>(r) - 2;
  }
  return -1;
}

int* CRegionKernel::ChainHitsAlongLine(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m, int n, int byDistance) {
  if (n <= 0) return nullptr;
  int* hits = new int[static_cast<std::size_t>(n)];
  std::fill(hits, hits + n, -1);
  int found = 0;
  for (long long offset = 0; found < n && offset < m;) {
    const int r = LineChainNearIndex(a, b, chain + offset, static_cast<int>(m - offset));
    if (r < 0) break;
    hits[found++] = static_cast<int>(offset + r);
    offset += r + 2;
  }
  if (found == 0) {
    delete[] hits;
    return nullptr;
  }
  if (byDistance) {
    // Selection of the nearest to A first; equal distances keep their order.
    auto dist2 = [&](int index) {
      const long long dx = static_cast<long long>(chain[index].x) - a.x, dy = static_cast<long long>(chain[index].y) - a.y;
      return dx * dx + dy * dy;
    };
    for (int p = 0; p + 1 < found; ++p) {
      int least = p;
      for (int q = p + 1; q < found; ++q)
        if (dist2(hits[q]) < dist2(hits[least])) least = q;
      std::rotate(hits + p, hits + least, hits + least + 1);
    }
  }
  return hits;
}

}  // namespace plintor
