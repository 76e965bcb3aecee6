#include "plintor/base/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/testkit/fake_clock.h"
#include "plintor/base/distances.h"

namespace plintor {
namespace {

class Resample : public ::testing::Test {
 protected:
  Resample() : pool_(block_.data(), static_cast<int>(block_.size()), &exit_) {}

  std::vector<CCurvePoint> Run(const std::vector<CCurvePoint>& nodes, double minStep, double maxStep, int mode,
                               double irregularity = 0.2, int createdType = 0) {
    pool_.Attach(block_.data(), static_cast<int>(block_.size()), &exit_);
    int count = -1;
    CCurvePoint* out = ResamplePolylineBySteps(nodes.data(), static_cast<int>(nodes.size()), minStep, maxStep,
                                               createdType, pool_, count, mode, irregularity);
    if (!out) {
      EXPECT_EQ(count, 0);
      return {};
    }
    return std::vector<CCurvePoint>(out, out + count);
  }

  static std::vector<CCurvePoint> Line(std::initializer_list<POINT> pts, BYTE type = NODE_STRAIGHT) {
    std::vector<CCurvePoint> out;
    for (POINT p : pts) out.emplace_back(p, type, 0);
    return out;
  }

  // Every output node is a kept input node or lies on the straight piece between the kept nodes around it.
  static void ExpectOnThePieces(const std::vector<CCurvePoint>& out, const std::vector<CCurvePoint>& in) {
    std::size_t next = 0;
    const CCurvePoint* previous = nullptr;
    std::vector<POINT> between;
    for (const CCurvePoint& p : out) {
      std::size_t at = next;
      while (at < in.size() && !(in[at].x == p.x && in[at].y == p.y)) ++at;
      if (at < in.size()) {
        for (POINT b : between) {
          ASSERT_NE(previous, nullptr);
          EXPECT_LE(PointLineDistance(b.x, b.y, previous->x, previous->y, p.x, p.y), 0.71);
        }
        between.clear();
        previous = &in[at];
        next = at + 1;
      } else {
        between.push_back(POINT{p.x, p.y});
      }
    }
    EXPECT_TRUE(between.empty());
  }

  plat::test::FakeClock clock_;  // fixes the seed of the random steps
  std::vector<BYTE> block_ = std::vector<BYTE>(1 << 16);
  tagENGINE_EXIT exit_;
  CWorkMemPool pool_;
};

TEST_F(Resample, MinimumLongerThanTheOutlineKeepsTheFirstNode) {
  EXPECT_EQ(Run(Line({{0, 0}, {30, 40}}), 60, 100, 0).size(), 1u);
  const auto out = Run(Line({{0, 0}, {10, 0}, {20, 0}, {20, 10}}), 60, 100, 0);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(Run(Line({{5, 5}}), 60, 100, 0).size(), 1u);
  EXPECT_TRUE(Run({}, 1, 2, 0).empty());
}

TEST_F(Resample, EvenCutsOnlyPiecesLongerThanTheMaximum) {
  EXPECT_EQ(Run(Line({{0, 0}, {100, 0}}), 10, 100, 0).size(), 2u);
  auto out = Run(Line({{0, 0}, {101, 0}}), 10, 100, 0);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].x, 51);  // half of 101, rounded
  EXPECT_EQ(out[1].byType, NODE_STRAIGHT);

  // Steps given the wrong way round; close nodes thinned; created points of spline pieces are spline nodes.
  const auto in = Line({{0, 0}, {5, 0}, {100, 0}, {100, 250}, {103, 250}, {110, 250}}, NODE_SPLINE);
  out = Run(in, 100, 10, 0);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(CPoint(out[1].x, out[1].y), CPoint(100, 0));
  EXPECT_EQ(CPoint(out[2].x, out[2].y), CPoint(100, 83));
  EXPECT_EQ(CPoint(out[3].x, out[3].y), CPoint(100, 167));
  EXPECT_EQ(out[2].byType, NODE_SPLINE);
  EXPECT_EQ(CPoint(out[4].x, out[4].y), CPoint(100, 250));
  EXPECT_EQ(CPoint(out[5].x, out[5].y), CPoint(110, 250));
  ExpectOnThePieces(out, in);
}

TEST_F(Resample, RandomStepsStayInTheBandAndApart) {
  // Minimum 0: the band is [20, 80] of a maximum of 100, and no draw is ever refused.
  const auto in = Line({{0, 0}, {3000, 0}, {3000, 2000}});
  const auto out = Run(in, 0, 100, RESAMPLE_RANDOM, 0.3);
  ASSERT_GT(out.size(), 40u);
  ExpectOnThePieces(out, in);
  double previous = -1;
  for (std::size_t i = 1; i < out.size(); ++i) {
    const bool pieceEnds = (out[i].x == 3000 && out[i].y == 0) || i + 1 == out.size();
    const double step = IntPointDistanceXY(out[i - 1].x, out[i - 1].y, out[i].x, out[i].y);
    if (pieceEnds) {  // the rest after the last cut
      previous = -1;
      continue;
    }
    EXPECT_GE(step, 20 - 1) << i;
    EXPECT_LE(step, 80 + 1) << i;
    if (previous >= 0) {
      EXPECT_GE(std::fabs(step - previous), 0.3 * 60 - 2) << i;
    }
    previous = step;
  }
}

TEST_F(Resample, RandomRunsRepeatWithTheSeedAndClampTheIrregularity) {
  const auto in = Line({{0, 0}, {2000, 0}, {2000, 1500}, {0, 1500}});
  const auto same = [](const std::vector<CCurvePoint>& a, const std::vector<CCurvePoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
  };
  const auto first = Run(in, 30, 120, RESAMPLE_RANDOM, 0.25);
  EXPECT_TRUE(same(first, Run(in, 30, 120, RESAMPLE_RANDOM, 0.25)));
  ExpectOnThePieces(first, in);
  EXPECT_TRUE(same(Run(in, 30, 120, RESAMPLE_RANDOM, 0.9), Run(in, 30, 120, RESAMPLE_RANDOM, 0.4)));
  EXPECT_TRUE(same(Run(in, 30, 120, RESAMPLE_RANDOM, -2), Run(in, 30, 120, RESAMPLE_RANDOM, 0)));
  EXPECT_FALSE(same(Run(in, 30, 120, RESAMPLE_RANDOM, 0), Run(in, 30, 120, RESAMPLE_RANDOM, 0.4)));
  clock_.Advance(1000);
  EXPECT_FALSE(same(first, Run(in, 30, 120, RESAMPLE_RANDOM, 0.25)));
}

TEST_F(Resample, AMaximumWithoutLengthCutsNothing) {
  const auto in = Line({{0, 0}, {500, 0}, {500, 500}});
  for (double bad : {0.0, -5.0, std::nan(""), double(INFINITY)}) {
    for (int mode : {0, RESAMPLE_RANDOM}) {
      const auto out = Run(in, 0, bad, mode);
      EXPECT_EQ(out.size(), 3u) << bad << " " << mode;
    }
  }
  EXPECT_EQ(Run(Line({{0, 0}, {500, 0}}), 0, 0, 0).size(), 2u);
  // A negative minimum counts as 0: the random steps still move on.
  EXPECT_GT(Run(in, -50, 100, RESAMPLE_RANDOM).size(), 10u);
}

}  // namespace
}  // namespace plintor
