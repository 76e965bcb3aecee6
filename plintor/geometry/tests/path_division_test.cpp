#include <cmath>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/tests/path_stitcher_fixture.h"

namespace plintor {
namespace {

using PathDivision = PathStitcherTest;

TEST_F(PathDivision, StraightPathByModeAndSection) {
  const std::vector<tagCEED_POINT> line = {PathNode(0, 0), PathNode(100, 0)};
  EXPECT_EQ(Stitch(line, Block(30, 2)), (StitchPts{{0, 0}, {30, 0}, {60, 0}, {90, 0}, {100, 0}}));
  EXPECT_EQ(Stitch(line, Block(30, 1)), (StitchPts{{0, 0}, {33, 0}, {67, 0}, {100, 0}}));
  // A fixed point count gives the step: five points, 25 apart.
  tagPATH_STITCH_PARA counted = Block(3, 2);
  counted.nPointCount = 5;
  EXPECT_EQ(Stitch(line, counted), (StitchPts{{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}}));

  // The whole path fits one step to its 130; section by section each piece fits its own (100/3 and 30) and both
  // ends of every piece are kept.
  const std::vector<tagCEED_POINT> corner = {PathNode(0, 0), PathNode(100, 0), PathNode(100, 30)};
  EXPECT_EQ(Stitch(corner, Block(30, 1)), (StitchPts{{0, 0}, {33, 0}, {65, 0}, {98, 0}, {100, 30}}));
  tagPATH_STITCH_PARA sections = Block(30, 1);
  sections.bPerSection = 1;
  EXPECT_EQ(Stitch(corner, sections), (StitchPts{{0, 0}, {33, 0}, {67, 0}, {100, 0}, {100, 30}}));
  EXPECT_DOUBLE_EQ(s_.m_dPathLength, 130);
}

TEST_F(PathDivision, WalkEmitsBothEndsAndTheLastTwiceOnAWholeStep) {
  const tagCEED_POINT records[] = {PathNode(0, 0), PathNode(60, 0)};
  s_.AttachBuffer(buffer_.data(), kBufferSize);
  const int n = s_.WalkRecordsByStep(records, 2, 30);
  EXPECT_EQ(PointsOf(reinterpret_cast<const POINT*>(buffer_.data()), n),
            (StitchPts{{0, 0}, {30, 0}, {60, 0}, {60, 0}}));
  // A step that is no positive length places nothing between the ends.
  s_.AttachBuffer(buffer_.data(), kBufferSize);
  EXPECT_EQ(s_.WalkRecordsByStep(records, 2, 0), 2);
  s_.AttachBuffer(buffer_.data(), kBufferSize);
  EXPECT_EQ(s_.WalkRecordsByStep(records, 2, std::nan("")), 2);
}

TEST_F(PathDivision, ArcWithoutCircleIsWalkedAsItsChord) {
  const tagCEED_POINT records[] = {PathNode(0, 0), PathNode(50, 0, NODE_ARC), PathNode(100, 0)};
  EXPECT_DOUBLE_EQ(CPathStitcher::ArcLength(records[0], records[1], records[2]), 100);
  EXPECT_DOUBLE_EQ(CPathStitcher::RecordRunLength(records, 3), 100);
  double radius = -1;
  EXPECT_EQ(CPathStitcher::ArcSweep(records[0], records[1], records[2], radius), 0);
  s_.AttachBuffer(buffer_.data(), kBufferSize);
  const int n = s_.WalkRecordsByStep(records, 3, 30);
  EXPECT_EQ(PointsOf(reinterpret_cast<const POINT*>(buffer_.data()), n),
            (StitchPts{{0, 0}, {30, 0}, {60, 0}, {90, 0}, {100, 0}}));
}

TEST_F(PathDivision, ArcIsSteppedAlongItsCircle) {
  // Half a circle of radius 50 about (50, 0), bulging towards +y.
  const std::vector<tagCEED_POINT> arc = {PathNode(0, 0), PathNode(50, 50, NODE_ARC), PathNode(100, 0)};
  EXPECT_NEAR(CPathStitcher::ArcLength(arc[0], arc[1], arc[2]), 50 * g_Pi, 1e-9);
  const POINT end = CPathStitcher::PointOnArc(arc[0], arc[1], arc[2], 1);
  EXPECT_EQ(PointsOf(&end, 1), (StitchPts{{100, 0}}));
  const POINT middle = CPathStitcher::PointOnArc(arc[2], arc[1], arc[0], 0.5);
  EXPECT_EQ(PointsOf(&middle, 1), (StitchPts{{50, 50}}));

  // 157 long with a wanted step of 30: five steps of 31.4, chords of 30.9.
  const StitchPts points = Stitch(arc, Block(30, 1));
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points.front(), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(points.back(), (std::pair<int, int>{100, 0}));
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(std::hypot(points[i].first - 50, points[i].second), 50, 0.75) << i;
    EXPECT_GE(points[i].second, 0) << i;
    if (i > 0) {
      EXPECT_NEAR(std::hypot(points[i].first - points[i - 1].first, points[i].second - points[i - 1].second), 30.9, 1)
          << i;
    }
  }
}

TEST(PathDivisionLengths, SectionsAndControlRunsAreMeasuredByTheirRecords) {
  const tagCEED_POINT sep = PathNode(0, 0, 255);
  const tagCEED_POINT records[] = {sep, PathNode(0, 0), PathNode(30, 40), sep, PathNode(100, 0), PathNode(100, 10)};
  EXPECT_DOUBLE_EQ(CPathStitcher::RecordListLength(records, 6), 60);
  // Runs of spline or quadratic records add nothing.
  const tagCEED_POINT controls[] = {PathNode(0, 0), PathNode(5, 5, NODE_SPLINE), PathNode(9, 9, NODE_SPLINE),
                                    PathNode(20, 0), PathNode(20, 10)};
  EXPECT_DOUBLE_EQ(CPathStitcher::RecordRunLength(controls, 5), 10);
}

}  // namespace
}  // namespace plintor
