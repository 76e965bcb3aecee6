#include "kuv/geometry/points/cubic_equations.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kuv {
namespace {

struct CubicCase {
  const char* name;
  double k3, k2, k1, k0;
  std::vector<double> expected;  // in the order written
};

class SolveCubicTest : public ::testing::TestWithParam<CubicCase> {};

TEST_P(SolveCubicTest, WritesTheRealSolutionsInOrder) {
  const CubicCase& c = GetParam();
  std::array<double, 3> solutions{};
  const int count = SolveCubic(solutions, c.k3, c.k2, c.k1, c.k0);
  ASSERT_EQ(count, int(c.expected.size()));
  for (int i = 0; i < count; ++i) EXPECT_NEAR(solutions[i], c.expected[i], 1e-9) << "solution " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveCubicTest,
    ::testing::Values(CubicCase{"ThreeSimple", 1, -6, 11, -6, {3, 1, 2}},
                      CubicCase{"OneReal", 1, 0, 0, -1, {1}},
                      CubicCase{"DoubleAtOne", 1, 0, -3, 2, {-2, 1}},
                      CubicCase{"DoubleAtMinusOne", 1, 0, -3, -2, {2, -1}},
                      CubicCase{"Triple", 1, 0, 0, 0, {0}},
                      CubicCase{"ShiftedTriple", 2, -6, 6, -2, {1}},
                      CubicCase{"DegeneratesToQuadratic", 0, 2, -4, 2, {1}},
                      CubicCase{"LeadingCoefficientBelowThreshold", 1e-31, 0, 2, -4, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveCubic, CoefficientsAreNotNormalised) {
  // -2 (t - 1)(t - 2)(t - 3) has the same solutions as the monic form.
  std::array<double, 3> solutions{};
  ASSERT_EQ(SolveCubic(solutions, -2, 12, -22, 12), 3);
  EXPECT_NEAR(solutions[0], 3, 1e-9);
  EXPECT_NEAR(solutions[1], 1, 1e-9);
  EXPECT_NEAR(solutions[2], 2, 1e-9);
}

TEST(SolveCubic, LeavesSlotsBeyondTheCountAlone) {
  std::array<double, 3> solutions{7, 7, 7};
  ASSERT_EQ(SolveCubic(solutions, 1, 0, 0, -8), 1);
  EXPECT_NEAR(solutions[0], 2, 1e-12);
  EXPECT_EQ(solutions[1], 7);
  EXPECT_EQ(solutions[2], 7);
}

struct QuadraticCase {
  const char* name;
  double k2, k1, k0;
  int result;
  std::vector<double> expected;
};

class SolveQuadraticTest : public ::testing::TestWithParam<QuadraticCase> {};

TEST_P(SolveQuadraticTest, AnswersCountAndSolutions) {
  const QuadraticCase& c = GetParam();
  std::array<double, 2> solutions{};
  ASSERT_EQ(SolveQuadratic(solutions, c.k2, c.k1, c.k0), c.result);
  for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(solutions[i], c.expected[i], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveQuadraticTest,
    ::testing::Values(QuadraticCase{"TwoLargerFirst", 2, 0, -8, 2, {2, -2}},
                      QuadraticCase{"NegativeLeadingKeepsFormulaOrder", -1, 0, 4, 2, {-2, 2}},
                      QuadraticCase{"Double", 2, -4, 2, 1, {1}},
                      QuadraticCase{"NoRealSolution", 1, 0, 1, 0, {}},
                      QuadraticCase{"Linear", 0, 2, -4, 1, {2}},
                      QuadraticCase{"EveryT", 0, 0, 0, -1, {}},
                      QuadraticCase{"NoT", 0, 0, 5, 0, {}},
                      QuadraticCase{"NegligibleIsAbsolute", 1e-16, 1e-16, 1e-16, -1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kuv
