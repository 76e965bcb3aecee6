#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/arttext/envelope.h"

namespace plintor::test {
namespace {

using Env = CArtTextEnvelope;

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

std::vector<POINT> Curve(const Env& env, int k) {
  POINT* points = nullptr;
  const int n = env.GetCurve(k, points);
  return n > 0 ? std::vector<POINT>(points, points + n) : std::vector<POINT>{};
}

bool SamePoints(const std::vector<POINT>& a, const std::vector<POINT>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}

TEST(ArtTextEnvelopeTest, CurvesAreNumberedOneToSix) {
  Env env;
  POINT* points = reinterpret_cast<POINT*>(&env);
  for (int k : {0, 7}) {
    EXPECT_EQ(env.GetCurve(k, points), -1);
    EXPECT_EQ(env.GetCurveCount(k), -1);
  }
  EXPECT_EQ(points, reinterpret_cast<POINT*>(&env));
  EXPECT_EQ(env.GetCurveCount(6), 0);
}

TEST(ArtTextEnvelopeTest, GeneratorsCountThenFill) {
  std::vector<POINT> out(2000, POINT{-7, -7});
  // One period across the width: 36 steps; two periods (even width): 72.
  EXPECT_EQ(Env::SinePoints(nullptr, 0, 0, 360, 100, 360, 0), 37);
  EXPECT_EQ(Env::SinePoints(out.data(), 0, 0, 360, 100, 360, 0), 37);
  EXPECT_TRUE(Same(out[0], {0, 50}));
  EXPECT_TRUE(Same(out[9], {90, 0}));  // a quarter period: towards the top edge
  EXPECT_TRUE(Same(out[36], {360, 50}));
  EXPECT_EQ(Env::SinePoints(nullptr, 0, 0, 360, 100, 180, 0), 73);
  // 1800 steps are too many: nothing written.
  out[0] = POINT{-7, -7};
  EXPECT_EQ(Env::SinePoints(out.data(), 0, 0, 1000, 100, 20, 0), 0);
  EXPECT_TRUE(Same(out[0], {-7, -7}));

  // From the +x direction to the +y direction (towards the bottom edge), increasing: nine 10-degree steps.
  EXPECT_EQ(Env::EllipseArcPoints(nullptr, 0, 0, 200, 100, {300, 50}, {100, 90}, 1), 10);
  ASSERT_EQ(Env::EllipseArcPoints(out.data(), 0, 0, 200, 100, {300, 50}, {100, 90}, 1), 10);
  EXPECT_TRUE(Same(out[0], {200, 50}));
  EXPECT_TRUE(Same(out[9], {100, 100}));
  // One direction for both ends: the whole ellipse either way.
  EXPECT_EQ(Env::EllipseArcPoints(nullptr, 0, 0, 200, 100, {0, 50}, {0, 50}, 1), 37);
  EXPECT_EQ(Env::EllipseArcPoints(nullptr, 0, 0, 200, 100, {0, 50}, {0, 50}, 0), 37);

  EXPECT_EQ(Env::BezierPoints(nullptr, {0, 0}, {50, 100}, {100, 0}), 17);
  ASSERT_EQ(Env::BezierPoints(out.data(), {0, 0}, {50, 100}, {100, 0}), 17);
  EXPECT_TRUE(Same(out[8], {50, 50}));
  EXPECT_TRUE(Same(out[16], {100, 0}));
  // The envelope's own rounding adds 0.500001.
  EXPECT_EQ(Env::Round(2.4999995), 3);
  EXPECT_EQ(Env::Round(-2.4999995), -3);
}

TEST(ArtTextEnvelopeTest, PointsAtFractionsOfTheLength) {
  const std::vector<POINT> line = {{3, 4}, {3, 4}, {13, 4}, {13, 14}};
  double lengths[3];
  const double total = Env::CurveLengths(line.data(), 4, lengths);
  EXPECT_DOUBLE_EQ(total, 20);
  EXPECT_DOUBLE_EQ(lengths[1], 10);
  // The zero-length first segment yields its first point.
  tagDPOINT p = Env::PointAtFraction(0, total, line.data(), lengths, 4);
  EXPECT_DOUBLE_EQ(p.x, 3);
  EXPECT_DOUBLE_EQ(p.y, 4);
  p = Env::PointAtFraction(0.75, total, line.data(), lengths, 4);
  EXPECT_DOUBLE_EQ(p.x, 13);
  EXPECT_DOUBLE_EQ(p.y, 9);
  p = Env::PointAtFraction(1.5, total, line.data(), lengths, 4);
  EXPECT_DOUBLE_EQ(p.y, 14);
}

TEST(ArtTextEnvelopeTest, MappingClampsToTheRectangleAndTheOuterEdges) {
  Env env;
  POINT handle{0, 0};
  env.Build(0, 0, 0, 100, 50, handle, 1);  // the plain rectangle
  const auto at = [&](int x, int y, int band = 1) { return env.MapPoint(x, y, band); };
  EXPECT_DOUBLE_EQ(at(-20, 25).x, 0);
  EXPECT_DOUBLE_EQ(at(-20, 25).y, 25);
  EXPECT_DOUBLE_EQ(at(150, 10).x, 100);
  EXPECT_DOUBLE_EQ(at(150, 10).y, 10);
  EXPECT_DOUBLE_EQ(at(50, -30).y, 0);
  EXPECT_DOUBLE_EQ(at(50, 80).y, 50);
  // No second band: the point stays.
  EXPECT_DOUBLE_EQ(at(50, 80, 2).y, 80);
  EXPECT_DOUBLE_EQ(at(50, 80, 0).y, 80);

  // Two bands split at the middle: a first-band point below the middle runs on past the split curve at 45.
  Env split;
  POINT h{0, 0};
  split.Build(30, 0, 0, 100, 100, h, 1);
  const tagDPOINT below = split.MapPoint(50, 75, 1);
  EXPECT_DOUBLE_EQ(below.y, 1.5 * 45);
  const tagDPOINT second = split.MapPoint(50, 75, 2);
  EXPECT_NEAR(second.y, 55 + 0.5 * 45, 1e-9);

  // A band without curves, or with curves never measured, leaves the point alone.
  Env empty;
  EXPECT_DOUBLE_EQ(empty.MapPoint(7, 9, 1).x, 7);
  EXPECT_DOUBLE_EQ(empty.MapPoint(7, 9, 1).y, 9);
  POINT points[2][2] = {{{0, 0}, {100, 0}}, {{0, 50}, {100, 50}}};
  Env unmeasured;
  unmeasured.m_rect = RECT{0, 0, 100, 50};
  unmeasured.m_dBandHeight = 50;
  unmeasured.m_curves[0] = tagENVELOPE_CURVE{points[0], nullptr, 0, 2};
  unmeasured.m_curves[1] = tagENVELOPE_CURVE{points[1], nullptr, 0, 2};
  EXPECT_DOUBLE_EQ(unmeasured.MapPoint(7, 9, 1).x, 7);
  EXPECT_DOUBLE_EQ(unmeasured.MapPoint(7, 9, 1).y, 9);
  unmeasured.m_curves[0] = unmeasured.m_curves[1] = tagENVELOPE_CURVE{};  // not the envelope's to free
}

// ---- shapes ----

struct Built {
  std::vector<POINT> curves[6];
  POINT handle;
};

Built Build(int kind, RECT r, POINT handle, int reset = 0) {
  Env env;
  env.Build(kind, r.left, r.top, r.right, r.bottom, handle, reset);
  Built out{};
  for (int k = 1; k <= 6; ++k) out.curves[k - 1] = Curve(env, k);
  out.handle = handle;
  return out;
}

bool Empty(const Built& b) {
  for (const auto& c : b.curves) {
    if (!c.empty()) return false;
  }
  return true;
}

TEST(ArtTextShapesTest, PolylineShapesClampTheirHandle) {
  Built b = Build(0, {10, 20, 110, 70}, {0, 0}, 1);
  EXPECT_TRUE(SamePoints(b.curves[0], {{10, 20}, {110, 20}}));
  EXPECT_TRUE(SamePoints(b.curves[1], {{10, 70}, {110, 70}}));
  EXPECT_TRUE(Same(b.handle, {60, 75}));
  // Slanted as far as the range allows: s = 2W/5 = 40.
  b = Build(0, {10, 20, 110, 70}, {500, 0});
  EXPECT_TRUE(SamePoints(b.curves[0], {{10, 20}, {70, 20}}));
  EXPECT_TRUE(Same(b.handle, {80, 75}));

  b = Build(2, {0, 0, 100, 60}, {0, -100});
  EXPECT_TRUE(SamePoints(b.curves[0], {{0, 0}, {50, 0}, {100, 0}}));
  EXPECT_TRUE(Same(b.handle, {-5, 0}));

  EXPECT_EQ(Build(34, {0, 0, 100, 50}, {70, 0}).handle.x, 49);
  EXPECT_EQ(Build(34, {0, 0, 100, 50}, {50, 0}).handle.x, 50);
  b = Build(34, {0, 0, 100, 50}, {-9, 0});
  EXPECT_TRUE(Same(b.handle, {0, -5}));
}

TEST(ArtTextShapesTest, BezierShapesKeepTheirRange) {
  // Kind 25 on a height of 90: every depth up to 30, the top edge dipping to it in the middle.
  for (int depth = 0; depth <= 30; ++depth) {
    const Built b = Build(25, {0, 0, 100, 90}, {50, depth});
    ASSERT_EQ(b.handle.y, depth);
    EXPECT_EQ(b.curves[0][8].y, depth);
  }
  EXPECT_EQ(Build(25, {0, 0, 100, 90}, {50, 80}).handle.y, 30);

  // Kind 31 on a height of 480: 100 up from the first split at 160, only 50 down.
  EXPECT_EQ(Build(31, {0, 0, 100, 480}, {50, 0}).handle.y, 60);
  EXPECT_EQ(Build(31, {0, 0, 100, 480}, {50, 300}).handle.y, 210);
  const Built three = Build(31, {0, 0, 100, 480}, {0, 0}, 1);
  for (const auto& c : three.curves) EXPECT_FALSE(c.empty());
}

TEST(ArtTextShapesTest, EllipseShapes) {
  const RECT r{0, 0, 200, 100};
  for (int kind : {12, 13, 14, 15}) {
    const Built b = Build(kind, r, {100, 50});
    EXPECT_TRUE(Empty(b)) << kind;
    EXPECT_TRUE(Same(b.handle, {100, 50})) << kind;
    // A rectangle one unit high has no ellipse to scale by.
    const Built thin = Build(kind, {0, 0, 200, 1}, {3, 0}, 1);
    EXPECT_TRUE(Empty(thin)) << kind;
    EXPECT_TRUE(Same(thin.handle, {3, 0})) << kind;
  }
  // Outside the ellipse the inner one grows to the outer: both curves coincide.
  Built b = Build(12, r, {-50, 50});
  ASSERT_FALSE(b.curves[0].empty());
  EXPECT_TRUE(SamePoints(b.curves[0], b.curves[1]));
  EXPECT_TRUE(Same(b.handle, b.curves[1][0]));

  // Near the centre the inner ellipse is held at a third: radii 50 and 25 on a 300 by 150 rectangle.
  b = Build(15, {0, 0, 300, 150}, {147, 75});
  EXPECT_TRUE(Same(b.handle, {100, 75}));
  EXPECT_TRUE(SamePoints(b.curves[2], {{100, 25}, {200, 25}}));
  EXPECT_TRUE(SamePoints(b.curves[3], {{100, 125}, {200, 125}}));
  for (const auto& c : b.curves) EXPECT_FALSE(c.empty());

  // Rings with the handle at the bottom: two whole ellipses filling the rectangle.
  for (int kind : {6, 7}) {
    b = Build(kind, r, {100, 100});
    EXPECT_EQ(b.curves[0].size(), 37u);
    EXPECT_TRUE(SamePoints(b.curves[0], b.curves[1])) << kind;
  }
}

TEST(ArtTextShapesTest, ArcLayoutsAndUnknownKindsBuildNothing) {
  for (int kind : {8, 9, 10, 11, 40, -1}) {
    const Built b = Build(kind, {0, 0, 200, 100}, {33, 44}, 1);
    EXPECT_TRUE(Empty(b)) << kind;
    EXPECT_TRUE(Same(b.handle, {33, 44})) << kind;
  }
}

}  // namespace
}  // namespace plintor::test
