#include "kuv/geometry/shaping/shaping_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/shaping/tests/region_measure.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

struct KindedPoint {
  double x, y;
  BYTE kind = kPointLine;
};

using Operation = void (*)(DesignPointList&, const GroupIndexList&, GroupIndexList&, DesignPointList&);

const std::vector<KindedPoint> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

std::vector<KindedPoint> Box(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The circle about (8, 5) of radius 4 as a three-point ellipse.
const std::vector<KindedPoint> kCircle = {{4, 5, kPointEllipse}, {8, 9, kPointEllipseBox}, {12, 5}};

struct Shapes {
  DesignPointList path;
  GroupIndexList groups;
};

void AddOutline(Shapes& shapes, const std::vector<KindedPoint>& points, BYTE closed) {
  tagGROUP_INFO group;
  for (const KindedPoint& p : points) {
    group.last = shapes.path.AddTail(Pt(p.x, p.y, p.kind));
    if (group.first == nullptr) group.first = group.last;
  }
  group.flags = closed;
  shapes.groups.AddTail(group);
}

struct Result {
  DesignPointList path;
  GroupIndexList groups;
};

Result Apply(Operation operation, const std::vector<KindedPoint>& a, const std::vector<KindedPoint>& b) {
  Shapes shapes;
  AddOutline(shapes, a, 1);
  AddOutline(shapes, b, 1);
  Result result;
  operation(shapes.path, shapes.groups, result.groups, result.path);
  return result;
}

// Area enclosed by a result outline, its curves sampled finely (the kernel's flattening tolerance is too coarse to
// tell a circle from an octagon by area).
double AreaOf(const DesignPointList& path, const tagGROUP_INFO& group) {
  DesignPointList outline;
  CopyPointListRange(outline, path, group.first, group.last);
  return std::fabs(test::SignedArea(test::FlattenOutline(test::Items(outline), 64)));
}

std::vector<double> AreasOf(const Result& result) {
  std::vector<double> areas;
  for (const tagGROUP_INFO& g : result.groups) areas.push_back(AreaOf(result.path, g));
  return areas;
}

const struct {
  const char* name;
  Operation operation;
} kOperations[] = {
    {"union", ShapeUnion}, {"intersection", ShapeIntersect}, {"exclusion", ShapeExclude}, {"trim", ShapeTrim}};

TEST(ShapingOperations, FirstOutlineInsideTheSecondGivesNoResult) {
  for (const auto& op : kOperations) {
    Shapes shapes;
    AddOutline(shapes, Box(2, 2, 8, 8), 1);
    AddOutline(shapes, kSquare, 1);
    Result result;
    result.path.AddTail(Pt(99, 99));
    op.operation(shapes.path, shapes.groups, result.groups, result.path);
    EXPECT_TRUE(result.groups.IsEmpty()) << op.name;
    EXPECT_EQ(result.path.GetCount(), 1) << op.name << ": the result is left as it was";
  }
}

TEST(ShapingOperations, SecondOutlineInsideTheFirstWithoutCrossing) {
  const Result united = Apply(ShapeUnion, kSquare, Box(2, 2, 8, 8));
  ASSERT_EQ(united.groups.GetCount(), 1);
  EXPECT_EQ(united.path.GetCount(), 4);
  EXPECT_DOUBLE_EQ(AreaOf(united.path, united.groups.GetHead()), 100);

  EXPECT_TRUE(Apply(ShapeIntersect, kSquare, Box(2, 2, 8, 8)).groups.IsEmpty());

  const Result trimmed = Apply(ShapeTrim, kSquare, Box(2, 2, 8, 8));
  const std::vector<double> xs = {0, 10, 10, 0, 2, 8, 8, 2};
  std::vector<double> got;
  for (const tagsu_dPOINT& p : trimmed.path) got.push_back(p.x);
  EXPECT_EQ(got, xs);
  EXPECT_EQ(AreasOf(trimmed), (std::vector<double>{100, 36}));
}

TEST(ShapingOperations, OverlappingOutlinesGiveTheExpectedAreas) {
  const struct {
    const char* name;
    Operation operation;
    std::vector<KindedPoint> b;
    std::vector<double> areas;
    double tolerance;
  } cases[] = {
      {"square union", ShapeUnion, Box(5, 5, 15, 15), {175}, 1e-9},
      {"square intersection", ShapeIntersect, Box(5, 5, 15, 15), {25}, 1e-9},
      {"square exclusion", ShapeExclude, Box(5, 5, 15, 15), {75, 75}, 1e-9},
      {"square trim", ShapeTrim, Box(5, 5, 15, 15), {75, 100}, 1e-9},
      // The circle reaches 2 beyond the square's right side: a cap of 9.83 of its 50.27.
      {"circle union", ShapeUnion, kCircle, {109.83}, 0.3},
      {"circle intersection", ShapeIntersect, kCircle, {40.44}, 0.3},
      {"circle exclusion", ShapeExclude, kCircle, {59.56, 9.83}, 0.3},
  };
  for (const auto& c : cases) {
    const std::vector<double> areas = AreasOf(Apply(c.operation, kSquare, c.b));
    ASSERT_EQ(areas.size(), c.areas.size()) << c.name;
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], c.tolerance) << c.name;
  }
}

TEST(ShapingOperations, EllipseTakesPartAsItsBezierExpansion) {
  const Result result = Apply(ShapeUnion, kCircle, Box(7, 4, 9, 6));
  ASSERT_EQ(result.groups.GetCount(), 1);
  std::vector<int> kinds;
  for (const tagsu_dPOINT& p : result.path) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 3, 3, 2, 3, 3, 2, 3, 3, 2, 3, 3}));
  EXPECT_NEAR(AreaOf(result.path, result.groups.GetHead()), 50.27, 0.3);
}

TEST(ShapingOperations, CutCurvesStayCurvesOnTheirOutlines) {
  // Two circles about (8, 5) and (14, 5) of radius 4: every result piece is a part of one of them.
  const std::vector<KindedPoint> other = {{10, 5, kPointEllipse}, {14, 9, kPointEllipseBox}, {18, 5}};
  const struct {
    const char* name;
    Operation operation;
    std::vector<WORD> flags;
  } cases[] = {
      {"union", ShapeUnion, {0x101}},
      {"intersection", ShapeIntersect, {0x101}},
      {"exclusion", ShapeExclude, {1, 1}},
      {"trim", ShapeTrim, {1, 1}},
  };
  for (const auto& c : cases) {
    const Result result = Apply(c.operation, kCircle, other);
    std::vector<WORD> flags;
    for (const tagGROUP_INFO& g : result.groups) flags.push_back(g.flags);
    EXPECT_EQ(flags, c.flags) << c.name;
    for (const tagGROUP_INFO& g : result.groups) {
      DesignPointList outline;
      CopyPointListRange(outline, result.path, g.first, g.last);
      const std::vector<tagsu_dPOINT> points = test::Items(outline);
      for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].mark, 0) << c.name;
        if (points[i].kind == kPointBezierControl) continue;
        ASSERT_TRUE(points[i].kind == kPointBezier || points[i].kind == kPointBezierInRun) << c.name << " " << i;
        ASSERT_LT(i + 2, points.size());
        EXPECT_EQ(points[i + 1].kind, kPointBezierControl) << c.name;
        EXPECT_EQ(points[i + 2].kind, kPointBezierControl) << c.name;
        // The middle of the piece lies on one of the circles, as far as four Bezier quarters make a circle.
        const tagsu_dPOINT& end = points[(i + 3) % points.size()];
        const double mx = (points[i].x + 3 * points[i + 1].x + 3 * points[i + 2].x + end.x) / 8;
        const double my = (points[i].y + 3 * points[i + 1].y + 3 * points[i + 2].y + end.y) / 8;
        const double off =
            std::min(std::fabs(std::hypot(mx - 8, my - 5) - 4), std::fabs(std::hypot(mx - 14, my - 5) - 4));
        EXPECT_LT(off, 4e-3) << c.name << " " << i;
      }
    }
  }
}

TEST(ShapingOperations, UnionJoinsOpenPathsWithoutDuplicateJointPoint) {
  const struct {
    double gap;
    std::vector<double> xs;
  } cases[] = {{0.5, {0, 10.5, 20}}, {1.0, {0, 10, 11, 20}}};
  for (const auto& c : cases) {
    Shapes shapes;
    AddOutline(shapes, {{0, 0}, {10, 0}}, 0);
    AddOutline(shapes, {{10 + c.gap, 0}, {20, 0}}, 0);
    shapes.groups.GetHead().value = 42;
    Result result;
    ShapeUnion(shapes.path, shapes.groups, result.groups, result.path);
    std::vector<double> xs;
    for (const tagsu_dPOINT& p : result.path) xs.push_back(p.x);
    EXPECT_EQ(xs, c.xs) << c.gap;
    ASSERT_EQ(result.groups.GetCount(), 1);
    EXPECT_EQ(result.groups.GetHead().first, result.path.GetHeadPosition());
    EXPECT_EQ(result.groups.GetHead().last, result.path.GetTailPosition());
    EXPECT_EQ(result.groups.GetHead().flags, 0);
    EXPECT_EQ(result.groups.GetHead().value, 42);
  }
}

}  // namespace
}  // namespace kuv
