#include "plintor/base/drag_constraints.h"

#include <gtest/gtest.h>

namespace plintor {
namespace {

struct DragCase {
  POINT p2;
  POINT expected;
};

TEST(SnapTo45Degrees, SnapsAboutTheFixedPoint) {
  const POINT p1{0, 0};
  const DragCase cases[] = {
      {{10, -3}, {10, 0}},     // about 17 degrees above the x axis
      {{10, -9}, {10, -10}},   // 42 degrees: onto the diagonal, kept square after rounding
      {{10, -10}, {10, -10}},  // already on a diagonal: unchanged
      {{3, 10}, {0, 10}},      // mostly down the screen
      {{-10, 9}, {-10, 10}},   // 222 degrees
      {{0, 0}, {0, 0}},        // equal to P1
  };
  for (const DragCase& c : cases) {
    POINT out{};
    SnapTo45Degrees(out, p1, c.p2);
    EXPECT_EQ(out.x, c.expected.x) << c.p2.x << "," << c.p2.y;
    EXPECT_EQ(out.y, c.expected.y) << c.p2.x << "," << c.p2.y;
  }
  POINT out{};
  SnapTo45Degrees(out, POINT{100, 200}, POINT{110, 197});
  EXPECT_EQ(out.x, 110);
  EXPECT_EQ(out.y, 200);
}

TEST(SnapToAngleStep, SnapsToMultiplesOfTheStep) {
  const POINT p1{0, 0};
  POINT out{};
  SnapToAngleStep(out, p1, POINT{10, -1}, 30);  // 5.7 degrees: to 0
  EXPECT_EQ(out.x, 10);
  EXPECT_EQ(out.y, 0);
  SnapToAngleStep(out, p1, POINT{100, -50}, 30);  // 26.6 degrees: to 30, length kept
  EXPECT_EQ(out.x, 97);
  EXPECT_EQ(out.y, -56);
  SnapToAngleStep(out, p1, POINT{7, -3}, 0.0001);  // too small a step: nothing snaps
  EXPECT_EQ(out.x, 7);
  EXPECT_EQ(out.y, -3);
  SnapToAngleStep(out, p1, POINT{0, -8}, 90);  // exactly on a multiple
  EXPECT_EQ(out.x, 0);
  EXPECT_EQ(out.y, -8);
}

TEST(ConstrainToSquare, ChangesTheShorterSide) {
  const POINT p1{0, 0};
  const DragCase cases[] = {
      {{5, 0}, {5, -5}}, {{0, -3}, {-3, -3}}, {{5, 2}, {5, 5}}, {{-2, 6}, {-6, 6}}, {{4, -4}, {4, -4}},
  };
  for (const DragCase& c : cases) {
    POINT p2 = c.p2;
    ConstrainToSquare(p1, p2);
    EXPECT_EQ(p2.x, c.expected.x) << c.p2.x << "," << c.p2.y;
    EXPECT_EQ(p2.y, c.expected.y) << c.p2.x << "," << c.p2.y;
  }
}

}  // namespace
}  // namespace plintor
