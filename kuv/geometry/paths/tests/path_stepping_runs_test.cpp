#include "kuv/geometry/paths/path_stepping_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/globals.h"

namespace kuv {
namespace {

using test::PathOf;
using test::Polyline;
using test::Pt;
using test::XY;

std::vector<tagsu_dPOINT> Points(const DesignPointList& list) { return {list.begin(), list.end()}; }
std::vector<tagSTITCH_PT> Needles(const StitchPointList& list) { return {list.begin(), list.end()}; }

void ExpectPoints(const DesignPointList& list, std::initializer_list<XY> expected) {
  const auto points = Points(list);
  ASSERT_EQ(points.size(), expected.size());
  std::size_t i = 0;
  for (const XY& e : expected) {
    EXPECT_NEAR(points[i].x, e.x, 1e-9) << i;
    EXPECT_NEAR(points[i].y, e.y, 1e-9) << i;
    ++i;
  }
}

// How far the point lies off the ellipse x^2/a^2 + y^2/b^2 = 1, as a fraction of its size.
double OffEllipse(const tagsu_dPOINT& p, double a, double b) {
  return std::fabs(std::sqrt(p.x * p.x / (a * a) + p.y * p.y / (b * b)) - 1);
}

TEST(FlattenPathPieces, StraightPiecesRepeatInnerVerticesAndAppend) {
  DesignPointList out = Polyline({{-1, -1}});
  FlattenPathToPolyline(PathOf({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}), out);
  ExpectPoints(out, {{-1, -1}, {0, 0}, {4, 0}, {4, 0}, {4, 3}});
}

TEST(FlattenPathPieces, OtherKindsAreSkippedAndIncompleteArcsEndTheWalk) {
  DesignPointList out;
  FlattenPathToPolyline(PathOf({{0, 0, 7}, {1, 1, 0}, {2, 1, 0}}), out);
  ExpectPoints(out, {{1, 1}, {2, 1}});

  out.RemoveAll();
  FlattenPathToPolyline(PathOf({{0, 0, 0}, {1, 0, 4}, {2, 0, 0}}), out);
  ExpectPoints(out, {{0, 0}, {1, 0}});
}

TEST(FlattenPathPieces, BezierRunStartsAtItsFirstPointAndReachesTheEndOfThePath) {
  DesignPointList out;
  FlattenPathToPolyline(PathOf({{0, 0, 0}, {10, 0, 1}, {12, 3, 3}, {16, 3, 3}, {18, 0, 2}}), out);
  const auto points = Points(out);
  ASSERT_GT(points.size(), 5u);
  EXPECT_EQ(points[1].x, 10);
  EXPECT_EQ(points[2].x, 10);  // the run contributes its own start
  EXPECT_NEAR(points.back().x, 18, 1e-9);
  EXPECT_NEAR(points.back().y, 0, 1e-9);
  for (const tagsu_dPOINT& p : points) EXPECT_LE(p.y, 2.25 + 1e-9);  // the curve's top
}

TEST(FlattenPathPieces, ArcThenLineContinuesFromTheArcEnd) {
  DesignPointList out;
  FlattenPathToPolyline(PathOf({{0, 0, 4}, {5, 5, 5}, {10, 0, 0}, {20, 0, 0}}), out);
  const auto points = Points(out);
  ASSERT_GT(points.size(), 5u);
  for (std::size_t i = 0; i + 2 < points.size(); ++i)
    EXPECT_NEAR(std::hypot(points[i].x - 5, points[i].y), 5, 0.05) << i;
  EXPECT_NEAR(points[points.size() - 2].x, 10, 1e-9);
  EXPECT_EQ(points.back().x, 20);
}

TEST(FlattenPathPieces, EllipseIsTheWholePath) {
  DesignPointList out;
  FlattenPathToPolyline(PathOf({{-4, 0, 8}, {0, 2, 9}, {4, 0, 0}, {100, 100, 0}, {200, 200, 0}}), out);
  const auto points = Points(out);
  ASSERT_GT(points.size(), 8u);
  for (const tagsu_dPOINT& p : points) EXPECT_LT(OffEllipse(p, 4, 2), 0.02) << p.x << "," << p.y;
  EXPECT_NEAR(points.front().x, -4, 1e-9);
  EXPECT_NEAR(points.back().x, -4, 1e-9);
}

TEST(DivideClosedPath, TwoPointsGoThereAndBack) {
  DesignPointList out = Polyline({{99, 99}, {50, 50}});
  DivideClosedPathByStep(PathOf({{0, 0, 0}, {10, 0, 0}}), out, 2.5);
  // The first piece's start replaces the last point the list held.
  ExpectPoints(out, {{99, 99}, {0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}, {10, 0}, {7.5, 0}, {5, 0}, {2.5, 0}, {0, 0}});
}

TEST(DivideClosedPath, PointOfAnotherKindEndsTheWalk) {
  DesignPointList out;
  DivideClosedPathByStep(PathOf({{0, 0, 0}, {10, 0, 7}, {10, 10, 0}}), out, 2.5);
  ExpectPoints(out, {{0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}, {10, 0}});
}

TEST(DivideClosedPath, BezierRunAtTheEndClosesOnTheHead) {
  DesignPointList out;
  DivideClosedPathByStep(PathOf({{0, 0, 1}, {0, 5, 3}, {10, 5, 3}, {10, 0, 2}, {10, -5, 3}, {0, -5, 3}}), out, 1);
  const auto points = Points(out);
  ASSERT_GT(points.size(), 10u);
  EXPECT_NEAR(points.front().x, 0, 1e-9);
  EXPECT_NEAR(points.back().x, 0, 1e-9);
  EXPECT_NEAR(points.back().y, 0, 1e-9);
  bool below = false;
  for (const tagsu_dPOINT& p : points) below = below || p.y < -1;
  EXPECT_TRUE(below);
}

TEST(EllipsePointsInBox, AtLeastThreeStepsAndTheListIsEmptiedFirst) {
  DesignPointList one = Polyline({{99, 99}});
  DesignPointList three;
  EllipsePointsInBox(-4, -2, one, 4, 2, 1);
  EllipsePointsInBox(-4, -2, three, 4, 2, 3);
  const auto a = Points(one), b = Points(three);
  ASSERT_EQ(a.size(), 4u);  // three steps round, back at the start
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
  }
  EXPECT_NEAR(a.front().x, -4, 1e-9);
  EXPECT_NEAR(a.front().y, 0, 1e-9);
  EXPECT_NEAR(a.back().x, -4, 1e-9);
}

TEST(EllipsePointsInBox, PointsLieEvenlyOnTheInscribedEllipse) {
  DesignPointList out;
  EllipsePointsInBox(10, 20, out, 18, 24, 8);
  const auto points = Points(out);
  ASSERT_EQ(points.size(), 9u);
  for (tagsu_dPOINT p : points) {
    p.x -= 14;
    p.y -= 22;
    EXPECT_LT(OffEllipse(p, 4, 2), 0.02);
  }
  const double first = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
  for (std::size_t i = 1; i + 1 < points.size(); ++i)
    EXPECT_NEAR(std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y), first, 0.4);
}

// Keeps the process-wide import flag as the tests found it.
class RunStitchesTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = g_bMachineImport; }
  void TearDown() override { g_bMachineImport = saved_; }

  static std::vector<double> Xs(const StitchPointList& out) {
    std::vector<double> xs;
    for (const tagSTITCH_PT& p : out) xs.push_back(p.x);
    return xs;
  }

 private:
  BYTE saved_ = 0;
};

TEST_F(RunStitchesTest, LongStepsAreSplitFromTheirSegmentStart) {
  g_bMachineImport = 0;
  StitchPointList out;
  RunStitchesAlongPolyline(out, Polyline({{0, 0}, {20, 0}}), -3, 2, 5, 0);
  // The last step ends on the last vertex and is not split.
  EXPECT_EQ(Xs(out), (std::vector<double>{0, 2, 4, 5, 7, 9, 10, 12, 14, 15, 20}));

  const auto needles = Needles(out);
  // A plain needle point first.
  EXPECT_EQ(needles[0].kind, 0);
  EXPECT_EQ(needles[0].formMask, 0);
  EXPECT_EQ(needles[0].angle, kStitchAngleUnset);
  for (std::size_t i : {3u, 6u, 10u}) {
    EXPECT_EQ(needles[i].kind, 7) << i;
    EXPECT_EQ(needles[i].formMask, 0xFFFD) << i;  // -3 sign-extended
    EXPECT_EQ(needles[i].subCode, 0) << i;
  }
  for (std::size_t i : {1u, 2u, 7u}) {
    EXPECT_EQ(needles[i].kind, 0) << i;
    EXPECT_EQ(needles[i].formMask, 0) << i;
    EXPECT_EQ(needles[i].subCode, 1) << i;
    EXPECT_EQ(needles[i].angle, kStitchAngleUnset) << i;
  }

  g_bMachineImport = 1;
  out.RemoveAll();
  RunStitchesAlongPolyline(out, Polyline({{0, 0}, {20, 0}}), 1, 2, 5, 0);
  EXPECT_EQ(Needles(out)[1].subCode, 0);
}

TEST_F(RunStitchesTest, StepsCrossVerticesAndSplitOnlyTheLastSegment) {
  StitchPointList out;
  RunStitchesAlongPolyline(out, Polyline({{0, 0}, {3, 0}, {3, 4}}), 0, 1.5, 5, 0);
  const auto needles = Needles(out);
  ASSERT_EQ(needles.size(), 4u);
  const XY expected[] = {{0, 0}, {3, 1.5}, {3, 2}, {3, 4}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(needles[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(needles[i].y, expected[i].y, 1e-9) << i;
  }
  EXPECT_EQ(needles[1].kind, 0);
  EXPECT_EQ(needles[2].kind, 7);
  EXPECT_EQ(needles[3].kind, 7);
}

TEST_F(RunStitchesTest, StepGrowsByTheIncrementAndEndsOnTheLastVertex) {
  StitchPointList out;
  RunStitchesAlongPolyline(out, Polyline({{0, 0}, {20, 0}}), 0, 100, 2, 1);
  EXPECT_EQ(Xs(out), (std::vector<double>{0, 2, 5, 9, 14, 20}));
}

TEST_F(RunStitchesTest, ShortOrEmptyPolylinesGiveAtMostTheFirstPoint) {
  StitchPointList out;
  RunStitchesAlongPolyline(out, DesignPointList(), 0, 2, 5, 0);
  EXPECT_TRUE(out.IsEmpty());
  RunStitchesAlongPolyline(out, Polyline({{3, 4}}), 0, 2, 5, 0);
  RunStitchesAlongPolyline(out, Polyline({{1, 1}, {1.0005, 1}}), 0, 2, 5, 0);
  const auto needles = Needles(out);
  ASSERT_EQ(needles.size(), 2u);
  EXPECT_EQ(needles[0].x, 3);
  EXPECT_EQ(needles[1].x, 1);
}

TEST_F(RunStitchesTest, NonPositiveLengthsEndPromptly) {
  struct Case {
    const char* name;
    double maxLength, firstStep, increment;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {"no split length", 0, 5, 0, {0, 5, 10, 15, 20}},
      {"negative split length", -2, 5, 0, {0, 5, 10, 15, 20}},
      {"no step", 2, 0, 0, {0}},
      {"shrinking step", 100, 3, -1, {0, 3, 5, 6}},
      {"step not a number", 2, std::nan(""), 0, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StitchPointList out;
    RunStitchesAlongPolyline(out, Polyline({{0, 0}, {20, 0}}), 0, c.maxLength, c.firstStep, c.increment);
    EXPECT_EQ(Xs(out), c.xs);
  }
}

// A step or split length tiny against the polyline would place points without end: the run is refused whole.
TEST_F(RunStitchesTest, StepsTooSmallForTheLengthAreRefusedWithNothingAppended) {
  struct Case {
    const char* name;
    double maxLength, firstStep, increment;
  };
  const Case cases[] = {
      {"tiny step", 0, 1e-9, 0},
      {"tiny step that grows slowly", 0, 1e-9, 1e-12},
      {"tiny split length", 1e-9, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StitchPointList out;
    out.AddTail(tagSTITCH_PT{});
    EXPECT_FALSE(RunStitchesAlongPolyline(out, Polyline({{0, 0}, {20, 0}}), 0, c.maxLength, c.firstStep, c.increment));
    EXPECT_EQ(out.GetCount(), 1);
  }
  // A long run of short steps under the limit still walks to the end.
  StitchPointList out;
  EXPECT_TRUE(RunStitchesAlongPolyline(out, Polyline({{0, 0}, {20000, 0}}), 0, 0, 0.1, 0));
  EXPECT_EQ(out.GetCount(), 200001);
  EXPECT_NEAR(out.GetTail().x, 20000, 0.001);
}

}  // namespace
}  // namespace kuv
