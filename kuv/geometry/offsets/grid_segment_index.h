// The boxes of the segments of an integer polyline in a tree over the segment numbers, so that the offset's
// search for the latest earlier segment that a new one crosses looks only at segments whose boxes meet the new
// one's instead of walking every segment before it.
#pragma once

#include <vector>

#include "kuv/geometry/offsets/int_offset_geometry.h"
#include "platform/base/types.h"

namespace kuv {

class GridSegmentIndex {
 public:
  // Segment k (1 <= k < count) runs from points[k-1] to points[k]. The points stay the caller's and may change:
  // a change is announced with Invalidate before the next search reaches the segments it touches.
  GridSegmentIndex(const CCurvePoint* points, INT count);

  // points[index] has changed (or will): the boxes of the segments from `index` on are read again when needed.
  void Invalidate(INT index);

  // Calls test(k) for the segments k from `high` down to `low` whose box, widened by one grid unit, meets the box
  // of a-b, until it answers true; answers whether one did. Segments whose boxes lie apart cannot cross
  // (SegmentCrossing), so this visits, in the same order, every segment that a plain walk would find crossing.
  template <class Test>
  bool FindLatest(INT low, INT high, const CCurvePoint& a, const CCurvePoint& b, Test&& test);

 private:
  struct Box {
    long long minX, minY, maxX, maxY;
    bool Meets(const Box& other) const {
      return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
  };
  static Box EmptyBox();
  static Box SegmentBox(const CCurvePoint& a, const CCurvePoint& b, long long widen);
  void ReadThrough(INT segment);

  template <class Test>
  bool Visit(std::size_t node, INT nodeLow, INT nodeHigh, INT low, INT high, const Box& box, Test& test) const;

  const CCurvePoint* m_points;
  INT m_count;
  INT m_leaves = 1;     // a power of two, at least m_count
  INT m_readUpTo = 0;   // segments 1 .. m_readUpTo hold current boxes
  std::vector<Box> m_nodes;  // node 1 is the root, node i has children 2i and 2i + 1; leaves hold segments
};

template <class Test>
bool GridSegmentIndex::FindLatest(INT low, INT high, const CCurvePoint& a, const CCurvePoint& b, Test&& test) {
  if (high >= m_count) high = m_count - 1;
  if (low < 1) low = 1;
  if (low > high) return false;
  ReadThrough(high);
  return Visit(1, 0, m_leaves - 1, low, high, SegmentBox(a, b, 1), test);
}

template <class Test>
bool GridSegmentIndex::Visit(std::size_t node, INT nodeLow, INT nodeHigh, INT low, INT high, const Box& box,
                             Test& test) const {
  if (nodeHigh < low || nodeLow > high || !m_nodes[node].Meets(box)) return false;
  if (nodeLow == nodeHigh) return test(nodeLow);
  const INT middle = nodeLow + (nodeHigh - nodeLow) / 2;
  return Visit(2 * node + 1, middle + 1, nodeHigh, low, high, box, test) ||
         Visit(2 * node, nodeLow, middle, low, high, box, test);
}

}  // namespace kuv
