#include "kuv/formats/polyline_offset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kuv/cad/point_math.h"
#include "kuv/cad/segment_intersection.h"

namespace kuv {
namespace {

tagsu_dPOINT Pt(double x, double y, BYTE kind = 0, BYTE mark = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.mark = mark;
  return p;
}

IntPointList IntPolyline(std::initializer_list<CPoint> points) {
  IntPointList list;
  for (const CPoint& p : points) list.AddTail(p);
  return list;
}

std::vector<CPoint> PointsOf(const IntPointList& list) { return std::vector<CPoint>(list.begin(), list.end()); }

// Whether two segments that are not neighbours cross.
bool CrossesItself(const std::vector<CPoint>& p) {
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    for (std::size_t j = i + 2; j + 1 < p.size(); ++j) {
      CPoint x;
      if (ClassifySegmentIntersection(p[i], p[i + 1], p[j], p[j + 1], x) == 1 && x != p[i + 1]) return true;
    }
  }
  return false;
}

TEST(DesignPolylineOffset, ATwoPointPolylineMovesToEitherSide) {
  DesignPointList line;
  line.AddTail(Pt(0, 0, kPointBezier, 1));
  line.AddTail(Pt(10, 0, kPointArcStart));

  DesignPointList out;
  OffsetDesignPolyline(line, out, 1.0);
  ASSERT_EQ(out.GetCount(), 2);
  EXPECT_DOUBLE_EQ(out.GetHead().x, 0);
  EXPECT_DOUBLE_EQ(out.GetHead().y, -1);
  EXPECT_DOUBLE_EQ(out.GetTail().x, 10);
  EXPECT_DOUBLE_EQ(out.GetTail().y, -1);
  EXPECT_EQ(out.GetHead().kind, 0);
  EXPECT_EQ(out.GetHead().mark, 0);

  OffsetDesignPolyline(line, line, -1.0);  // the output may be the input
  ASSERT_EQ(line.GetCount(), 2);
  EXPECT_DOUBLE_EQ(line.GetHead().y, 1);
  EXPECT_DOUBLE_EQ(line.GetTail().y, 1);
  EXPECT_DOUBLE_EQ(line.GetTail().x, 10);
  EXPECT_EQ(line.GetHead().kind, 0);
}

TEST(DesignPolylineOffset, TheGridIsAHundredthOfADesignUnit) {
  DesignPointList line;
  line.AddTail(Pt(0.004, 3.0051));
  line.AddTail(Pt(10, 3.0051));
  DesignPointList out;
  OffsetDesignPolyline(line, out, 0.004);  // rounds to no offset at all
  ASSERT_EQ(out.GetCount(), 2);
  EXPECT_DOUBLE_EQ(out.GetHead().x, 0);
  EXPECT_DOUBLE_EQ(out.GetHead().y, 3.01);
}

TEST(DesignPolylineOffset, EmptyAndDegenerateInputsGiveAnEmptyOutput) {
  DesignPointList out;
  out.AddTail(Pt(1, 1));
  OffsetDesignPolyline(DesignPointList(), out, 2.0);
  EXPECT_TRUE(out.IsEmpty());

  DesignPointList single;
  single.AddTail(Pt(4, 4));
  single.AddTail(Pt(4, 4));
  OffsetDesignPolyline(single, out, 2.0);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(IntPolylineOffset, CornersAreMitredOnTheOutsideAndTrimmedOnTheInside) {
  const IntPointList corner = IntPolyline({{0, 0}, {1000, 0}, {1000, 1000}});
  IntPointList out;
  OffsetIntPolyline(corner, 100, true, out);
  EXPECT_EQ(PointsOf(out), (std::vector<CPoint>{{0, -100}, {1100, -100}, {1100, 1000}}));
  OffsetIntPolyline(corner, 100, false, out);
  EXPECT_EQ(PointsOf(out), (std::vector<CPoint>{{0, 100}, {900, 100}, {900, 1000}}));
}

TEST(IntPolylineOffset, AVerySharpCornerIsLeftOpen) {
  IntPointList out;
  OffsetIntPolyline(IntPolyline({{0, 0}, {1000, 0}, {0, 50}}), 100, true, out);
  const std::vector<CPoint> points = PointsOf(out);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0], CPoint(0, -100));
  EXPECT_EQ(points[1], CPoint(1500, -100));  // lengthened by five distances
  EXPECT_NEAR(cadmath::Distance(points[2], CPoint(1005, 100)), 500, 1.5);
  EXPECT_EQ(points[3], CPoint(5, 150));
}

TEST(IntPolylineOffset, ANarrowNotchLosesItsCrossingLoop) {
  // A notch 100 wide: offset by 100 towards its inside, its walls cross above it.
  const IntPointList notch = IntPolyline({{0, 0}, {1000, 0}, {1050, -1000}, {1100, 0}, {2000, 0}});
  IntPointList out;
  OffsetIntPolyline(notch, 100, false, out);
  const std::vector<CPoint> points = PointsOf(out);
  EXPECT_FALSE(CrossesItself(points));
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points.front(), CPoint(0, 100));
  EXPECT_EQ(points.back(), CPoint(2000, 100));

  // Towards its outside the notch widens, and its sharp tip stays open.
  OffsetIntPolyline(notch, 100, true, out);
  EXPECT_EQ(out.GetCount(), 6);
  EXPECT_FALSE(CrossesItself(PointsOf(out)));
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

DesignPointList Square(double size, bool repeatHead) {
  DesignPointList square;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {size, 0.0}, {size, size}, {0.0, size}}) square.AddTail(Pt(x, y));
  if (repeatHead) square.AddTail(Pt(0, 0));
  return square;
}

void ExpectBox(const DesignPointList& points, double minX, double minY, double maxX, double maxY) {
  ASSERT_FALSE(points.IsEmpty());
  double lx = 1e9, ly = 1e9, hx = -1e9, hy = -1e9;
  for (const tagsu_dPOINT& p : points) {
    lx = std::min(lx, p.x), ly = std::min(ly, p.y), hx = std::max(hx, p.x), hy = std::max(hy, p.y);
  }
  EXPECT_NEAR(lx, minX, 0.011);
  EXPECT_NEAR(ly, minY, 0.011);
  EXPECT_NEAR(hx, maxX, 0.011);
  EXPECT_NEAR(hy, maxY, 0.011);
}

TEST(OffsetClosedOutline, SignChoosesTheOuterOrInnerSide) {
  DesignPointList out;
  out.AddTail(Pt(99, 99));
  OffsetClosedOutline(3, Square(10, false), out, 1, 1.5);
  EXPECT_EQ(out.GetHead().x, 99);  // appended to
  out.RemoveHead();
  ExpectBox(out, -1.5, -1.5, 11.5, 11.5);

  DesignPointList inner;
  OffsetClosedOutline(3, Square(10, false), inner, 1, -1.5);
  ExpectBox(inner, 1.5, 1.5, 8.5, 8.5);
}

TEST(OffsetClosedOutline, EndsOnOnePointCloseTheOutlineWithoutTheFlag) {
  DesignPointList out;
  OffsetClosedOutline(1, Square(10, true), out, 0, 2);
  ExpectBox(out, -2, -2, 12, 12);
  // The mitred corner at the start is there: the outline was offset as a ring.
  bool corner = false;
  for (const tagsu_dPOINT& p : out) corner |= std::fabs(p.x + 2) < 0.011 && std::fabs(p.y + 2) < 0.011;
  EXPECT_TRUE(corner);
}

}  // namespace
}  // namespace kuv
