#include "kuv/geometry/paths/path_ranges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/stitch_codes.h"

namespace kuv {
namespace {

// Apart by more than this in x or y, the on-curve copy marks the first point of a pair with kind 6.
constexpr double kFarStep = 121.0;

void AppendClosingPoint(DesignPointList& out, const tagsu_dPOINT& first) {
  tagsu_dPOINT closing = first;
  closing.kind = kPointLine;
  out.AddTail(closing);
}

void AppendWithKind(DesignPointList& out, tagsu_dPOINT point, BYTE kind) {
  point.kind = kind;
  out.AddTail(point);
}

POSITION PositionOfOrdinal(const DesignPointList& path, POSITION slot) { return path.FindIndex(SlotToOrdinal(slot)); }

// Truncation toward zero, plus one when the rest exceeds one half (a negative rest never does).
LONG RoundUpFromHalf(double value) {
  const double whole = std::trunc(value);
  return LONG(whole) + (value - whole > 0.5 ? 1 : 0);
}

// Drops each point within epsilon in x and in y of the point kept before it, where `applies` (kept, point) holds.
template <class Applies>
void DropRepeatedPoints(DesignPointList& points, Applies applies) {
  POSITION pos = points.GetHeadPosition();
  if (pos == nullptr) return;
  const tagsu_dPOINT* kept = &points.GetNext(pos);
  while (pos != nullptr) {
    const POSITION here = pos;
    const tagsu_dPOINT& p = points.GetNext(pos);
    const bool repeated = std::fabs(p.x - kept->x) <= kPlanarEpsilon && std::fabs(p.y - kept->y) <= kPlanarEpsilon;
    if (repeated && applies(*kept, p)) {
      points.RemoveAt(here);
    } else {
      kept = &p;
    }
  }
}

}  // namespace

void AppendPointList(const DesignPointList& source, DesignPointList& out) {
  for (const tagsu_dPOINT& point : source) out.AddTail(point);
}

void AppendDesignPointList(const DesignPointList& source, DesignPointList& out, POSITION& first, POSITION& last) {
  first = last = nullptr;
  for (const tagsu_dPOINT& point : source) {
    last = out.AddTail(point);
    if (!first) first = last;
  }
}

POSITION CopyPointListRange(DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end) {
  out.RemoveAll();
  POSITION last = nullptr;
  for (POSITION pos = start; pos != nullptr;) {
    last = pos;
    out.AddTail(path.GetNext(pos));
    if (last == end) break;
  }
  return last;
}

POSITION CopyPointListRangeClosed(DesignPointList& out, const DesignPointList& path, const tagGROUP_INFO& range) {
  const POSITION last = CopyPointListRange(out, path, range.first, range.last);
  if (last != nullptr && last == range.last && GroupLowByte(range) == 1) AppendClosingPoint(out, out.GetHead());
  return last;
}

POSITION CopyPointListGroupClosed(DesignPointList& out, const DesignPointList& path, const tagGROUP_INDEX& group) {
  tagGROUP_INFO range = group;
  range.first = PositionOfOrdinal(path, group.first);
  range.last = PositionOfOrdinal(path, group.last);
  range.attached = nullptr;
  return CopyPointListRangeClosed(out, path, range);
}

void CopyPointListIndexRange(DesignPointList& out, const DesignPointList& path, int first, int last) {
  if (first < 0 || last < first) return;
  POSITION pos = path.FindIndex(first);
  for (int ordinal = first; pos != nullptr && ordinal <= last; ++ordinal) out.AddTail(path.GetNext(pos));
}

void AppendPointRangeWithGroup(DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end,
                               BYTE flags, GroupIndexList& groups) {
  if (start == nullptr) return;
  tagGROUP_INFO group;
  group.flags = flags;
  for (POSITION pos = start; pos != nullptr;) {
    const POSITION at = pos;
    group.last = out.AddTail(path.GetNext(pos));
    if (group.first == nullptr) group.first = group.last;
    if (at == end) break;
  }
  groups.AddTail(group);
}

void AppendPathRange(BYTE reverse, DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end) {
  if (start == nullptr) return;
  if (!reverse) {
    for (POSITION pos = start; pos != nullptr;) {
      const POSITION at = pos;
      out.AddTail(path.GetNext(pos));
      if (at == end) break;
    }
    return;
  }
  if (end == nullptr) return;

  // A piece ending on a control point closes with a curve back to its start: the start leads the reversed path.
  const tagsu_dPOINT& first = path.GetAt(start);
  bool startLeads = true;
  switch (path.GetAt(end).kind) {
    case kPointBezierControl: AppendWithKind(out, first, kPointBezier); break;
    case kPointArcMiddle: AppendWithKind(out, first, kPointArcStart); break;
    default: startLeads = false; break;
  }
  for (POSITION pos = end; pos != nullptr && pos != start;) {
    const tagsu_dPOINT& point = path.GetPrev(pos);
    const BYTE own = point.kind;
    // The point now runs on towards its old predecessor, the way that predecessor ran on towards it.
    const BYTE before = pos != nullptr ? path.GetAt(pos).kind : own;
    BYTE kind = own;
    if (pos != nullptr) {
      switch (before) {
        case kPointLine: kind = kPointLine; break;
        case kPointBezierControl: kind = own == kPointBezierControl ? kPointBezierControl : kPointBezier; break;
        case kPointArcMiddle: kind = kPointArcStart; break;
        default: break;
      }
    }
    AppendWithKind(out, point, kind);
  }
  if (!startLeads) AppendWithKind(out, first, kPointLine);
}

void AppendGroupPoints(DesignPointList& out, const DesignPointList& path, const GroupIndexList& groups, int index,
                       BYTE reverse) {
  const POSITION at = groups.FindIndex(index);
  if (at == nullptr) return;
  const tagGROUP_INFO& group = groups.GetAt(at);
  if (!reverse) {
    for (POSITION pos = group.first; pos != nullptr;) {
      const POSITION here = pos;
      out.AddTail(path.GetNext(pos));
      if (here == group.last) break;
    }
    return;
  }
  POSITION firstAppended = nullptr;
  for (POSITION pos = group.last; pos != nullptr;) {
    const POSITION here = pos;
    const POSITION added = out.AddTail(path.GetPrev(pos));
    if (firstAppended == nullptr) firstAppended = added;
    if (here == group.first) break;
  }
  if (firstAppended == nullptr) return;
  POSITION second = firstAppended;
  out.GetNext(second);
  if (second != nullptr && out.GetAt(second).kind == kPointBezierControl) out.GetAt(firstAppended).kind = kPointBezier;
  out.GetTail().kind = kPointLine;
}

void AppendBoxOutline(int type, DesignPointList& path, GroupIndexList& groups, const tagsu_dBOX& box) {
  const auto corner = [](double x, double y) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    return p;
  };
  const tagsu_dPOINT c0 = corner(box.min.x, box.min.y), c1 = corner(box.max.x, box.min.y),
                     c2 = corner(box.max.x, box.max.y), c3 = corner(box.min.x, box.max.y);
  tagGROUP_INFO group;
  switch (type) {
    case 0:
      for (const tagsu_dPOINT& c : {c0, c1, c2, c3}) path.AddTail(c);
      return;
    case 1:
      group.first = path.AddTail(c0);
      group.last = path.AddTail(c1);
      break;
    case 2:
      group.first = path.AddTail(c2);
      group.last = path.AddTail(c3);
      break;
    case 3:
      group.first = path.AddTail(c3);
      group.last = path.AddTail(c2);
      break;
    default:
      group.first = path.AddTail(c0);
      path.AddTail(c1);
      path.AddTail(c2);
      group.last = path.AddTail(c3);
      group.flags = 1;
      break;
  }
  groups.AddTail(group);
}

POSITION CopyStitchListRange(const StitchPointList& stitches, POSITION start, POSITION end, StitchPointList& out) {
  POSITION last = nullptr;
  for (POSITION pos = start; pos != nullptr;) {
    const POSITION here = pos;
    last = out.AddTail(stitches.GetNext(pos));
    if (here == end) break;
  }
  return last;
}

void StitchListToDesignPoints(const StitchPointList& stitches, StitchPointList& outStitches,
                              DesignPointList& outPoints) {
  for (const tagSTITCH_PT& stitch : stitches) {
    outStitches.AddTail(stitch);
    if (GetStitchFuncCode(&stitch) != -1) continue;
    tagsu_dPOINT point;
    point.x = stitch.x;
    point.y = stitch.y;
    outPoints.AddTail(point);
  }
}

void CopyPathExpandingEllipses(DesignPointList& out, const DesignPointList& source, BYTE onCurveOnly) {
  DesignPointList ellipse;
  for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& point = source.GetNext(pos);
    POSITION second = pos;
    POSITION third = second;
    if (third != nullptr) source.GetNext(third);
    if (point.kind == kPointEllipse && second != nullptr && third != nullptr) {
      EllipseToBezierPath(ellipse, point, source.GetAt(second), source.GetAt(third));
      int index = 0;
      for (const tagsu_dPOINT& p : ellipse) {
        // The on-curve points A, B, C, B', A stand every third place.
        if (!onCurveOnly) out.AddTail(p);
        else if (index % 3 == 0) AppendWithKind(out, p, kPointLine);
        ++index;
      }
      // Points after the ellipse: the walk goes on with its third point, copied once more by its own kind.
      POSITION after = third;
      source.GetNext(after);
      if (after == nullptr) break;
      pos = third;
      continue;
    }
    if (onCurveOnly) {
      if (point.kind != kPointBezierControl) AppendWithKind(out, point, kPointLine);
    } else if (point.kind == kPointLineFar || point.kind == kPointNoPiece7) {
      AppendWithKind(out, point, kPointLine);
    } else {
      out.AddTail(point);
    }
  }
  if (!onCurveOnly) return;
  for (POSITION pos = out.GetHeadPosition(); pos != nullptr;) {
    tagsu_dPOINT& point = out.GetNext(pos);
    if (pos == nullptr) break;
    const tagsu_dPOINT& next = out.GetAt(pos);
    if (std::fabs(next.x - point.x) > kFarStep || std::fabs(next.y - point.y) > kFarStep) point.kind = kPointLineFar;
  }
}

void ReversePathRangeInPlace(DesignPointList& path, const tagGROUP_INFO& range) {
  if (range.first == nullptr || range.last == nullptr) return;
  const bool closed = GroupLowByte(range) == 1;
  std::vector<tagsu_dPOINT> reversed;
  const tagsu_dPOINT first = path.GetAt(range.first);
  if (closed) {
    tagsu_dPOINT lead = first;
    switch (path.GetAt(range.last).kind) {
      case kPointBezierControl: lead.kind = kPointBezier; break;
      case kPointArcMiddle: lead.kind = kPointArcStart; break;
      default: lead.kind = kPointLine; break;
    }
    reversed.push_back(lead);
  }
  for (POSITION pos = range.last; pos != range.first;) {
    tagsu_dPOINT point = path.GetPrev(pos);
    if (pos == nullptr) return;  // the first position lies after the last: the range names no piece
    const BYTE before = path.GetAt(pos).kind;
    switch (point.kind) {
      case kPointLine:
        point.kind = before == kPointBezierControl ? kPointBezier
                     : before == kPointArcMiddle   ? kPointArcStart
                                                   : kPointLine;
        break;
      case kPointBezier:
        point.kind = before == kPointLine ? kPointLine : before == kPointArcMiddle ? kPointArcStart : kPointBezier;
        break;
      case kPointArcStart:
        point.kind = before == kPointLine ? kPointLine : before == kPointBezierControl ? kPointBezier : kPointArcStart;
        break;
      default: break;
    }
    reversed.push_back(point);
  }
  if (!closed) {
    tagsu_dPOINT tail = first;
    tail.kind = kPointLine;
    reversed.push_back(tail);
  }
  POSITION pos = range.first;
  for (const tagsu_dPOINT& point : reversed) {
    if (pos == nullptr) break;
    path.GetNext(pos) = point;
  }
}

POSITION ClearGroupEndKinds(DesignPointList& path, const GroupIndexList& groups) {
  POSITION examined = nullptr;
  for (const tagGROUP_INFO& group : groups) {
    if (GroupKindOf(group) != 0 || group.last == nullptr) continue;
    examined = group.last;
    tagsu_dPOINT& last = path.GetAt(group.last);
    if (last.kind == kPointBezier) last.kind = kPointLine;
  }
  return examined;
}

bool OrderTwoContoursOuterFirst(DesignPointList& path, GroupIndexList& groups) {
  if (groups.GetCount() != 2) return false;
  const tagGROUP_INDEX& g1 = groups.GetHead();
  const tagGROUP_INDEX& g2 = groups.GetTail();
  if (GroupLowByte(g1) != 1 || GroupLowByte(g2) != 1) return false;

  const POSITION first1 = PositionOfOrdinal(path, g1.first), last1 = PositionOfOrdinal(path, g1.last);
  const POSITION first2 = PositionOfOrdinal(path, g2.first), last2 = PositionOfOrdinal(path, g2.last);
  if (first1 == nullptr || first2 == nullptr) return true;  // a group naming no point: nothing to reorder
  RECT r1, r2;
  IntRectOfPointRange(path, first1, last1, r1);
  IntRectOfPointRange(path, first2, last2, r2);
  if (r2.right - r2.left < r1.right - r1.left && r2.bottom - r2.top < r1.bottom - r1.top) return true;

  DesignPointList reordered;
  GroupIndexList reorderedGroups;
  AppendPointRangeWithGroup(reordered, path, first2, last2, 1, reorderedGroups);
  AppendPointRangeWithGroup(reordered, path, first1, last1, 1, reorderedGroups);
  path.RemoveAll();
  ClearGroupIndexList(&groups);
  GroupIndexToOrdinals(reordered, reorderedGroups, groups);
  CopyPathExpandingEllipses(path, reordered, 0);
  return true;
}

void IntRectOfPointRange(const DesignPointList& path, POSITION start, POSITION end, RECT& out) {
  out = RECT{0, 0, 0, 0};
  if (start == nullptr) return;
  const tagsu_dPOINT& head = path.GetAt(start);
  double minX = head.x, maxX = head.x, minY = head.y, maxY = head.y;
  for (POSITION pos = start; pos != nullptr;) {
    const POSITION here = pos;
    const tagsu_dPOINT& p = path.GetNext(pos);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    if (here == end) break;
  }
  out.left = RoundUpFromHalf(minX);
  out.top = RoundUpFromHalf(minY);
  out.right = RoundUpFromHalf(maxX);
  out.bottom = RoundUpFromHalf(maxY);
}

bool IsPathTurningClockwise(const DesignPointList& path) {
  const tagsu_dPOINT* window[3] = {};
  int taken = 0;
  double sum = 0;
  for (const tagsu_dPOINT& p : path) {
    if (p.kind != kPointLine && p.kind != kPointBezier && p.kind != kPointBezierInRun) continue;
    window[0] = window[1];
    window[1] = window[2];
    window[2] = &p;
    if (++taken < 3) continue;
    const tagsu_dPOINT &p0 = *window[0], &p1 = *window[1], &p2 = *window[2];
    sum += (p2.x - p0.x) * (p1.y - p0.y) - (p1.x - p0.x) * (p2.y - p0.y);
  }
  return sum > 0;
}

void RemoveNearDuplicatePoints(DesignPointList& points) {
  constexpr double kNear = 0.02;
  POSITION pos = points.GetHeadPosition();
  if (pos == nullptr) return;
  POSITION kept = pos;
  points.GetNext(pos);
  while (pos != nullptr) {
    const POSITION here = pos;
    const tagsu_dPOINT& p = points.GetNext(pos);
    const tagsu_dPOINT& q = points.GetAt(kept);
    if (std::fabs(p.x - q.x) < kNear && std::fabs(p.y - q.y) < kNear) points.RemoveAt(kept);
    kept = here;
  }
}

void DropRepeatedLinePoints(DesignPointList& points) {
  DropRepeatedPoints(points, [](const tagsu_dPOINT& kept, const tagsu_dPOINT& p) {
    return p.kind == kPointLine && kept.kind == kPointLine;
  });
}

void BuildAuxOutlinePath(DesignPointList& path, const void*) {
  DropRepeatedPoints(path, [](const tagsu_dPOINT&, const tagsu_dPOINT&) { return true; });
}

}  // namespace kuv
