#include "kuv/geometry/paths/line_outline_length.h"

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/editstate.h"
#include "outline_test_object.h"

namespace kuv {
namespace {

using test::Pt;

class OutlineLength : public ::testing::Test {
 protected:
  int Change(std::initializer_list<tagsu_dPOINT> outline, double start, double end) {
    for (const tagsu_dPOINT& p : outline) object.points.AddTail(p);
    return ChangeOutlineLength(state, object.points, object, start, end);
  }
  std::vector<tagsu_dPOINT> Points() const { return test::Items(object.points); }

  test::OutlineObject object;
  tagDocEditState state;
};

TEST_F(OutlineLength, TinyLengthsChangeNothing) {
  EXPECT_EQ(Change({Pt(0, 0), Pt(100, 0)}, 0.0005, -0.0005), 0);
  ASSERT_EQ(Points().size(), 2u);
  EXPECT_EQ(Points()[1].x, 100);
  EXPECT_EQ(state.m_nEditPointIndex, -1);
}

TEST_F(OutlineLength, ShorteningTheEndMovesItAlongTheLine) {
  EXPECT_EQ(Change({Pt(0, 0), Pt(100, 0)}, 0, -3), 1);
  const std::vector<tagsu_dPOINT> points = Points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[1].x, 70, 1e-4);
  EXPECT_NEAR(points[1].y, 0, 1e-9);
}

TEST_F(OutlineLength, ShorteningPastTheLastSegmentRemovesItsEndPoint) {
  // Last segment 20 long: 3 (30 units) takes it and 10 units of the one before.
  EXPECT_EQ(Change({Pt(0, 0), Pt(100, 0), Pt(100, 20)}, 0, -3), 1);
  const std::vector<tagsu_dPOINT> points = Points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[1].x, 90, 1e-4);
  EXPECT_NEAR(points[1].y, 0, 1e-9);
}

TEST_F(OutlineLength, ShorteningPastTheWholeOutlineLeavesOnePoint) {
  EXPECT_EQ(Change({Pt(0, 0), Pt(100, 0), Pt(100, 20)}, 0, -50), 1);
  ASSERT_EQ(Points().size(), 1u);
  EXPECT_EQ(Points()[0].x, 0);
}

TEST_F(OutlineLength, ShorteningInsideABezierLeavesItsStartALinePoint) {
  EXPECT_EQ(Change({Pt(0, 0), Pt(20, 0, kPointBezier), Pt(20, 40, kPointBezierControl),
                    Pt(60, 40, kPointBezierControl), Pt(60, 0)},
                   0, -3),
            1);
  const std::vector<tagsu_dPOINT> points = Points();
  ASSERT_GE(points.size(), 4u);
  EXPECT_EQ(points[1].x, 20);
  EXPECT_EQ(points[1].kind, kPointLine);
  for (const tagsu_dPOINT& p : points) EXPECT_NE(p.kind, kPointBezierControl);
  EXPECT_LT(points.back().y, 40);
}

TEST_F(OutlineLength, LengtheningGoesThroughTheEditedPoint) {
  struct Case {
    std::vector<tagsu_dPOINT> outline;
    double start, end;
    INT index;
    double x, y;
  } cases[] = {
      {{Pt(0, 0), Pt(100, 0)}, 2, 0, 0, -20, 0},
      {{Pt(0, 0), Pt(100, 0)}, 0, 2, 1, 120, 0},
      // A Bezier last piece goes on along its last control point to its end.
      {{Pt(0, 0, kPointBezier), Pt(0, 30, kPointBezierControl), Pt(30, 60, kPointBezierControl), Pt(60, 60)},
       0,
       1,
       3,
       70,
       60},
  };
  for (const Case& c : cases) {
    test::OutlineObject line;
    tagDocEditState edit;
    for (const tagsu_dPOINT& p : c.outline) line.points.AddTail(p);
    EXPECT_EQ(ChangeOutlineLength(edit, line.points, line, c.start, c.end), 1);
    EXPECT_EQ(edit.m_nEditPointIndex, c.index);
    EXPECT_NEAR(edit.m_ptEditPoint.x, c.x, 1e-4);
    EXPECT_NEAR(edit.m_ptEditPoint.y, c.y, 1e-4);
  }
}

}  // namespace
}  // namespace kuv
