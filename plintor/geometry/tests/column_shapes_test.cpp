// Whole columns through the plain column driver, as a user sees them: straight columns of several lengths, a
// zigzag with bends from gentle to sharp, and a ring. The needle must cross from rail to rail at every point and
// never leave a gap along a rail of more than twice the step.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plintor/geometry/tests/column_job_fixture.h"

namespace plintor {
namespace {

struct XY {
  double x, y;
};

struct Shape {
  std::string name;
  std::vector<XY> railA, railB;
};

double Distance(XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToPolyline(XY p, const std::vector<XY>& line) {
  double best = 1e300;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const XY a = line[i - 1], b = line[i];
    const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    best = std::min(best, Distance(p, XY{a.x + t * dx, a.y + t * dy}));
  }
  return best;
}

// The two rails of a column of the given half width along a centre polyline, with mitred joins: rail A on the
// left of the direction of travel (y down), rail B on the right.
Shape AlongCentre(std::string name, const std::vector<XY>& centre, double half) {
  Shape s{std::move(name), {}, {}};
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const XY in = i > 0 ? centre[i] : centre[i + 1];
    const XY from = i > 0 ? centre[i - 1] : centre[i];
    const XY out = i + 1 < centre.size() ? centre[i + 1] : centre[i];
    const XY to = i + 1 < centre.size() ? centre[i] : centre[i - 1];
    const double l1 = Distance(from, in), l2 = Distance(to, out);
    const XY n1{(in.y - from.y) / l1, -(in.x - from.x) / l1}, n2{(out.y - to.y) / l2, -(out.x - to.x) / l2};
    XY miter{n1.x + n2.x, n1.y + n2.y};
    const double scale = half / (miter.x * n1.x + miter.y * n1.y);
    miter = {miter.x * scale, miter.y * scale};
    s.railA.push_back({centre[i].x + miter.x, centre[i].y + miter.y});
    s.railB.push_back({centre[i].x - miter.x, centre[i].y - miter.y});
  }
  return s;
}

std::vector<XY> Straight(double length) { return {{0, 0}, {0, length}}; }

// Legs of 300 with the given turn at every bend.
std::vector<XY> Zigzag(double turnDegrees) {
  const double turn = turnDegrees * std::numbers::pi / 180;
  std::vector<XY> centre{{0, 0}};
  double heading = turn / 2;
  for (int leg = 0; leg < 4; ++leg) {
    centre.push_back({centre.back().x + 300 * std::sin(heading), centre.back().y + 300 * std::cos(heading)});
    heading += leg % 2 == 0 ? -turn : turn;
  }
  return centre;
}

std::vector<XY> Ring(double radius, int sides) {
  std::vector<XY> centre;
  for (int k = 0; k <= sides; ++k) {
    const double a = 2 * std::numbers::pi * k / sides;
    centre.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return centre;
}

class ColumnShapes : public ColumnJobTest {
 protected:
  static constexpr double kStep = 20;
  static constexpr double kHalfWidth = 30;

  std::vector<XY> Run(const Shape& shape) {
    points_.clear();
    for (const XY& p : shape.railA) points_.push_back(Node(std::lround(p.x), std::lround(p.y)));
    for (const XY& p : shape.railB) points_.push_back(Node(std::lround(p.x), std::lround(p.y)));
    curves_ = {Curve(static_cast<int>(shape.railA.size()), KCURVE_RAIL_A),
               Curve(static_cast<int>(shape.railB.size()), KCURVE_RAIL_B)};
    para_.ptStart = POINT{points_.front().x, points_.front().y};
    para_.ptEnd = POINT{points_.back().x, points_.back().y};
    para_.dStep = kStep;
    CRegionKernel k;
    Lend(k);
    int count = 0;
    const tagPOINT* result = k.Run(&count);
    std::vector<XY> out;
    if (result)
      for (int i = 0; i < count; ++i) out.push_back({double(result[i].x), double(result[i].y)});
    return out;
  }
};

TEST_F(ColumnShapes, StraightColumnsTakeAPairEveryStep) {
  for (const double length : {40.0, 100.0, 1000.0}) {
    SCOPED_TRACE(length);
    const std::vector<XY> points = Run(AlongCentre("straight", Straight(length), kHalfWidth));
    EXPECT_EQ(points.size(), 2 * static_cast<std::size_t>(length / kStep + 1));
  }
}

TEST_F(ColumnShapes, EveryShapeIsSewnFromRailToRailWithoutGaps) {
  std::vector<Shape> shapes;
  for (const double length : {40.0, 100.0, 1000.0})
    shapes.push_back(AlongCentre("straight " + std::to_string(int(length)), Straight(length), kHalfWidth));
  for (const double turn : {30.0, 90.0, 145.0})
    shapes.push_back(AlongCentre("zigzag turning " + std::to_string(int(turn)), Zigzag(turn), kHalfWidth));
  shapes.push_back(AlongCentre("ring", Ring(200, 72), kHalfWidth));

  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const std::vector<XY> points = Run(shape);
    ASSERT_GE(points.size(), 4u);
    EXPECT_LE(Distance(points.front(), shape.railA.front()), 1.0);
    EXPECT_LE(Distance(points.back(), shape.railB.back()), 1.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::vector<XY>& own = i % 2 == 0 ? shape.railA : shape.railB;
      EXPECT_LE(DistanceToPolyline(points[i], own), 1.5) << "point " << i;
      if (i >= 2) EXPECT_LE(Distance(points[i], points[i - 2]), 2 * kStep) << "point " << i;
    }
  }
}

}  // namespace
}  // namespace plintor
