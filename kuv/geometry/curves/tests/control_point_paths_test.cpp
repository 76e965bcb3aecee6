#include "kuv/geometry/curves/control_point_paths.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::ExpectPath;
using test::KindedPoint;
using test::PathOf;
using test::Pt;

tagsu_dBOX BoxOf(const DesignPointList& path, BYTE closed = 0) {
  tagsu_dBOX box;
  box.min = Pt(-777, -777, 5, 5);
  PathToPolylineWithBox(path, box, closed);
  return box;
}

void ExpectBox(const tagsu_dBOX& box, double minX, double minY, double maxX, double maxY, double tolerance = 1e-9) {
  EXPECT_NEAR(box.min.x, minX, tolerance);
  EXPECT_NEAR(box.min.y, minY, tolerance);
  EXPECT_NEAR(box.max.x, maxX, tolerance);
  EXPECT_NEAR(box.max.y, maxY, tolerance);
  EXPECT_NEAR(box.centre.x, (box.min.x + box.max.x) / 2, 1e-12);
  EXPECT_NEAR(box.centre.y, (box.min.y + box.max.y) / 2, 1e-12);
  for (const tagsu_dPOINT* slot : {&box.min, &box.max, &box.centre}) {
    EXPECT_EQ(slot->mark, 0);
    EXPECT_EQ(slot->kind, 0);
  }
}

bool IsZeroBox(const tagsu_dBOX& box) {
  for (const tagsu_dPOINT* slot : {&box.min, &box.max, &box.centre}) {
    if (slot->x != 0 || slot->y != 0 || slot->mark != 0 || slot->kind != 0) return false;
  }
  return true;
}

TEST(PathToPolylineWithBox, StraightPathsGiveTheBoxOfTheirPoints) {
  ExpectBox(BoxOf(PathOf({{3, -4, 0}})), 3, -4, 3, -4);
  const DesignPointList square = PathOf({{0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {0, 4, 0}});
  ExpectBox(BoxOf(square), 0, 0, 6, 4);
  ExpectBox(BoxOf(square, 1), 0, 0, 6, 4);
  EXPECT_TRUE(IsZeroBox(BoxOf(DesignPointList())));
}

TEST(PathToPolylineWithBox, CubicPieceIsFlattenedOnlyWhenAControlPointSticksOut) {
  // Control points inside the box of the ends: that box.
  ExpectBox(BoxOf(PathOf({{0, 0, 1}, {3, 1, 3}, {7, 4, 3}, {10, 5, 0}})), 0, 0, 10, 5);
  // The curve's top is at 7.5, well below its control points at 10.
  ExpectBox(BoxOf(PathOf({{0, 0, 1}, {0, 10, 3}, {10, 10, 3}, {10, 0, 0}})), 0, 0, 10, 7.5);
}

TEST(PathToPolylineWithBox, IncompletePiecesAtTheTail) {
  // Open: a Bezier point followed by one point only adds nothing after itself.
  ExpectBox(BoxOf(PathOf({{-2, 0, 0}, {0, 0, 1}, {5, 9, 3}})), -2, 0, 0, 0);
  // Closed: the head ends the piece.
  const DesignPointList loop = PathOf({{0, 0, 1}, {0, 10, 3}, {10, 10, 3}});
  const tagsu_dBOX closedLoop = BoxOf(loop, 1);
  EXPECT_NEAR(closedLoop.max.y, 7.5, 1e-9);
  EXPECT_NEAR(closedLoop.max.x, 40.0 / 9, 0.4);  // x(t) = 30 t^2 (1 - t) peaks at t = 2/3
  ExpectBox(BoxOf(loop, 0), 0, 0, 0, 0);
  // An arc without its end: closed on the head, open dropped.
  const DesignPointList arc = PathOf({{-100, 0, 0}, {100, 0, 4}, {0, 100, 5}});
  ExpectBox(BoxOf(arc, 0), -100, 0, 100, 0);
  ExpectBox(BoxOf(arc, 1), -100, 0, 100, 100, 0.5);
}

TEST(PathToPolylineWithBox, ArcBulgesBeyondItsEnds) {
  ExpectBox(BoxOf(PathOf({{100, 0, 4}, {0, 100, 5}, {-100, 0, 0}})), -100, 0, 100, 100, 0.5);
}

TEST(PathToPolylineWithBox, EllipseIsTheWholePath) {
  tagsu_dBOX frame;
  frame.min = Pt(0, 0);
  frame.max = Pt(4, 2);
  DesignPointList path;
  AppendBoxEllipse(path, frame);
  path.AddTail(Pt(50, -50));
  ExpectBox(BoxOf(path), 0, 0, 4, 2);
  // What came before the ellipse is discarded too.
  path.AddHead(Pt(100, 100));
  ExpectBox(BoxOf(path), 0, 0, 4, 2);
  // Without its two further points the ellipse adds nothing.
  ExpectBox(BoxOf(PathOf({{1, 1, 0}, {3, 3, 8}, {4, 0, 9}})), 1, 1, 3, 3);
}

TEST(PathToPolylineWithBox, IgnoredPointsOnlyGiveTheZeroBox) {
  EXPECT_TRUE(IsZeroBox(BoxOf(PathOf({{5, 5, 14}, {6, 7, 14}}))));
  // The box starts at the first point that counts.
  ExpectBox(BoxOf(PathOf({{50, 50, 14}, {1, 2, 0}, {3, 1, 0}})), 1, 1, 3, 2);
}

TEST(PathToPolylineWithBox, SplineRunCountsItsCurve) {
  const tagsu_dBOX box = BoxOf(PathOf({{0, 0, 0}, {50, 50, 12}, {100, 0, 0}}));
  EXPECT_LE(box.min.x, 0.5);
  EXPECT_GE(box.max.x, 99.5);
  EXPECT_GE(box.max.y, 49.5);
  EXPECT_LE(box.min.y, 0.5);
}

TEST(GetPathBoundingBox, UnitesTheGroupsBoxes) {
  const DesignPointList path = PathOf({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {10, 10, 0}, {12, 13, 0}});
  tagsu_dBOX box;
  GroupIndexList groups;
  GetPathBoundingBox(box, path, groups);
  EXPECT_TRUE(IsZeroBox(box));

  tagGROUP_INDEX group;
  group.first = OrdinalToSlot(0);
  group.last = OrdinalToSlot(2);
  group.flags = 1;
  groups.AddTail(group);
  group.first = OrdinalToSlot(3);
  group.last = OrdinalToSlot(99);  // to the tail
  group.flags = 0;
  groups.AddTail(group);
  GetPathBoundingBox(box, path, groups);
  ExpectBox(box, 0, 0, 12, 13);

  GroupIndexList pieces;
  tagGROUP_INFO piece;
  piece.first = path.FindIndex(1);
  piece.last = path.FindIndex(3);
  pieces.AddTail(piece);
  GetPathPiecesBoundingBox(path, pieces, box);
  ExpectBox(box, 2, 0, 10, 10);
}

TEST(PointInBox, BorderIsInsideUnlessAMarginIsAsked) {
  tagsu_dBOX box;
  box.min = Pt(0, 0);
  box.max = Pt(10, 5);
  EXPECT_TRUE(IsPointInBox(Pt(10, 2), box));
  EXPECT_TRUE(IsPointInBox(Pt(0, 5), box));
  EXPECT_FALSE(IsPointInBox(Pt(10.001, 2), box));
  EXPECT_FALSE(IsPointInBoxWithMargin(0, Pt(10, 2), box));
  EXPECT_TRUE(IsPointInBoxWithMargin(0, Pt(9.9, 2), box));
  EXPECT_TRUE(IsPointInBoxWithMargin(0.5, Pt(10.4, -0.4), box));
  EXPECT_FALSE(IsPointInBoxWithMargin(0.5, Pt(10.5, 2), box));
}

TEST(IsPointInPolygonArray, EdgesCountAsInside) {
  const tagsu_dPOINT square[] = {Pt(0, 0), Pt(4, 0), Pt(4, 4), Pt(0, 4)};
  EXPECT_TRUE(IsPointInPolygonArray(4, square, Pt(2, 0)));
  EXPECT_TRUE(IsPointInPolygonArray(4, square, Pt(1, 3)));
  EXPECT_FALSE(IsPointInPolygonArray(4, square, Pt(5, 2)));
  EXPECT_FALSE(IsPointInPolygonArray(0, square, Pt(1, 1)));
}

TEST(OffsetPointList, MovesCoordinatesOnly) {
  DesignPointList path = PathOf({{1, 2, 4}});
  path.GetHead().mark = 1;
  OffsetPointList(path, Pt(10, -20));
  EXPECT_DOUBLE_EQ(path.GetHead().x, 11);
  EXPECT_DOUBLE_EQ(path.GetHead().y, -18);
  EXPECT_EQ(path.GetHead().kind, 4);
  EXPECT_EQ(path.GetHead().mark, 1);
}

}  // namespace
}  // namespace kuv
