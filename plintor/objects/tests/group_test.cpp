#include "plintor/objects/group.h"

#include <gtest/gtest.h>

#include "plintor/objects/curves/polyline.h"

namespace plintor {
namespace {

CPolyLine* Line(int x1, int y1, int x2, int y2) {
  const POINT points[] = {{x1, y1}, {x2, y2}};
  return new CPolyLine(points, 2);
}

TEST(Group, MembersAreOwnedBoundedAndColoured) {
  CGroup group;
  EXPECT_EQ(group.SetMembersColor(0x10, 3), 0);
  CPolyLine* first = Line(0, 0, 10, 5);
  group.AddMember(first);
  group.AddMember(Line(20, -5, 30, 0));
  EXPECT_EQ(CRect(group.m_head.m_rcBound), CRect(0, -5, 30, 5));

  EXPECT_EQ(group.SetMembersColor(0x10, 3), 1);
  EXPECT_EQ(first->m_attr.m_crLine, 0x10u);
  EXPECT_EQ(first->m_attr.m_nColorIndex, 3);
  group.SetMembersColor(0x20, 250);  // out of range: the index stays
  EXPECT_EQ(first->m_attr.m_nColorIndex, 3);

  delete group.m_members.RemoveTail();
  group.CalcBounds();
  EXPECT_EQ(CRect(group.m_head.m_rcBound), CRect(0, 0, 10, 5));
}

}  // namespace
}  // namespace plintor
