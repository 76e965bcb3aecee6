#include "kuv/stitch/columnengine/tatami_travel_runs.h"

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/rung_table.h"
#include "kuv/stitch/columnengine/satin_entry_exit.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

namespace {

constexpr double kRailInset = 5.0;  // 0.5 mm
constexpr double kShortestRung = 1e-6;

// The point of rung i just inside the given rail; the rung's middle when the rung has no length.
tagsu_dPOINT InsideRail(const RungTable& rungs, int rung, bool onFirst) {
  const tagsu_dPOINT& near = rungs.On(onFirst, rung);
  const tagsu_dPOINT& far = rungs.On(!onFirst, rung);
  if (PointDistance(near, far) < kShortestRung) return rungs.Middle(rung);
  tagsu_dPOINT p;
  PointAlongSegment(near, far, kRailInset, p);
  return p;
}

// Rungs from..to inclusive, inside the rail.
void AppendRungPoints(const RungTable& rungs, int from, int to, bool onFirst, DesignPointList& polyline) {
  const int step = from <= to ? 1 : -1;
  for (int i = from;; i += step) {
    polyline.AddTail(InsideRail(rungs, i, onFirst));
    if (i == to) break;
  }
}

void AppendTravel(const DesignPointList& polyline, double travelLength, StitchPointList& out) {
  DesignPointList points;
  DividePolylineByLength(polyline, points, travelLength);
  for (const tagsu_dPOINT& p : points) {
    tagSTITCH_PT stitch = StitchPointAt(p.x, p.y);
    MarkAsTravel(stitch);
    out.AddTail(stitch);
  }
}

}  // namespace

void BuildTatamiTravelRuns(StitchPointList& firstRun, const DesignPointList& secondRail,
                           const DesignPointList& firstRail, const tagGroupParamBlock& geometry,
                           StitchPointList& secondRun, RailEntryExit& entryExit, double travelLength) {
  const RungTable rungs(firstRail, secondRail);
  if (rungs.Count() < 1 || !rungs.Paired()) return;
  RailEntryExit found;
  FindRailEntryExit(firstRail, geometry, secondRail, found);
  for (auto field : {&RailEntryExit::firstEntry, &RailEntryExit::firstExit, &RailEntryExit::secondEntry,
                     &RailEntryExit::secondExit}) {
    if (found.*field >= 0) entryExit.*field = found.*field;
  }
  if (!IsUsableLength(travelLength)) return;

  const int last = rungs.Last();
  const bool entryOnFirst = found.firstEntry >= 0;
  const bool exitOnFirst = found.firstExit >= 0;
  const int entry = found.EntryRung();
  const int exit = found.ExitRung();
  const bool exitBeforeEntry = exit < entry;

  DesignPointList first;
  AppendRungPoints(rungs, entry, exitBeforeEntry ? last : 0, entryOnFirst, first);
  AppendTravel(first, travelLength, firstRun);

  const int farEnd = exitBeforeEntry ? 0 : last;
  DesignPointList second;
  AppendRungPoints(rungs, exit, farEnd, exitOnFirst, second);
  if (entryOnFirst == exitOnFirst) second.AddTail(InsideRail(rungs, farEnd, !exitOnFirst));
  AppendTravel(second, travelLength, secondRun);
}

}  // namespace kuv::columnengine
