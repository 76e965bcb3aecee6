#include "kuv/stitch/columnengine/column_rails.h"

#include <gtest/gtest.h>

#include <array>

#include "kuv/stitch/columnengine/path_stepping.h"

namespace kuv::columnengine {
namespace {

tagsu_dPOINT Pt(double x, double y, BYTE kind = 0, BYTE mark = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.mark = mark;
  return p;
}

TEST(SplitCubicBezier, HalvesASymmetricArchAtItsTop) {
  const std::array<tagsu_dPOINT, 4> in{Pt(0, 0, 1, 4), Pt(0, 10, 3), Pt(10, 10, 3), Pt(10, 0, 0, 1)};
  std::array<tagsu_dPOINT, 7> out;
  SplitCubicBezier(out, in, 0.5);

  const double expected[7][2] = {{0, 0}, {0, 5}, {2.5, 7.5}, {5, 7.5}, {7.5, 7.5}, {10, 5}, {10, 0}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(out[i].x, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(out[i].y, expected[i][1]) << i;
  }
  const BYTE innerKinds[5] = {3, 3, 2, 3, 3};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(out[i].kind, innerKinds[i - 1]) << i;
    EXPECT_EQ(out[i].mark, 0) << i;
  }
  // The ends keep their own bytes.
  EXPECT_EQ(out[0].kind, 1);
  EXPECT_EQ(out[0].mark, 4);
  EXPECT_EQ(out[6].kind, 0);
  EXPECT_EQ(out[6].mark, 1);
}

TEST(SplitCubicBezier, SplitsAtAnyParameterAlongTheCurve) {
  const std::array<tagsu_dPOINT, 4> in{Pt(0, 0), Pt(0, 10), Pt(10, 10), Pt(10, 0)};
  std::array<tagsu_dPOINT, 7> out;
  SplitCubicBezier(out, in, 0.25);
  // B(0.25) of the arch.
  EXPECT_DOUBLE_EQ(out[3].x, 10 * (3 * 0.25 * 0.25 * 0.75 + 0.25 * 0.25 * 0.25));
  EXPECT_DOUBLE_EQ(out[3].y, 10 * (3 * 0.25 * 0.75 * 0.75 + 3 * 0.25 * 0.25 * 0.75));
}

TEST(GetPathLength, MeasuresChordsPastControlPoints) {
  DesignPointList path;
  double length = -1;
  GetPathLength(path, length);
  EXPECT_EQ(length, 0);
  path.AddTail(Pt(0, 0));
  GetPathLength(path, length);
  EXPECT_EQ(length, 0);

  // A Bezier group measures from anchor to anchor; a straight segment follows.
  path.AddTail(Pt(100, 100, 3));
  path.AddTail(Pt(-50, 70, 3));
  path.AddTail(Pt(3, 4));
  path.AddTail(Pt(3, 0));
  GetPathLength(path, length);
  EXPECT_DOUBLE_EQ(length, 9);
}

}  // namespace
}  // namespace kuv::columnengine
