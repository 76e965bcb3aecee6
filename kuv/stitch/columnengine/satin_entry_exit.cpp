#include "kuv/stitch/columnengine/satin_entry_exit.h"

#include <limits>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

namespace {

const tagsu_dPOINT& StartPoint(const tagGroupParamBlock& geometry) {
  return geometry.m_Points[kGeometryStartPointSlot];
}
const tagsu_dPOINT& EndPoint(const tagGroupParamBlock& geometry) { return geometry.m_Points[kGeometryEndPointSlot]; }

// The nearest points of one rail: to the start (first of equals) and to the end (last of equals).
struct RailNearest {
  int entry = 0;
  int exit = 0;
  double entryDistance = std::numeric_limits<double>::infinity();
  double exitDistance = std::numeric_limits<double>::infinity();

  RailNearest(const DesignPointList& rail, const tagsu_dPOINT& start, const tagsu_dPOINT& end) {
    int index = 0;
    for (const tagsu_dPOINT& p : rail) {
      const double toStart = PointDistance(p, start);
      const double toEnd = PointDistance(p, end);
      if (toStart < entryDistance) {
        entryDistance = toStart;
        entry = index;
      }
      if (toEnd <= exitDistance) {
        exitDistance = toEnd;
        exit = index;
      }
      ++index;
    }
  }
};

// Appends the stitches from `from` on (included) walking forwards or backwards until `count` stitches that are not
// travel stitches have gone along; the travel stitches met go along too.
void AppendOverlap(const StitchPointList& satin, POSITION from, bool forwards, int count, StitchPointList& out) {
  for (POSITION pos = from; pos != nullptr && count > 0;) {
    const tagSTITCH_PT& stitch = forwards ? satin.GetNext(pos) : satin.GetPrev(pos);
    out.AddTail(stitch);
    if (!IsTravelStitch(stitch)) --count;
  }
}

// Appends the zigzag from its last stitch back to `to` (included).
void AppendReversed(const StitchPointList& satin, POSITION to, StitchPointList& out) {
  for (POSITION pos = satin.GetTailPosition(); pos != nullptr;) {
    const POSITION here = pos;
    out.AddTail(satin.GetPrev(pos));
    if (here == to) return;
  }
}

// A part that runs against the column: each travel run in it goes back into column order, and the fan legs that
// cross it after it in column order follow it, so the run still leads into the fan that covers it.
void RepairReversedTravel(StitchPointList& part) {
  for (POSITION pos = part.GetTailPosition(); pos != nullptr;) {
    const POSITION t1 = pos;
    part.GetPrev(pos);
    if (!IsTravelStitch(part.GetAt(t1))) continue;
    POSITION placed = t1;
    while (pos != nullptr && IsTravelStitch(part.GetAt(pos))) {
      const POSITION further = pos;
      part.GetPrev(pos);
      placed = part.InsertAfter(placed, part.GetAt(further));
      part.RemoveAt(further);
    }
    const tagsu_dPOINT runStart = StitchPlace(part.GetAt(t1));
    const tagsu_dPOINT runEnd = StitchPlace(part.GetAt(placed));
    while (pos != nullptr) {
      const POSITION l1 = pos;
      POSITION l2 = pos;
      part.GetPrev(l2);
      if (l2 == nullptr) break;
      tagsu_dPOINT crossing;
      if (!SegmentsCross(StitchPlace(part.GetAt(l1)), StitchPlace(part.GetAt(l2)), runStart, runEnd, crossing)) break;
      pos = l2;
      part.GetPrev(pos);
      placed = part.InsertAfter(placed, part.GetAt(l1));
      placed = part.InsertAfter(placed, part.GetAt(l2));
      part.RemoveAt(l1);
      part.RemoveAt(l2);
    }
  }
}

}  // namespace

void FindSatinEntryExit(const StitchPointList& satin, const DesignPointList& path, const tagGroupParamBlock& geometry,
                        SatinEntryExit& entryExit) {
  const tagsu_dPOINT& start = StartPoint(geometry);
  const tagsu_dPOINT& end = EndPoint(geometry);
  if (geometry.m_byFlags[kGeometryClosedFlag] != 0 && SamePlace(start, end) && !path.IsEmpty() &&
      SamePlace(path.GetHead(), start)) {
    entryExit.entry = 0;
    entryExit.exit = int(satin.GetCount()) - 1;
    return;
  }
  entryExit.entry = entryExit.exit = 0;
  if (satin.IsEmpty()) return;
  double toStart = PointDistance(satin.GetHead(), start);
  double toEnd = PointDistance(satin.GetHead(), end);
  int index = 0;
  for (const tagSTITCH_PT& stitch : satin) {
    if (index > 0 && IsLegStitch(stitch)) {
      const double ds = PointDistance(stitch, start);
      const double de = PointDistance(stitch, end);
      if (ds < toStart) {
        toStart = ds;
        entryExit.entry = index;
      }
      if (de < toEnd) {
        toEnd = de;
        entryExit.exit = index;
      }
    }
    ++index;
  }
}

void FindRailEntryExit(const DesignPointList& firstRail, const tagGroupParamBlock& geometry,
                       const DesignPointList& secondRail, RailEntryExit& entryExit) {
  entryExit = RailEntryExit{};
  if (firstRail.IsEmpty() && secondRail.IsEmpty()) return;
  const tagsu_dPOINT& start = StartPoint(geometry);
  const tagsu_dPOINT& end = EndPoint(geometry);
  RailNearest first(firstRail, start, end);
  RailNearest second(secondRail, start, end);
  if (geometry.m_byFlags[kGeometryClosedFlag] != 0 && first.entry == 0 && second.entry == 0 && first.exit == 0 &&
      second.exit == 0) {
    first.exit = second.exit = int(firstRail.GetCount()) - 1;
  }
  if (second.entryDistance <= first.entryDistance) {
    entryExit.secondEntry = second.entry;
  } else {
    entryExit.firstEntry = first.entry;
  }
  if (second.exitDistance <= first.exitDistance) {
    entryExit.secondExit = second.exit;
  } else {
    entryExit.firstExit = first.exit;
  }
}

int SplitSatinAtExit(const SatinEntryExit& entryExit, const StitchPointList& satin, int overlap,
                     StitchPointList& firstPart, StitchPointList& lastPart) {
  const int e = entryExit.exit;
  if (e < 0 || e >= satin.GetCount()) return 1;
  const POSITION exit = satin.FindIndex(e);
  POSITION after = exit;
  satin.GetNext(after);
  POSITION before = exit;
  satin.GetPrev(before);
  if (entryExit.entry <= e) {
    for (POSITION pos = satin.GetHeadPosition(); pos != nullptr;) {
      const POSITION here = pos;
      firstPart.AddTail(satin.GetNext(pos));
      if (here == exit) break;
    }
    AppendOverlap(satin, after, true, overlap, firstPart);
    AppendReversed(satin, exit, lastPart);
    RepairReversedTravel(lastPart);
  } else {
    for (POSITION pos = satin.GetHeadPosition(); pos != nullptr;) {
      const POSITION here = pos;
      lastPart.AddTail(satin.GetNext(pos));
      if (here == exit) break;
    }
    AppendReversed(satin, exit, firstPart);
    AppendOverlap(satin, before, false, overlap, firstPart);
    RepairReversedTravel(firstPart);
  }
  if (firstPart.GetCount() == 1) {
    firstPart.RemoveAll();
    return 0;
  }
  if (lastPart.GetCount() == 1) {
    lastPart.RemoveAll();
    return 0;
  }
  return 1;
}

}  // namespace kuv::columnengine
