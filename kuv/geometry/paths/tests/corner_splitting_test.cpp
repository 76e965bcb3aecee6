#include "kuv/geometry/paths/corner_splitting.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Polyline;
using test::XY;

// The pieces as lists of x, y pairs; frees them.
std::vector<std::vector<std::pair<double, double>>> Split(const DesignPointList& polyline, double limit) {
  CArray<DesignPointList*, DesignPointList*> pieces;
  SplitPolylineAtCorners(polyline, pieces, limit);
  std::vector<std::vector<std::pair<double, double>>> result;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    std::vector<std::pair<double, double>> points;
    for (const tagsu_dPOINT& p : *pieces[i]) points.emplace_back(p.x, p.y);
    result.push_back(points);
    delete pieces[i];
  }
  return result;
}

using Pieces = std::vector<std::vector<std::pair<double, double>>>;

TEST(SplitPolylineAtCorners, RightAngleSplitsAtALimitOf90ButNot91) {
  struct Case {
    const char* name;
    std::initializer_list<XY> points;
  };
  const Case cases[] = {
      {"left turn", {{0, 0}, {100, 0}, {100, 100}}},
      {"right turn", {{0, 0}, {100, 0}, {100, -100}}},
      {"turn from -x", {{100, 0}, {0, 0}, {0, 100}}},
      {"turn from +y", {{0, 0}, {0, 100}, {100, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignPointList line = Polyline(c.points);
    const std::vector<XY> p(c.points);
    const Pieces at90 = Split(line, 90);
    ASSERT_EQ(at90.size(), 2u);
    EXPECT_EQ(at90[0], (std::vector<std::pair<double, double>>{{p[0].x, p[0].y}, {p[1].x, p[1].y}}));
    EXPECT_EQ(at90[1], (std::vector<std::pair<double, double>>{{p[1].x, p[1].y}, {p[2].x, p[2].y}}));
    EXPECT_EQ(Split(line, 91).size(), 1u);
  }
}

TEST(SplitPolylineAtCorners, TurnAcrossThePlusXDirectionMeasuresItsTrueSize) {
  // Directions 350 and 10 degrees: a turn of 20, not 340.
  const DesignPointList line = Polyline({{0, 0}, {100, -17.6327}, {200, 0}});
  EXPECT_EQ(Split(line, 30).size(), 1u);
  EXPECT_EQ(Split(line, 15).size(), 2u);
}

TEST(SplitPolylineAtCorners, ForcedCornerSplitsAStraightLine) {
  DesignPointList line = Polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  const Pieces whole = Split(line, 45);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].size(), 4u);

  line.GetAt(line.FindIndex(2)).extra = kForcedCorner;
  const Pieces cut = Split(line, 45);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0], (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {20, 0}}));
  EXPECT_EQ(cut[1], (std::vector<std::pair<double, double>>{{20, 0}, {30, 0}}));
}

TEST(SplitPolylineAtCorners, EndsNeverSplitAndShortLinesGiveOnePiece) {
  DesignPointList line = Polyline({{0, 0}, {10, 0}, {20, 0}});
  line.GetHead().extra = kForcedCorner;  // only inner points can be corners
  line.GetTail().extra = kForcedCorner;
  EXPECT_EQ(Split(line, 45).size(), 1u);
  EXPECT_EQ(Split(Polyline({{5, 5}}), 45), (Pieces{{{5, 5}}}));
  EXPECT_TRUE(Split(DesignPointList(), 45).empty());
}

TEST(SplitPolylineAtCorners, PiecesKeepThePointBytesAndAppendToTheOutput) {
  DesignPointList line = Polyline({{0, 0}, {10, 0}, {10, 10}});
  line.GetAt(line.FindIndex(1)).kind = 4;
  line.GetAt(line.FindIndex(1)).mark = 1;
  CArray<DesignPointList*, DesignPointList*> pieces;
  pieces.Add(nullptr);  // an earlier entry stays
  SplitPolylineAtCorners(line, pieces, 60);
  ASSERT_EQ(pieces.GetSize(), 3);
  EXPECT_EQ(pieces[0], nullptr);
  EXPECT_EQ(pieces[1]->GetTail().kind, 4);
  EXPECT_EQ(pieces[2]->GetHead().mark, 1);
  delete pieces[1];
  delete pieces[2];
}

}  // namespace
}  // namespace kuv
