#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/base/units.h"
#include "plintor/geometry/outline/cube_bezier.h"

namespace plintor {
namespace {

std::vector<CubeBezier::dBPoint> ListOf(const CubeBezier& b) {
  std::vector<CubeBezier::dBPoint> out;
  POSITION pos = b.m_points.GetHeadPosition();
  while (pos) out.push_back(b.m_points.GetNext(pos));
  return out;
}

// Every piece of the refined polygon passes the flatness test of the subdivider.
void ExpectAllFlat(const CubeBezier& b, const std::vector<CubeBezier::dBPoint>& pts) {
  for (size_t i = 0; i + 3 < pts.size(); i += 3) {
    EXPECT_TRUE(b.IsFlat(&pts[i])) << "piece at " << i;
    EXPECT_LE(CubeBezier::ControlDistance(pts[i], pts[i + 3], pts[i + 1]), b.m_dTolerance);
  }
}

TEST(CubeBezierTest, RefusesListsThatAreNotWholePieces) {
  CubeBezier b(0, 0, 0, 100, 100, 100, 100, 0, 1.0);
  b.m_points.RemoveTail();
  EXPECT_EQ(b.Flatten(), 0);
  EXPECT_EQ(b.m_points.GetCount(), 3);

  CubeBezier five(0, 0, 0, 100, 100, 100, 100, 0, 1.0);
  CubeBezier::dBPoint extra{};
  extra.Set(200, 0, 0);
  five.m_points.AddTail(extra);
  EXPECT_EQ(five.Flatten(), 0);
  EXPECT_EQ(five.m_points.GetCount(), 5);
}

TEST(CubeBezierTest, PieceWithinTheToleranceOfItsChordStaysFourPoints) {
  CubeBezier b(0, 0, 30, 1, 60, -1, 90, 0, 1.0);
  EXPECT_EQ(b.Flatten(), 1);
  const auto pts = ListOf(b);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[1].x, 30);
  EXPECT_EQ(pts[1].y, 1);
}

TEST(CubeBezierTest, CurvedPieceEndsAsFlatPiecesBetweenItsEnds) {
  for (const double tol : {1.0, 0.1, 5.0}) {
    CubeBezier b(0, 0, 0, 100, 100, 100, 100, 0, tol);
    ASSERT_EQ(b.Flatten(), 1);
    const auto pts = ListOf(b);
    ASSERT_GT(pts.size(), 4u);
    EXPECT_EQ((pts.size() - 1) % 3, 0u);
    EXPECT_EQ(pts.front().x, 0);
    EXPECT_EQ(pts.front().y, 0);
    EXPECT_EQ(pts.back().x, 100);
    EXPECT_EQ(pts.back().y, 0);
    ExpectAllFlat(b, pts);
    // On-curve points lie on the curve: the midpoint of this symmetric piece is (50, 75).
    bool top = false;
    for (size_t i = 0; i < pts.size(); i += 3) top |= pts[i].x == 50 && pts[i].y == 75;
    EXPECT_TRUE(top) << tol;
  }
}

TEST(CubeBezierTest, ControlPointOnItsEndPointIsNotLost) {
  // The first halving repeats the start point; the refined polygon must still be whole pieces.
  CubeBezier b(0, 0, 0, 0, 100, 100, 100, 0, 1.0);
  ASSERT_EQ(b.Flatten(), 1);
  const auto pts = ListOf(b);
  EXPECT_EQ((pts.size() - 1) % 3, 0u);
  ExpectAllFlat(b, pts);
}

TEST(CubeBezierTest, PieceWhoseEndsMeetIsFlat) {
  CubeBezier b(0, 0, 100, 100, -100, 100, 0, 0, 1.0);
  EXPECT_EQ(b.Flatten(), 1);
  EXPECT_EQ(b.m_points.GetCount(), 4);
  CubeBezier::dBPoint u{}, w{};
  u.Set(3, 3, 0);
  w.Set(9, 9, 0);
  EXPECT_EQ(CubeBezier::ControlDistance(u, u, w), -1);
}

TEST(CubeBezierTest, ControlDistanceIsHalfTheDistanceFromTheChord) {
  CubeBezier::dBPoint u{}, v{}, w{};
  u.Set(0, 0, 0);
  v.Set(10, 0, 0);
  w.Set(4, 6, 0);
  EXPECT_DOUBLE_EQ(CubeBezier::TriangleArea(u, v, w), 30);
  EXPECT_DOUBLE_EQ(CubeBezier::ControlDistance(u, v, w), 3);
}

TEST(CubeBezierTest, LoopedPieceWithRepeatedPointsEnds) {
  // A self-crossing piece: refinement must walk by position, not by equal values.
  CubeBezier b(0, 0, 200, 200, -200, 200, 10, 0, 0.01);
  ASSERT_EQ(b.Flatten(), 1);
  const auto pts = ListOf(b);
  EXPECT_EQ(pts.back().x, 10);
  ExpectAllFlat(b, pts);
}

TEST(CubeBezierTest, OutArrayConstructorGivesTheRoundedPolygonOfToleranceOne) {
  CPoint* out = nullptr;
  int count = 0;
  CubeBezier b(0, 0, 0, 100, 100, 100, 100, 0, out, count);
  CubeBezier reference(0, 0, 0, 100, 100, 100, 100, 0, 1.0);
  ASSERT_EQ(reference.Flatten(), 1);
  const auto pts = ListOf(reference);
  ASSERT_EQ(count, static_cast<int>(pts.size()));
  EXPECT_EQ(b.m_dTolerance, 1.0);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(out[i].x, RoundToInt(pts[i].x)) << i;
    EXPECT_EQ(out[i].y, RoundToInt(pts[i].y)) << i;
  }
  // Rounded, each inner control point stays near its sub-chord: twice the tolerance, plus the rounding.
  for (int i = 0; i + 3 < count; i += 3) {
    for (int k = 1; k <= 2; ++k) {
      CubeBezier::dBPoint u{}, v{}, w{};
      u.Set(out[i].x, out[i].y, 0);
      v.Set(out[i + 3].x, out[i + 3].y, 0);
      w.Set(out[i + k].x, out[i + k].y, 0);
      EXPECT_LE(2 * CubeBezier::ControlDistance(u, v, w), 2.0 + 1.5) << i;
    }
  }
  delete[] out;

  CubeBezier line(0, 0, 10, 0, 20, 0, 30, 0, out, count);
  ASSERT_EQ(count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], CPoint(10 * i, 0));
  delete[] out;
}

TEST(CubeBezierTest, ToleranceThatNoPieceCanMeetLeavesTheListAlone) {
  for (const double tol : {0.0, -1.0, std::nan("")}) {
    CubeBezier b(0, 0, 0, 100, 100, 100, 100, 0, tol);
    EXPECT_EQ(b.Flatten(), 0) << tol;
    const auto pts = ListOf(b);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[1].y, 100);
    EXPECT_EQ(pts[3].x, 100);
  }
}

}  // namespace
}  // namespace plintor
