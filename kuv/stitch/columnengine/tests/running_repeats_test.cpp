#include "kuv/stitch/columnengine/running_repeats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/running_conversions.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

// Points P0, P1, ... at x = 0, 1, ...
DesignPointList Line(int count) {
  DesignPointList line;
  for (int i = 0; i < count; ++i) line.AddTail(Pt(i, 0));
  return line;
}

TEST(RepeatRunningSegments, RepeatsStitchesAndAddsAReturnPassForEvenCounts) {
  struct Case {
    int count, interval, points;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {3, 0, 3, {0, 1, 0, 1, 2, 1, 2}}, {4, 0, 2, {0, 1, 0, 1, 1, 0}},
      {2, 0, 3, {0, 1, 2, 2, 1, 0}},    {3, 1, 4, {0, 1, 0, 1, 2, 3, 2, 3}},  // P1-P2 left single
      {5, 0, 2, {0, 1, 0, 1, 0, 1}},    {1, 0, 3, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    DesignPointList points = Line(c.points);
    RepeatRunningSegments(c.count, points, c.interval);
    ExpectNear(Xs(points), c.xs, 0);

    CalPointList cal;
    PointListToCalList(Line(c.points), cal);
    RepeatRunningSegments(c.count, cal, c.interval);
    ExpectNear(Xs(cal), c.xs, 0);
  }

  // Calculation points are copied with their values.
  CalPointList cal;
  PointListToCalList(Line(2), cal);
  cal.GetHead().value = 42;
  RepeatRunningSegments(3, cal, 0);
  EXPECT_EQ(cal.GetAt(cal.FindIndex(2)).value, 42);
}

// A running block with the swing settings.
struct SwingParams : tagStitchParamBlock {
  SwingParams(int count, double length, double width) {
    m_Run.m_byRepeatType = 1;
    m_Run.m_byBackForthCount = BYTE(count);
    m_Run.m_dLength = length;
    m_Run.m_dBackForthSwing = width;
  }
};

TEST(AddZigzagPasses, SwingsBackAcrossTheLineAndSewsItAgain) {
  const DesignPointList line = Path({Pt(0, 0), Pt(25, 0), Pt(50, 0)});
  const std::vector<XY> swung = {{0, 0}, {25, 0}, {50, 0}, {25, -10}, {0, 10}, {0, 0}, {25, 0}, {50, 0}};
  DesignPointList points = line;
  AddZigzagPasses(points, SwingParams(2, 2.5, 2.0));
  ExpectPoints(PointsOf(points), swung, 1e-9);

  CalPointList cal;
  PointListToCalList(line, cal);
  AddZigzagPasses(cal, SwingParams(2, 2.5, 2.0));
  ExpectPoints(PointsOf(cal), swung, 1e-9);
  for (const tagsu_dPOINT_Cal& p : cal) EXPECT_EQ(p.value, kCalValueUnset);
}

TEST(AddZigzagPasses, PassesAlternateAndMoveAlongByTheSpacing) {
  // Three passes on a line of stitches half the running length: the swing shrinks with the stitch, and each pass
  // moves its points a fifth further along.
  SwingParams params(4, 5.0, 2.0);
  params.m_Run.m_dBackForthSpacing = 0.2;
  DesignPointList points = Path({Pt(0, 0), Pt(25, 0), Pt(50, 0)});
  AddZigzagPasses(points, params);
  ExpectPoints(PointsOf(points),
               {{0, 0},
                {25, 0},
                {50, 0},  // the line
                {25, -5},
                {0, 5},
                {0, 0},  // pass 0 back to the start
                {5, 5},
                {30, -5},
                {50, 0},  // pass 1 forward, 0.2 along
                {35, -5},
                {10, 5},  // pass 2 back, 0.4 along, and with an odd number of
                {0, 0},
                {25, 0},
                {50, 0}},  // passes the line again from its start
               1e-9);
}

TEST(AddZigzagPasses, NothingForSingleOrUnusableSettings) {
  const SwingParams cases[] = {SwingParams(1, 2.5, 2.0), SwingParams(2, 0, 2.0), SwingParams(2, -1, 2.0),
                               SwingParams(2, 2.5, std::nan(""))};
  for (const SwingParams& params : cases) {
    DesignPointList points = Path({Pt(0, 0), Pt(25, 0)});
    AddZigzagPasses(points, params);
    EXPECT_EQ(points.GetCount(), 2);
  }
}

TEST(PlacePointListOnSegment, TurnsByTheSegmentAndMovesToTheOrigin) {
  const DesignPointList swing = Path({Pt(0, 10, 5), Pt(0, -10)});
  DesignPointList scaled;
  ScalePointList(swing, scaled, 0.5);
  DesignPointList placed;
  PlacePointListOnSegment(placed, scaled, Pt(0, 0), Pt(0, 30), Pt(3, 4));  // along +y
  ExpectPoints(PointsOf(placed), {{-2, 4}, {8, 4}}, 1e-12);
  EXPECT_EQ(placed.GetHead().kind, 5);
  placed.RemoveAll();
  PlacePointListOnSegment(placed, scaled, Pt(1, 1), Pt(1, 1), Pt(3, 4));  // no direction: moved only
  ExpectPoints(PointsOf(placed), {{3, 9}, {3, -1}}, 1e-12);
}

}  // namespace
}  // namespace kuv::columnengine
