#include <gtest/gtest.h>

#include "plintor/objects/curves/tests/curve_fixture.h"

namespace plintor {
namespace {

using test::Fill;

// Corner, arc point, corner, two cubic controls, corner, two smooth points, corner.
class CurveSegmentEnds : public ::testing::Test {
 protected:
  CurveSegmentEnds() {
    Fill(m_curve, {{0, 0},
                   {1, 1, NODE_ARC},
                   {2, 0},
                   {3, 1, NODE_CUBIC},
                   {4, 1, NODE_CUBIC},
                   {5, 0},
                   {6, 1, NODE_SPLINE},
                   {7, 1, NODE_SPLINE},
                   {8, 0}});
  }
  int Index(POSITION pos) const { return m_curve.GetPositionIndex(pos); }
  std::pair<int, int> Ends(int index) {
    POSITION start = nullptr;
    POSITION end = nullptr;
    EXPECT_EQ(m_curve.FindSegmentEnds(m_curve.m_points.FindIndex(index), start, end), 1);
    return {Index(start), Index(end)};
  }
  std::pair<int, int> Controls(int index) {
    POSITION start = nullptr;
    POSITION end = nullptr;
    EXPECT_EQ(m_curve.FindNodeControls(m_curve.m_points.FindIndex(index), start, end), 1);
    return {Index(start), Index(end)};
  }
  CCurve m_curve;
};

TEST_F(CurveSegmentEnds, RangesFollowTheKindOfThePoint) {
  EXPECT_EQ(Ends(0), std::make_pair(0, 2));  // head corner: only the segment after it
  EXPECT_EQ(Ends(1), std::make_pair(0, 2));  // arc point
  EXPECT_EQ(Ends(2), std::make_pair(0, 5));  // corner between the arc and the cubic
  EXPECT_EQ(Ends(3), std::make_pair(2, 5));
  EXPECT_EQ(Ends(4), std::make_pair(2, 5));
  EXPECT_EQ(Ends(7), std::make_pair(5, 8));
  EXPECT_EQ(Ends(8), std::make_pair(5, 8));
}

TEST_F(CurveSegmentEnds, NodeControlsAndNextSegment) {
  EXPECT_EQ(Controls(5), std::make_pair(4, 5));
  EXPECT_EQ(Controls(3), std::make_pair(2, 3));
  EXPECT_EQ(Controls(4), std::make_pair(4, 5));
  EXPECT_EQ(Controls(1), std::make_pair(1, 1));

  POSITION end = nullptr;
  int count = 0;
  EXPECT_EQ(m_curve.NextSegment(m_curve.m_points.FindIndex(2), end, count), NODE_CUBIC);
  EXPECT_EQ(Index(end), 5);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(m_curve.NextSegment(m_curve.m_points.GetTailPosition(), end, count), 255);
}

}  // namespace
}  // namespace plintor
