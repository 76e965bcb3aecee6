#include <cmath>
#include <vector>

#include "platform/testkit/fake_clock.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

class StitchLimits : public KernelTest {
 protected:
  // The needle sequence at the arena bottom, every point a stroke end.
  int Sequence(const Pts& pts) {
    auto* out = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(static_cast<int>(pts.size()), sizeof(tagCEED_POINT)));
    for (std::size_t i = 0; i < pts.size(); ++i)
      out[i] = tagCEED_POINT{pts[i].first, pts[i].second, NEEDLE_MARK_STROKE_END, 0, 0, 0};
    k_.m_pOutPoints = out;
    return static_cast<int>(pts.size());
  }
  Pts Out(int n) const {
    Pts out;
    for (int i = 0; i < n; ++i) out.emplace_back(k_.m_pOutPoints[i].x, k_.m_pOutPoints[i].y);
    return out;
  }
  // Lengths of the pieces between consecutive points on the x axis.
  static std::vector<int> Pieces(const Pts& pts) {
    std::vector<int> out;
    for (std::size_t i = 1; i < pts.size(); ++i) out.push_back(pts[i].first - pts[i - 1].first);
    return out;
  }

  plat::test::FakeClock clock_;  // fixes the seed of the random breaking
};

TEST_F(StitchLimits, TwoPointsAreReturnedUnchanged) {
  const int n = Sequence({{0, 0}, {5000, 0}});
  EXPECT_EQ(k_.BreakLongStitches(n, 10, 100, 0, 0.3), 2);
  EXPECT_EQ(Out(2), (Pts{{0, 0}, {5000, 0}}));
}

TEST_F(StitchLimits, PointsAllNearTheLastCollapseToTheFirst) {
  const int n = Sequence({{0, 0}, {3, 0}, {6, 0}, {9, 0}});
  EXPECT_EQ(k_.BreakLongStitches(n, 10, 100, 0, 0.3), 1);
  EXPECT_EQ(Out(1), (Pts{{0, 0}}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + 1));
}

TEST_F(StitchLimits, ShortStitchesAreDropped) {
  const int n = Sequence({{0, 0}, {4, 0}, {30, 0}, {33, 0}, {60, 0}});
  const int kept = k_.BreakLongStitches(n, 10, 100, 0, 0.3);
  EXPECT_EQ(Out(kept), (Pts{{0, 0}, {30, 0}, {60, 0}}));
}

TEST_F(StitchLimits, InnerPointsKeepClearOfTheNextBoundary) {
  const int n = Sequence({{0, 0}, {20, 0}, {25, 0}, {50, 0}});
  k_.m_pOutPoints[1].byKind = NEEDLE_MARK_INNER;  // 5 before the stroke end at 25
  const int kept = k_.BreakLongStitches(n, 10, 100, 0, 0.3);
  EXPECT_EQ(Out(kept), (Pts{{0, 0}, {25, 0}, {50, 0}}));

  k_.SetBottom(Start());
  Sequence({{0, 0}, {20, 0}, {25, 0}, {50, 0}});
  k_.m_pOutPoints[1].byKind = NEEDLE_MARK_TRAVEL;  // travel points keep their place
  EXPECT_EQ(Out(k_.BreakLongStitches(n, 10, 100, 0, 0.3)), (Pts{{0, 0}, {20, 0}, {50, 0}}));
}

TEST_F(StitchLimits, ModeTwoKeepsLongStitchesWholeButStillDropsShortOnes) {
  const int n = Sequence({{0, 0}, {4, 0}, {250, 0}, {700, 0}});
  const int count = k_.BreakLongStitches(n, 10, 100, CRegionKernel::kLongStitchesWhole, 0.3);
  EXPECT_EQ(Out(count), (Pts{{0, 0}, {250, 0}, {700, 0}}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + count));
}

TEST_F(StitchLimits, RegularModeBreaksIntoEqualPiecesAndKeepsAStitchOfExactlyTheMaximum) {
  const int n = Sequence({{0, 0}, {250, 0}, {350, 0}});
  const int count = k_.BreakLongStitches(n, 10, 100, 0, 0.3);
  EXPECT_EQ(Out(count), (Pts{{0, 0}, {83, 0}, {167, 0}, {250, 0}, {350, 0}}));
  // The created points are inner points; the stitch's end keeps its mark.
  EXPECT_EQ(k_.m_pOutPoints[1].byKind, NEEDLE_MARK_INNER);
  EXPECT_EQ(k_.m_pOutPoints[3].byKind, NEEDLE_MARK_STROKE_END);
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + count));
}

TEST_F(StitchLimits, RandomPiecesStayInTheBandAndRepeatWithTheSameSeed) {
  const double minLen = 100, maxLen = 1000;
  const double lo = minLen + 0.2 * (maxLen - minLen), hi = minLen + 0.8 * (maxLen - minLen);
  int n = Sequence({{0, 0}, {20000, 0}, {20500, 0}});
  const Pts first = Out(k_.BreakLongStitches(n, minLen, maxLen, 1, 0.3));
  ASSERT_GT(first.size(), 10u);
  ASSERT_EQ(first.back(), (std::pair<int, int>{20500, 0}));

  // The long stitch's pieces, without the last stitch that was short enough already.
  std::vector<int> pieces = Pieces(Pts(first.begin(), first.end() - 1));
  const int last = pieces.back();
  pieces.pop_back();
  for (int piece : pieces) {
    EXPECT_GE(piece, lo - 1);  // points are rounded to whole units
    EXPECT_LE(piece, hi + 1);
  }
  EXPECT_GE(last, lo - 1);
  EXPECT_LT(last, maxLen + 1);

  k_.SetBottom(Start());
  n = Sequence({{0, 0}, {20000, 0}, {20500, 0}});
  EXPECT_EQ(Out(k_.BreakLongStitches(n, minLen, maxLen, 1, 0.3)), first);
}

TEST_F(StitchLimits, VariationIsHeldToItsRange) {
  const auto broken = [&](double variation) {
    k_.SetBottom(Start());
    const int n = Sequence({{0, 0}, {30000, 0}, {30500, 0}});
    return Out(k_.BreakLongStitches(n, 100, 1000, 1, variation));
  };
  EXPECT_EQ(broken(0.7), broken(0.4));
  EXPECT_EQ(broken(-0.1), broken(0.0));
  EXPECT_NE(broken(0.4), broken(0.0));
}

TEST_F(StitchLimits, APieceThatCannotLeaveRoomBeforeTheEndHalvesTheRest) {
  // Every length in [120, 180] would leave less than 120 of this stitch: the rest is halved instead of running
  // past the end point.
  const int n = Sequence({{0, 0}, {210, 0}, {310, 0}});
  const int count = k_.BreakLongStitches(n, 100, 200, 1, 0.3);
  EXPECT_EQ(Out(count), (Pts{{0, 0}, {105, 0}, {210, 0}, {310, 0}}));
}

TEST(RandomLength, FollowsTheSixteenBitSequence) {
  double length = 0;
  const double state = CRegionKernel::NextRandomLength(0, &length, 10, 20);
  EXPECT_EQ(state, 13849);
  EXPECT_DOUBLE_EQ(length, 10 + 13849.0 / 65536 * 10);
  EXPECT_EQ(CRegionKernel::NextRandomLength(65535, &length, 0, 1), std::fmod(65535.0 * 2053 + 13849, 65536));
}

TEST(RandomLength, ApartGivesUpAfterOnePeriod) {
  // No length can lie twice the band away from the previous one: the draws stop after one full period, which
  // brings the state back to where it started.
  double length = 5;
  EXPECT_EQ(CRegionKernel::NextRandomLengthApart(1234, &length, 0, 10, 2.0), 1234);

  length = 5;
  const double state = CRegionKernel::NextRandomLengthApart(1234, &length, 0, 10, 0.4);
  EXPECT_GE(std::fabs(length - 5), 4.0);
  EXPECT_NE(state, 1234);
}

}  // namespace
}  // namespace plintor
