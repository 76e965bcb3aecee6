#include "plintor/base/clipping.h"

#include <gtest/gtest.h>

#include <numbers>

namespace plintor {
namespace {

constexpr RECT kRect{0, 0, 100, 50};

TEST(Clipping, RegionCodes) {
  const struct {
    double x, y;
    int code;
  } cases[] = {
      {50, 25, 0}, {-1, 25, CLIP_LEFT}, {101, 51, CLIP_RIGHT | CLIP_BELOW}, {0, -0.5, CLIP_ABOVE}, {100, 50, 0}};
  for (const auto& c : cases) {
    int code = -1;
    GetClipOutcode(c.x, c.y, kRect, code);
    EXPECT_EQ(code, c.code) << c.x << "," << c.y;
  }
}

TEST(Clipping, SegmentsAreCutToTheRectangle) {
  POINT a{10, 10}, b{90, 40};
  EXPECT_EQ(ClipSegmentToRect(a, b, kRect), 1);
  EXPECT_EQ(a, CPoint(10, 10));
  EXPECT_EQ(b, CPoint(90, 40));

  a = {-50, 10};
  b = {-1, 40};
  EXPECT_EQ(ClipSegmentToRect(a, b, kRect), 0);
  EXPECT_EQ(a, CPoint(-50, 10));
  EXPECT_EQ(b, CPoint(-1, 40));

  a = {-100, 25};
  b = {200, 25};
  EXPECT_EQ(ClipSegmentToRect(a, b, kRect), 1);
  EXPECT_EQ(a, CPoint(0, 25));
  EXPECT_EQ(b, CPoint(100, 25));

  // Passes outside near the top-left corner: moved once, then rejected, the points kept.
  a = {-20, 10};
  b = {10, -20};
  EXPECT_EQ(ClipSegmentToRect(a, b, kRect), 0);
  EXPECT_EQ(a, CPoint(-20, 10));

  // Through two corner regions.
  a = {-10, -5};
  b = {110, 55};
  EXPECT_EQ(ClipSegmentToRect(a, b, kRect), 1);
  EXPECT_EQ(a, CPoint(0, 0));
  EXPECT_EQ(b, CPoint(100, 50));
}

TEST(Clipping, LinesAtAnAngleSpanTheRectangle) {
  POINT a, b;
  for (double angle : {0.0, std::numbers::pi}) {
    EXPECT_EQ(ClipLineAtAngleToRect(30.0, 20.0, angle, kRect, a, b), 1);
    EXPECT_EQ(a, CPoint(0, 20));
    EXPECT_EQ(b, CPoint(100, 20));
  }
  EXPECT_EQ(ClipLineAtAngleToRect(30.0, 20.0, std::numbers::pi / 2, kRect, a, b), 1);
  EXPECT_EQ(a, CPoint(30, 0));
  EXPECT_EQ(b, CPoint(30, 50));
  // 45 degrees rises to the right (y down).
  EXPECT_EQ(ClipLineAtAngleToRect(0.0, 50.0, std::numbers::pi / 4, kRect, a, b), 1);
  EXPECT_EQ(a, CPoint(0, 50));
  EXPECT_EQ(b, CPoint(50, 0));
  EXPECT_EQ(ClipLineAtAngleToRect(200.0, 200.0, std::numbers::pi / 4, kRect, a, b), 0);
}

}  // namespace
}  // namespace plintor
