#include "kuv/stitch/columnengine/two_rail_split.h"

#include <algorithm>

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/rung_table.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/columnengine/underlay_points.h"

namespace kuv::columnengine {

namespace {

constexpr double kShortestPolyline = 1e-6;

// The stitches carried past the exit: none when entry and exit share an end rung.
int CarryCount(int entry, int exit, int last, int overlap) {
  if (entry == exit && (entry == 0 || entry == last)) return 0;
  return std::max(overlap, 0);
}

int Clamped(int rung, int last) { return std::clamp(rung, 0, last); }

// Both rail points of rungs from..to (either direction), `firstRailFirst` deciding which comes first on each.
void AppendRungs(const RungTable& rungs, int from, int to, bool firstRailFirst, DesignPointList& zigzag) {
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    zigzag.AddTail(rungs.On(firstRailFirst, i));
    zigzag.AddTail(rungs.On(!firstRailFirst, i));
    if (i == to) break;
  }
}

void DropTail(StitchPointList& list) {
  if (!list.IsEmpty()) list.RemoveTail();
}

// The travel stitches of one run: the polyline divided at the travel length with its far end left to the satin;
// a run that would keep only its start is divided again at half its length.
void AppendTravelRun(const DesignPointList& polyline, double travelLength, bool dropStart, StitchPointList& out) {
  DesignPointList points;
  DividePolylineByLength(polyline, points, travelLength);
  if (!points.IsEmpty()) points.RemoveTail();
  if (points.GetCount() == 1) {
    double length = 0;
    GetPathLength(polyline, length);
    if (length > kShortestPolyline) {
      points.RemoveAll();
      DividePolylineByLength(polyline, points, length / 2);
      if (!points.IsEmpty()) points.RemoveTail();
    }
  }
  if (dropStart && !points.IsEmpty()) points.RemoveHead();
  for (const tagsu_dPOINT& p : points) {
    tagSTITCH_PT stitch = StitchPointAt(p.x, p.y);
    MarkAsTravel(stitch);
    out.AddTail(stitch);
  }
}

// From `startRail`'s point of rung `from` along the rung midpoints to `endRail`'s point of the end rung `end`
// (0 or last). Next to the end, the midpoint between the end point and the other rail's point of `from` stands in
// for the midpoints; at the end rung itself the run is the one point.
void RunToColumnEnd(const RungTable& rungs, int from, bool startRail, int end, bool endRail,
                    DesignPointList& polyline) {
  const tagsu_dPOINT& start = rungs.On(startRail, from);
  polyline.AddTail(start);
  if (from == end) return;
  const tagsu_dPOINT& endPoint = rungs.On(endRail, end);
  const int step = end > from ? 1 : -1;
  if (from + step == end) {
    const tagsu_dPOINT& other = rungs.On(!startRail, from);
    tagsu_dPOINT middle;
    middle.x = (endPoint.x + other.x) / 2;
    middle.y = (endPoint.y + other.y) / 2;
    polyline.AddTail(middle);
  } else {
    for (int i = from + step; i != end; i += step) polyline.AddTail(rungs.Middle(i));
  }
  polyline.AddTail(endPoint);
}

}  // namespace

void BuildColumnSatinParts(const DesignPointList& firstRail, const DesignPointList& secondRail,
                           const tagStitchParamBlock& params, const RailEntryExit& entryExit, int overlap,
                           StitchPointList& firstPart, StitchPointList& secondPart, INT split) {
  const RungTable rungs(firstRail, secondRail);
  if (rungs.Count() < 1 || !rungs.Paired()) return;
  const int last = rungs.Last();
  if (split == 0) {
    DesignPointList zigzag;
    AppendRungs(rungs, last, 0, true, zigzag);
    EmitUnderlayStitches(zigzag, params, secondPart);
    return;
  }

  const int entry = entryExit.EntryRung();
  const int exit = entryExit.ExitRung();
  const bool entryOnFirst = entryExit.firstEntry >= 0;
  const bool exitSet = exit >= 0;
  DesignPointList firstZigzag, secondZigzag;
  if (exit >= entry) {
    if (exitSet) AppendRungs(rungs, 0, Clamped(exit, last), entryOnFirst, firstZigzag);
    AppendRungs(rungs, last, Clamped(exit, last), !entryOnFirst, secondZigzag);
  } else {
    AppendRungs(rungs, last, Clamped(exit, last), entryOnFirst, firstZigzag);
    if (exitSet) AppendRungs(rungs, 0, Clamped(exit, last), !entryOnFirst, secondZigzag);
  }
  EmitUnderlayStitches(firstZigzag, params, firstPart);
  EmitUnderlayStitches(secondZigzag, params, secondPart);

  const bool entrySetOnFirst = entryExit.firstEntry != -1;
  const bool exitSetOnFirst = entryExit.firstExit != -1;
  if (entrySetOnFirst == exitSetOnFirst) {
    DropTail(firstPart);
  } else {
    DropTail(secondPart);
  }

  if (secondPart.GetCount() == 1) {
    secondPart.RemoveAll();
    return;
  }
  int carry = CarryCount(entry, exit, last, overlap);
  POSITION pos = secondPart.GetTailPosition();
  if (pos != nullptr) secondPart.GetPrev(pos);
  for (; carry > 0 && pos != nullptr; --carry) firstPart.AddTail(secondPart.GetPrev(pos));
  if (!secondPart.IsEmpty() && !firstPart.IsEmpty()) {
    const tagSTITCH_PT& head = secondPart.GetHead();
    const tagSTITCH_PT& tail = firstPart.GetTail();
    if (head.x == tail.x && head.y == tail.y) secondPart.RemoveHead();
  }
}

void BuildColumnTravelRuns(const DesignPointList& firstRail, const DesignPointList& secondRail,
                           const RailEntryExit& entryExit, int overlap, StitchPointList& firstRun,
                           StitchPointList& secondRun, INT split, double travelLength) {
  const RungTable rungs(firstRail, secondRail);
  if (split == 0 || rungs.Count() < 2 || !rungs.Paired() || !IsUsableLength(travelLength)) return;
  const int last = rungs.Last();
  const int entry = entryExit.EntryRung();
  const int exit = entryExit.ExitRung();
  const bool forwards = exit >= entry;
  const bool entryOnFirst = entryExit.firstEntry >= 0;
  const int carry = CarryCount(entry, exit, last, overlap);

  DesignPointList first;
  RunToColumnEnd(rungs, Clamped(entry, last), entryOnFirst, forwards ? 0 : last, entryOnFirst, first);
  AppendTravelRun(first, travelLength, false, firstRun);

  int inner = forwards ? exit + carry / 2 : exit - carry / 2;
  const bool oppositeSigns = (entryExit.firstEntry == -1 && entryExit.firstExit > 0) ||
                             (entryExit.firstExit == -1 && entryExit.firstEntry > 0);
  if (carry % 2 == 1 && oppositeSigns) inner += forwards ? 1 : -1;
  const bool evenCarry = carry % 2 == 0;
  const bool innerOnFirst = entryExit.firstExit != -1 ? evenCarry : !evenCarry;
  DesignPointList second;
  RunToColumnEnd(rungs, Clamped(inner, last), innerOnFirst, forwards ? last : 0, !entryOnFirst, second);
  AppendTravelRun(second, travelLength, true, secondRun);
}

}  // namespace kuv::columnengine
