#include "kuv/geometry/points/segment_box_crossing.h"

#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

TEST(SegmentCrossesBoxEdges, ACrossingOfAnyEdgeGivesTheCentre) {
  tagsu_dBOX box;
  box.min = Pt(0, 0);
  box.max = Pt(10, 4);
  box.centre = Pt(5, 2);
  struct Case {
    tagsu_dPOINT start, end;
    INT expected;
  };
  const Case cases[] = {
      {Pt(-1, 2), Pt(1, 2), 1},          // left edge
      {Pt(5, 3), Pt(5, 6), 1},           // top edge
      {Pt(-1, -1), Pt(11, 5), 1},        // right across
      {Pt(1, 1), Pt(9, 3), 0},           // inside
      {Pt(-3, -1), Pt(-1, 6), 0},        // outside
      {Pt(-1, 2), Pt(-0.0004, 2), 1},    // ends within half a thousandth of the edge: counts as touching
      {Pt(-1, 2), Pt(-0.0006, 2), 0},
  };
  for (const Case& c : cases) {
    tagsu_dPOINT centre = Pt(-9, -9);
    EXPECT_EQ(SegmentCrossesBoxEdges(c.start, box, c.end, centre), c.expected) << c.start.x << "," << c.start.y;
    EXPECT_EQ(centre.x, c.expected ? 5 : -9);
    EXPECT_EQ(centre.y, c.expected ? 2 : -9);
  }
}

}  // namespace
}  // namespace kuv
