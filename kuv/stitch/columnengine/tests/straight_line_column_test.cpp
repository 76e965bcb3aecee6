#include "kuv/stitch/columnengine/straight_line_column.h"

#include <gtest/gtest.h>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::ExpectPoints;
using test::PointsOf;
using test::Pt;
using test::XY;

// Rail A along y = 0 and rail B along y = 20, rung i at x = 10 i.
struct Column {
  explicit Column(int rungs, double width = 20) {
    for (int i = 0; i < rungs; ++i) {
      a.AddTail(Pt(10.0 * i, 0));
      b.AddTail(Pt(10.0 * i, width));
    }
  }
  void Ends(XY start, XY end, bool closed = false) {
    geometry.m_Points[kGeometryStartPointSlot] = Pt(start.x, start.y);
    geometry.m_Points[kGeometryEndPointSlot] = Pt(end.x, end.y);
    geometry.m_byFlags[kGeometryClosedFlag] = closed ? 1 : 0;
  }
  DesignPointList a, b;
  tagGroupParamBlock geometry;
  StraightLineEnds ends;
  StitchPointList firstRun, firstMeander, secondRun, secondMeander;

  void Build(double runLength, double lineLength) {
    BuildStraightLineRuns(firstRun, a, b, geometry, secondRun, ends, runLength);
    BuildStraightLineMeanders(a, b, ends, firstMeander, secondMeander, lineLength);
  }
};

TEST(StraightLineColumn, StartAndEndAtTheSameRungSewTheColumnInFourLists) {
  Column c(10);
  c.Ends({40, 21}, {40, 19});  // both nearest rail B's rung 4
  c.Build(10, 100);
  EXPECT_EQ(c.ends.startB, 4);
  EXPECT_EQ(c.ends.endB, 4);
  // First run: from rung 4 along the centres back towards rung 0 (its end left to the meander).
  ASSERT_EQ(c.firstRun.GetCount(), 5);
  ExpectPoints({PointsOf(c.firstRun)[0]}, {{40, 20}}, 1e-9);
  for (const tagSTITCH_PT& s : c.firstRun) EXPECT_EQ(s.role, 3);
  // First meander: rungs 0 to 4, ending on rail B at the end rung.
  ExpectPoints(PointsOf(c.firstMeander),
               {{0, 20}, {0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 0}, {30, 0}, {30, 20}, {40, 20}}, 1e-9);
  // Second run: from rung 4 towards the far end, both ends left out.
  EXPECT_EQ(c.secondRun.GetCount(), 5);
  for (const tagSTITCH_PT& s : c.secondRun) EXPECT_GT(s.x, 40);
  // Second meander: from the far end back to rung 5 and on to the end point on rung 4.
  ExpectPoints(PointsOf(c.secondMeander),
               {{90, 20}, {90, 0}, {80, 0}, {80, 20}, {70, 20}, {70, 0}, {60, 0}, {60, 20}, {50, 20}, {50, 0},
                {40, 0}, {40, 20}},
               1e-9);
  for (const tagSTITCH_PT& s : c.secondMeander) EXPECT_EQ(s.role, 0);
}

TEST(StraightLineColumn, EveryLineGetsOneStitchMoreThanWholeLengthsFit) {
  for (const auto& [width, stitches] : {std::pair{10.0, 2}, std::pair{25.0, 3}}) {
    Column c(1, width);
    c.Ends({0, width + 1}, {0, -1});
    c.Build(10, 10);
    EXPECT_EQ(c.firstMeander.GetCount(), stitches + 1) << width;
    EXPECT_NEAR(PointsOf(c.firstMeander)[1].y, width - width / stitches, 1e-9);
    EXPECT_TRUE(c.secondMeander.IsEmpty());
  }
}

TEST(StraightLineColumn, AStartAtRungZeroOrOneHasNoFirstRun) {
  for (const double x : {0.0, 10.0}) {
    Column c(10);
    c.Ends({x, 21}, {90, -1});
    c.Build(10, 10);
    EXPECT_TRUE(c.firstRun.IsEmpty()) << x;
    EXPECT_FALSE(c.firstMeander.IsEmpty());
  }
}

TEST(StraightLineColumn, AClosedColumnWithBothEndsAtRungZeroEndsAtTheLastRung) {
  Column c(10);
  c.Ends({0, 21}, {0, -1}, true);
  c.Build(10, 100);
  EXPECT_EQ(c.ends.startB, 0);
  EXPECT_EQ(c.ends.endA, 9);
  // The first meander covers the whole ring and ends on rail A at the last rung.
  ASSERT_EQ(c.firstMeander.GetCount(), 19);
  ExpectPoints({PointsOf(c.firstMeander).back()}, {{90, 0}}, 1e-9);
}

TEST(StraightLineColumn, RailsOfDifferentLengthsOrAnUnusableLengthGiveNothing) {
  Column c(10);
  c.b.RemoveTail();
  c.Ends({40, 21}, {40, 19});
  c.Build(10, 10);
  Column d(10);
  d.Ends({40, 21}, {40, 19});
  d.Build(0, 0);
  for (Column* col : {&c, &d}) {
    EXPECT_TRUE(col->firstRun.IsEmpty());
    EXPECT_TRUE(col->firstMeander.IsEmpty());
    EXPECT_TRUE(col->secondRun.IsEmpty());
    EXPECT_TRUE(col->secondMeander.IsEmpty());
  }
}

TEST(RotateClosedRails, TurnsTheRingToStartAtTheStartRung) {
  // A square ring of five points (the last repeats the first); B outside, A inside.
  const auto ring = [](double lo, double hi) {
    return test::Path({Pt(lo, lo), Pt(hi, lo), Pt(hi, hi), Pt(lo, hi), Pt(lo, lo)});
  };
  Column c(0);
  c.b = ring(0, 30);
  c.a = ring(10, 20);
  c.Ends({31, 31}, {-1, 31}, true);  // start nearest point 2, end nearest point 3: reversed from 2
  RotateClosedRails(c.b, c.a, c.geometry);
  ExpectPoints(PointsOf(c.b), {{30, 30}, {30, 0}, {0, 0}, {0, 30}, {30, 30}}, 1e-9);
  ExpectPoints(PointsOf(c.a), {{20, 20}, {20, 10}, {10, 10}, {10, 20}, {20, 20}}, 1e-9);
  Column d(0);
  d.b = ring(0, 30);
  d.a = ring(10, 20);
  d.Ends({-1, 31}, {31, 31}, true);  // start at point 3, end at point 2: turned forwards to start at 3
  RotateClosedRails(d.b, d.a, d.geometry);
  ExpectPoints(PointsOf(d.b), {{0, 30}, {0, 0}, {30, 0}, {30, 30}, {0, 30}}, 1e-9);
}

}  // namespace
}  // namespace kuv::columnengine
