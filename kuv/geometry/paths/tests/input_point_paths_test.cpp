#include "kuv/geometry/paths/input_point_paths.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Items;
using test::Pt;

struct KindedPoint {
  double x, y;
  BYTE kind;
};

DesignPointList Input(std::initializer_list<KindedPoint> points) {
  DesignPointList list;
  for (const KindedPoint& p : points) list.AddTail(Pt(p.x, p.y, p.kind));
  return list;
}

std::vector<BYTE> Kinds(const DesignPointList& list) {
  std::vector<BYTE> kinds;
  for (const tagsu_dPOINT& p : list) kinds.push_back(p.kind);
  return kinds;
}

std::vector<std::pair<double, double>> Coordinates(const DesignPointList& list) {
  std::vector<std::pair<double, double>> xy;
  for (const tagsu_dPOINT& p : list) xy.emplace_back(p.x, p.y);
  return xy;
}

int Convert(const DesignPointList& input, DesignPointList& out, int closed = 0) {
  POSITION first = nullptr, last = nullptr;
  return InputPointsToBezierPath(out, first, input, last, closed);
}

TEST(InputPointsToBezierPath, CopiesStraightInputAndReportsTheAppendedNodes) {
  DesignPointList input = Input({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  input.GetHead().mark = 1;
  input.GetTail().extra = 5;
  DesignPointList out;
  out.AddTail(Pt(-5, -5));
  POSITION first = nullptr, last = nullptr;

  EXPECT_EQ(InputPointsToBezierPath(out, first, input, last, 0), 0);

  ASSERT_EQ(out.GetCount(), 4);
  POSITION expectedFirst = out.GetHeadPosition();
  out.GetNext(expectedFirst);
  EXPECT_EQ(first, expectedFirst);
  EXPECT_EQ(last, out.GetTailPosition());
  const auto items = Items(out);
  EXPECT_EQ(items[1].mark, 1);
  EXPECT_EQ(items[3].extra, 5);
  EXPECT_EQ(Kinds(out), (std::vector<BYTE>{0, 0, 0, 0}));
}

struct ControlCase {
  const char* name;
  std::vector<KindedPoint> input;
  std::vector<BYTE> kinds;
  std::vector<std::pair<double, double>> xy;
};

class InputControlPointsTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(InputControlPointsTest, GivesBezierPieces) {
  const ControlCase& c = GetParam();
  DesignPointList input;
  for (const KindedPoint& p : c.input) input.AddTail(Pt(p.x, p.y, p.kind));
  DesignPointList out;
  Convert(input, out);
  EXPECT_EQ(Kinds(out), c.kinds);
  EXPECT_EQ(Coordinates(out), c.xy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputControlPointsTest,
    ::testing::Values(
        ControlCase{"TwoEnteredControls",
                    {{0, 0, 0}, {1, 5, 3}, {9, 5, 3}, {10, 0, 0}},
                    {1, 3, 3, 0},
                    {{0, 0}, {1, 5}, {9, 5}, {10, 0}}},
        ControlCase{"OneEnteredControlLetsTheEndServeTwice",
                    {{0, 0, 0}, {1, 5, 3}, {10, 0, 0}},
                    {1, 3, 3, 0},
                    {{0, 0}, {1, 5}, {10, 0}, {10, 0}}},
        ControlCase{"TwoControlsByKindFour",
                    {{0, 0, 0}, {1, 5, 4}, {9, 5, 0}, {10, 0, 0}, {20, 0, 0}},
                    {1, 3, 3, 0, 0},
                    {{0, 0}, {1, 5}, {9, 5}, {10, 0}, {20, 0}}},
        // The input ends inside a group: the remaining points go out as they came.
        ControlCase{"ArcWithoutItsEnd", {{0, 0, 0}, {5, 5, 2}}, {0, 2}, {{0, 0}, {5, 5}}},
        ControlCase{"ControlsWithoutAnEnd", {{0, 0, 0}, {1, 5, 3}, {9, 5, 3}}, {0, 3, 3}, {{0, 0}, {1, 5}, {9, 5}}},
        ControlCase{"KindFourWithoutAnEnd",
                    {{7, 7, 0}, {0, 0, 0}, {1, 5, 4}, {9, 5, 0}},
                    {0, 0, 4, 0},
                    {{7, 7}, {0, 0}, {1, 5}, {9, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputPointsToBezierPath, TurnsAnArcIntoTwoBezierPieces) {
  DesignPointList out;
  Convert(Input({{-10, 0, 0}, {0, 10, 2}, {10, 0, 0}}), out);
  EXPECT_EQ(Kinds(out), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 0}));
  const auto items = Items(out);
  EXPECT_DOUBLE_EQ(items[0].x, -10);
  EXPECT_DOUBLE_EQ(items[3].x, 0);
  EXPECT_DOUBLE_EQ(items[3].y, 10);
  EXPECT_DOUBLE_EQ(items[6].x, 10);
  // The handles follow the circle: the first one leaves the start upwards.
  EXPECT_DOUBLE_EQ(items[1].x, -10);
  EXPECT_GT(items[1].y, 0);
}

TEST(InputPointsToBezierPath, SmoothsACurveRunUpToItsLinePoint) {
  DesignPointList out;
  Convert(Input({{0, 0, 0}, {40, 30, 1}, {80, 0, 1}, {120, 30, 0}, {160, 30, 0}}), out);
  // The run's four points give four pieces; the walk goes on at the run's end and then straight to the tail.
  EXPECT_EQ(Kinds(out), (std::vector<BYTE>{1, 3, 3, 1, 3, 3, 1, 3, 3, 1, 3, 3, 0, 0}));
  const auto items = Items(out);
  EXPECT_DOUBLE_EQ(items[3].x, 40);
  EXPECT_DOUBLE_EQ(items[9].x, 80);
  EXPECT_DOUBLE_EQ(items[12].x, 120);
  EXPECT_DOUBLE_EQ(items[13].x, 160);
}

// A curve run that reaches the tail without a line point still ends on the tail, so no piece is cut short.
TEST(InputPointsToBezierPath, CurveRunReachingTheTailEndsThere) {
  DesignPointList out;
  Convert(Input({{0, 0, 0}, {40, 30, 1}, {80, 0, 1}}), out);
  EXPECT_EQ(Kinds(out), (std::vector<BYTE>{1, 3, 3, 1, 3, 3, 0}));
  EXPECT_DOUBLE_EQ(out.GetTail().x, 80);
  EXPECT_DOUBLE_EQ(out.GetTail().y, 0);
}

TEST(InputPointsToBezierPath, ClosedOutlineDropsTheRepeatedStart) {
  const DesignPointList input = Input({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.0009, -0.0009, 0}});
  for (int closed : {1, -1}) {
    DesignPointList out;
    POSITION first = nullptr, last = nullptr;
    EXPECT_EQ(InputPointsToBezierPath(out, first, input, last, closed), 1);
    EXPECT_EQ(out.GetCount(), 3);
    EXPECT_EQ(last, out.GetTailPosition());
    EXPECT_EQ(first, out.GetHeadPosition());
  }
  DesignPointList open;
  EXPECT_EQ(Convert(input, open, 0), 0);
  EXPECT_EQ(open.GetCount(), 4);
  // 0.001 apart is not a repeat.
  DesignPointList notRepeated;
  EXPECT_EQ(Convert(Input({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.001, 0, 0}}), notRepeated, 1), 0);
  EXPECT_EQ(notRepeated.GetCount(), 4);
  // Two points are never closed up.
  DesignPointList two;
  EXPECT_EQ(Convert(Input({{0, 0, 0}, {0, 0, 0}}), two, 1), 0);
  EXPECT_EQ(two.GetCount(), 2);
}

TEST(InputPointsToBezierPath, EmptyInputAppendsNothing) {
  DesignPointList out;
  out.AddTail(Pt(1, 1));
  POSITION first = out.GetHeadPosition(), last = nullptr;
  EXPECT_EQ(InputPointsToBezierPath(out, first, DesignPointList(), last, 1), 0);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(last, out.GetTailPosition());
  EXPECT_EQ(out.GetCount(), 1);
}

}  // namespace
}  // namespace kuv
