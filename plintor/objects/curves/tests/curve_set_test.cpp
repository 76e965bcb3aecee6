#include "plintor/objects/curves/curve_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/tests/curve_fixture.h"

namespace plintor {
namespace {

using Points = std::vector<CPoint>;

class CurveSetTest : public test::WorkBufferTest {
 protected:
  // A closed square contour flattening in the test buffer (or, without `owned`, in none).
  CCurve* Square(int left, int top, int right, int bottom, bool owned = true) {
    auto* curve = new CCurve;
    test::Fill(*curve, {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    curve->m_pWorkOwner = &m_buffer;
    curve->CloseCurve(nullptr);
    curve->RecalcShape(1);
    if (!owned) curve->m_pWorkOwner = nullptr;
    return curve;
  }
  CCurve* Line(int x0, int y0, int x1, int y1) {
    auto* curve = new CCurve;
    test::Fill(*curve, {{x0, y0}, {x1, y1}});
    curve->m_pWorkOwner = &m_buffer;
    curve->RecalcShape(1);
    return curve;
  }

  static tagHIT_TARGET Target(int mode) {
    tagHIT_TARGET t{};
    t.m_hit.m_nMode = mode;
    t.m_hit.m_dDistance = -1.0;
    t.m_hit.m_dHandW2 = 5.0;
    t.m_hit.m_dHitW2 = 20.0;
    t.m_hit.m_dDispTol = 0.1;
    return t;
  }
};

TEST_F(CurveSetTest, ContainmentFollowsTheEvenOddRule) {
  CCurveSet set(Square(0, 0, 1000, 1000));
  set.m_curves.AddTail(Square(200, 200, 800, 800));  // a hole
  set.m_curves.AddTail(Square(400, 400, 600, 600));  // an island in the hole
  set.RecalcBounds();
  EXPECT_EQ(CRect(set.m_rcBound), CRect(0, 0, 1000, 1000));
  EXPECT_EQ(set.PtInside(100, 100), 1);
  EXPECT_EQ(set.PtInside(300, 300), 0);
  EXPECT_EQ(set.PtInside(500, 500), 1);
  EXPECT_EQ(set.PtInside(1500, 500), 0);
  EXPECT_EQ(PtInCurveList(nullptr, 1, 1), 0);

  // A curve that cannot flatten adds no contour: the hole is gone.
  CCurveSet unowned(Square(0, 0, 1000, 1000));
  unowned.m_curves.AddTail(Square(200, 200, 800, 800, false));
  EXPECT_EQ(unowned.PtInside(300, 300), 1);
  CCurveSet none(Square(0, 0, 1000, 1000, false));
  EXPECT_EQ(none.PtInside(300, 300), 0);
}

TEST_F(CurveSetTest, WideSetsAreScaledIntoTheRegionRange) {
  CCurveSet set(Square(0, 0, 40000, 2000));
  set.m_curves.AddTail(Square(20000, 500, 39000, 1500));
  EXPECT_EQ(set.PtInside(10000, 1000), 1);
  EXPECT_EQ(set.PtInside(30000, 1000), 0);
  EXPECT_EQ(set.PtInside(39500, 1000), 1);
}

TEST_F(CurveSetTest, PickModeZeroTakesTheFirstCurveHitAndModeTwoTheNearest) {
  CCurveSet set(Line(0, 0, 1000, 0));
  set.m_curves.AddTail(Line(0, 10, 1000, 10));
  set.RecalcBounds();
  const POSITION second = [&] {
    POSITION pos = set.m_curves.GetHeadPosition();
    set.m_curves.GetNext(pos);
    return pos;
  }();
  int kind = 0;
  POSITION hit = nullptr;
  tagHIT_TARGET t = Target(1);
  EXPECT_EQ(set.HitTestLine(500, 8, &kind, nullptr, &t, -1, &hit), 0);
  EXPECT_EQ(hit, set.m_curves.GetHeadPosition());
  EXPECT_EQ(t.m_pTarget, set.m_curves.GetHead());
  t = Target(2);
  EXPECT_EQ(set.HitTestLine(500, 8, &kind, nullptr, &t, -1, &hit), 0);
  EXPECT_EQ(hit, second);
  EXPECT_EQ(t.m_pTarget, set.m_curves.GetAt(second));
  EXPECT_NEAR(t.m_hit.m_dDistance, 2.0, 1e-6);
  t = Target(1);
  EXPECT_EQ(set.HitTestLine(500, 500, &kind, nullptr, &t, -1, &hit), -1);
  CCurveSet empty;
  EXPECT_EQ(empty.HitTestLine(0, 0, &kind, nullptr, &t, -1), -1);

  EXPECT_EQ(set.MoveToFront(set.m_curves.GetHeadPosition()), 0);
  CCurve* moved = set.m_curves.GetAt(second);
  EXPECT_EQ(set.MoveToFront(second), 1);
  EXPECT_EQ(set.m_curves.GetHead(), moved);
  EXPECT_EQ(empty.MoveToFront(nullptr), 0);
}

TEST_F(CurveSetTest, LinkSegmentsJoinTheFirstCurveToEveryOther) {
  CCurveSet set(Square(0, 0, 100, 100));
  int count = -1;
  EXPECT_EQ(set.GetLinkSegments(count), nullptr);
  EXPECT_EQ(count, 0);
  set.m_curves.AddTail(Square(300, 0, 400, 100));
  set.m_curves.AddTail(Square(0, 300, 100, 400));
  const std::unique_ptr<POINT[]> links(set.GetLinkSegments(count));
  ASSERT_TRUE(links);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(links[0].x, 100);
  EXPECT_EQ(links[1].x, 300);
  EXPECT_EQ(links[0].y, links[1].y);
  EXPECT_EQ(links[2].y, 100);
  EXPECT_EQ(links[3].y, 300);
}

}  // namespace
}  // namespace plintor
