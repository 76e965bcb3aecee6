#include "kuv/geometry/offsets/offset_sets.h"

#include <algorithm>
#include <array>
#include <vector>

#include "kuv/geometry/offsets/arc_expansion.h"
#include "kuv/geometry/offsets/offset_primitives.h"
#include "kuv/geometry/offsets/path_offset.h"
#include "kuv/geometry/curves/three_point_arcs.h"

namespace kuv {

namespace {

// The three-point ellipse path is offset as an ellipse, so it is not expanded.
bool IsEllipsePath(const DesignPointList& path) {
  return path.GetCount() == 3 && path.GetHead().kind == kPointEllipse;
}

void ExpandCurves(DesignPointList& path, BYTE closed) {
  if (path.IsEmpty() || IsEllipsePath(path)) return;
  GroupIndexList whole;
  tagGROUP_INFO group;
  group.first = path.GetHeadPosition();
  group.last = path.GetTailPosition();
  group.flags = closed != 0 ? 1 : 0;
  whole.AddTail(group);
  ExpandArcAndEllipsePoints(path, whole);
}

void AddGroup(GroupIndexList& groups, POSITION first, POSITION last, BYTE closed) {
  tagGROUP_INFO group;
  group.first = first;
  group.last = last;
  group.flags = closed;
  groups.AddTail(group);
}

// Copies the working points with mark 0; the end marks open and close the contours, each getting a group.
void CopyContours(const DesignPointList& work, DesignPointList& out, GroupIndexList& groups, BYTE closed) {
  POSITION first = nullptr;
  for (tagsu_dPOINT point : work) {
    const bool end = point.mark == kContourEndMark;
    point.mark = 0;
    const POSITION position = out.AddTail(point);
    if (!end) continue;
    if (first == nullptr) {
      first = position;
    } else {
      AddGroup(groups, first, position, closed);
      first = nullptr;
    }
  }
}

struct ContourRange {
  POSITION first = nullptr;
  POSITION last = nullptr;
};

// The contours of a working list, told apart by their end marks.
std::vector<ContourRange> ContoursOf(const DesignPointList& work) {
  std::vector<ContourRange> contours;
  POSITION first = nullptr;
  for (POSITION position = work.GetHeadPosition(); position != nullptr;) {
    const POSITION current = position;
    if (work.GetNext(position).mark != kContourEndMark) continue;
    if (first == nullptr) {
      first = current;
    } else {
      contours.push_back({first, current});
      first = nullptr;
    }
  }
  return contours;
}

tagsu_dPOINT CapPoint(const tagxypoint& p, BYTE kind) {
  tagsu_dPOINT point;
  point.x = p.x;
  point.y = p.y;
  point.kind = kind;
  return point;
}

tagxypoint XY(const tagsu_dPOINT& p) { return {p.x, p.y}; }

// from + R(to - from) / 2 with R(x, y) = (-y, x), and from + R'(to - from) / 2 with R'(x, y) = (y, -x): the
// corners half the width beside the band's ends.
tagxypoint QuarterTurnLeft(const tagxypoint& from, const tagxypoint& to) {
  return {from.x - (to.y - from.y) / 2, from.y + (to.x - from.x) / 2};
}
tagxypoint QuarterTurnRight(const tagxypoint& from, const tagxypoint& to) {
  return {from.x + (to.y - from.y) / 2, from.y - (to.x - from.x) / 2};
}

tagxypoint Midpoint(const tagxypoint& a, const tagxypoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
tagxypoint Third(const tagxypoint& from, const tagxypoint& to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

// Builds one band in the output: points inserted before the front make it grow backwards.
class BandBuilder {
 public:
  BandBuilder(const DesignPointList& side1, DesignPointList& out, int endStyle)
      : m_side1(side1), m_out(out), m_endStyle(endStyle) {}

  void Build(const DesignPointList& side0, const ContourRange& contour0, const ContourRange& contour1,
             GroupIndexList& groups) {
    AppendSide0(side0, contour0);
    const tagsu_dPOINT& start1 = m_side1.GetAt(contour1.first);
    StartCap(start1);
    POSITION position = contour1.first;
    m_side1.GetNext(position);
    while (position != nullptr && position != contour1.last) {
      const POSITION current = position;
      const tagsu_dPOINT& point = m_side1.GetNext(position);
      PushFront(point, ReversedKind(current, point.kind));
    }
    EndCap(contour1.last);
    AddGroup(groups, m_front, m_last, 1);
  }

 private:
  void AppendSide0(const DesignPointList& side0, const ContourRange& contour) {
    POSITION position = contour.first;
    for (;;) {
      const POSITION current = position;
      tagsu_dPOINT point = side0.GetNext(position);
      point.mark = 0;
      const POSITION added = m_out.AddTail(point);
      if (current == contour.first) m_front = added;
      m_last = added;
      if (current == contour.last || position == nullptr) break;
    }
    m_e0 = XY(m_out.GetAt(m_front));
    m_e1 = m_last;
  }

  void PushFront(const tagsu_dPOINT& point, BYTE kind) {
    tagsu_dPOINT copy = point;
    copy.mark = 0;
    copy.kind = kind;
    m_front = m_out.InsertBefore(m_front, copy);
  }
  void PushFront(const tagxypoint& p, BYTE kind) { m_front = m_out.InsertBefore(m_front, CapPoint(p, kind)); }

  BYTE KindBefore(POSITION position) const {
    m_side1.GetPrev(position);
    return position != nullptr ? m_side1.GetAt(position).kind : BYTE(0xFF);
  }
  BYTE KindAfter(POSITION position) const {
    m_side1.GetNext(position);
    return position != nullptr ? m_side1.GetAt(position).kind : BYTE(0xFF);
  }

  // Walked backwards, a Bezier run starts where it used to end and ends where it used to start.
  BYTE ReversedKind(POSITION position, BYTE kind) const {
    if (kind == kPointLine && KindBefore(position) == kPointBezierControl) return kPointBezier;
    if ((kind == kPointBezier || kind == kPointBezierInRun) && KindAfter(position) == kPointBezierControl &&
        KindBefore(position) == kPointLine) {
      return kPointLine;
    }
    return kind;
  }

  // The cap from the first point of side 1 round to the front of side 0; the band then begins at that point.
  void StartCap(const tagsu_dPOINT& start1) {
    const tagxypoint s1 = XY(start1);
    const tagxypoint corner1 = QuarterTurnLeft(m_e0, s1);
    const tagxypoint corner2 = QuarterTurnRight(s1, m_e0);
    if (m_endStyle == kEndMitre) {
      PushFront(corner1, kPointLine);
      PushFront(corner2, kPointLine);
      PushFront(start1, kPointLine);
    } else if (m_endStyle == kEndRound) {
      tagxypoint tip = Midpoint(corner1, corner2);
      std::array<tagxypoint, 4> handles{};
      ThreePointArcToBezierHandles(m_e0, tip, s1, handles);
      PushFront(handles[0], kPointBezierControl);
      PushFront(handles[1], kPointBezierControl);
      PushFront(tip, kPointBezierInRun);
      PushFront(handles[2], kPointBezierControl);
      PushFront(handles[3], kPointBezierControl);
      PushFront(start1, kPointBezier);
    } else {
      PushFront(Third(corner1, corner2, 1.0 / 3), kPointLine);
      PushFront(Third(corner1, corner2, 2.0 / 3), kPointLine);
      PushFront(start1, kPointLine);
    }
  }

  // The cap from the end of side 0 round to the last point of side 1.
  void EndCap(POSITION last1) {
    const tagsu_dPOINT& end1 = m_side1.GetAt(last1);
    PushFront(end1, KindBefore(last1) == kPointBezierControl ? kPointBezier : kPointLine);
    const tagxypoint s2 = XY(end1);
    const tagxypoint e1 = XY(m_out.GetAt(m_e1));
    const tagxypoint corner3 = QuarterTurnLeft(s2, e1);
    const tagxypoint corner4 = QuarterTurnRight(e1, s2);
    if (m_endStyle == kEndMitre) {
      PushFront(corner3, kPointLine);
      PushFront(corner4, kPointLine);
    } else if (m_endStyle == kEndRound) {
      tagxypoint tip = Midpoint(corner3, corner4);
      std::array<tagxypoint, 4> handles{};
      ThreePointArcToBezierHandles(e1, tip, s2, handles);
      PushFront(handles[3], kPointBezierControl);
      PushFront(handles[2], kPointBezierControl);
      PushFront(tip, kPointBezierInRun);
      m_out.GetAt(m_e1).kind = kPointBezier;
      const POSITION first = m_out.InsertAfter(m_e1, CapPoint(handles[0], kPointBezierControl));
      m_last = m_out.InsertAfter(first, CapPoint(handles[1], kPointBezierControl));
    } else {
      PushFront(Third(corner3, corner4, 1.0 / 3), kPointLine);
      PushFront(Third(corner3, corner4, 2.0 / 3), kPointLine);
    }
  }

  const DesignPointList& m_side1;
  DesignPointList& m_out;
  const int m_endStyle;
  POSITION m_front = nullptr;  // the band's first point in the output
  POSITION m_last = nullptr;   // the band's last point in the output
  POSITION m_e1 = nullptr;     // the last point of the side-0 contour in the output
  tagxypoint m_e0;             // the first point of the side-0 contour
};

void MergeBands(const DesignPointList& side0, const DesignPointList& side1, DesignPointList& out,
                GroupIndexList& groups, int endStyle) {
  const std::vector<ContourRange> contours0 = ContoursOf(side0);
  const std::vector<ContourRange> contours1 = ContoursOf(side1);
  const std::size_t bands = std::min(contours0.size(), contours1.size());
  for (std::size_t i = 0; i < bands; ++i) {
    BandBuilder(side1, out, endStyle).Build(side0, contours0[i], contours1[i], groups);
  }
}

}  // namespace

void OffsetPathWithCaps(DesignPointList& path, BYTE closed, DesignPointList& out, GroupIndexList& groups, double step0,
                        int count0, double step1, int count1, int joinStyle, int endStyle, double coefficient) {
  ExpandCurves(path, closed);
  DesignPointList side0, side1;
  for (int i = 1; i <= count0; ++i) OffsetPathContour(side0, path, joinStyle, 0, closed, i * step0, coefficient);
  for (int i = 1; i <= count1; ++i) OffsetPathContour(side1, path, joinStyle, 1, closed, i * step1, coefficient);
  if (closed == 0 && endStyle > kEndNone && count0 == count1) {
    MergeBands(side0, side1, out, groups, endStyle);
    return;
  }
  CopyContours(side0, out, groups, closed);
  CopyContours(side1, out, groups, closed);
}

void OffsetContourSet(DesignPointList& path, DesignPointList& out, GroupIndexList& groups, double distance, int count) {
  ExpandCurves(path, 1);
  DesignPointList work;
  for (int i = 1; i <= count; ++i) OffsetClosedContour(path, work, i * distance, 0);
  CopyContours(work, out, groups, 1);
}

}  // namespace kuv
