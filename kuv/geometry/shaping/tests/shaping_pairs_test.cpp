// The shaping operations over a table of outline pairs: every result outline closed and free of self-crossings,
// the right number of outlines, and the area the regions of the inputs give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/shaping/shaping_operations.h"
#include "kuv/geometry/shaping/tests/region_measure.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::CombinedArea;
using test::Polygon;
using test::Vec;

using Outline = std::vector<tagsu_dPOINT>;
using Operation = void (*)(DesignPointList&, const GroupIndexList&, GroupIndexList&, DesignPointList&);

enum Op { kUnion, kIntersect, kExclude, kTrim };
const Operation kOperations[] = {ShapeUnion, ShapeIntersect, ShapeExclude, ShapeTrim};
const char* const kNames[] = {"union", "intersection", "exclusion", "trim"};

Outline PolygonOutline(const std::vector<Vec>& corners) {
  Outline outline;
  for (const Vec& c : corners) outline.push_back(test::Pt(c.x, c.y));
  return outline;
}

// The same outline listed from another point, and the other way round.
Outline Relisted(const Outline& outline, std::size_t start, bool reversed) {
  std::vector<Vec> corners;
  for (const tagsu_dPOINT& p : outline) corners.push_back({p.x, p.y});
  if (reversed) std::reverse(corners.begin(), corners.end());
  std::rotate(corners.begin(), corners.begin() + std::ptrdiff_t(start % corners.size()), corners.end());
  return PolygonOutline(corners);
}

Outline Box(double x0, double y0, double x1, double y1) {
  return PolygonOutline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A circle as four Bezier quarters, starting at the quarter `start` and running clockwise when `reversed`; its
// joints lie at the top, bottom, left and right.
Outline Circle(double cx, double cy, double r, int start = 0, bool reversed = false) {
  constexpr double kKappa = 0.5522847498307936;
  const double turn = reversed ? -1 : 1;
  Outline outline;
  for (int q = 0; q < 4; ++q) {
    const double a0 = (start + turn * q) * kHalfPi, a1 = a0 + turn * kHalfPi;
    const Vec p0 = {cx + r * std::cos(a0), cy + r * std::sin(a0)};
    const Vec p1 = {cx + r * std::cos(a1), cy + r * std::sin(a1)};
    const double h = kKappa * r * turn;
    outline.push_back(test::Pt(p0.x, p0.y, q == 0 ? kPointBezier : kPointBezierInRun));
    outline.push_back(test::Pt(p0.x - h * std::sin(a0), p0.y + h * std::cos(a0), kPointBezierControl));
    outline.push_back(test::Pt(p1.x + h * std::sin(a1), p1.y - h * std::cos(a1), kPointBezierControl));
  }
  return outline;
}

// A triangle whose first side runs along the chord between the circle points at the two angles (degrees), past
// both of them, with its far corner outside the circle.
Outline ChordTriangle(double r, double degrees0, double degrees1, Vec far) {
  const Vec p = {r * std::cos(degrees0 * kPi / 180), r * std::sin(degrees0 * kPi / 180)};
  const Vec q = {r * std::cos(degrees1 * kPi / 180), r * std::sin(degrees1 * kPi / 180)};
  return PolygonOutline(
      {{p.x + (p.x - q.x) / 2, p.y + (p.y - q.y) / 2}, far, {q.x + (q.x - p.x) / 2, q.y + (q.y - p.y) / 2}});
}

// Teeth [2k, 2k + 1] x [0, 10] for k = 0..19 on a spine [0, 39] x [-2, 0].
Outline Comb() {
  std::vector<Vec> corners = {{0, -2}, {39, -2}};
  for (int k = 19; k >= 0; --k) {
    corners.push_back({2.0 * k + 1, 10});
    corners.push_back({2.0 * k, 10});
    if (k > 0) {
      corners.push_back({2.0 * k, 0});
      corners.push_back({2.0 * k - 1, 0});
    }
  }
  return PolygonOutline(corners);
}

struct Result {
  std::vector<Outline> outlines;
  std::vector<WORD> flags;
};

Result Apply(Op op, const Outline& a, const Outline& b) {
  DesignPointList path;
  GroupIndexList groups;
  for (const Outline* outline : {&a, &b}) {
    tagGROUP_INFO group;
    for (const tagsu_dPOINT& p : *outline) {
      group.last = path.AddTail(p);
      if (group.first == nullptr) group.first = group.last;
    }
    group.flags = 1;
    groups.AddTail(group);
  }
  DesignPointList resultPath;
  GroupIndexList resultGroups;
  kOperations[op](path, groups, resultGroups, resultPath);
  Result result;
  for (const tagGROUP_INFO& g : resultGroups) {
    DesignPointList points;
    CopyPointListRange(points, resultPath, g.first, g.last);
    result.outlines.push_back(test::Items(points));
    result.flags.push_back(g.flags);
  }
  return result;
}

double Orientation(const Vec& a, const Vec& b, const Vec& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A vertex of the polygon on one of its edges other than its own two.
bool TouchesItself(const Polygon& polygon) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || (j + 1) % n == i) continue;
      const Vec &a = polygon[j], &b = polygon[(j + 1) % n], &p = polygon[i];
      const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) /
                           ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
      if (along >= 0 && along <= 1 && std::fabs(Orientation(a, b, p)) < 1e-9) return true;
    }
  }
  return false;
}

// Two edges of the polygon that cross each other properly (touching does not count).
bool CrossesItself(const Polygon& polygon) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec &p0 = polygon[i], &p1 = polygon[(i + 1) % n];
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      const Vec &q0 = polygon[j], &q1 = polygon[(j + 1) % n];
      const double scale = 1e-9 * std::hypot(p1.x - p0.x, p1.y - p0.y) * std::hypot(q1.x - q0.x, q1.y - q0.y);
      const double d1 = Orientation(q0, q1, p0), d2 = Orientation(q0, q1, p1);
      const double d3 = Orientation(p0, p1, q0), d4 = Orientation(p0, p1, q1);
      const auto opposite = [&](double u, double v) { return (u > scale && v < -scale) || (u < -scale && v > scale); };
      if (opposite(d1, d2) && opposite(d3, d4)) return true;
    }
  }
  return false;
}

// The area of the result as the commands' objects cover it: the outlines of one operation together (an outline
// inside another is its hole), the copy of B that ends the trim on its own.
double AreaOf(Op op, const Result& result) {
  std::vector<Polygon> polygons;
  for (const Outline& outline : result.outlines) polygons.push_back(test::FlattenOutline(outline, 64));
  if (op != kTrim || polygons.empty()) return test::EvenOddArea(polygons);
  const double copied = std::fabs(test::SignedArea(polygons.back()));
  polygons.pop_back();
  return test::EvenOddArea(polygons) + copied;
}

// The area the operation should cover, from the regions of the flattened inputs.
double ExpectedArea(Op op, const Outline& a, const Outline& b) {
  const std::vector<std::vector<Polygon>> sets = {{test::FlattenOutline(a)}, {test::FlattenOutline(b)}};
  const auto area = [&](auto inside) { return CombinedArea(sets, inside); };
  switch (op) {
    case kUnion: return area([](const std::vector<bool>& in) { return in[0] || in[1]; });
    case kIntersect: return area([](const std::vector<bool>& in) { return in[0] && in[1]; });
    case kExclude: return area([](const std::vector<bool>& in) { return in[0] != in[1]; });
    case kTrim:
      return area([](const std::vector<bool>& in) { return in[0] && !in[1]; }) +
             area([](const std::vector<bool>& in) { return bool(in[1]); });
  }
  return 0;
}

constexpr double kNoOverride = -1;

void ExpectResult(const std::string& name, Op op, const Outline& a, const Outline& b, int pieces, double want) {
  const std::string what = name + " " + kNames[op];
  const Result result = Apply(op, a, b);
  ASSERT_EQ(int(result.outlines.size()), pieces) << what;
  if (pieces == 0) return;
  for (std::size_t k = 0; k < result.outlines.size(); ++k) {
    EXPECT_EQ(result.flags[k] & 0xFF, 1) << what << ": outline " << k << " is closed";
    ASSERT_GE(result.outlines[k].size(), 3u) << what << ": outline " << k;
    for (const tagsu_dPOINT& p : result.outlines[k]) EXPECT_EQ(p.mark, 0) << what;
    EXPECT_FALSE(CrossesItself(test::FlattenOutline(result.outlines[k], 32))) << what << ": outline " << k;
  }
  EXPECT_NEAR(AreaOf(op, result), want, 1e-3 * want) << what;
}

struct PairCase {
  const char* name;
  Outline a, b;
  int pieces[4];              // union, intersection, exclusion, trim
  double areas[4] = {kNoOverride, kNoOverride, kNoOverride, kNoOverride};
};

TEST(ShapingPairs, ResultsAreClosedWholeAndCoverTheRightArea) {
  const double squareInSquare = 30 * 30, circle = ExpectedArea(kIntersect, Circle(10, 10, 10), Circle(10, 10, 10));
  const PairCase cases[] = {
      {"overlapping squares", Box(0, 0, 10, 10), Box(5, 5, 15, 15), {1, 1, 2, 2}},
      {"bar across a comb", Box(-1, 4, 41, 6), Comb(), {20, 20, 42, 22}},
      {"comb under a bar", Comb(), Box(-1, 4, 41, 6), {20, 20, 42, 22}},
      {"L and a diagonal bar through its inner corner",
       PolygonOutline({{0, 0}, {20, 0}, {20, 6}, {6, 6}, {6, 20}, {0, 20}}),
       PolygonOutline({{-4, 10}, {10, -4}, {13, -1}, {-1, 13}}),
       {1, 1, 5, 4}},
      {"squares sharing part of an edge", Box(0, 0, 10, 10), Box(10, 5, 20, 15), {1, 0, 2, 2}},
      {"squares sharing a whole edge", Box(0, 0, 10, 10), Box(10, 0, 20, 10), {1, 0, 2, 2}},
      {"squares touching at a corner", Box(0, 0, 10, 10), Box(10, 10, 20, 20), {2, 0, 2, 2}},
      {"squares apart", Box(0, 0, 10, 10), Box(12, 3, 20, 9), {2, 0, 2, 2}},
      {"squares overlapping along two edges", Box(0, 0, 10, 10), Box(5, 0, 15, 10), {1, 1, 2, 2}},
      {"square inside on the other's edge", Box(0, 0, 10, 10), Box(0, 2, 5, 8), {1, 1, 1, 2}},
      {"identical squares", Box(0, 0, 10, 10), Relisted(Box(0, 0, 10, 10), 2, true), {0, 0, 0, 0}},
      {"overlapping circles", Circle(0, 0, 10), Circle(12, 0, 10, 1, true), {1, 1, 2, 2}},
      {"circle crossing a square's edge at its joints", Box(0, 0, 20, 20), Circle(20, 10, 6), {1, 1, 2, 2}},
      {"chord cutting one quarter of a circle twice, once near its end",
       Circle(0, 0, 10),
       ChordTriangle(10, 1, 60, {20, 20}),
       {1, 1, 2, 2}},
      {"circle in a square touching it at its joints", Box(0, 0, 20, 20), Circle(10, 10, 10), {1, 0, 4, 5}},
      {"circle touching a square's side from outside", Box(0, 0, 20, 20), Circle(30, 10, 10, 2), {2, 0, 2, 2}},
      // Without crossings the inner outline is no hole of the difference.
      {"square around a smaller square",
       Box(0, 0, 30, 30),
       Box(10, 10, 20, 20),
       {1, 0, 1, 2},
       {kNoOverride, kNoOverride, squareInSquare, squareInSquare + 100}},
      {"U closed by a bar into a square with a hole",
       PolygonOutline({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}),
       Box(-2, 25, 32, 35),
       {2, 2, 2, 2}},
  };
  EXPECT_NEAR(circle, 100 * kPi, 0.1);
  for (const PairCase& c : cases) {
    for (const Op op : {kUnion, kIntersect, kExclude, kTrim}) {
      const double area = c.areas[op] != kNoOverride ? c.areas[op] : ExpectedArea(op, c.a, c.b);
      ExpectResult(c.name, op, c.a, c.b, c.pieces[op], area);
    }
  }
}

TEST(ShapingPairs, NeitherStartPointNorDirectionChangesTheResult) {
  const struct {
    const char* name;
    std::vector<Outline> as, bs;
    int pieces[4];
  } families[] = {
      {"squares", {}, {}, {1, 1, 2, 2}},
      {"circles", {}, {}, {1, 1, 2, 2}},
  };
  std::vector<Outline> squaresA, squaresB, circlesA, circlesB;
  for (int start = 0; start < 4; ++start) {
    for (const bool reversed : {false, true}) {
      squaresA.push_back(Relisted(Box(0, 0, 10, 10), std::size_t(start), reversed));
      squaresB.push_back(Relisted(Box(5, 5, 15, 15), std::size_t(start), reversed));
      circlesA.push_back(Circle(0, 0, 10, start, reversed));
      circlesB.push_back(Circle(12, 3, 8, start, reversed));
    }
  }
  for (const auto& family : families) {
    const bool squares = std::string(family.name) == "squares";
    const std::vector<Outline>& as = squares ? squaresA : circlesA;
    const std::vector<Outline>& bs = squares ? squaresB : circlesB;
    for (const Op op : {kUnion, kIntersect, kExclude, kTrim}) {
      const double area = ExpectedArea(op, as[0], bs[0]);
      for (std::size_t i = 0; i < as.size(); ++i) {
        for (std::size_t j = 0; j < bs.size(); ++j) {
          const std::string name = std::string(family.name) + " " + std::to_string(i) + "/" + std::to_string(j);
          ExpectResult(name, op, as[i], bs[j], family.pieces[op], area);
        }
      }
    }
  }
}

// Star-shaped polygons on a coarse integer grid, so that vertices fall on edges, edges run along edges and
// vertices coincide all the time.
TEST(ShapingPairs, RandomGridPolygonsMatchTheRegionAreas) {
  std::uint32_t state = 12345;
  const auto next = [&state](int below) {
    state = state * 1664525u + 1013904223u;
    return int((state >> 8) % std::uint32_t(below));
  };
  const auto randomPolygon = [&]() {
    const Vec centre = {next(10) + 0.5, next(10) + 0.5};
    std::vector<std::pair<double, Vec>> byAngle;
    const int count = 3 + next(8);
    for (int k = 0; k < count; ++k) {
      const Vec p = {double(next(14)), double(next(14))};
      const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
      if (std::none_of(byAngle.begin(), byAngle.end(), [&](const auto& e) { return e.first == angle; })) {
        byAngle.push_back({angle, p});
      }
    }
    std::sort(byAngle.begin(), byAngle.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vec> corners;
    for (const auto& e : byAngle) corners.push_back(e.second);
    return PolygonOutline(corners);
  };
  int checked = 0;
  for (int pair = 0; pair < 300; ++pair) {
    const Outline a = randomPolygon(), b = randomPolygon();
    const auto usable = [](const Outline& o) {
      const Polygon polygon = test::FlattenOutline(o);
      return o.size() >= 3 && std::fabs(test::SignedArea(polygon)) > 1e-9 && !CrossesItself(polygon) &&
             !TouchesItself(polygon);
    };
    if (!usable(a) || !usable(b)) continue;
    const std::string name = "pair " + std::to_string(pair);
    const std::vector<std::vector<Polygon>> sets = {{test::FlattenOutline(a)}, {test::FlattenOutline(b)}};
    const double aOutsideB = CombinedArea(sets, [](const std::vector<bool>& in) { return in[0] && !in[1]; });
    const double bOutsideA = CombinedArea(sets, [](const std::vector<bool>& in) { return in[1] && !in[0]; });
    // Nested outlines follow the commands' own rules, checked in the table above.
    if (aOutsideB < 1e-9 || bOutsideA < 1e-9) continue;
    ++checked;
    for (const Op op : {kUnion, kIntersect, kExclude, kTrim}) {
      const Result result = Apply(op, a, b);
      for (std::size_t k = 0; k < result.outlines.size(); ++k) {
        ASSERT_GE(result.outlines[k].size(), 3u) << name << " " << kNames[op];
        EXPECT_FALSE(CrossesItself(test::FlattenOutline(result.outlines[k]))) << name << " " << kNames[op];
      }
      const double want = ExpectedArea(op, a, b);
      EXPECT_NEAR(AreaOf(op, result), want, 1e-9 + 1e-9 * want) << name << " " << kNames[op];
    }
  }
  EXPECT_GT(checked, 150);
}

}  // namespace
}  // namespace kuv
