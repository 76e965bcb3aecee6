#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "plintor/geometry/arttext/arc_layout.h"
#include "plintor/geometry/arttext/envelope.h"

namespace plintor::test {
namespace {

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

std::vector<POINT> Path(const CArtTextArcLayout& layout) {
  POINT* points = nullptr;
  const int n = layout.GetPath(points);
  return n > 0 ? std::vector<POINT>(points, points + n) : std::vector<POINT>{};
}

// A circle of radius 50 about (100, 50) for kinds 10 and 11.
const RECT kText{0, 0, 200, 100};

TEST(ArtTextArcLayoutTest, TheCircleArcFollowsTheHandle) {
  const RECT box{0, 0, 20, 30};
  CArtTextArcLayout upper;
  POINT handle{0, 0};
  upper.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &box, 1, 1, 1, 0);
  std::vector<POINT> path = Path(upper);
  ASSERT_EQ(path.size(), 19u);
  EXPECT_TRUE(Same(path.front(), {50, 50}));
  EXPECT_TRUE(Same(path[9], {100, 0}));  // over the top
  EXPECT_TRUE(Same(path.back(), {150, 50}));
  EXPECT_TRUE(Same(handle, {50, 50}));

  CArtTextArcLayout full;
  handle = POINT{100, 100};
  full.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &box, 1, 0, 1, 0);
  EXPECT_EQ(Path(full).size(), 37u);

  // The mirror less than 5 degrees further round: still one 10 degree step, where the envelope's arc has none.
  CArtTextArcLayout shortArc;
  handle = POINT{98, 0};
  shortArc.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &box, 1, 0, 1, 0);
  EXPECT_EQ(Path(shortArc).size(), 2u);
  EXPECT_TRUE(Same(handle, {98, 0}));
  EXPECT_EQ(CArtTextEnvelope::EllipseArcPoints(nullptr, 50, 0, 150, 100, {98, 0}, {102, 0}, 1), 1);

  // The handle on the centre: no arc, and every point stays.
  CArtTextArcLayout none;
  handle = POINT{100, 50};
  none.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &box, 1, 0, 1, 0);
  EXPECT_TRUE(Path(none).empty());
  EXPECT_TRUE(Same(handle, {100, 50}));
  EXPECT_DOUBLE_EQ(none.MapPoint(5, 6, 0).x, 5);
  EXPECT_DOUBLE_EQ(none.MapPoint(5, 6, 0).y, 6);
}

TEST(ArtTextArcLayoutTest, LettersAreTurnedAndScaledOntoTheirPlaces) {
  // One letter: its centre goes to the middle of the upper half circle, upright (direction +x).
  const RECT letter{0, 70, 40, 100};
  CArtTextArcLayout one;
  POINT handle{0, 0};
  one.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &letter, 1, 1, 1, 1);
  ASSERT_NE(one.m_pPlaces, nullptr);
  EXPECT_TRUE(Same(one.m_ptStart, {0, 100}));
  EXPECT_TRUE(Same(one.m_ptEnd, {40, 100}));
  EXPECT_NEAR(one.m_pPlaces[0].x, 100, 1);
  EXPECT_NEAR(one.m_pPlaces[0].y, 0, 1);
  // A chord next to the top: within a step of +x, as an angle in [0, 2 pi).
  EXPECT_GT(std::cos(one.m_pPlaces[0].angle), std::cos(std::numbers::pi / 18));
  EXPECT_GE(one.m_pPlaces[0].angle, 0);
  EXPECT_LT(one.m_pPlaces[0].angle, 2 * std::numbers::pi);
  // Kept size: the letter's top-left corner keeps its distance from the centre.
  const tagDPOINT corner = one.MapPoint(0, 70, 0);
  EXPECT_NEAR(std::hypot(corner.x - one.m_pPlaces[0].x, corner.y - one.m_pPlaces[0].y), std::hypot(20.0, 15.0),
              1e-9);

  // Outside the letters: unchanged.
  for (int i : {-1, 1}) {
    EXPECT_DOUBLE_EQ(one.MapPoint(7, 8, i).x, 7);
    EXPECT_DOUBLE_EQ(one.MapPoint(7, 8, i).y, 8);
  }

  // Text half as long as the arc: each letter twice its size about its centre.
  CArtTextArcLayout scaled;
  handle = POINT{0, 0};
  scaled.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &letter, 1, 1, 1, 0);
  const double k = scaled.m_dPathLength / scaled.m_dBaseLength;
  EXPECT_EQ(scaled.m_pPlaces[0].width, CArtTextEnvelope::Round(40 * k));
  const RECT half{0, 70, CArtTextEnvelope::Round(scaled.m_dPathLength / 2), 100};
  CArtTextArcLayout twice;
  handle = POINT{0, 0};
  twice.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &half, 1, 1, 1, 0);
  const tagCHAR_PLACE& place = twice.m_pPlaces[0];
  const int cx = (half.left + half.right) / 2;
  const tagDPOINT right = twice.MapPoint(cx + 10, 85, 0);
  EXPECT_NEAR(std::hypot(right.x - place.x, right.y - place.y), 20, 0.3);

  // A box without width puts all its points on the anchor.
  const RECT thin{50, 70, 50, 100};
  CArtTextArcLayout line;
  handle = POINT{0, 0};
  line.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &thin, 1, 1, 1, 0);
  ASSERT_NE(line.m_pPlaces, nullptr);
  const tagDPOINT p = line.MapPoint(50, 71, 0);
  EXPECT_DOUBLE_EQ(p.x, line.m_pPlaces[0].x);
  EXPECT_DOUBLE_EQ(p.y, line.m_pPlaces[0].y);
}

TEST(ArtTextArcLayoutTest, ModesPutTheArcOnTopOnOrUnderTheLetters) {
  const RECT letter{0, 70, 40, 100};
  int ys[3];
  for (int mode = 0; mode < 3; ++mode) {
    CArtTextArcLayout layout;
    POINT handle{0, 0};
    layout.Build(10, kText.left, kText.top, kText.right, kText.bottom, handle, &letter, 1, 1, mode, 1);
    ys[mode] = layout.m_pPlaces[0].y;
  }
  // At the top of the circle the arc runs in +x: below it is +y.
  EXPECT_EQ(ys[0] - ys[1], 15);
  EXPECT_EQ(ys[1] - ys[2], 15);
}

}  // namespace
}  // namespace plintor::test
