#include <cmath>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

using PointConstructions = KernelTest;

TEST_F(PointConstructions, SplitByStepKeepsTheStepUpToTheLastGap) {
  BYTE* bottom = k_.GetBottom();
  const int n = k_.SplitSegmentByStep(tagPOINT{0, 0}, tagPOINT{10, 0}, 3);
  const tagPOINT* p = reinterpret_cast<const tagPOINT*>(bottom);
  ASSERT_EQ(n, 5);
  EXPECT_EQ(ToPts(p, n), (Pts{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {10, 0}}));
  EXPECT_EQ(k_.GetBottom(), bottom + 5 * sizeof(tagPOINT));

  // A segment shorter than one unit is its start; no step gives both ends.
  bottom = k_.GetBottom();
  EXPECT_EQ(k_.SplitSegmentByStep(tagPOINT{4, 4}, tagPOINT{4, 4}, 3), 1);
  EXPECT_EQ(ToPts(reinterpret_cast<const tagPOINT*>(bottom), 1), (Pts{{4, 4}}));
  bottom = k_.GetBottom();
  EXPECT_EQ(k_.SplitSegmentByStep(tagPOINT{0, 0}, tagPOINT{0, 7}, 0), 2);
  EXPECT_EQ(ToPts(reinterpret_cast<const tagPOINT*>(bottom), 2), (Pts{{0, 0}, {0, 7}}));
}

TEST_F(PointConstructions, RunningStitchesOfShortPolylines) {
  const std::vector<tagPOINT> line = ToPoints({{0, 0}, {0, 9}});
  EXPECT_EQ(k_.RunAlongPolyline(line.data(), 0, 4, 0), 0);
  BYTE* bottom = k_.GetBottom();
  EXPECT_EQ(k_.RunAlongPolyline(line.data(), 1, 4, 0), 1);
  EXPECT_EQ(ToPts(reinterpret_cast<const tagPOINT*>(bottom), 1), (Pts{{0, 0}}));
  bottom = k_.GetBottom();
  ASSERT_EQ(k_.RunAlongPolyline(line.data(), 2, 4, 0), 4);
  EXPECT_EQ(ToPts(reinterpret_cast<const tagPOINT*>(bottom), 4), (Pts{{0, 0}, {0, 4}, {0, 8}, {0, 9}}));
}

TEST_F(PointConstructions, LongerPolylinesRunThroughThePathStitcher) {
  k_.m_dMinLen = 1;
  k_.m_dMaxLen = 1000;
  const std::vector<tagPOINT> corner = ToPoints({{0, 0}, {100, 0}, {100, 100}});
  BYTE* bottom = k_.GetBottom();
  BYTE* const top = k_.m_pHigh;
  ASSERT_EQ(k_.RunAlongPolyline(corner.data(), 3, 50, 0), 5);
  EXPECT_EQ(ToPts(reinterpret_cast<const tagPOINT*>(bottom), 5), (Pts{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}}));
  EXPECT_EQ(k_.GetBottom(), bottom + 5 * sizeof(tagPOINT));
  EXPECT_EQ(k_.m_pHigh, top);
}

TEST(PointConstruction, StepTowardStopsAtTheFarEndUnlessExtending) {
  const tagPOINT p{0, 0}, q{10, 0}, same{3, 3};
  struct Case {
    tagPOINT from, to;
    double d;
    int extend;
    Pts expected;
  };
  const Case cases[] = {
      {p, q, -1, 1, {{0, 0}}},      {p, q, 4, 0, {{4, 0}}},     {p, q, 15, 0, {{10, 0}}},
      {p, q, 15, 1, {{15, 0}}},     {same, same, 5, 1, {{3, 3}}}, {q, p, 2.5, 0, {{8, 0}}},
  };
  for (const Case& c : cases) {
    const tagPOINT r = CRegionKernel::StepToward(c.from, c.to, c.d, c.extend);
    EXPECT_EQ(ToPts(&r, 1), c.expected) << c.d << " extend " << c.extend;
  }
}

TEST(PointConstruction, InterpolationRoundsHalvesAwayFromZero) {
  const tagPOINT m = CRegionKernel::Midpoint({0, 0}, {3, -3});
  EXPECT_EQ(ToPts(&m, 1), (Pts{{2, -2}}));
  const tagPOINT l = CRegionKernel::Lerp({0, 0}, {10, 20}, 0.25);
  EXPECT_EQ(ToPts(&l, 1), (Pts{{3, 5}}));
  const tagDPOINT d = CRegionKernel::LerpD({0, 0}, {10, 20}, 0.25);
  EXPECT_DOUBLE_EQ(d.x, 2.5);
  EXPECT_DOUBLE_EQ(d.y, 5.0);
  const tagCEED_POINT c = CRegionKernel::LerpCeed(Node(0, 0, 2), Node(10, 10, 4), 0.5);
  EXPECT_EQ(c.x, 5);
  EXPECT_EQ(c.y, 5);
  EXPECT_EQ(c.byKind, 0);

  tagPOINT even[4];
  CRegionKernel::SplitSegmentEvenly({0, 0}, {10, 0}, 3, even);
  EXPECT_EQ(ToPts(even, 4), (Pts{{0, 0}, {3, 0}, {7, 0}, {10, 0}}));
  const double weights[4] = {1, 2, 1, 4};
  tagPOINT weighted[4];
  CRegionKernel::SplitSegmentByWeights({0, 0}, {0, 40}, weights, 3, weighted);
  EXPECT_EQ(ToPts(weighted, 4), (Pts{{0, 0}, {0, 10}, {0, 30}, {0, 40}}));
}

struct MeetCase {
  const char* name;
  tagPOINT a, b, c, d;
  int code;
  double u, v;
  int ok;
};

TEST(PointConstruction, LinesMeetTellsWhereOrWhichWay) {
  const double h = std::sqrt(0.5);
  const MeetCase cases[] = {
      {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, 1, 5, 5, 1},
      {"vertical meets sloped", {4, 0}, {4, 10}, {0, 0}, {10, 10}, 1, 4, 4, 1},
      {"parallel vertical", {0, 0}, {0, 10}, {5, 0}, {5, 10}, 0, 1, 0, 1},
      {"parallel horizontal", {0, 0}, {10, 0}, {0, 5}, {10, 5}, -1, 0, 1, 1},
      {"parallel sloped", {0, 0}, {10, 10}, {5, 0}, {15, 10}, 0, -h, h, 1},
      {"meeting far away", {0, 0}, {1000000000, 1}, {0, 10}, {1000000000, 12}, 0, 0, 0, 0},
      {"two points one above the other", {3, 0}, {3, 0}, {3, 9}, {3, 9}, -2, 0, 1, 1},
      {"two points side by side", {0, 0}, {0, 0}, {10, 0}, {10, 0}, -3, 1, 0, 1},
      {"point beside a vertical line", {10, 5}, {10, 5}, {0, 0}, {0, 10}, -4, 1, 0, 1},
      {"point behind the line's start", {0, -10}, {0, -10}, {0, 0}, {0, 10}, -4, 1, 0, 1},
      // Too close to the line's own direction: the line counts as its midpoint.
      {"point beyond the line's end", {0, 20}, {0, 20}, {0, 0}, {0, 10}, -2, 0, 1, 1},
      {"point beyond a sloped line", {20, 20}, {20, 20}, {0, 0}, {10, 10}, -3, h, h, 1},
  };
  for (const MeetCase& c : cases) {
    double u = -9, v = -9;
    int ok = -9;
    EXPECT_EQ(CRegionKernel::LinesMeet(c.a, c.b, c.c, c.d, u, v, ok), c.code) << c.name;
    EXPECT_EQ(ok, c.ok) << c.name;
    if (c.ok) {
      EXPECT_NEAR(u, c.u, 1e-12) << c.name;
      EXPECT_NEAR(v, c.v, 1e-12) << c.name;
    }
  }
}

TEST_F(PointConstructions, RungPointsRunAcrossThePairs) {
  tagPOINT a[3] = {{0, 0}, {10, 0}, {20, 0}};
  tagPOINT b[3] = {{0, 10}, {10, 20}, {20, 30}};
  k_.m_pStitchA = a;
  k_.m_pStitchB = b;
  const tagPOINT* centre = k_.RungPoints(0, 2, 0.5, 0);
  EXPECT_EQ(ToPts(centre, 3), (Pts{{0, 5}, {10, 10}, {20, 15}}));
  const tagPOINT* backwards = k_.RungPoints(2, 0, 0.0, 0);
  EXPECT_EQ(ToPts(backwards, 3), (Pts{{20, 0}, {10, 0}, {0, 0}}));
  EXPECT_EQ(k_.RungPoints(0, 2, 0.5, 1), nullptr);

  const tagPOINT* fromB = k_.RungStepPoints(2, 1, 5, 1, 1, 0);
  EXPECT_EQ(ToPts(fromB, 2), (Pts{{20, 25}, {10, 15}}));
  const tagPOINT* beyond = k_.RungStepPoints(0, 0, 15, 0, 0, 1);
  EXPECT_EQ(ToPts(beyond, 1), (Pts{{0, 15}}));
}

TEST(PointConstruction, MarkedPointsCarryEndAndInnerMarks) {
  const std::vector<tagPOINT> in = ToPoints({{1, 2}, {3, 4}, {5, 6}});
  tagCEED_POINT marked[3];
  CRegionKernel::ToMarkedPoints(in.data(), marked, 3, NEEDLE_MARK_STROKE_END, NEEDLE_MARK_INNER);
  EXPECT_EQ(marked[0].byKind, NEEDLE_MARK_STROKE_END);
  EXPECT_EQ(marked[1].byKind, NEEDLE_MARK_INNER);
  EXPECT_EQ(marked[2].byKind, NEEDLE_MARK_STROKE_END);
  EXPECT_EQ(marked[1].byFlag, 0);
  tagPOINT back[3];
  CRegionKernel::ToPoints(marked, back, 3);
  EXPECT_EQ(ToPts(back, 3), ToPts(in.data(), 3));
}

}  // namespace
}  // namespace plintor
