#include "kuv/geometry/shaping/contour_clipping.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

struct KindedPoint {
  double x, y;
  BYTE kind = kPointLine;
};

struct Clipped {
  int answer;
  std::vector<tagsu_dPOINT> points;
};

// Clips the closed contour against the square (0, 0)-(10, 10).
Clipped ClipBySquare(const std::vector<KindedPoint>& contour, int mode) {
  std::vector<tagxypoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {}};
  DesignPointList path;
  for (const KindedPoint& p : contour) path.AddTail(Pt(p.x, p.y, p.kind, 7));
  DesignPointList result;
  const int answer =
      ClipContourByPolygon(square.data(), 4, result, path, path.GetHeadPosition(), path.GetTailPosition(), mode);
  return {answer, test::Items(result)};
}

bool IsCrossing(const tagsu_dPOINT& p) { return p.mark != kClipMarkContour && p.kind != kPointBezierControl; }

std::vector<tagsu_dPOINT> CrossingsOf(const Clipped& clipped) {
  std::vector<tagsu_dPOINT> crossings;
  for (const tagsu_dPOINT& p : clipped.points) {
    if (IsCrossing(p)) crossings.push_back(p);
  }
  return crossings;
}

TEST(ClipContourByPolygon, ContourWithoutCrossingKeepsAllOrNothing) {
  const std::vector<KindedPoint> inside = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
  const std::vector<KindedPoint> outside = {{20, 2}, {28, 2}, {28, 8}, {20, 8}};
  struct Case {
    const std::vector<KindedPoint>* contour;
    int mode;
    int answer;
    size_t kept;
  } cases[] = {
      {&inside, kClipKeepInside, -1, 4},  {&inside, kClipKeepOutside, -1, 0},
      {&outside, kClipKeepOutside, 0, 4}, {&outside, kClipKeepInside, 0, 0},
  };
  for (const Case& c : cases) {
    const Clipped clipped = ClipBySquare(*c.contour, c.mode);
    EXPECT_EQ(clipped.answer, c.answer) << "mode " << c.mode;
    ASSERT_EQ(clipped.points.size(), c.kept) << "mode " << c.mode;
    for (size_t i = 0; i < c.kept; ++i) {
      EXPECT_EQ(clipped.points[i].x, (*c.contour)[i].x);
      EXPECT_EQ(clipped.points[i].mark, kClipMarkContour);
    }
  }
}

TEST(ClipContourByPolygon, CrossingsOfOneStraightPieceComeNearestFirst) {
  // The polygon's edges meet this piece right side first; the list must still run from left to right.
  const Clipped clipped = ClipBySquare({{-5, 5}, {15, 5}, {15, 20}, {-5, 20}}, kClipWholeContour);
  EXPECT_EQ(clipped.answer, 0);
  ASSERT_EQ(clipped.points.size(), 6u);
  EXPECT_EQ(clipped.points[1].x, 0);
  EXPECT_EQ(clipped.points[2].x, 10);
  EXPECT_EQ(clipped.points[1].mark, kClipMarkStart);
  EXPECT_EQ(clipped.points[2].mark, kClipMarkEnd);
}

TEST(ClipContourByPolygon, CrossingAtAContourVertexIsRecordedOnce) {
  const Clipped clipped = ClipBySquare({{5, 5}, {10, 5}, {15, 5}, {15, 8}, {5, 8}}, kClipWholeContour);
  const std::vector<tagsu_dPOINT> crossings = CrossingsOf(clipped);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_EQ(crossings[0].x, 10);
  EXPECT_EQ(crossings[0].y, 5);
  EXPECT_EQ(crossings[1].y, 8);
}

TEST(ClipContourByPolygon, WholeContourMarksAlternateOnLinesAndAreEndsOnCurves) {
  const Clipped lines = ClipBySquare({{-5, 3}, {15, 3}, {15, 7}, {-5, 7}}, kClipWholeContour);
  std::vector<int> marks;
  for (const tagsu_dPOINT& p : CrossingsOf(lines)) marks.push_back(p.mark);
  EXPECT_EQ(marks, (std::vector<int>{3, 2, 3, 2}));

  // The curve is the contour's last piece, so its end is the first point; its crossings are (0, 5) and (10, 5).
  const Clipped curve = ClipBySquare(
      {{15, 5}, {15, 20}, {-5, 20}, {-5, 5, kPointBezier}, {1, 5, kPointBezierControl}, {9, 5, kPointBezierControl}},
      kClipWholeContour);
  const std::vector<std::pair<int, int>> want = {{1, 0}, {1, 0}, {1, 0}, {1, 1}, {2, 3}, {2, 3}, {2, 1},
                                                 {2, 3}, {2, 3}, {2, 1}, {2, 3}, {2, 3}};
  ASSERT_EQ(curve.points.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(curve.points[i].mark, want[i].first) << i;
    EXPECT_EQ(curve.points[i].kind, want[i].second) << i;
  }
  EXPECT_NEAR(curve.points[6].x, 0, 1e-6);
  EXPECT_NEAR(curve.points[9].x, 10, 1e-6);
  // The last control points belong to the rest of the curve, after its second crossing.
  EXPECT_GT(curve.points[10].x, 10);
  EXPECT_LT(curve.points[11].x, 15);
}

TEST(ClipContourByPolygon, KeptCurvePartsCarryTheirSplitControlPoints) {
  // Outside, the curve runs from (-5, 5) to (0, 5) and from (10, 5) to (15, 5): each kept part has two controls.
  const Clipped clipped = ClipBySquare(
      {{15, 5}, {15, 20}, {-5, 20}, {-5, 5, kPointBezier}, {1, 5, kPointBezierControl}, {9, 5, kPointBezierControl}},
      kClipKeepOutside);
  EXPECT_EQ(clipped.answer, 0);
  const std::vector<std::pair<int, int>> want = {{1, 0}, {1, 0}, {1, 0}, {1, 1}, {2, 3},
                                                 {2, 3}, {2, 1}, {2, 1}, {2, 3}, {2, 3}};
  ASSERT_EQ(clipped.points.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(clipped.points[i].mark, want[i].first) << i;
    EXPECT_EQ(clipped.points[i].kind, want[i].second) << i;
  }
}

TEST(ClipContourByPolygon, KeepsEveryCrossingOfAHeavilyCrossedContour) {
  // A zigzag across the bottom edge: 150 crossings in one call.
  std::vector<KindedPoint> contour;
  for (int i = 0; i <= 150; ++i) contour.push_back({1 + 0.5 * i, i % 2 == 0 ? -1.0 : 1.0});
  contour.push_back({76, -5});
  contour.push_back({1, -5});
  std::vector<tagxypoint> big = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {}};
  DesignPointList path;
  for (const KindedPoint& p : contour) path.AddTail(Pt(p.x, p.y));
  DesignPointList result;
  EXPECT_EQ(ClipContourByPolygon(big.data(), 4, result, path, path.GetHeadPosition(), path.GetTailPosition(),
                                 kClipWholeContour),
            0);
  std::vector<tagsu_dPOINT> crossings;
  for (const tagsu_dPOINT& p : result) {
    if (p.mark != kClipMarkContour) crossings.push_back(p);
  }
  ASSERT_EQ(crossings.size(), 150u);
  for (size_t i = 0; i < crossings.size(); ++i) {
    EXPECT_NEAR(crossings[i].x, 1.25 + 0.5 * double(i), 1e-9);
    EXPECT_EQ(crossings[i].mark, i % 2 == 0 ? kClipMarkStart : kClipMarkEnd);
  }
}

}  // namespace
}  // namespace kuv
