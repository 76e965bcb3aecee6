// Border contours into normal form: each contour restarted at its lowest point in the agreed direction, then
// cleaned of duplicates, spikes, flat runs and steps. The clean-up removes points through a linked list in scratch
// memory and resumes each repeated step just before the last removal, which gives the result of rescanning from
// the contour's start without its quadratic cost.
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kNone = -1;
constexpr int kLeastPoints = 4;  // a contour with fewer is dropped

// One contour as a doubly linked list over its points; removing a point is O(1).
class LinkedContour {
 public:
  LinkedContour(tagCEED_POINT* points, int n, int* next, int* prev) : m_p(points), m_next(next), m_prev(prev), m_n(n) {
    for (int i = 0; i < n; ++i) {
      m_next[i] = i + 1 < n ? i + 1 : kNone;
      m_prev[i] = i - 1;
    }
    m_head = n > 0 ? 0 : kNone;
    m_tail = n - 1;
  }

  // False once the contour is too short to keep.
  bool Alive() const { return m_n >= kLeastPoints; }
  int Head() const { return m_head; }
  int Tail() const { return m_tail; }
  int Next(int i) const { return i == kNone ? kNone : m_next[i]; }
  int Prev(int i) const { return i == kNone ? kNone : m_prev[i]; }
  const tagCEED_POINT& At(int i) const { return m_p[i]; }
  int Y(int i) const { return m_p[i].y; }
  bool Same(int a, int b) const { return m_p[a].x == m_p[b].x && m_p[a].y == m_p[b].y; }

  void Remove(int i) {
    const int a = m_prev[i], b = m_next[i];
    if (a != kNone)
      m_next[a] = b;
    else
      m_head = b;
    if (b != kNone)
      m_prev[b] = a;
    else
      m_tail = a;
    --m_n;
  }

  // Writes the kept points back to the front of the array in order; their count.
  int Write(tagCEED_POINT* scratch) const {
    int k = 0;
    for (int i = m_head; i != kNone; i = m_next[i]) scratch[k++] = m_p[i];
    std::memcpy(m_p, scratch, static_cast<std::size_t>(k) * sizeof(tagCEED_POINT));
    return k;
  }

 private:
  tagCEED_POINT* m_p;
  int* m_next;
  int* m_prev;
  int m_head;
  int m_tail;
  int m_n;
};

// Step 1: consecutive equal points go as a pair.
bool DropDuplicatePairs(LinkedContour& c) {
  int i = c.Head();
  while (i != kNone && c.Next(i) != kNone) {
    const int j = c.Next(i);
    if (!c.Same(i, j)) {
      i = j;
      continue;
    }
    const int back = c.Prev(i);
    c.Remove(i);
    c.Remove(j);
    if (!c.Alive()) return false;
    i = back != kNone ? back : c.Head();
  }
  return true;
}

// Repeats a one-point test over the inner points (first and last untested): a point that matches is removed and
// the scan resumes at the point before it.
template <class Test>
bool DropInnerPoints(LinkedContour& c, Test&& matches) {
  int i = c.Next(c.Head());
  while (i != kNone && i != c.Tail()) {
    if (!matches(c.Prev(i), i, c.Next(i))) {
      i = c.Next(i);
      continue;
    }
    const int back = c.Prev(i);
    c.Remove(i);
    if (!c.Alive()) return false;
    i = back == c.Head() ? c.Next(back) : back;
  }
  return true;
}

// Steps 7 and 8: pairs on one row between a point on one side and a point on the other, tested from the third
// point on; the pair (a, b) with a before it and d after it. rising removes a (below, then above), else b.
bool DropSteps(LinkedContour& c, bool rising) {
  int b = c.Next(c.Next(c.Head()));
  while (b != kNone && c.Next(b) != kNone) {
    const int a = c.Prev(b), before = c.Prev(a), after = c.Next(b);
    const bool pair = c.Y(a) == c.Y(b);
    const bool step =
        rising ? c.Y(before) < c.Y(a) && c.Y(after) > c.Y(b) : c.Y(before) > c.Y(a) && c.Y(after) < c.Y(b);
    if (!pair || !step) {
      b = after;
      continue;
    }
    c.Remove(rising ? a : b);
    if (!c.Alive()) return false;
    // Resume where the changed neighbourhood begins, but never before the third point.
    const int third = c.Next(c.Next(c.Head()));
    int resume = rising ? before : a;
    for (int k = c.Head(), pos = 0; k != kNone && pos < 2; k = c.Next(k), ++pos)
      if (k == resume) resume = third;
    b = resume;
  }
  return true;
}

bool CleanLinked(LinkedContour& c) {
  if (!c.Alive() || !DropDuplicatePairs(c)) return false;
  // The first and the last point must share the lowest row.
  while (c.Y(c.Head()) != c.Y(c.Tail())) {
    c.Remove(c.Head());
    if (!c.Alive()) return false;
  }
  const auto spike = [&](int a, int i, int b) {
    return (c.Y(i) > c.Y(a) && c.Y(i) > c.Y(b)) || (c.Y(i) < c.Y(a) && c.Y(i) < c.Y(b));
  };
  if (!DropInnerPoints(c, spike)) return false;
  const int row = c.Y(c.Head());
  while (c.Y(c.Tail()) == row && c.Y(c.Prev(c.Tail())) == row) {
    c.Remove(c.Tail());
    if (!c.Alive()) return false;
  }
  while (c.Y(c.Next(c.Head())) == row) {
    c.Remove(c.Next(c.Head()));
    if (!c.Alive()) return false;
  }
  const auto flat = [&](int a, int i, int b) { return c.Y(a) == c.Y(i) && c.Y(i) == c.Y(b); };
  if (!DropInnerPoints(c, flat)) return false;
  if (!DropSteps(c, true) || !DropSteps(c, false)) return false;
  while (c.Same(c.Head(), c.Tail())) {
    c.Remove(c.Head());
    c.Remove(c.Tail());
    if (!c.Alive()) return false;
  }
  return DropDuplicatePairs(c);
}

}  // namespace

int CEED::CleanContour(int start, int end, tagCEED_POINT* points) {
  const int n = end - start;
  if (n < kLeastPoints) return start;
  BYTE* const mark = m_block.GetTop();
  int* next = AllocTopOf<int>(n);
  int* prev = AllocTopOf<int>(n);
  LinkedContour contour(points + start, n, next, prev);
  int kept = 0;
  if (CleanLinked(contour)) kept = contour.Write(AllocTopOf<tagCEED_POINT>(n));
  SetTop(mark);
  return start + kept;
}

int CEED::CleanContours(tagCEED_POINT* points, int count) {
  int start = 0;
  while (start < count) {
    const int end = ContourEnd(points, count, start);
    const int newEnd = CleanContour(start, end, points);
    for (int i = start; i < end; ++i) points[i].byFlag = i < newEnd ? 0 : 1;
    start = end;
  }
  const int kept = CompactPoints(points, count, 1, nullptr, 0);
  SetBottom(reinterpret_cast<BYTE*>(points + kept));
  return kept;
}

int CEED::LowestPoint(const tagCEED_POINT* points, int count) {
  int best = 0;
  for (int i = 1; i < count; ++i) {
    if (points[i].y < points[best].y || (points[i].y == points[best].y && points[i].x < points[best].x)) best = i;
  }
  return best;
}

bool CEED::KeepsOrientation(const tagCEED_POINT* points, int count, int lowest) {
  const tagCEED_POINT& l = points[lowest];
  const tagCEED_POINT& p = points[(lowest + count - 1) % count];
  const tagCEED_POINT& n = points[(lowest + 1) % count];
  return p.y == l.y || (n.y == p.y && n.x < p.x);
}

void CEED::RotateContour(tagCEED_POINT* points, int count, int lowest) {
  if (count < 2) return;
  const bool forwards = KeepsOrientation(points, count, lowest);
  if (forwards && lowest == 0) return;
  auto* copy = reinterpret_cast<tagCEED_POINT*>(AllocBottom(count, kPointBytes));
  std::memcpy(copy, points, static_cast<std::size_t>(count) * sizeof(tagCEED_POINT));
  for (int k = 0; k < count; ++k) {
    const int from = forwards ? (lowest + k) % count : (lowest - k + count) % count;
    points[k] = copy[from];
  }
  FreeBottom(count * kPointBytes);
}

void CEED::NormalizeContours(tagCEED_POINT* points, int count) {
  int start = 0;
  while (start < count) {
    const int end = ContourEnd(points, count, start);
    RotateContour(points + start, end - start, LowestPoint(points + start, end - start));
    start = end;
  }
}

int CEED::CompactPoints(tagCEED_POINT* points, int count, int keepOrder, const int* holes, int holeCount) {
  if (keepOrder) {
    int k = 0;
    for (int i = 0; i < count; ++i) {
      if (points[i].byFlag != 0) continue;
      if (k != i) points[k] = points[i];
      ++k;
    }
    return k;
  }
  int last = count - 1;
  for (int h = 0; h < holeCount; ++h) {
    while (last >= 0 && points[last].byFlag != 0) --last;
    const int hole = holes[h];
    if (last <= hole) continue;
    std::swap(points[hole], points[last]);
  }
  int kept = 0;
  for (int i = 0; i < count; ++i) kept += points[i].byFlag == 0 ? 1 : 0;
  return kept;
}

void CEED::MoveSkippedFirst(tagCEED_POINT* points, int count) {
  BYTE* const mark = m_block.GetTop();
  tagCEED_POINT* copy = AllocTopOf<tagCEED_POINT>(count);
  std::memcpy(copy, points, static_cast<std::size_t>(count) * sizeof(tagCEED_POINT));
  int k = 0;
  for (int pass = 1; pass >= 0; --pass) {
    for (int i = 0; i < count; ++i)
      if ((copy[i].byFlag != 0 ? 1 : 0) == pass) points[k++] = copy[i];
  }
  SetTop(mark);
}

int CEED::NumberContours(tagCEED_POINT* points, int count) {
  int runs = 0;
  int current = 0;
  for (int i = 0; i < count; ++i) {
    const int contour = ContourOf(points[i]);
    if (i == 0 || contour != current) ++runs;
    current = contour;
    SetContour(points[i], runs - 1);
  }
  return runs;
}

void CEED::BuildContourStarts(const tagCEED_POINT* points, int count, int contours) {
  m_pContourStart = reinterpret_cast<int*>(AllocBottom(contours + 1, sizeof(int)));
  int k = 0;
  for (int i = 0; i < count && k < contours; ++i)
    if (i == 0 || ContourOf(points[i]) != ContourOf(points[i - 1])) m_pContourStart[k++] = i;
  while (k <= contours) m_pContourStart[k++] = count;
}

}  // namespace plintor
