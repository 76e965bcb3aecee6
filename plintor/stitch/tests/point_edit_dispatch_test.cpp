#include <gtest/gtest.h>

#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/group.h"
#include "plintor/stitch/point_edit_dispatch.h"

namespace plintor {
namespace {

TEST(PointEditDispatch, CurvesAnswerThroughTheirClassOthersAsUnsupported) {
  CCurve curve;
  curve.AddPoint(0, 0, NODE_STRAIGHT, 0);
  curve.AddPoint(100, 0, NODE_STRAIGHT, 0);
  curve.SetEditMode(1);
  tagHIT_TARGET pick{};
  InitShapeHitTarget(pick, &curve);
  pick.m_nPartKind = HIT_PART_NODE;
  pick.m_nIndex = 1;
  EXPECT_EQ(SetPickedPointSelectByKind(&curve, &pick, 1), 0);
  EXPECT_EQ(GetPickedPointSelectedByKind(&curve, &pick), 1);
  EXPECT_EQ(HasSelectedPointsByKind(&curve, 0, nullptr), 1);
  tagCURVE_EDIT_CMD offset{CURVE_EDIT_OFFSET_SELECTED, 0, 5, 5};
  EXPECT_EQ(EditPointsByKind(&curve, &pick, offset), &curve);
  EXPECT_EQ(curve.GetLastPoint().x, 105);
  ClearPointSelectionByKind(&curve, 1);
  EXPECT_EQ(curve.m_nEditMode, 0);

  // Nothing picked: no class call.
  pick.m_nPartKind = 0;
  EXPECT_EQ(RedrawPickedPointByKind(&curve, nullptr, &pick), 0);
  EXPECT_EQ(SetPickedPointSelectByKind(&curve, &pick, 1), 0);

  CGroup group;
  EXPECT_EQ(SelectPointsInRectByKind(nullptr, &group, RECT{0, 0, 10, 10}, 0), 0);
  EXPECT_EQ(EditPointsByKind(&group, &pick, offset), nullptr);
  EXPECT_EQ(BeginDragPointsByKind(POINT{0, 0}, &group, &pick, 0, 0), 0);
  ClearPointSelectionByKind(nullptr, 1);
}

}  // namespace
}  // namespace plintor
