#include <gtest/gtest.h>

#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/group.h"
#include "plintor/objects/pattern.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {
namespace {

TEST(ObjectKinds, KindsComeFromTheClassNameOnly) {
  CCurve curve;
  CPolyLine polyline;
  CGroup group;
  CBitmapPattern unlisted;
  EXPECT_EQ(GetObjectKind(&curve), 4);
  EXPECT_EQ(GetObjectKind(&polyline), 11);
  EXPECT_EQ(GetObjectKind(&group), 10000);
  EXPECT_EQ(GetObjectKind(&unlisted), -1);  // no class of its own and no pattern kind yet
  EXPECT_EQ(GetObjectKind(nullptr), -1);

  // The head's kind code does not count.
  curve.m_head.m_nKind = 11;
  EXPECT_EQ(GetObjectKind(&curve), 4);
}

TEST(ObjectKinds, CurvePointListsOfCurveKinds) {
  for (int kind : {4, 5, 7, 8, 11, 12, 13, 14}) EXPECT_TRUE(HasCurvePointList(kind)) << kind;
  for (int kind : {-1, 2, 6, 9, 10, 15, 19, 10000}) EXPECT_FALSE(HasCurvePointList(kind)) << kind;

  CPolyLine polyline;
  EXPECT_EQ(GetCurvePointList(&polyline), &polyline.m_points);
  CGroup group;
  EXPECT_EQ(GetCurvePointList(&group), nullptr);
}

TEST(ObjectKinds, HeadsAreSelectableWhenShownAndSelectable) {
  EXPECT_TRUE(IsHeadSelectable(nullptr));
  tagOBJ_HEAD head;
  EXPECT_TRUE(IsHeadSelectable(&head));
  head.m_byState[HEAD_SHOWN] = 0;
  EXPECT_FALSE(IsHeadSelectable(&head));
  head.m_byState[HEAD_SHOWN] = 1;
  head.m_byState[HEAD_SELECTABLE] = 0;
  EXPECT_FALSE(IsHeadSelectable(&head));
}

TEST(ObjectKinds, ReversingSwapsWholePoints) {
  CCurvePointList list;
  ReverseCurvePoints(list);
  list.AddTail(CCurvePoint(1, 1, NODE_STRAIGHT, 0));
  ReverseCurvePoints(list);
  EXPECT_EQ(list.GetHead().x, 1);
  list.AddTail(CCurvePoint(2, 2, NODE_SPLINE, 1));
  list.AddTail(CCurvePoint(3, 3, NODE_CUBIC, 0));
  list.GetHead().bySelected = 1;
  ReverseCurvePoints(list);
  EXPECT_EQ(list.GetHead().x, 3);
  EXPECT_EQ(list.GetHead().byType, NODE_CUBIC);
  EXPECT_EQ(list.GetAt(list.FindIndex(1)).byFlags, 1);
  EXPECT_EQ(list.GetTail().bySelected, 1);
}

}  // namespace
}  // namespace plintor
