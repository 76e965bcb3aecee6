#include "kuv/geometry/paths/path_division.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Polyline;

// The x values of the points after the first of a division along the x axis.
std::vector<double> StepsAlong(const DesignPointList& path, double step, int count, BYTE mode) {
  DesignPointList out;
  DividePathByLengthEx(path, out, step, count, mode);
  std::vector<double> xs;
  EXPECT_FALSE(out.IsEmpty());
  if (out.IsEmpty()) return xs;
  EXPECT_EQ(out.GetHead().x, path.GetHead().x);
  POSITION pos = out.GetHeadPosition();
  out.GetNext(pos);
  while (pos != nullptr) xs.push_back(out.GetNext(pos).x);
  return xs;
}

void ExpectSteps(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

TEST(DividePathByLengthEx, ChoosesStepsByMode) {
  const DesignPointList line = Polyline({{0, 0}, {10, 0}});
  struct Case {
    double step;
    int count;
    BYTE mode;
    std::vector<double> steps;
  };
  const Case cases[] = {
      {3, 0, 0, {2.5, 5, 7.5, 10}},
      {3, 0, 5, {10.0 / 3, 20.0 / 3, 10}},
      {3, 0, 6, {3, 6, 9}},
      {3, 0, 7, {3, 6, 9, 10}},
      {4, 0, 0, {10.0 / 3, 20.0 / 3, 10}},
      {4, 0, 10, {10.0 / 3, 20.0 / 3, 10}},  // floor(2.5 + 0.6667) = 3 steps
      {4, 0, 1, {5, 10}},                     // other modes truncate
      {3, 0, 9, {3, 6, 9, 10}},
      {3, 4, 6, {2.5, 5, 7.5, 10}},  // a count of 3 or more wins
      {3, 2, 11, {5, 10}},
      {3, 0, 11, {10}},
      {15, 0, 5, {}},
      {15, 0, 6, {}},
      {15, 0, 7, {10}},
      {15, 0, 8, {10}},
      {15, 0, 9, {10, 10}},   // past the end, then the last point again
      {40, 0, 10, {10}},      // no whole step: the end alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " count " << c.count << " mode " << int(c.mode));
    ExpectSteps(StepsAlong(line, c.step, c.count, c.mode), c.steps);
  }
}

TEST(DividePathByLengthEx, FollowsCornersAndLandsOnVertices) {
  DesignPointList path = Polyline({{0, 0}, {6, 0}, {6, 4}});
  DesignPointList out;
  DividePathByLengthEx(path, out, 2, 0, 10);
  ASSERT_EQ(out.GetCount(), 6);
  POSITION pos = out.GetHeadPosition();
  const double expected[6][2] = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {6, 2}, {6, 4}};
  for (const auto& e : expected) {
    const tagsu_dPOINT& p = out.GetNext(pos);
    EXPECT_NEAR(p.x, e[0], 1e-9);
    EXPECT_NEAR(p.y, e[1], 1e-9);
  }
}

TEST(DividePathByLengthEx, KeepsTheFirstPointWholeAndGivesNewPointsNoBytes) {
  DesignPointList path;
  path.AddTail(test::Pt(0, 0, 6, 1));
  path.AddTail(test::Pt(10, 0, 6, 1));
  DesignPointList out;
  DividePathByLengthEx(path, out, 5, 0, 7);
  ASSERT_EQ(out.GetCount(), 3);
  EXPECT_EQ(out.GetHead().kind, 6);
  EXPECT_EQ(out.GetHead().mark, 1);
  EXPECT_EQ(out.GetTail().kind, 0);
  EXPECT_EQ(out.GetTail().mark, 0);
}

TEST(DividePathByLengthEx, DegeneratePathsAndSteps) {
  DesignPointList empty, out;
  DividePathByLengthEx(empty, out, 1, 0, 10);
  EXPECT_TRUE(out.IsEmpty());

  DividePathByLengthEx(Polyline({{3, 3}}), out, 1, 0, 10);
  EXPECT_EQ(out.GetCount(), 1);

  out.RemoveAll();
  DividePathByLengthEx(Polyline({{3, 3}, {3, 3}}), out, 1, 0, 9);
  EXPECT_EQ(out.GetCount(), 1);

  // A step that is not positive divides nothing.
  for (double step : {0.0, -2.0}) {
    out.RemoveAll();
    DividePathByLengthEx(Polyline({{0, 0}, {10, 0}}), out, step, 0, 10);
    EXPECT_EQ(out.GetCount(), 1);
  }
}

std::vector<double> PatternXs(std::vector<double> pattern, double length) {
  DesignPointList out;
  DividePathByLengthPattern(Polyline({{0, 0}, {length, 0}}), pattern, out);
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : out) xs.push_back(p.x);
  return xs;
}

TEST(DividePathByLengthPattern, RepeatsThePatternWithBackSteps) {
  ExpectSteps(PatternXs({3}, 100), {0, 30, 60, 90, 100});
  ExpectSteps(PatternXs({3, -3}, 100), {0, 30, 0, 30, 60, 30, 60, 90, 60, 90, 100});
  // -1, a leading negative entry and a second negative entry in a row add nothing.
  ExpectSteps(PatternXs({-3, 3, -1, -3}, 100), {0, 30, 60, 90, 100});
  // A line shorter than one step: its two ends.
  ExpectSteps(PatternXs({3}, 20), {0, 20});
}

TEST(DividePathByLengthPattern, PatternsWithoutAForwardLengthAppendNothing) {
  for (const std::vector<double>& pattern : std::vector<std::vector<double>>{{}, {0}, {-3}, {0, -2}})
    EXPECT_TRUE(PatternXs(pattern, 100).empty()) << pattern.size();
  EXPECT_TRUE(PatternXs({3}, 0).empty());
}

TEST(DividePathToCalPoints, ModesWithoutACount) {
  const DesignPointList line = Polyline({{0, 0}, {10, 0}});
  const auto xs = [&](BYTE mode, double step) {
    CalPointList out;
    DividePathToCalPoints(out, line, mode, step);
    std::vector<double> result;
    for (const tagsu_dPOINT_Cal& p : out) {
      EXPECT_EQ(p.value, kCalValueUnset);
      result.push_back(p.x);
    }
    return result;
  };
  ExpectSteps(xs(0, 4), {0, 5, 10});  // mode 0 truncates here
  ExpectSteps(xs(9, 3), {0, 3, 6, 9, 10});
  ExpectSteps(xs(10, 40), {0, 10});
  ExpectSteps(xs(9, 0), {0});  // a step that is not positive divides nothing

  CalPointList byCount;
  DividePathToCalPointsByCount(byCount, line, 0);
  EXPECT_EQ(byCount.GetCount(), 2);
}

TEST(DividePathToNeedlePoints, CountedStepsDropTheCode) {
  const DesignPointList line = Polyline({{0, 0}, {10, 0}});
  StitchPointList out;
  DividePathToNeedlePoints(out, line, 2, -2, 3);
  std::vector<tagSTITCH_PT> points(out.begin(), out.end());
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].formMask, 0xFFFE);  // sign-extended
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_DOUBLE_EQ(points[i].x, 5.0 * double(i));
    EXPECT_EQ(points[i].kind, 7);
    EXPECT_EQ(points[i].angle, kStitchAngleUnset);
    if (i > 0) {
      EXPECT_EQ(points[i].formMask, 0);
    }
  }

  out.RemoveAll();
  DividePathToNeedlePoints(out, line, 0, 5, 3);  // by the step: 3, 6, 9, all with the code
  ASSERT_EQ(out.GetCount(), 4);
  EXPECT_DOUBLE_EQ(out.GetTail().x, 9);
  EXPECT_EQ(out.GetTail().formMask, 5);

  out.RemoveAll();
  DividePathToNeedlePoints(out, line, 0, 5, 0);
  EXPECT_EQ(out.GetCount(), 1);
}

}  // namespace
}  // namespace kuv
