#include "kuv/stitch/columnengine/tatami_travel_runs.h"

#include <gtest/gtest.h>

#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::ExpectPoints;
using test::PointsOf;
using test::Pt;
using test::XY;

// Ten rungs 10 apart along y, from the first rail (x = 0) to the second (x = 100).
struct Column {
  Column() {
    for (int i = 0; i < 10; ++i) {
      first.AddTail(Pt(0, 10.0 * i));
      second.AddTail(Pt(100, 10.0 * i));
    }
  }
  DesignPointList first, second;
};

struct Runs {
  StitchPointList first, second;
  RailEntryExit entryExit;
};

Runs Build(const Column& column, XY start, XY end, bool closed = false, double travel = 30) {
  tagGroupParamBlock geometry;
  geometry.m_Points[kGeometryStartPointSlot] = Pt(start.x, start.y);
  geometry.m_Points[kGeometryEndPointSlot] = Pt(end.x, end.y);
  geometry.m_byFlags[kGeometryClosedFlag] = closed ? 1 : 0;
  Runs runs;
  runs.entryExit.secondExit = 3;  // a field the rungs found do not choose stays as it was
  BuildTatamiTravelRuns(runs.first, column.second, column.first, geometry, runs.second, runs.entryExit, travel);
  return runs;
}

TEST(BuildTatamiTravelRuns, RunInsideTheRailsAwayFromTheExitAndToTheOtherEnd) {
  const Runs runs = Build(Column(), {1, 40}, {1, 20});
  EXPECT_EQ(runs.entryExit.firstEntry, 4);
  EXPECT_EQ(runs.entryExit.firstExit, 2);
  ExpectPoints(PointsOf(runs.first), {{5, 40}, {5, 65}, {5, 90}}, 1e-9);
  // Both on the first rail: the second run crosses to rung 0's point inside the second rail.
  ExpectPoints(PointsOf(runs.second), {{5, 20}, {12.5, 0}, {40, 0}, {67.5, 0}, {95, 0}}, 1e-9);
  for (const tagSTITCH_PT& s : runs.second) {
    EXPECT_EQ(s.role, 3);
    EXPECT_EQ(s.angle, kStitchAngleUnset);
  }

  // Entry by the second rail, exit by the first: each run inside its own rail, no crossing point.
  const Runs apart = Build(Column(), {99, 40}, {1, 20});
  EXPECT_EQ(apart.entryExit.secondEntry, 4);
  ExpectPoints(PointsOf(apart.first), {{95, 40}, {95, 65}, {95, 90}}, 1e-9);
  ExpectPoints(PointsOf(apart.second), {{5, 20}, {5, 0}}, 1e-9);

  // Exit after the entry: the second run goes on to the last rung.
  const Runs onwards = Build(Column(), {1, 20}, {1, 50});
  ExpectPoints(PointsOf(onwards.first), {{5, 20}, {5, 0}}, 1e-9);
  EXPECT_EQ(PointsOf(onwards.second).front().y, 50);
  ExpectPoints({PointsOf(onwards.second).back()}, {{95, 90}}, 1e-9);
}

TEST(BuildTatamiTravelRuns, AClosedColumnEnteredAndLeftAtRungZeroLeavesAtTheLastRung) {
  const Runs runs = Build(Column(), {1, 0}, {1, 0}, true);
  EXPECT_EQ(runs.entryExit.firstEntry, 0);
  EXPECT_EQ(runs.entryExit.firstExit, 9);
  EXPECT_EQ(runs.entryExit.secondExit, 3);

  const Runs open = Build(Column(), {1, 0}, {1, 0});
  EXPECT_EQ(open.entryExit.firstExit, 0);

  // An unusable travel length settles the rungs and lays nothing.
  const Runs none = Build(Column(), {1, 40}, {1, 20}, false, 0);
  EXPECT_EQ(none.entryExit.firstEntry, 4);
  EXPECT_TRUE(none.first.IsEmpty() && none.second.IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
