#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// Stitch pairs A[i] = (xa i, 0), B[i] = (xb i, 100); moving a B end by t puts it at y = 100 - 100 t.
class RailVariation : public KernelTest {
 protected:
  void Pairs(int n, int xa = 10, int xb = 10) {
    a_.clear();
    b_.clear();
    for (int i = 0; i < n; ++i) {
      a_.push_back(tagPOINT{xa * i, 0});
      b_.push_back(tagPOINT{xb * i, 100});
    }
  }
  void Vary(double lenA, double lenB) {
    k_.VaryRails(a_.data(), b_.data(), static_cast<int>(a_.size()), lenA, lenB);
  }
  // Indices of the pairs whose B end (A end with onA) left its rail.
  std::vector<int> Moved(bool onA = false) const {
    std::vector<int> out;
    for (std::size_t i = 0; i < a_.size(); ++i)
      if (onA ? a_[i].y != 0 : b_[i].y != 100) out.push_back(static_cast<int>(i));
    return out;
  }
  tagKERNEL_EXTRA_PARA& Extra() { return k_.m_extraPara; }

  std::vector<tagPOINT> a_, b_;
  double half_[5] = {0.5, 0.5, 0.5, 0.5, 0.5};
};

TEST_F(RailVariation, RatioModePullsInTwoOfEveryThreeEndsOnTheShorterRail) {
  Pairs(10);
  Extra().bByRatio = 1;
  Extra().dRatioLimit = 0.9;
  Extra().nModeA = 1;
  Extra().nGroupA = 5;  // the ratio 0.4 allows only g = floor(2.5 + 0.50001) - 1 = 2
  Extra().pFracA = half_;
  BYTE* bottom = k_.GetBottom();
  Vary(100, 40);
  EXPECT_EQ(Moved(), (std::vector<int>{1, 2, 4, 5, 7, 8}));
  EXPECT_EQ(Moved(true), std::vector<int>{});
  EXPECT_EQ(b_[1].x, 10);
  EXPECT_EQ(b_[1].y, 50);
  EXPECT_EQ(k_.m_bVaried, 1);
  EXPECT_EQ(k_.GetBottom(), bottom);

  // The shorter rail is A the other way round.
  Pairs(10);
  Vary(40, 100);
  EXPECT_EQ(Moved(true), (std::vector<int>{1, 2, 4, 5, 7, 8}));
  EXPECT_EQ(Moved(), std::vector<int>{});
}

TEST_F(RailVariation, NothingMovesWhereTheRulesLeaveTheColumnAlone) {
  struct Case {
    const char* what;
    double lenA, lenB, ratioLimit;
  } cases[] = {
      {"rail A shorter than 1", 0.5, 40, 0.9},
      {"rail B shorter than 1", 100, 0.9, 0.9},
      {"ratio 0.85 at or above the limit", 100, 85, 0.8},
      {"equal rails", 50, 50, 1.5},
      {"ratio 0.7 gives no group", 100, 70, 0.9},
  };
  for (const Case& c : cases) {
    Pairs(10);
    const std::vector<tagPOINT> a = a_, b = b_;
    Extra() = tagKERNEL_EXTRA_PARA{};
    Extra().bByRatio = 1;
    Extra().dRatioLimit = c.ratioLimit;
    Extra().nModeA = 1;
    Extra().nGroupA = 5;
    Extra().pFracA = half_;
    k_.m_bVaried = 1;
    Vary(c.lenA, c.lenB);
    EXPECT_EQ(ToPts(a_.data(), 10), ToPts(a.data(), 10)) << c.what;
    EXPECT_EQ(ToPts(b_.data(), 10), ToPts(b.data(), 10)) << c.what;
    EXPECT_EQ(k_.m_bVaried, 0) << c.what;
  }
}

TEST_F(RailVariation, RandomEdgesAreReproducibleAndKeepTheirEnds) {
  double range[2] = {0.9, 0.2};
  const auto varied = [&](double lo, double hi) {
    Pairs(40);
    range[0] = lo;
    range[1] = hi;
    Extra() = tagKERNEL_EXTRA_PARA{};
    Extra().nModeA = 2;
    Extra().pFracA = range;
    Extra().nModeB = 2;
    Extra().pFracB = range;
    Extra().dVariation = 0.2;
    Vary(123.25, 87.5);
    return std::make_pair(ToPts(a_.data(), 40), ToPts(b_.data(), 40));
  };
  const auto first = varied(0.9, 0.2);
  EXPECT_EQ(varied(0.9, 0.2), first) << "the same column gets the same edge";
  EXPECT_EQ(varied(0.2, 0.9), first) << "the range is put in order";
  EXPECT_EQ(k_.m_bVaried, 1);

  const auto& [a, b] = first;
  EXPECT_EQ(a.front(), std::make_pair(0, 0));
  EXPECT_EQ(a.back(), std::make_pair(390, 0));
  EXPECT_EQ(b.front(), std::make_pair(0, 100));
  EXPECT_EQ(b.back(), std::make_pair(390, 100));
  for (int i = 1; i < 39; ++i) {
    // Every inner end moved by a fraction in [0.2, 0.9] of its stitch.
    EXPECT_GE(a[i].second, 20) << i;
    EXPECT_LE(a[i].second, 90) << i;
    EXPECT_GE(b[i].second, 10) << i;
    EXPECT_LE(b[i].second, 80) << i;
  }
}

TEST_F(RailVariation, PerRailTablesMayMoveEndsOutwards) {
  Pairs(6);
  double outwards[2] = {-0.5, 0.25};
  Extra().nModeA = 1;
  Extra().nGroupA = 2;
  Extra().pFracA = outwards;
  Vary(50, 50);
  // Two moved, one kept: -0.5 puts the end beyond its own rail, 0.25 a quarter into the stitch.
  EXPECT_EQ(ToPts(a_.data(), 6), (Pts{{0, 0}, {10, -50}, {20, 25}, {30, 0}, {40, -50}, {50, 0}}));
  EXPECT_EQ(Moved(), std::vector<int>{});
}

TEST_F(RailVariation, ChainedEdgesOnBothRailsLeaveRailBAlone) {
  Pairs(6);
  double quarter[2] = {0.25, 0.25};
  Extra().bChain = 1;
  Extra().nModeA = 1;
  Extra().nGroupA = 2;
  Extra().pFracA = quarter;
  Extra().nModeB = 1;
  Extra().nGroupB = 2;
  Extra().pFracB = quarter;
  Vary(50, 50);
  EXPECT_EQ(Moved(), std::vector<int>{});
  // Each moved end is measured from the new end before it: 0 -> 25 -> 25 + 0.25 (100 - 25).
  EXPECT_EQ(a_[1].y, 25);
  EXPECT_EQ(a_[2].y, 44);
  EXPECT_EQ(a_[3].y, 0);
}

// Two sections with the rails at the ratio 0.4 in each: the group pattern carries over the boundary.
TEST_F(RailVariation, SectionsContinueTheGroupPattern) {
  Pairs(11, 25, 10);
  k_.m_dLenA = 250;
  k_.m_dLenB = 100;
  Extra().bByRatio = 1;
  Extra().dRatioLimit = 0.9;
  Extra().nModeA = 1;
  Extra().nGroupA = 5;
  Extra().pFracA = half_;
  const int sectionPairs[2] = {6, 5};
  BYTE* bottom = k_.GetBottom();
  BYTE* top = k_.m_pHigh;
  k_.VaryRailsBySection(a_.data(), b_.data(), 11, sectionPairs, 3);
  // Section 0 (pairs 0..6): 1, 2 moved, 3 kept, 4, 5 moved, 6 its last. Section 1 goes on from pair 4, so the
  // boundary pair 6 is moved after all, 7 kept, 8, 9 moved, 10 the column's last.
  EXPECT_EQ(Moved(), (std::vector<int>{1, 2, 4, 5, 6, 8, 9}));
  EXPECT_EQ(Moved(true), std::vector<int>{});
  EXPECT_EQ(k_.m_bVaried, 1);
  EXPECT_EQ(k_.GetBottom(), bottom);
  EXPECT_EQ(k_.m_pHigh, top);
}

TEST_F(RailVariation, SectionWithEqualRailsIsCopiedAndBreaksThePattern) {
  // Section 0 at the ratio 0.4; section 1 (pairs 5..8) as long on both rails.
  Pairs(9, 20, 8);
  for (int i = 5; i < 9; ++i) b_[i].x = 40 + 20 * (i - 5);
  Extra().bByRatio = 1;
  Extra().dRatioLimit = 0.9;
  Extra().nModeA = 1;
  Extra().nGroupA = 5;
  Extra().pFracA = half_;
  const int sectionPairs[2] = {5, 4};
  k_.VaryRailsBySection(a_.data(), b_.data(), 9, sectionPairs, 3);
  EXPECT_EQ(Moved(), (std::vector<int>{1, 2, 4}));
}

}  // namespace
}  // namespace plintor
