// Which points belong to the segments around a point: the segment ends the editing redraws, the segment that
// starts at a node, and a node with its cubic control points.
#include "plintor/objects/curves/curve.h"

namespace plintor {

namespace {

POSITION Neighbour(const CCurvePointList& list, POSITION pos, bool backwards) {
  backwards ? list.GetPrev(pos) : list.GetNext(pos);
  return pos;
}

// From pos towards one end over the points `interior` accepts, up to and including the first it does not; the
// last point there is when the list ends first, pos itself without a neighbour.
template <class Interior>
POSITION WalkToEnd(const CCurvePointList& list, POSITION pos, bool backwards, Interior interior) {
  POSITION at = pos;
  for (POSITION next = Neighbour(list, pos, backwards); next; next = Neighbour(list, next, backwards)) {
    at = next;
    if (!interior(list.GetAt(next))) break;
  }
  return at;
}

bool IsType(const CCurvePoint& p, BYTE type) { return p.byType == type; }

}  // namespace

int CCurve::FindSegmentEnds(POSITION pos, POSITION& start, POSITION& end) {
  if (m_points.IsEmpty()) return 0;
  if (m_points.GetCount() <= 1) {
    start = m_points.GetHeadPosition();
    end = m_points.GetTailPosition();
    return 1;
  }
  const BYTE type = m_points.GetAt(pos).byType;
  const auto interior = [type](const CCurvePoint& p) {
    switch (type) {
      case NODE_ARC:
        return false;  // the points right before and after
      case NODE_QUADRATIC:
      case NODE_CUBIC:
        return IsType(p, type);
      default:  // smooth points and corner nodes: over any interior points to the next corner node
        return !IsType(p, NODE_STRAIGHT);
    }
  };
  start = WalkToEnd(m_points, pos, true, interior);
  end = WalkToEnd(m_points, pos, false, interior);
  return 1;
}

int CCurve::NextSegment(POSITION node, POSITION& end, int& count) {
  end = nullptr;
  count = 0;
  const signed char kind = ClassifyCurveListSegment(m_points, node, end, count);
  return kind == CURVE_SEGMENT_NONE ? 255 : kind;
}

int CCurve::FindNodeControls(POSITION pos, POSITION& start, POSITION& end) {
  if (m_points.IsEmpty()) return 0;
  start = end = pos;
  if (m_points.GetCount() <= 2) {
    start = m_points.GetHeadPosition();
    end = m_points.GetTailPosition();
    return 1;
  }
  const POSITION before = Neighbour(m_points, pos, true);
  const POSITION after = Neighbour(m_points, pos, false);
  const auto isCubic = [this](POSITION p) { return p && IsType(m_points.GetAt(p), NODE_CUBIC); };
  switch (m_points.GetAt(pos).byType) {
    case NODE_STRAIGHT:
      if (isCubic(before)) start = before;
      if (isCubic(after)) end = after;
      break;
    case NODE_CUBIC:
      if (isCubic(before)) {  // the second of the pair: with the node after it
        if (after) end = after;
      } else if (before) {
        start = before;
      }
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace plintor
