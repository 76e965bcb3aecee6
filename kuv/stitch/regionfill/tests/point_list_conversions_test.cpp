#include "kuv/stitch/regionfill/point_list_conversions.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;
using test::XYs;

DesignPointList Design(std::initializer_list<std::tuple<double, double, BYTE, BYTE>> points) {
  DesignPointList list;
  for (const auto& [x, y, mark, kind] : points) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    p.mark = mark;
    p.kind = kind;
    p.extra = 5;
    list.AddTail(p);
  }
  return list;
}

TEST(DesignPointConversion, RangesBecomeDefaultPointsWithTheirTwoBytes) {
  const DesignPointList design = Design({{0, 0, 1, 0}, {1, 0, 0, 1}, {2, 0, 0, 3}, {3, 0, 0, 0}});
  OwnedPoints out{{9, 9}};
  POSITION second = design.GetHeadPosition();
  design.GetNext(second);
  DesignRangeToPointList(design, second, design.GetTailPosition(), out.list);
  EXPECT_EQ(XYs(out.list), (XYList{{1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(GetFirst(out.list)->pointKind, 1);
  EXPECT_EQ(GetFirst(out.list)->contourIndex, -1);

  EXPECT_EQ(DesignListToPointList(out.list, design), 1);
  EXPECT_EQ(out.list.count, 4);
  EXPECT_EQ(GetFirst(out.list)->pointFlag, 1);

  DesignPointList copies = Design({{7, 7, 0, 0}});
  CopyDesignPointRange(copies, design, second, second);
  ASSERT_EQ(copies.GetCount(), 2);
  EXPECT_EQ(copies.GetTail().x, 1);
  EXPECT_EQ(copies.GetTail().extra, 5);  // every byte
}

TEST(StitchPointConversion, StitchListsThroughPointers) {
  StitchPointList stitches;
  tagSTITCH_PT s;
  s.x = 1;
  s.role = 3;
  s.funcCode = 6;
  stitches.AddTail(s);
  s.x = 2;
  stitches.AddTail(s);
  su_CalcList pointers;
  EXPECT_EQ(StitchListToPtrList(stitches, pointers), 1);
  ASSERT_EQ(pointers.count, 2);
  EXPECT_EQ(static_cast<tagSTITCH_PT*>(pointers.tail->data)->x, 2);

  OwnedPoints points;
  EXPECT_EQ(StitchPtrListToPointList(points.list, pointers), 1);
  EXPECT_EQ(XYs(points.list), (XYList{{1, 0}, {2, 0}}));
  EXPECT_EQ(GetFirst(points.list)->stitchType, 3);
  EXPECT_EQ(GetFirst(points.list)->funcCode, 15);
  CalcListDeleteAll<tagSTITCH_PT>(pointers);
}

}  // namespace
}  // namespace kuv::regionfill
