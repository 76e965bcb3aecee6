#include "kuv/geometry/paths/stitch_length_division.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Polyline;

std::vector<double> Xs(const DesignPointList& list) {
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : list) xs.push_back(p.x);
  return xs;
}

void ExpectXs(const DesignPointList& list, const std::vector<double>& expected) {
  const std::vector<double> xs = Xs(list);
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-9) << i;
}

TEST(DividePolylineByLength, StepCountRoundsUpFromAThird) {
  const struct {
    double length, step;
    std::vector<double> xs;
  } cases[] = {
      {10, 3, {0, 2.5, 5, 7.5, 10}},
      {10, 3.2, {0, 10.0 / 3, 20.0 / 3, 10}},
      {1, 4, {0, 1}},
      {10, 0, {0}},  // a step that is not positive: only the first point
      {10, -1, {0}},
  };
  for (const auto& c : cases) {
    DesignPointList out;
    DividePolylineByLength(Polyline({{0, 0}, {c.length, 0}}), out, c.step);
    ExpectXs(out, c.xs);
  }
  DesignPointList out;
  DividePolylineByLength(Polyline({{0, 0}, {3.5, 0}, {3.5, 3.5}}), out, 3.5);  // a step ending on the corner
  ASSERT_EQ(out.GetCount(), 3);
  EXPECT_EQ(out.GetAt(out.FindIndex(1)).x, 3.5);
  EXPECT_EQ(out.GetAt(out.FindIndex(1)).y, 0);
}

TEST(DivideWithLengths, StartAndEndLengthsThenEvenSteps) {
  const DesignPointList line = Polyline({{0, 0}, {100, 0}});
  StitchLengthLists lengths;
  lengths.startOn = 1;
  lengths.start = {1.0f, 1.5f};
  lengths.endOn = 1;
  lengths.end = {1.0f, 1.5f};

  DesignPointList start;
  DivideWithStartLengths(start, &lengths, line, 30);
  ExpectXs(start, {0, 10, 25, 50, 75, 100});

  DesignPointList end;
  DivideWithEndLengths(end, &lengths, line, 30);
  ExpectXs(end, {0, 25, 50, 75, 85, 100});

  DesignPointList both;
  DivideWithStartAndEndLengths(both, &lengths, line, 30);
  ExpectXs(both, {0, 10, 25, 50, 75, 85, 100});

  // Switched off or absent: plain even division.
  lengths.startOn = 0;
  DesignPointList off, none;
  DivideWithStartLengths(off, &lengths, line, 30);
  DivideWithStartLengths(none, nullptr, line, 30);
  ExpectXs(off, Xs(none));
  EXPECT_EQ(off.GetCount(), 5);

  DesignPointList zeroStep;
  DivideWithStartAndEndLengths(zeroStep, &lengths, line, 0);
  ExpectXs(zeroStep, {0});
}

}  // namespace
}  // namespace kuv
