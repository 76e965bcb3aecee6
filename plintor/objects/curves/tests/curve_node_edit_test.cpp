#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/tests/curve_fixture.h"

namespace plintor::test {
namespace {

using Points = std::vector<CPoint>;
using Types = std::vector<BYTE>;

tagHIT_TARGET NodePick(CCurve& curve, int index) {
  tagHIT_TARGET pick{};
  InitShapeHitTarget(pick, &curve);
  pick.m_nPartKind = HIT_PART_NODE;
  pick.m_nIndex = index;
  return pick;
}

tagHIT_TARGET LinePick(CCurve& curve, int first, int last, BYTE kind, POINT hit, double t) {
  tagHIT_TARGET pick{};
  InitShapeHitTarget(pick, &curve);
  pick.m_nPartKind = HIT_PART_LINE;
  pick.m_hit.m_nIndex1 = first;
  pick.m_hit.m_nIndex2 = last;
  pick.m_hit.m_byKind = kind;
  pick.m_hit.m_ptHit = hit;
  pick.m_hit.m_dT = t;
  return pick;
}

CCurve* Edit(CCurve& curve, int code, int index = -1, BYTE type = 0, int dx = 0, int dy = 0) {
  tagHIT_TARGET pick = index >= 0 ? NodePick(curve, index) : tagHIT_TARGET{};
  tagCURVE_EDIT_CMD cmd{code, type, dx, dy};
  return curve.EditPoints(index >= 0 ? &pick : nullptr, &cmd);
}

void Select(CCurve& curve, std::initializer_list<int> indexes) {
  curve.SetEditMode(1);
  for (int i : indexes) curve.m_points.GetAt(curve.m_points.FindIndex(i)).bySelected = 1;
}

class NodeEditTest : public WorkBufferTest {};

TEST_F(NodeEditTest, SmoothingACornerDependsOnItsNeighbours) {
  CCurve corners;
  Make(corners, {{0, 0}, {50, 0}, {100, 50}});
  EXPECT_EQ(Edit(corners, CURVE_EDIT_SMOOTH, 1), nullptr);
  EXPECT_EQ(TypesOf(corners), (Types{0, 0, 0}));

  CCurve spline;
  Make(spline, {{0, 0}, {50, 0}, {80, 30, NODE_SPLINE}, {100, 50}});
  EXPECT_EQ(Edit(spline, CURVE_EDIT_SMOOTH, 1), &spline);
  EXPECT_EQ(TypesOf(spline), (Types{0, 1, 1, 0}));

  // A control beside a straight segment moves onto the segment's extension, keeping its distance.
  CCurve half;
  Make(half, {{0, 0}, {100, 0}, {130, 40, NODE_CUBIC}, {150, 60, NODE_CUBIC}, {200, 0}});
  EXPECT_EQ(Edit(half, CURVE_EDIT_SMOOTH, 1), &half);
  EXPECT_EQ(PointsOf(half)[2], CPoint(150, 0));
}

TEST_F(NodeEditTest, TwoControlsAreTurnedOntoOneLineThroughTheNode) {
  const auto make = [this](CCurve& c) {
    Make(c, {{0, 0}, {20, 80, NODE_CUBIC}, {60, 90, NODE_CUBIC}, {100, 100}, {100, 160, NODE_CUBIC},
             {150, 170, NODE_CUBIC}, {200, 100}});
  };
  CCurve smooth, symmetric;
  make(smooth);
  make(symmetric);
  ASSERT_EQ(Edit(smooth, CURVE_EDIT_SMOOTH, 3), &smooth);
  ASSERT_EQ(Edit(symmetric, CURVE_EDIT_SYMMETRIC, 3), &symmetric);
  const double dP = std::hypot(40.0, 10.0);
  const double dS = 60.0;
  for (CCurve* c : {&smooth, &symmetric}) {
    const Points p = PointsOf(*c);
    const double ax = p[2].x - p[3].x, ay = p[2].y - p[3].y;
    const double bx = p[4].x - p[3].x, by = p[4].y - p[3].y;
    // Opposite directions, within the rounding of the coordinates.
    EXPECT_NEAR(std::atan2(ay, ax) - std::atan2(-by, -bx), 0.0, 0.03);
    const bool mean = c == &symmetric;
    EXPECT_NEAR(std::hypot(ax, ay), mean ? (dP + dS) / 2 : dP, 1.0);
    EXPECT_NEAR(std::hypot(bx, by), mean ? (dP + dS) / 2 : dS, 1.0);
  }
}

TEST_F(NodeEditTest, TypeChangesOfOneNode) {
  CCurve quad;
  Make(quad, {{0, 0}, {3, 3, NODE_QUADRATIC}, {6, 0}});
  EXPECT_EQ(Edit(quad, CURVE_EDIT_QUADRATIC_TO_CUBIC, 1), &quad);
  EXPECT_EQ(PointsOf(quad), (Points{{0, 0}, {2, 2}, {4, 2}, {6, 0}}));
  EXPECT_EQ(TypesOf(quad), (Types{0, 4, 4, 0}));

  // The first control of a cubic pair made a corner takes both controls away.
  EXPECT_EQ(Edit(quad, CURVE_EDIT_TO_LINE, 1), &quad);
  EXPECT_EQ(PointsOf(quad), (Points{{0, 0}, {6, 0}}));

  CCurve line;
  Make(line, {{0, 0}, {50, 20}, {100, 0}, {150, 0}});
  EXPECT_EQ(Edit(line, CURVE_EDIT_TO_ARC, 1), &line);
  EXPECT_EQ(Edit(line, CURVE_EDIT_TO_ARC, 2), nullptr);  // beside an arc point
  EXPECT_EQ(Edit(line, CURVE_EDIT_TO_LINE, 1), &line);
  EXPECT_EQ(Edit(line, CURVE_EDIT_TO_QUADRATIC, 0), nullptr);  // never the head
  EXPECT_EQ(TypesOf(line), (Types{0, 0, 0, 0}));

  // Kind-restricted conversions refuse other curve kinds.
  line.m_head.m_nKind = 12;
  EXPECT_EQ(Edit(line, CURVE_EDIT_TO_ARC, 1), nullptr);
  EXPECT_EQ(Edit(line, CURVE_EDIT_TO_SPLINE, 1), &line);
}

TEST_F(NodeEditTest, SelectedNodeCommands) {
  CCurve curve;
  Make(curve, {{0, 0}, {50, 20}, {100, 0}});
  Select(curve, {1});
  EXPECT_EQ(Edit(curve, CURVE_EDIT_CONVERT_SELECTED), &curve);
  EXPECT_EQ(TypesOf(curve), (Types{0, 1, 0}));
  EXPECT_EQ(Edit(curve, CURVE_EDIT_CONVERT_SELECTED), &curve);
  EXPECT_EQ(TypesOf(curve), (Types{0, 0, 0}));
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{1}));

  EXPECT_EQ(Edit(curve, CURVE_EDIT_OFFSET_SELECTED, -1, 0, 5, -7), &curve);
  EXPECT_EQ(PointsOf(curve), (Points{{0, 0}, {55, 13}, {100, 0}}));

  // The selection walks on and wraps; without one the tail (open) is taken.
  EXPECT_EQ(Edit(curve, CURVE_EDIT_SELECT_NEXT), &curve);
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{2}));
  EXPECT_EQ(Edit(curve, CURVE_EDIT_SELECT_NEXT), &curve);
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{0}));
  curve.ClearPointSelection(0);
  EXPECT_EQ(Edit(curve, CURVE_EDIT_SELECT_NEXT), &curve);
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{2}));

  CCurve closed;
  Make(closed, {{0, 0}, {100, 0}, {100, 100}}, true);
  closed.SetEditMode(1);
  EXPECT_EQ(Edit(closed, CURVE_EDIT_SELECT_NEXT), nullptr);  // the tail is only the head repeated
  EXPECT_TRUE(SelectedIndexes(closed).empty());
  Select(closed, {2});
  EXPECT_EQ(Edit(closed, CURVE_EDIT_SELECT_NEXT), &closed);
  EXPECT_EQ(SelectedIndexes(closed), (std::vector<int>{0}));
  EXPECT_EQ(Edit(closed, CURVE_EDIT_SELECT_PREVIOUS), &closed);
  EXPECT_EQ(SelectedIndexes(closed), (std::vector<int>{2}));
}

TEST_F(NodeEditTest, InsertionSplitsTheHitSegment) {
  CCurve cubic;
  Make(cubic, {{0, 0}, {0, 100, NODE_CUBIC}, {100, 100, NODE_CUBIC}, {100, 0}});
  POSITION pos = nullptr;
  tagHIT_TARGET pick = LinePick(cubic, 0, 3, NODE_CUBIC, POINT{50, 75}, 0.5);
  ASSERT_EQ(cubic.InsertNodeAtPick(nullptr, &pick, &pos), 1);
  EXPECT_EQ(PointsOf(cubic), (Points{{0, 0}, {0, 50}, {25, 75}, {50, 75}, {75, 75}, {100, 50}, {100, 0}}));
  EXPECT_EQ(TypesOf(cubic), (Types{0, 4, 4, 0, 4, 4, 0}));
  EXPECT_EQ(cubic.GetPositionIndex(pos), 3);

  CCurve line;
  Make(line, {{0, 0}, {100, 0}, {100, 100, NODE_SPLINE}, {0, 100}});
  pick = LinePick(line, 0, 1, NODE_STRAIGHT, POINT{40, 0}, 0.4);
  ASSERT_EQ(line.EditPickedPoint(nullptr, &pick), 1);
  EXPECT_EQ(PointsOf(line)[1], CPoint(40, 0));
  // A hit on a node duplicates corner nodes only.
  pick = LinePick(line, 2, 2, NODE_STRAIGHT, POINT{100, 0}, 0);
  ASSERT_EQ(line.EditPickedPoint(nullptr, &pick), 1);
  EXPECT_EQ(PointsOf(line), (Points{{0, 0}, {40, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}}));
  pick = LinePick(line, 4, 4, NODE_STRAIGHT, POINT{100, 100}, 0);
  EXPECT_EQ(line.EditPickedPoint(nullptr, &pick), 0);
}

TEST_F(NodeEditTest, ArcPickKeepsTheOldArcPointOnTheOtherHalf) {
  CCurve arc;
  Make(arc, {{-100, 0}, {0, 100, NODE_ARC}, {100, 0}});
  // Between the arc point and the end node.
  tagHIT_TARGET pick = LinePick(arc, 1, 2, NODE_ARC, POINT{71, 71}, 0.5);
  POSITION pos = nullptr;
  ASSERT_EQ(arc.InsertNodeAtPick(nullptr, &pick, &pos), 1);
  EXPECT_EQ(TypesOf(arc), (Types{0, 2, 0, 2, 0}));
  EXPECT_EQ(arc.GetPositionIndex(pos), 2);
  const Points p = PointsOf(arc);
  EXPECT_EQ(p[1], CPoint(0, 100));
  for (const CPoint& q : {p[2], p[3]}) EXPECT_NEAR(std::hypot(q.x, q.y), 100.0, 1.0);
  EXPECT_GT(p[3].x, p[2].x);  // the new arc point lies between the hit and the end
}

TEST_F(NodeEditTest, InsertNodeAtPicksTheLine) {
  CCurve curve;
  Make(curve, {{0, 0}, {100, 0}});
  const POSITION pos = curve.InsertNodeAt(50, 1, 3.0, &m_buffer);
  ASSERT_NE(pos, nullptr);
  EXPECT_EQ(curve.GetPositionIndex(pos), 1);
  EXPECT_EQ(curve.m_points.GetCount(), 3);
  CCurve empty;
  EXPECT_EQ(empty.InsertNodeAt(50, 0, 3.0, &m_buffer), nullptr);
}

}  // namespace
}  // namespace plintor::test
