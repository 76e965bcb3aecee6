#include "kuv/geometry/offsets/arc_expansion.h"

#include <array>

#include "kuv/geometry/curves/curve_construction.h"

namespace kuv {

namespace {

constexpr INT_PTR kArcBezierPoints = 7;
constexpr INT_PTR kEllipseBezierPoints = 13;

// Inserts the converted points after `position`, in order.
void InsertAllAfter(DesignPointList& path, POSITION position, const DesignPointList& points) {
  for (const tagsu_dPOINT& p : points) position = path.InsertAfter(position, p);
}

class GroupExpander {
 public:
  GroupExpander(DesignPointList& path, const tagGROUP_INFO& group)
      : m_path(path), m_first(group.first), m_last(group.last), m_closed(GroupLowByte(group) == 1) {}

  void Run() {
    POSITION position = m_first;
    while (position != nullptr && position != m_last) {
      const POSITION current = position;
      POSITION next = current;
      m_path.GetNext(next);
      if (next == nullptr) return;  // the group's last point is not after its first
      switch (m_path.GetAt(current).kind) {
        case kPointArcStart:
          position = ExpandArc(current, next);
          break;
        case kPointEllipse:
          position = ExpandEllipse(current, next);
          break;
        default:
          position = next;
          break;
      }
    }
  }

 private:
  // Answers where the walk goes on (null when the group is done).
  POSITION ExpandArc(POSITION start, POSITION middle) {
    const bool wraps = middle == m_last;
    if (wraps && !m_closed) return Straighten(start, middle);
    POSITION end = middle;
    if (wraps) {
      end = m_first;
    } else {
      m_path.GetNext(end);
      if (end == nullptr) return nullptr;  // the group's last point is not after its first
    }
    const std::array<tagsu_dPOINT, 3> arc{m_path.GetAt(start), m_path.GetAt(middle), m_path.GetAt(end)};
    ShapeRecordToOutline(arc, m_converted);
    if (m_converted.GetCount() != kArcBezierPoints) return Straighten(start, middle);
    m_path.SetAt(start, m_converted.RemoveHead());
    m_converted.RemoveTail();  // the end keeps its own record
    if (wraps) {
      // The arc's middle node stays as the group's last node and takes the last control point.
      m_path.SetAt(middle, m_converted.RemoveTail());
      InsertAllAfter(m_path, start, m_converted);
      return nullptr;
    }
    m_path.RemoveAt(middle);
    InsertAllAfter(m_path, start, m_converted);
    return end;
  }

  POSITION ExpandEllipse(POSITION first, POSITION second) {
    if (second == m_last) return Straighten(first, second);
    POSITION third = second;
    m_path.GetNext(third);
    if (third == nullptr) return nullptr;
    EllipseToBezierPath(m_converted, m_path.GetAt(first), m_path.GetAt(second), m_path.GetAt(third));
    if (m_converted.GetCount() != kEllipseBezierPoints) return Straighten(first, second);
    m_path.SetAt(first, m_converted.RemoveHead());
    // A closed group closes the ellipse through its wrap, so the closing copy of the first point goes.
    if (m_closed) m_converted.RemoveTail();
    m_path.SetAt(third, m_converted.RemoveTail());
    m_path.RemoveAt(second);
    InsertAllAfter(m_path, first, m_converted);
    return third;
  }

  // A piece that cannot be completed becomes a straight one; its other bytes stay.
  POSITION Straighten(POSITION start, POSITION next) {
    m_path.GetAt(start).kind = kPointLine;
    return next;
  }

  DesignPointList& m_path;
  const POSITION m_first;
  const POSITION m_last;
  const bool m_closed;
  DesignPointList m_converted;
};

}  // namespace

void ExpandArcAndEllipsePoints(DesignPointList& path, const GroupIndexList& groups) {
  for (const tagGROUP_INFO& group : groups) GroupExpander(path, group).Run();
}

}  // namespace kuv
