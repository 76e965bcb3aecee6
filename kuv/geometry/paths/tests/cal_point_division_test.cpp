#include "kuv/geometry/paths/cal_point_division.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;
using test::XY;

std::vector<tagsu_dPOINT_Cal> Divide(const DesignPointList& polyline, double step, BYTE mode = 0) {
  CalPointList out;
  DividePolylineToCalPoints(out, mode, polyline, step);
  return test::Items(out);
}

void ExpectPoints(const std::vector<tagsu_dPOINT_Cal>& got, const std::vector<XY>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

TEST(DividePolylineToCalPoints, StepCountRoundsUpFromAThird) {
  struct Case {
    const char* name;
    DesignPointList polyline;
    double step;
    std::vector<XY> want;
  };
  const Case cases[] = {
      // Length 10 round a corner: 10 / 3 + 0.6667 = 4.0 gives 4 steps of 2.5.
      {"four steps", test::Polyline({{0, 0}, {6, 0}, {6, 4}}), 3, {{0, 0}, {2.5, 0}, {5, 0}, {6, 1.5}, {6, 4}}},
      // 10 / 3.2 + 0.6667 < 4: 3 steps of 3.333.
      {"three steps", test::Polyline({{0, 0}, {10, 0}}), 3.2, {{0, 0}, {10.0 / 3, 0}, {20.0 / 3, 0}, {10, 0}}},
      // 1 / 4 + 0.6667 < 1: the count 0 becomes 1.
      {"short line", test::Polyline({{0, 0}, {1, 0}}), 4, {{0, 0}, {1, 0}}},
      {"one point", test::Polyline({{3, 4}}), 1, {{3, 4}}},
      {"zero length", test::Polyline({{3, 4}, {3, 4}}), 1, {{3, 4}}},
      {"empty", DesignPointList(), 1, {}},
      // A step that is not positive has no step count: the first point alone.
      {"zero step", test::Polyline({{0, 0}, {10, 0}}), 0, {{0, 0}}},
      {"negative step", test::Polyline({{0, 0}, {10, 0}}), -2, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoints(Divide(c.polyline, c.step), c.want);
  }
}

TEST(DividePolylineToCalPoints, AVertexOnAStepBoundaryIsItselfThePoint) {
  const std::vector<tagsu_dPOINT_Cal> got = Divide(test::Polyline({{0, 0}, {5, 0}, {5, 5}}), 5);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].x, 5);
  EXPECT_EQ(got[1].y, 0);
  EXPECT_EQ(got[2].x, 5);
  EXPECT_EQ(got[2].y, 5);
}

TEST(DividePolylineToCalPoints, PointsAreAppendedWithZeroBytesAndNoDirection) {
  DesignPointList polyline;
  polyline.AddTail(Pt(0, 0, 4, 1));
  polyline.AddTail(Pt(10, 0, 12, 1));
  CalPointList out;
  tagsu_dPOINT_Cal earlier;
  earlier.value = 42;
  out.AddTail(earlier);
  DividePolylineToCalPoints(out, 0, polyline, 5);
  const std::vector<tagsu_dPOINT_Cal> got = test::Items(out);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].value, 42);
  for (size_t i = 1; i < got.size(); ++i) {
    EXPECT_EQ(got[i].mark, 0) << i;
    EXPECT_EQ(got[i].kind, 0) << i;
    EXPECT_EQ(got[i].value, kCalValueUnset) << i;
  }
}

TEST(DividePolylineToCalPoints, AngleModeStampsTheDirectionOfATwoPointLine) {
  struct Case {
    const char* name;
    DesignPointList polyline;
    double want;
  };
  const Case cases[] = {
      {"towards +x", test::Polyline({{0, 0}, {10, 0}}), 180},
      {"towards -x", test::Polyline({{10, 0}, {0, 0}}), 360},
      {"towards +y", test::Polyline({{0, 0}, {0, 10}}), 270},
      {"towards -y", test::Polyline({{0, 10}, {0, 0}}), 90},
      {"three points", test::Polyline({{0, 0}, {5, 0}, {10, 0}}), kCalValueUnset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalPointList out;
    out.AddTail(tagsu_dPOINT_Cal{});
    DividePolylineToCalPoints(out, 1, c.polyline, 2.5);
    const std::vector<tagsu_dPOINT_Cal> got = test::Items(out);
    ASSERT_GT(got.size(), 2u);
    EXPECT_EQ(got[0].value, kCalValueUnset);  // not appended by this call
    for (size_t i = 1; i < got.size(); ++i) EXPECT_NEAR(got[i].value, c.want, 1e-4) << i;
  }
  // Mode 0 leaves the values unset.
  for (const tagsu_dPOINT_Cal& p : Divide(test::Polyline({{0, 0}, {10, 0}}), 2.5, 0)) {
    EXPECT_EQ(p.value, kCalValueUnset);
  }
}

}  // namespace
}  // namespace kuv
