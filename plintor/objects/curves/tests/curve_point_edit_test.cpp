#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/raster_dc.h"
#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/tests/draw_fixture.h"

namespace plintor::test {
namespace {

using Points = std::vector<CPoint>;
using Types = std::vector<BYTE>;

tagHIT_TARGET Pick(CCurve& curve, int part, int index) {
  tagHIT_TARGET pick{};
  InitShapeHitTarget(pick, &curve);
  pick.m_nPartKind = part;
  pick.m_nIndex = index;
  return pick;
}

POSITION At(const CCurve& curve, int index) { return curve.m_points.FindIndex(index); }

class PointEditTest : public DrawTest {};

TEST_F(PointEditTest, DeletingPointsRepairsTheSegments) {
  CCurve cubics;
  Make(cubics, {{0, 0}, {0, 50, NODE_CUBIC}, {50, 50, NODE_CUBIC}, {50, 0}, {50, -50, NODE_CUBIC},
                {100, -50, NODE_CUBIC}, {100, 0}});
  ASSERT_EQ(cubics.DeletePointAt(At(cubics, 3)), 1);
  EXPECT_EQ(PointsOf(cubics), (Points{{0, 0}, {100, 0}}));

  CCurve arc;
  Make(arc, {{0, 0}, {50, 50, NODE_ARC}, {100, 0}, {150, 0}});
  ASSERT_EQ(arc.DeletePointAt(At(arc, 1)), 1);
  EXPECT_EQ(TypesOf(arc), (Types{0, 0, 0}));

  // A closed curve deleted down to three points opens with two; down to two it is empty.
  CCurve closed;
  Make(closed, {{0, 0}, {100, 0}, {100, 100}}, true);
  ASSERT_EQ(closed.DeletePointAt(At(closed, 1)), 1);
  EXPECT_EQ(PointsOf(closed), (Points{{0, 0}, {100, 100}}));
  EXPECT_EQ(closed.m_byClosed, 0);

  CCurve square;
  Make(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
  square.SetEditMode(1);
  for (int i : {1, 2, 3}) square.m_points.GetAt(At(square, i)).bySelected = 1;
  EXPECT_EQ(square.DeleteSelectedPoints(nullptr), 1);
  EXPECT_TRUE(square.m_points.IsEmpty());
}

TEST_F(PointEditTest, DeletedSecondCubicControlLeavesAQuadraticOnAPlainCurve) {
  for (const int kind : {int(OBJKIND_CURVE), 13}) {
    CCurve curve;
    Make(curve, {{0, 0}, {0, 50, NODE_CUBIC}, {50, 50, NODE_CUBIC}, {50, 0}});
    curve.m_head.m_nKind = kind;
    curve.SetEditMode(1);
    curve.m_points.GetAt(At(curve, 2)).bySelected = 1;
    EXPECT_EQ(curve.DeleteSelectedPoints(nullptr), 0);
    if (kind == OBJKIND_CURVE)
      EXPECT_EQ(TypesOf(curve), (Types{0, 3, 0}));
    else
      EXPECT_EQ(PointsOf(curve), (Points{{0, 0}, {50, 0}}));
  }
  CCurve none;
  Make(none, {{0, 0}, {50, 0}});
  none.SetEditMode(1);
  EXPECT_EQ(none.DeleteSelectedPoints(nullptr), 0);
  EXPECT_EQ(none.m_points.GetCount(), 2);
}

TEST_F(PointEditTest, BreakingSplitsOrOpens) {
  CCurve closed;
  Make(closed, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
  std::unique_ptr<CCurve> rest(closed.BreakAt(At(closed, 2), &m_buffer));
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(PointsOf(closed), (Points{{0, 0}, {100, 0}, {100, 100}}));
  EXPECT_EQ(PointsOf(*rest), (Points{{100, 100}, {0, 100}, {0, 0}}));
  EXPECT_EQ(closed.m_byClosed, 0);
  EXPECT_EQ(rest->m_byClosed, 0);

  CCurve ring;
  Make(ring, {{0, 0}, {100, 0}, {100, 100}}, true);
  EXPECT_EQ(ring.BreakAt(ring.m_points.GetHeadPosition(), &m_buffer), nullptr);
  EXPECT_EQ(ring.m_byClosed, 0);
  EXPECT_EQ(ring.m_points.GetCount(), 4);

  // At an arc point each half keeps an arc point halfway along it.
  CCurve arc;
  Make(arc, {{-100, 0}, {0, 100, NODE_ARC}, {100, 0}});
  rest.reset(arc.BreakAt(At(arc, 1), &m_buffer));
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(TypesOf(arc), (Types{0, 2, 0}));
  EXPECT_EQ(TypesOf(*rest), (Types{0, 2, 0}));
  EXPECT_EQ(PointsOf(arc)[1], CPoint(-71, 71));
  EXPECT_EQ(PointsOf(*rest)[1], CPoint(71, 71));

  CCurve control;
  Make(control, {{0, 0}, {3, 3, NODE_QUADRATIC}, {6, 0}});
  EXPECT_EQ(control.CanBreakAt(At(control, 1)), 0);
}

TEST_F(PointEditTest, SelectionByPickAndRectangle) {
  CCurve curve;
  Make(curve, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
  curve.SetEditMode(1);
  tagHIT_TARGET pick = Pick(curve, HIT_PART_NODE, 1);
  EXPECT_EQ(curve.SetPointSelected(m_ctx, &pick, SELECT_SET), 1);
  EXPECT_EQ(curve.SetPointSelected(m_ctx, &pick, SELECT_SET), 0);  // already the only one
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{1}));
  pick.m_nIndex = 0;
  EXPECT_EQ(curve.SetPointSelected(m_ctx, &pick, SELECT_TOGGLE), 1);
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{0, 1}));

  // The rectangle holds the head and the tail: the tail is never kept selected.
  EXPECT_EQ(curve.SelectPointsIn(m_ctx, RECT{-10, -10, 10, 10}, SELECT_SET), 1);
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{0}));
  EXPECT_EQ(curve.SelectPointsIn(m_ctx, RECT{90, -10, 110, 110}, SELECT_TOGGLE), 1);
  EXPECT_EQ(SelectedIndexes(curve), (std::vector<int>{0, 1, 2}));

  tagHIT_TARGET found{};
  EXPECT_EQ(curve.GetSelectedPoint(&found, 1), &curve);
  EXPECT_EQ(found.m_nIndex, 0);
  curve.ClearPointSelection(1);
  EXPECT_EQ(curve.HasSelectedPoints(), 0);
  EXPECT_EQ(curve.m_nEditMode, 0);
}

TEST_F(PointEditTest, MarksDrawnForASelectionChangeCancelOut) {
  CCurve curve;
  Make(curve, {{10, 10}, {50, 10}, {50, 50}}, true);
  curve.SetEditMode(1);
  plat::RasterDC dc(80, 80, RGB(255, 255, 255));
  tagDRAW_CONTEXT& ctx = Into(dc);
  const std::vector<std::uint32_t> before(dc.Pixels().Data(), dc.Pixels().Data() + 80 * 80);
  curve.DrawNodes(&ctx);
  curve.SelectPointsIn(&ctx, RECT{0, 0, 80, 80}, SELECT_SET);
  curve.DeselectPoints(&ctx);
  curve.DrawNodes(&ctx);
  EXPECT_EQ(std::vector<std::uint32_t>(dc.Pixels().Data(), dc.Pixels().Data() + 80 * 80), before);
}

TEST_F(PointEditTest, DragsMoveByTheSelection) {
  CCurve curve;
  Make(curve, {{0, 0}, {100, 0}, {100, 100}}, true);
  curve.SetEditMode(1);
  tagHIT_TARGET point = Pick(curve, HIT_PART_NODE, 0);
  EXPECT_EQ(curve.CanEditPoints(&point), 0);  // a point pick needs selected points
  curve.m_points.GetHead().bySelected = 1;
  ASSERT_EQ(curve.CanEditPoints(&point), 1);
  EXPECT_EQ(curve.MovePoints(m_ctx, &point, 0, 0, 10, 20), 1);
  EXPECT_EQ(PointsOf(curve), (Points{{10, 20}, {100, 0}, {100, 100}, {10, 20}}));

  tagHIT_TARGET line = Pick(curve, HIT_PART_LINE, 0);
  curve.ClearPointSelection(0);
  EXPECT_EQ(curve.MovePoints(m_ctx, &line, 0, 0, 5, 5), 1);
  EXPECT_EQ(PointsOf(curve), (Points{{15, 25}, {105, 5}, {105, 105}, {15, 25}}));

  // Two of three selected on an open curve move alone.
  CCurve open;
  Make(open, {{0, 0}, {100, 0}, {100, 100}});
  open.SetEditMode(1);
  open.m_points.GetAt(At(open, 1)).bySelected = 1;
  open.m_points.GetAt(At(open, 2)).bySelected = 1;
  tagHIT_TARGET other{};
  EXPECT_EQ(open.MovePoints(m_ctx, &other, 0, 0, 1, 2), 1);
  EXPECT_EQ(PointsOf(open), (Points{{0, 0}, {101, 2}, {101, 102}}));
}

}  // namespace
}  // namespace plintor::test
