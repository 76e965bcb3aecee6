#include "kuv/geometry/shaping/clipped_contour_joining.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/shaping/contour_clipping.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

struct MarkedPoint {
  double x, y;
  BYTE mark;
  BYTE kind = kPointLine;
};

DesignPointList ListOf(const std::vector<MarkedPoint>& points) {
  DesignPointList list;
  for (const MarkedPoint& p : points) list.AddTail(Pt(p.x, p.y, p.kind, p.mark));
  return list;
}

std::vector<double> XsOf(const DesignPointList& list) {
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : list) xs.push_back(p.x);
  return xs;
}

using Walk = void (*)(DesignPointList&, DesignPointList&, const DesignPointList&, GroupIndexList&);

TEST(JoiningWalks, FirstListWithoutCrossingsBecomesOneOutline) {
  const struct {
    const char* name;
    Walk walk;
    WORD flags;
  } walks[] = {
      {"union", TraceUnionContours, 1},
      {"intersection", TraceIntersectionContours, 0x101},
      {"difference", TraceDifferenceContours, 1},
  };
  for (const auto& w : walks) {
    DesignPointList first = ListOf({{0, 0, 1, kPointBezier},
                                    {3, -2, 1, kPointBezierControl},
                                    {7, -2, 1, kPointBezierControl},
                                    {10, 0, 1},
                                    {10, 10, 1},
                                    {0, 10, 1}});
    const DesignPointList second = ListOf({{20, 20, 1}, {30, 20, 1}, {30, 30, 1}});
    DesignPointList path;
    GroupIndexList groups;
    w.walk(path, first, second, groups);

    EXPECT_EQ(XsOf(path), (std::vector<double>{0, 3, 7, 10, 10, 0})) << w.name;
    std::vector<int> kinds;
    for (const tagsu_dPOINT& p : path) {
      EXPECT_EQ(p.mark, 0) << w.name;
      kinds.push_back(p.kind);
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 3, 0, 0, 0})) << w.name;
    ASSERT_EQ(groups.GetCount(), 1) << w.name;
    EXPECT_EQ(groups.GetHead().first, path.GetHeadPosition()) << w.name;
    EXPECT_EQ(groups.GetHead().last, path.GetTailPosition()) << w.name;
    EXPECT_EQ(groups.GetHead().flags, w.flags) << w.name;
  }
}

TEST(RotateToKeptPoint, StartsAtTheFirstKeptPointAndLeavesAllCrossingListsAlone) {
  DesignPointList crossings = ListOf({{1, 0, 2}, {2, 0, 3}, {3, 0, 2, kPointBezierControl}, {4, 0, 3}});
  RotateToKeptPoint(crossings);
  EXPECT_EQ(XsOf(crossings), (std::vector<double>{1, 2, 3, 4}));

  DesignPointList mixed = ListOf({{1, 0, 2}, {2, 0, 2, kPointBezierControl}, {3, 0, 1}, {4, 0, 1}});
  RotateToKeptPoint(mixed);
  EXPECT_EQ(XsOf(mixed), (std::vector<double>{3, 4, 1, 2}));
}

TEST(OrientMarkedContour, ReversesWhenThePieceFromTheFirstCrossingLeadsIntoA) {
  const tagxypoint square[5] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {}};
  const DesignPointList first = ListOf({{20, 20, 1}, {10, 5, 2}});
  const struct {
    double nextX;
    bool reversed;
  } cases[] = {{5, true}, {15, false}};
  for (const auto& c : cases) {
    const std::vector<MarkedPoint> points = {
        {15, -5, 1}, {10, 5, 3}, {c.nextX, 5, 1}, {c.nextX, -5, 1, kPointBezier}, {8, -8, 2, kPointBezierControl}};
    DesignPointList second = ListOf(points);
    OrientMarkedContour(square, 4, first, second);

    std::vector<MarkedPoint> want = points;
    if (c.reversed) want.assign(points.rbegin(), points.rend());
    const std::vector<tagsu_dPOINT> got = test::Items(second);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].x, want[i].x) << c.nextX << " " << i;
      EXPECT_EQ(got[i].y, want[i].y) << c.nextX << " " << i;
      EXPECT_EQ(got[i].mark, want[i].mark) << c.nextX << " " << i;
      EXPECT_EQ(got[i].kind, want[i].kind) << c.nextX << " " << i;
    }
  }
}

}  // namespace
}  // namespace kuv
