#include "kuv/geometry/fills/line_fill_finishing.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/fills/fill_point_groups.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/points/points_at_distance.h"

namespace kuv {

namespace {

constexpr BYTE kSatinRegionMode = 10;
constexpr BYTE kSimpleTowelMode = 12;
// The division of a scan segment into run stitches: equal steps ending on the segment's end.
constexpr BYTE kEqualStepsMode = 10;

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

// 1a: reordering may move the head's partner; a second record lying on the head's x keeps its place next to it.
void ReorderKeepingHeadPair(StitchFillList& records) {
  POSITION secondPos = records.GetHeadPosition();
  const tagStitch_Fill head = records.GetNext(secondPos);
  const tagStitch_Fill second = records.GetAt(secondPos);
  if (!Near(head.x, second.x, 0.01)) {
    ReorderFillPointGroups(records);
    return;
  }
  ReorderFillPointGroups(records);
  if (records.GetCount() < 2) return;
  POSITION pos = records.GetHeadPosition();
  const tagStitch_Fill& newHead = records.GetNext(pos);
  const tagStitch_Fill& newSecond = records.GetAt(pos);
  const bool samePlaces = Near(newHead.x, head.x, 0.01) && Near(newHead.y, head.y, 0.01) &&
                          Near(newSecond.x, second.x, 0.01) && Near(newSecond.y, second.y, 0.01);
  if (!samePlaces) return;
  for (POSITION at = records.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    const tagStitch_Fill& r = records.GetNext(at);
    if (Near(r.x, second.x, 0.01) && Near(r.y, second.y, 0.01)) {
      records.RemoveAt(here);
      break;
    }
  }
  if (records.IsEmpty()) {
    records.AddTail(second);
  } else {
    records.InsertAfter(records.GetHeadPosition(), second);
  }
}

void DropTrailingConnections(StitchFillList& records) {
  while (!records.IsEmpty() && records.GetTail().lineMarker == 0) records.RemoveTail();
}

// 1b: a last, nearly vertical segment next to the head's x belongs at the front.
void MoveLastSegmentToFront(StitchFillList& records, double spacing) {
  if (records.GetCount() <= 3) return;
  POSITION pos = records.GetTailPosition();
  const tagStitch_Fill p = records.GetPrev(pos);
  const tagStitch_Fill q = records.GetPrev(pos);
  const tagStitch_Fill& r = records.GetAt(pos);
  const tagStitch_Fill& h = records.GetHead();
  if (p.lineMarker == 0 || q.lineMarker == 0 || r.lineMarker != 0) return;
  if (!Near(p.x, q.x, 0.1) || !Near(h.x, p.x, spacing)) return;
  const bool qNearer = PointDistance(q, h) < PointDistance(p, h);
  records.AddHead(qNearer ? q : p);
  records.AddHead(qNearer ? p : q);
  records.RemoveTail();
  records.RemoveTail();
  DropTrailingConnections(records);
}

void RepairPassEnds(StitchFillList& records, int pass, double spacing) {
  if (pass == 0 || records.GetCount() < 3) {
    ReorderFillPointGroups(records);
    return;
  }
  ReorderKeepingHeadPair(records);
  MoveLastSegmentToFront(records, spacing);
  DropTrailingConnections(records);
}

void DropOutsideConnections(StitchFillList& records, const LineFillRegion& region) {
  for (POSITION pos = records.GetHeadPosition(); pos != nullptr;) {
    const POSITION here = pos;
    const tagStitch_Fill& r = records.GetNext(pos);
    if (r.kind > kFillSegmentEnd && !region.Contains(r.x, r.y)) records.RemoveAt(here);
  }
}

void FillSegments(StitchFillList& records, BYTE mode, double runStep) {
  DesignPointList segment, divided;
  for (POSITION pos = records.GetHeadPosition(); pos != nullptr;) {
    tagStitch_Fill& start = records.GetNext(pos);
    if (start.lineMarker != kLineMarkerStart || pos == nullptr) continue;
    const POSITION endPos = pos;
    tagStitch_Fill& end = records.GetAt(endPos);
    if (end.lineMarker != kLineMarkerEnd) continue;
    if (mode == kSimpleTowelMode) {
      start.attr3 = 13;
      end.attr3 = 14;
    }
    segment.RemoveAll();
    divided.RemoveAll();
    tagsu_dPOINT a, b;
    a.x = start.x;
    a.y = start.y;
    b.x = end.x;
    b.y = end.y;
    segment.AddTail(a);
    segment.AddTail(b);
    DividePathByLengthEx(segment, divided, runStep, 0, kEqualStepsMode);
    if (divided.GetCount() >= 3) {
      divided.RemoveHead();
      divided.RemoveTail();
      for (const tagsu_dPOINT& p : divided) {
        tagStitch_Fill inserted;
        inserted.x = p.x;
        inserted.y = p.y;
        records.InsertBefore(endPos, inserted);
      }
    }
    // Go on after the segment's end; the inserted points are not looked at again.
    pos = endPos;
    records.GetNext(pos);
  }
}

void ClearMarks(StitchFillList& records) {
  for (tagStitch_Fill& r : records) {
    if (r.lineMarker == kLineMarkerStart || r.lineMarker == kLineMarkerEnd) {
      r.lineMarker = 0;
      r.group = 0;
    }
    r.passMark = 0;
  }
}

// Steps `value` by whole units towards `target` until the probe says inside, or to `target` itself.
template <class Inside>
double StepTowards(double value, double target, Inside inside) {
  const double direction = target > value ? 1.0 : -1.0;
  while (!inside(value)) {
    value += direction;
    if (direction > 0 ? value >= target : value <= target) return target;
  }
  return value;
}

// The repair of an inserted point outside the region.
tagSTITCH_PT RepairIntoRegion(const tagSTITCH_PT& o, const tagSTITCH_PT& p, tagSTITCH_PT c,
                              const LineFillRegion& region) {
  const int cy = region.GridY(c.y);
  double hx = c.x;
  if (region.ContainsCell(region.GridX(o.x), cy)) {
    hx = StepTowards(c.x, o.x, [&](double x) { return region.ContainsCell(region.GridX(x), cy); });
  } else if (region.ContainsCell(region.GridX(p.x), cy)) {
    hx = StepTowards(c.x, p.x, [&](double x) { return region.ContainsCell(region.GridX(x), cy); });
  }
  const int cx = region.GridX(c.x);
  double vy = c.y;
  if (region.ContainsCell(cx, region.GridY(o.y))) {
    vy = StepTowards(c.y, o.y, [&](double y) { return region.ContainsCell(cx, region.GridY(y)); });
  } else if (region.ContainsCell(cx, region.GridY(p.y))) {
    vy = StepTowards(c.y, p.y, [&](double y) { return region.ContainsCell(cx, region.GridY(y)); });
  }
  const double horizontalMove = std::fabs(hx - c.x);
  const double verticalMove = std::fabs(vy - c.y);
  const bool horizontalMoved = hx != c.x;
  const bool verticalMoved = vy != c.y;
  if (verticalMoved && (!horizontalMoved || verticalMove < horizontalMove)) {
    c.y = vy;
  } else {
    c.x = hx;
  }
  return c;
}

}  // namespace

void FinishFillPass(StitchFillList& records, int pass, BYTE mode, double spacing, double runStep,
                    const LineFillRegion& region, StitchPointList& out) {
  RepairPassEnds(records, pass, spacing);
  if (mode != kSatinRegionMode) {
    DropOutsideConnections(records, region);
    FillSegments(records, mode, runStep);
  }
  ClearMarks(records);
  for (const tagStitch_Fill& r : records) {
    tagSTITCH_PT needle;
    needle.x = r.x;
    needle.y = r.y;
    needle.funcCode = r.attr3;
    needle.kind = r.attr4;
    needle.subCode = r.attr5;
    out.AddTail(needle);
  }
  records.RemoveAll();
}

void SplitLongJumps(StitchPointList& out, double jump, const LineFillRegion& region) {
  if (!(jump > 0)) return;
  POSITION pos = out.GetHeadPosition();
  if (pos == nullptr) return;
  tagSTITCH_PT o = out.GetNext(pos);
  while (pos != nullptr) {
    const POSITION pPos = pos;
    const tagSTITCH_PT p = out.GetNext(pos);
    const double d = PointDistance(o, p);
    if (d > 1.2 * jump) {
      const double steps = std::trunc(d / jump);
      tagsu_dPOINT from;
      from.x = o.x;
      from.y = o.y;
      for (double k = 1; k <= steps; ++k) {
        tagsu_dPOINT placed;
        placed.x = p.x;
        placed.y = p.y;
        PlaceDPointAtDistance(from, placed, float(k * jump));
        tagSTITCH_PT c;
        c.x = placed.x;
        c.y = placed.y;
        if (!region.Contains(c.x, c.y)) c = RepairIntoRegion(o, p, c, region);
        out.InsertBefore(pPos, c);
      }
    }
    o = p;
  }
}

}  // namespace kuv
