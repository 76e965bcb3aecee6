#include "kuv/geometry/paths/outline_polylines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

DesignPointList Path(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

std::vector<std::pair<double, double>> XYs(const DesignPointList& list) {
  std::vector<std::pair<double, double>> xy;
  for (const tagsu_dPOINT& p : list) xy.emplace_back(p.x, p.y);
  return xy;
}

using XYList = std::vector<std::pair<double, double>>;

TEST(OutlineToPolyline, StraightPiecesBringBothEnds) {
  const DesignPointList path = Path({Pt(0, 0), Pt(10, 0), Pt(10, 5)});
  DesignPointList open, closed;
  OutlineToPolyline(path, open, 0.4, 0);
  EXPECT_EQ(XYs(open), (XYList{{0, 0}, {10, 0}, {10, 0}, {10, 5}}));
  OutlineToPolyline(path, closed, 0.4, 1);
  EXPECT_EQ(XYs(closed), (XYList{{0, 0}, {10, 0}, {10, 0}, {10, 5}, {10, 5}, {0, 0}}));

  // The output is appended to.
  OutlineToPolyline(path, open, 0.4, 0);
  EXPECT_EQ(open.GetCount(), 8);
}

TEST(OutlineToPolyline, SinglePoints) {
  DesignPointList out;
  OutlineToPolyline(Path({Pt(1, 2, 4)}), out, 0.4, 0);
  EXPECT_TRUE(out.IsEmpty());
  OutlineToPolyline(Path({Pt(1, 2)}), out, 0.4, 1);
  EXPECT_EQ(XYs(out), (XYList{{1, 2}, {1, 2}}));
}

TEST(OutlineToPolyline, IncompletePiecesEndTheWalk) {
  DesignPointList out;
  // A Bezier point with only one point after it.
  OutlineToPolyline(Path({Pt(0, 0), Pt(5, 0, 1), Pt(9, 0)}), out, 0.4, 0);
  EXPECT_EQ(XYs(out), (XYList{{0, 0}, {5, 0}}));
}

TEST(OutlineToPolyline, ControlAndMiddlePointsStartNothing) {
  DesignPointList out;
  OutlineToPolyline(Path({Pt(0, 0, 3), Pt(1, 0, 5), Pt(2, 0, 7), Pt(3, 0), Pt(4, 0)}), out, 0.4, 0);
  EXPECT_EQ(XYs(out), (XYList{{3, 0}, {4, 0}}));
}

TEST(OutlineToPolyline, AFourPointSegmentAtTheHeadGivesNothingAndTheWalkGoesOnAtTheFourthPoint) {
  DesignPointList out;
  OutlineToPolyline(Path({Pt(0, 0, 13), Pt(1, 1, 3), Pt(2, 1), Pt(3, 0), Pt(9, 0)}), out, 0.4, 0);
  EXPECT_EQ(XYs(out), (XYList{{3, 0}, {9, 0}}));
}

TEST(OutlineToPolyline, ArcsFollowTheirCircleAndCarryTheArcStartBytes) {
  DesignPointList out;
  OutlineToPolyline(Path({Pt(0, 0, 4), Pt(50, 50), Pt(100, 0), Pt(100, -20)}), out, 0.4, 0);
  ASSERT_GT(out.GetCount(), 4);
  EXPECT_DOUBLE_EQ(out.GetHead().x, 0);
  EXPECT_DOUBLE_EQ(out.GetTail().x, 100);
  EXPECT_DOUBLE_EQ(out.GetTail().y, -20);
  POSITION pos = out.GetHeadPosition();
  for (INT_PTR i = 0; i + 2 < out.GetCount(); ++i) {
    const tagsu_dPOINT& p = out.GetNext(pos);
    EXPECT_NEAR(std::hypot(p.x - 50, p.y), 50, 0.06);
    EXPECT_EQ(p.kind, 4);
  }
}

TEST(OutlineToPolyline, AClosedArcEndsAtTheHead) {
  DesignPointList out;
  OutlineToPolyline(Path({Pt(0, 0), Pt(100, 0, 4), Pt(50, 50)}), out, 0.4, 1);
  EXPECT_DOUBLE_EQ(out.GetTail().x, 0);
  EXPECT_DOUBLE_EQ(out.GetTail().y, 0);
}

TEST(OutlineToPolylineJoined, SharedVerticesAreWrittenOnce) {
  const DesignPointList path = Path({Pt(0, 0), Pt(10, 0), Pt(10, 5)});
  DesignPointList open, closed;
  OutlineToPolylineJoined(path, open, 0.4, 0);
  EXPECT_EQ(XYs(open), (XYList{{0, 0}, {10, 0}, {10, 5}}));
  OutlineToPolylineJoined(path, closed, 0.4, 1);
  EXPECT_EQ(XYs(closed), (XYList{{0, 0}, {10, 0}, {10, 5}, {0, 0}}));
}

TEST(OutlineToPolyline, AnEllipseAtTheHeadIsConvertedAlone) {
  const DesignPointList path =
      Path({Pt(-10, 0, kPointEllipse), Pt(0, 5, kPointEllipseBox), Pt(10, 0), Pt(100, 100), Pt(200, 200)});
  for (const bool dense : {false, true}) {
    DesignPointList out;
    if (dense) {
      OutlineToDensePolyline(path, out, 0, 0.4);
    } else {
      OutlineToPolyline(path, out, 0.4, 0);
    }
    ASSERT_GT(out.GetCount(), 8) << dense;
    for (const tagsu_dPOINT& p : out) {
      EXPECT_LE(std::fabs(p.x), 10 + 1e-9) << dense;
      EXPECT_LE(std::fabs(p.y), 5 + 1e-9) << dense;
    }
  }
  // The joined form passes over the ellipse's two points and goes on with the third as a point of its own kind.
  DesignPointList joined;
  OutlineToPolylineJoined(path, joined, 0.4, 0);
  EXPECT_EQ(XYs(joined), (XYList{{10, 0}, {100, 100}, {200, 200}}));
}

TEST(OutlineToDensePolyline, StraightPiecesAreDividedEveryTenth) {
  DesignPointList out;
  OutlineToDensePolyline(Path({Pt(0, 0), Pt(0.35, 0)}), out, 0, 0.4);
  const XYList xy = XYs(out);
  const std::vector<double> expected{0, 0.1, 0.2, 0.3, 0.35};
  ASSERT_EQ(xy.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(xy[i].first, expected[i], 1e-12) << i;
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

TEST(OutlineToPolylineCoarse, StraightPiecesBringBothEndsSegmentsComeMarked) {
  DesignPointList out;
  OutlineToPolylineCoarse(Path({Pt(0, 0), Pt(10, 0), Pt(10, 5)}), out, 0);
  EXPECT_EQ(XYs(out), (XYList{{0, 0}, {10, 0}, {10, 0}, {10, 5}}));

  // A four-point segment (the point before, P, N, the end) is flattened at 4.0 with every point marked.
  DesignPointList segment;
  OutlineToPolylineCoarse(Path({Pt(0, 0), Pt(0, 40, kPointCurveLeadIn), Pt(40, 40, kPointCurveLeadIn),
                                Pt(40, 0)}),
                          segment, 0);
  ASSERT_GT(segment.GetCount(), 2);
  EXPECT_EQ(segment.GetHead().mark, 0);  // the straight piece 0 -> 13 before it
  EXPECT_EQ(segment.GetTail().mark, 1);
  DesignPointList fine;
  OutlineToPolyline(Path({Pt(0, 0), Pt(0, 40, kPointCurveLeadIn), Pt(40, 40, kPointCurveLeadIn), Pt(40, 0)}), fine,
                    0.4, 0);
  EXPECT_LT(segment.GetCount(), fine.GetCount());
}

}  // namespace
}  // namespace kuv
