#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/base/matrix.h"
#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/curves/tests/curve_fixture.h"

namespace plintor {
namespace {

using test::Fill;
using test::PointsOf;

class CurveShape : public test::WorkBufferTest {};

TEST_F(CurveShape, LengthAndBoundsComeFromTheFlattenedCurve) {
  CCurve line;
  Make(line, {{0, 0}, {300, 400}});
  EXPECT_DOUBLE_EQ(line.GetLength(), 500.0);
  EXPECT_EQ(CRect(line.m_head.m_rcBound), CRect(0, 0, 300, 400));

  // Half a circle of radius 50 above the chord: its top is part of the bounds.
  CCurve arc;
  Make(arc, {{0, 0}, {50, -50, NODE_ARC}, {100, 0}});
  EXPECT_NEAR(arc.GetLength(), M_PI * 50, 0.5);
  EXPECT_EQ(CRect(arc.m_head.m_rcBound), CRect(0, -50, 100, 0));
  EXPECT_DOUBLE_EQ(arc.m_head.m_dCenterX, 50.0);
  EXPECT_DOUBLE_EQ(arc.m_head.m_dCenterY, -25.0);
  EXPECT_EQ(CPoint(arc.m_head.m_ptCenter), CPoint(50, -25));
}

TEST_F(CurveShape, WithoutOwnerOrRoomTheBoundsStayAndTheLengthIsZero) {
  const RECT before{1, 2, 3, 4};
  CCurve orphan;
  Fill(orphan, {{0, 0}, {300, 400}});
  orphan.m_head.m_rcBound = before;
  orphan.RecalcShape(1);
  EXPECT_EQ(CRect(orphan.m_head.m_rcBound), CRect(before));
  EXPECT_EQ(orphan.GetLength(), 0.0);

  CCurve unallocated;
  Fill(unallocated, {{0, 0}, {300, 400}});
  m_buffer.m_bAllocated = FALSE;
  unallocated.m_pWorkOwner = &m_buffer;
  EXPECT_EQ(unallocated.GetLength(), 0.0);
  int count = -1;
  EXPECT_EQ(unallocated.GetFlattenedPoints(count, 1.0), nullptr);
  EXPECT_EQ(count, 0);
  m_buffer.m_bAllocated = TRUE;

  // A buffer too small for the nodes: the pool runs out and the bounds stay.
  CCurve big;
  Make(big, {{0, 0}, {10, 10}, {20, 0}, {30, 10}});
  big.m_head.m_rcBound = before;
  BYTE tiny[24];
  big.RecalcShape(1, tiny, sizeof tiny);
  EXPECT_EQ(CRect(big.m_head.m_rcBound), CRect(before));
}

TEST_F(CurveShape, TranslationMovesByTheRoundedOffsetWhateverTheReferenceFlag) {
  for (int setRef : {0, 1}) {
    CCurve curve;
    Make(curve, {{0, 0}, {100, 50}});
    curve.m_head.m_ptCenter = POINT{7, 7};
    tagMATRIX3 m;
    SetTranslateMatrix(m, 10.4, -2.6);
    curve.Transform(m, 1000, 1000, setRef);
    EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{10, -3}, {110, 47}}));
    EXPECT_EQ(CRect(curve.m_head.m_rcBound), CRect(10, -3, 110, 47));
    EXPECT_EQ(CPoint(curve.m_head.m_ptCenter), CPoint(17, 4)) << setRef;
  }

  CCurve scaled;
  Make(scaled, {{0, 0}, {100, 50}});
  tagMATRIX3 twice;
  SetScaleMatrix(twice, 2, 2);
  scaled.Transform(twice, 0, 0, 0);
  EXPECT_EQ(PointsOf(scaled), (std::vector<CPoint>{{0, 0}, {200, 100}}));
  EXPECT_EQ(CPoint(scaled.m_head.m_ptCenter), CPoint(100, 50));  // the old reference point mapped
  EXPECT_DOUBLE_EQ(scaled.m_head.m_dCenterX, 100.0);
  scaled.Transform(twice, -5, 6, 1);
  EXPECT_EQ(CPoint(scaled.m_head.m_ptCenter), CPoint(-5, 6));
}

TEST(CurveSelect, ModesSetToggleOrKeepTheFlag) {
  struct Case {
    int selected, hit, mode, expected;
  };
  const Case cases[] = {
      {1, 0, SELECT_TOGGLE, 1}, {1, 1, SELECT_TOGGLE, 0},          {0, 1, SELECT_TOGGLE, 1},
      {1, 0, SELECT_SET, 0},    {1, 0, SELECT_SET_WHEN_CLEAR, 1}, {0, 1, SELECT_SET_WHEN_CLEAR, 1},
      {1, 0, 7, 1},
  };
  for (const Case& c : cases) {
    CCurve curve;
    curve.m_head.m_rcBound = RECT{1, 2, 3, 4};
    curve.m_nSelected = c.selected;
    RECT out{};
    EXPECT_EQ(curve.Select(c.hit, &out, c.mode), c.expected) << c.selected << c.hit << c.mode;
    if (c.expected) {
      EXPECT_EQ(CRect(out), CRect(1, 2, 3, 4));
    }
  }
}

// The view's pick record for a pick kind, with 5 units of tolerance.
tagOBJ_HIT Pick(int kind, int hitMode = 1) {
  tagOBJ_HIT pick{};
  pick.m_nMode = kind;
  pick.m_target.m_hit.m_nMode = hitMode;
  pick.m_target.m_hit.m_dDistance = -1;
  pick.m_target.m_hit.m_dHandW2 = 5;
  pick.m_target.m_hit.m_dHitW2 = 5;
  pick.m_target.m_hit.m_dDispTol = 1;
  return pick;
}

class CurveHits : public test::WorkBufferTest {
 protected:
  CurveHits() { Make(m_square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true); }
  CCurve m_square;
};

TEST_F(CurveHits, PickKindsChooseBetweenLineAndInside) {
  struct Case {
    int kind, x, y, expected;
  };
  const Case cases[] = {
      {PICK_LINE, 50, 50, 0},        {2, 50, 50, 1},      {PICK_INSIDE_ONLY, 50, 50, 1},
      {PICK_LINE, 50, -3, 1},        {PICK_INSIDE_ONLY, 50, -3, 0},
      {PICK_BOUNDS, 50, 50, 1},      {PICK_BOUNDS, 50, -3, 0},
  };
  for (const Case& c : cases) {
    tagOBJ_HIT pick = Pick(c.kind);
    EXPECT_EQ(m_square.HitTestAt(c.x, c.y, nullptr, SELECT_TEST_ONLY, &pick), c.expected)
        << c.kind << " at " << c.x << "," << c.y;
  }
  tagOBJ_HIT line = Pick(PICK_LINE);
  ASSERT_EQ(m_square.HitTestAt(50, -3, nullptr, SELECT_TEST_ONLY, &line), 1);
  EXPECT_EQ(line.m_target.m_pTarget, &m_square);
  EXPECT_EQ(line.m_target.m_nPartKind, HIT_PART_LINE);
  EXPECT_EQ(line.m_target.m_nLast, 2);
}

TEST_F(CurveHits, ASelectedCurveAnswersModeOneAtOnce) {
  m_square.m_nSelected = 1;
  tagOBJ_HIT pick = Pick(PICK_LINE);
  RECT out{};
  EXPECT_EQ(m_square.HitTestAt(5000, 5000, &out, SELECT_SET_WHEN_CLEAR, &pick), 1);
  EXPECT_EQ(CRect(out), CRect(m_square.m_head.m_rcBound));
  EXPECT_EQ(pick.m_target.m_pTarget, nullptr);  // nothing was tested

  m_square.m_head.m_byState[HEAD_SELECTABLE] = 0;
  EXPECT_EQ(m_square.HitTestAt(50, 50, &out, SELECT_SET, nullptr), 0);
}

TEST_F(CurveHits, NearestNodePickReplacesAnEarlierHitOnlyWhenNearer) {
  CCurve other;
  tagHIT_TARGET target{};
  target.m_pTarget = &other;
  target.m_nPartKind = HIT_PART_NODE;
  target.m_hit.m_nMode = 3;
  target.m_hit.m_dDistance = 10;
  int kind = -1;
  EXPECT_EQ(m_square.HitTestLine(120, 0, &kind, nullptr, &target, -1), -1);
  EXPECT_EQ(target.m_pTarget, &other);
  EXPECT_EQ(target.m_hit.m_dDistance, 10);

  EXPECT_EQ(m_square.HitTestLine(104, 103, &kind, nullptr, &target, -1), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(target.m_pTarget, &m_square);
  EXPECT_EQ(target.m_nPartKind, HIT_PART_NODE);
  EXPECT_EQ(target.m_nIndex, 2);
  EXPECT_DOUBLE_EQ(target.m_hit.m_dDistance, 5.0);
  EXPECT_EQ(target.m_hit.m_byKind, 255);
}

TEST_F(CurveHits, NodeHitsAndRoleFilter) {
  tagHIT_TARGET target{};
  target.m_hit.m_nMode = 0;
  target.m_hit.m_dHandW2 = 3;
  int kind = -1;
  EXPECT_EQ(m_square.HitTestLine(102, 97, &kind, nullptr, &target, -1), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(target.m_hit.m_nIndex1, 2);
  EXPECT_EQ(CPoint(target.m_hit.m_ptHit), CPoint(100, 100));

  m_square.m_attr.m_nRole = 13;  // a start point: not pickable under the main-outline filter
  EXPECT_EQ(m_square.HitTestLine(100, 100, &kind, nullptr, &target, ROLE_HIT_MAIN), -1);
  EXPECT_EQ(kind, 0);
}

TEST_F(CurveHits, ObjectsAndRectanglesSelectByCrossingOrInclusion) {
  CCurve crossing;
  Make(crossing, {{50, 50}, {150, 50}, {150, 150}, {50, 150}}, true);
  EXPECT_EQ(m_square.HitTestObject(&crossing, TRUE, nullptr, SELECT_TEST_ONLY), 1);
  EXPECT_EQ(m_square.HitTestObject(&crossing, FALSE, nullptr, SELECT_TEST_ONLY), 0);
  CCurve around;
  Make(around, {{-10, -10}, {200, -10}, {200, 200}, {-10, 200}}, true);
  EXPECT_EQ(m_square.HitTestObject(&around, FALSE, nullptr, SELECT_SET), 1);
  EXPECT_EQ(m_square.m_nSelected, 1);

  EXPECT_EQ(m_square.HitTestInRect(RECT{-1, -1, 101, 101}, nullptr, SELECT_TEST_ONLY), 1);
  EXPECT_EQ(m_square.HitTestInRect(RECT{0, 0, 100, 100}, nullptr, SELECT_TEST_ONLY), 0);
}

}  // namespace
}  // namespace plintor
