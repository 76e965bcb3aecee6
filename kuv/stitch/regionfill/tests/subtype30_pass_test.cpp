#include "kuv/stitch/regionfill/subtype30_pass.h"

#include <gtest/gtest.h>

#include "kuv/model/editstate.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::RegionOutline;

TEST(FillRegionSubtype30, WithoutADirectionLineBothDirectionPointsAreMinusTheBoxCorner) {
  RegionOutline region;
  region.AddSquare(0, 20, 30, 50);
  region.AddSquare(1, 10, 40, 5);  // every contour widens the box
  tagDocEditState object;
  object.m_ptReference[0] = {25, 35};
  object.m_ptReference[1] = {70, 80};
  FillRegionSubtype30(&object, region.points, region.groups);
  EXPECT_EQ(object.m_bHasDirectionLine, 0);
  for (const tagxypoint& p : object.m_ptDirection) {
    EXPECT_EQ(p.x, -10);
    EXPECT_EQ(p.y, -30);
  }
  EXPECT_EQ(object.m_ptReference[0].x, 15);
  EXPECT_EQ(object.m_ptReference[0].y, 5);
  EXPECT_EQ(object.m_ptReference[1].x, 60);
  EXPECT_EQ(object.m_ptReference[1].y, 50);
}

TEST(FillRegionSubtype30, TheLastDirectionLineIsStoredWithItsFlagBytesAndShifted) {
  RegionOutline region;
  region.AddGroup(2, {{0, 0}, {1, 1}});
  region.AddSquare(0, 10, 20, 50);
  region.AddGroup(2, {{15, 25}, {40, 60}});
  region.points.GetAt(region.groups.m_GroupInfo.GetTail().first).mark = 1;
  tagDocEditState object;
  FillRegionSubtype30(&object, region.points, region.groups);
  EXPECT_EQ(object.m_bHasDirectionLine, 1);
  EXPECT_EQ(object.m_ptDirectionLine[0].x, 15);
  EXPECT_EQ(object.m_ptDirectionLine[0].mark, 1);
  EXPECT_EQ(object.m_ptDirectionLine[1].y, 60);
  EXPECT_EQ(object.m_ptDirection[0].x, 5);
  EXPECT_EQ(object.m_ptDirection[0].y, 5);
  EXPECT_EQ(object.m_ptDirection[1].x, 30);
  EXPECT_EQ(object.m_ptDirection[1].y, 40);
}

TEST(FillRegionSubtype30, OnlyDirectionLinesShiftByNothing) {
  RegionOutline region;
  region.AddGroup(2, {{15, 25}, {40, 60}});
  tagDocEditState object;
  object.m_ptReference[0] = {3, 4};
  FillRegionSubtype30(&object, region.points, region.groups);
  EXPECT_EQ(object.m_ptDirection[0].x, 15);
  EXPECT_EQ(object.m_ptDirection[1].y, 60);
  EXPECT_EQ(object.m_ptReference[0].x, 3);
  EXPECT_EQ(object.m_ptReference[0].y, 4);
}

}  // namespace
}  // namespace kuv::regionfill
