// The paths the column workers take from an object's input.
#include "kuv/model/column_paths.h"

#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using kuv::test::Pt;

TEST(ColumnPaths, ACurveIsFlattenedAndSharedVerticesAreWrittenOnce) {
  DesignPointList path;
  path.AddTail(Pt(0, 0));
  path.AddTail(Pt(100, 0, kPointBezier));
  path.AddTail(Pt(130, 0, kPointBezierControl));
  path.AddTail(Pt(160, 30, kPointBezierControl));
  path.AddTail(Pt(160, 60));
  DesignPointList flat;
  flat.AddTail(Pt(-1, -1));  // emptied first
  PathToFlatPolyline(flat, path, 0, 0.4);
  ASSERT_GT(flat.GetCount(), 4);
  EXPECT_EQ(flat.GetHead().x, 0);
  EXPECT_EQ(flat.GetTail().y, 60);
  POSITION pos = flat.GetHeadPosition();
  tagsu_dPOINT previous = flat.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& p = flat.GetNext(pos);
    EXPECT_FALSE(p.x == previous.x && p.y == previous.y);
    EXPECT_NE(p.kind, kPointBezierControl);
    previous = p;
  }
}

TEST(ColumnPaths, TheRailCurvesAreTheFirstTwoGroupsThatAreNoConnections) {
  DesignPointList outline;
  for (int i = 0; i < 8; ++i) outline.AddTail(Pt(i, 0));
  const auto group = [&outline](int first, int last, BYTE kind) {
    tagGROUP_INFO g;
    g.first = outline.FindIndex(first);
    g.last = outline.FindIndex(last);
    g.flags = WORD(kind << 8);
    return g;
  };
  GroupIndexList groups;
  groups.AddTail(group(6, 7, kGroupConnection));
  groups.AddTail(group(0, 2, kGroupPlain));
  tagGROUP_INFO first, second;
  DesignPointList derived1, derived2;
  EXPECT_EQ(DeriveRailCurves(groups, outline, first, second, derived1, derived2), 0);
  EXPECT_TRUE(derived1.IsEmpty());

  groups.AddTail(group(3, 5, kGroupFromShaping));
  ASSERT_EQ(DeriveRailCurves(groups, outline, first, second, derived1, derived2), 1);
  EXPECT_EQ(first.first, outline.FindIndex(0));
  EXPECT_EQ(second.last, outline.FindIndex(5));
  ASSERT_EQ(derived1.GetCount(), 3);
  ASSERT_EQ(derived2.GetCount(), 3);
  EXPECT_EQ(derived1.GetTail().x, 2);
  EXPECT_EQ(derived2.GetHead().x, 3);
}

}  // namespace
}  // namespace kuv
