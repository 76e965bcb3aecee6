#include "kuv/geometry/columns/segment_rails.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using namespace test;

std::vector<double> Xs(const DesignPointList& list) {
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : list) xs.push_back(p.x);
  return xs;
}

TEST(CopyPointIndexRange, CopiesClampsReversesAndKeepsCurveGroupsWhole) {
  DesignPointList source;
  for (int i = 0; i < 6; ++i) source.AddTail(Pt(i, 0));
  DesignPointList target;
  CopyPointIndexRange(1, source, 3, target, 0);
  CopyPointIndexRange(4, source, 99, target, 1);
  CopyPointIndexRange(-1, source, 2, target, 0);
  CopyPointIndexRange(3, source, 2, target, 0);
  EXPECT_EQ(Xs(target), (std::vector<double>{1, 2, 3, 5, 4}));

  DesignPointList curved;
  for (BYTE kind : {0, 1, 3, 3, 0}) curved.AddTail(Pt(curved.GetCount(), 0, kind));
  DesignPointList whole;
  CopyPointIndexRange(0, curved, 2, whole, 0);
  EXPECT_EQ(Xs(whole), (std::vector<double>{0, 1, 2, 3, 4}));
}

TEST(JoinRailCorner, ACurveGroupIsSharedOutBetweenTheRailsAndAnythingElseIgnored) {
  DesignPointList source;
  source.AddTail(Pt(0, 0, 1));
  source.AddTail(Pt(0, 50, 3));
  source.AddTail(Pt(50, 100, 3));
  source.AddTail(Pt(100, 100, 0));
  DesignPointList a, b;
  a.AddTail(Pt(-7, -7));
  b.AddTail(Pt(-9, -9));
  JoinRailCorner(0, a, source, b, 1);
  ASSERT_GT(a.GetCount(), 1);
  ASSERT_GT(b.GetCount(), 1);
  EXPECT_EQ(a.GetHead().x, 0);  // the curve's start heads rail A
  EXPECT_EQ(a.GetTail().x, -7);
  EXPECT_EQ(b.GetHead().x, 100);  // its end heads rail B
  EXPECT_EQ(b.GetTail().x, -9);
  for (const tagsu_dPOINT& p : a) EXPECT_EQ(p.x, double(INT(p.x)));

  DesignPointList c, d;
  JoinRailCorner(1, c, source, d, 0);  // not the start of a group
  JoinRailCorner(3, c, source, d, 0);  // out of range
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_TRUE(d.IsEmpty());
}

}  // namespace
}  // namespace kuv
