#include "kuv/geometry/offsets/offset_primitives.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

TEST(PerpendicularOffsetPoint, MovesTheStartTowardsTheSide) {
  struct Case {
    tagsu_dPOINT a, b;
    int side;
    double d;
    tagxypoint expected;
  };
  const Case cases[] = {
      {Pt(0, 0), Pt(1, 0), 0, 2, {0, -2}},
      {Pt(0, 0), Pt(1, 0), 1, 2, {0, 2}},
      {Pt(0, 0), Pt(1, 0), 7, 2, {0, 2}},      // any non-zero flag is side 1
      {Pt(1, 1), Pt(4, 5), 0, 5, {5, -2}},     // the distance is not the segment's length
      {Pt(3, 4), Pt(3, 4), 0, 2, {3, 4}},      // no segment: the start stays
  };
  for (const Case& c : cases) {
    tagxypoint out;
    PerpendicularOffsetPoint(out, c.side, c.a, c.b, c.d);
    EXPECT_NEAR(out.x, c.expected.x, 1e-12) << c.a.x << "," << c.a.y << " side " << c.side;
    EXPECT_NEAR(out.y, c.expected.y, 1e-12) << c.a.x << "," << c.a.y << " side " << c.side;
  }
}

TEST(IntersectOffsetLines, MeetingPointOrMidpointFallback) {
  struct Case {
    const char* name;
    tagxypoint p1, p2, p3, p4, expected;
  };
  const Case cases[] = {
      {"y = 1 against x = 2", {0, 1}, {1, 1}, {2, 0}, {2, 1}, {2, 1}},
      {"collinear: middle of the second and third point", {0, 0}, {2, 0}, {6, 0}, {9, 0}, {4, 0}},
      {"parallel", {0, 0}, {2, 0}, {4, 3}, {9, 3}, {3, 1.5}},
      // The determinant scales with the segment lengths: short segments whose lines do meet fall back.
      {"short, nearly parallel", {0, 0}, {0.001, 0}, {0, 1}, {0.001, 1.0005}, {0.0005, 0.5}},
      {"the same directions, longer", {0, 0}, {0.1, 0}, {0, 1}, {0.1, 1.05}, {-2, 0}},
  };
  for (const Case& c : cases) {
    tagxypoint out;
    EXPECT_EQ(IntersectOffsetLines(out, c.p1, c.p2, c.p3, c.p4), 0) << c.name;
    EXPECT_NEAR(out.x, c.expected.x, 1e-9) << c.name;
    EXPECT_NEAR(out.y, c.expected.y, 1e-9) << c.name;
  }
}

// An arch from (0, 0) to (10, 0) rising to y = 7.5.
const std::array<tagsu_dPOINT, 4> kArch{Pt(0, 0), Pt(0, 10), Pt(10, 10), Pt(10, 0)};

TEST(IntersectCurveSegments, FindsTheFirstCrossingAlongTheWalkedPolyline) {
  const std::array<tagsu_dPOINT, 2> line{Pt(-5, 5), Pt(15, 5)};
  tagxypoint cubicFirst, segmentFirst;
  ASSERT_EQ(IntersectCurveSegments(kCubicAgainstSegment, cubicFirst, kArch, line), 1);
  // The arch crosses y = 5 twice; the walk from its start meets the left crossing first.
  EXPECT_NEAR(cubicFirst.y, 5, 1e-9);
  EXPECT_GT(cubicFirst.x, 0);
  EXPECT_LT(cubicFirst.x, 2);
  ASSERT_EQ(IntersectCurveSegments(kSegmentAgainstCubic, segmentFirst, line, kArch), 1);
  EXPECT_NEAR(segmentFirst.x, cubicFirst.x, 1e-12);
  EXPECT_NEAR(segmentFirst.y, cubicFirst.y, 1e-12);

  // The arch mirrored about y = 3.75 crosses it on the mirror line; the first crossing along the arch is the left
  // one, where the arch itself crosses that line.
  const std::array<tagsu_dPOINT, 4> dip{Pt(0, 7.5), Pt(0, -2.5), Pt(10, -2.5), Pt(10, 7.5)};
  const std::array<tagsu_dPOINT, 2> mirror{Pt(-5, 3.75), Pt(15, 3.75)};
  tagxypoint both, onMirror;
  ASSERT_EQ(IntersectCurveSegments(kCubicAgainstCubic, both, kArch, dip), 1);
  ASSERT_EQ(IntersectCurveSegments(kCubicAgainstSegment, onMirror, kArch, mirror), 1);
  EXPECT_LT(both.x, 5);
  EXPECT_NEAR(both.x, onMirror.x, 1e-9);
  EXPECT_NEAR(both.y, 3.75, 1e-9);
}

TEST(IntersectCurveSegments, CrossingAtAnEndOfTheRefinedPolylineCounts) {
  const std::array<tagsu_dPOINT, 4> straight{Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0)};
  const std::array<tagsu_dPOINT, 2> upright{Pt(3, 0), Pt(3, 5)};
  tagxypoint out;
  ASSERT_EQ(IntersectCurveSegments(kCubicAgainstSegment, out, straight, upright), 1);
  EXPECT_DOUBLE_EQ(out.x, 3);
  EXPECT_DOUBLE_EQ(out.y, 0);
}

TEST(IntersectCurveSegments, NoCrossingLeavesTheOutputAlone) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::array<tagsu_dPOINT, 2> above{Pt(-5, 9), Pt(15, 9)};
  const std::array<tagsu_dPOINT, 4> farAway{Pt(100, 0), Pt(100, 10), Pt(110, 10), Pt(110, 0)};
  const std::array<tagsu_dPOINT, 4> broken{Pt(0, 0), Pt(nan, 10), Pt(10, 10), Pt(10, 0)};
  const std::array<tagsu_dPOINT, 4> flung{Pt(0, 0), Pt(0, 1e9), Pt(10, 1e9), Pt(10, 0)};
  const std::array<tagsu_dPOINT, 2> line{Pt(-5, 5), Pt(15, 5)};
  tagxypoint out{-7, -7};
  EXPECT_EQ(IntersectCurveSegments(kCubicAgainstSegment, out, kArch, above), 0);
  EXPECT_EQ(IntersectCurveSegments(kSegmentAgainstCubic, out, above, kArch), 0);
  EXPECT_EQ(IntersectCurveSegments(kCubicAgainstCubic, out, kArch, farAway), 0);
  // Pieces that cannot be refined into unit legs are not searched.
  EXPECT_EQ(IntersectCurveSegments(kCubicAgainstSegment, out, broken, line), 0);
  EXPECT_EQ(IntersectCurveSegments(kSegmentAgainstCubic, out, line, flung), 0);
  EXPECT_EQ(IntersectCurveSegments(kCubicAgainstCubic, out, kArch, std::span(line)), 0);  // too few points
  EXPECT_EQ(out.x, -7);
  EXPECT_EQ(out.y, -7);
}

}  // namespace
}  // namespace kuv
