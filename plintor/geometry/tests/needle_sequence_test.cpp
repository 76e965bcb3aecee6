#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// Pairs i = ((10 i, 0), (10 i, 20)): vertical strokes 20 long, 10 apart.
class NeedleSequence : public KernelTest {
 protected:
  void Pairs(int n) {
    a_.clear();
    b_.clear();
    for (int i = 0; i < n; ++i) {
      a_.push_back(tagPOINT{10 * i, 0});
      b_.push_back(tagPOINT{10 * i, 20});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
  }

  void Split(int kind, int pieces) {
    k_.m_edgePara.nSplitKind = kind;
    k_.m_edgePara.nSplitCount = pieces;
  }

  Pts Points(int n) const {
    Pts out;
    for (int i = 0; i < n; ++i) out.emplace_back(k_.m_pOutPoints[i].x, k_.m_pOutPoints[i].y);
    return out;
  }

  // 'b' for a stroke end, '.' for an inner point.
  std::string Marks(int n) const {
    std::string out;
    for (int i = 0; i < n; ++i)
      out += k_.m_pOutPoints[i].byKind == NEEDLE_MARK_STROKE_END ? 'b'
             : k_.m_pOutPoints[i].byKind == NEEDLE_MARK_INNER    ? '.'
                                                                  : '?';
    return out;
  }

  std::vector<tagPOINT> a_, b_;
};

TEST_F(NeedleSequence, UnsplitZigzagAndParallelOrders) {
  Pairs(3);
  const int zigzag = k_.BuildZigzagSequence(3);
  EXPECT_EQ(Points(zigzag), (Pts{{0, 0}, {0, 20}, {10, 0}, {10, 20}, {20, 0}, {20, 20}}));
  EXPECT_EQ(Marks(zigzag), "bbbbbb");
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + zigzag));

  const int parallel = k_.BuildParallelSequence(3);
  EXPECT_EQ(Points(parallel), (Pts{{0, 0}, {0, 20}, {10, 20}, {10, 0}, {20, 0}, {20, 20}}));
  EXPECT_EQ(Marks(parallel), "bbbbbb");
}

TEST_F(NeedleSequence, ZigzagWithTwoPiecesTravelsDiagonallyBetweenStrokes) {
  Pairs(3);
  Split(1, 2);
  BYTE* top = k_.m_pHigh;
  const int n = k_.BuildZigzagSequence(3);
  ASSERT_EQ(n, 11);
  EXPECT_EQ(Points(n), (Pts{{0, 0}, {0, 10}, {0, 20}, {5, 10}, {10, 0}, {10, 10}, {10, 20}, {15, 10}, {20, 0},
                            {20, 10}, {20, 20}}));
  EXPECT_EQ(Marks(n), "b.b.b.b.b.b");
  EXPECT_EQ(k_.m_pHigh, top);
}

TEST_F(NeedleSequence, ParallelWithSplitRunsEveryOtherStrokeBack) {
  Pairs(3);
  Split(1, 2);
  const int n = k_.BuildParallelSequence(3);
  ASSERT_EQ(n, 9);
  EXPECT_EQ(Points(n), (Pts{{0, 0}, {0, 10}, {0, 20}, {10, 20}, {10, 10}, {10, 0}, {20, 0}, {20, 10}, {20, 20}}));
  EXPECT_EQ(Marks(n), "b.bb.bb.b");
}

TEST_F(NeedleSequence, WeightTablesPlaceThePiecesAndAllZeroWeightsDoNotSplit) {
  Pairs(2);
  int weights[3] = {1, -2, 5};
  k_.m_edgePara.pSplitWeights = weights;
  Split(2, 3);
  int n = k_.BuildParallelSequence(2);
  // The stroke running back uses the table reversed, so the pieces lie alike on both strokes.
  EXPECT_EQ(Points(n), (Pts{{0, 0}, {0, 3}, {0, 8}, {0, 20}, {10, 20}, {10, 8}, {10, 3}, {10, 0}}));

  int zeros[3] = {0, 0, 0};
  k_.m_edgePara.pSplitWeights = zeros;
  n = k_.BuildZigzagSequence(2);
  EXPECT_EQ(Points(n), (Pts{{0, 0}, {0, 20}, {10, 0}, {10, 20}}));
}

TEST_F(NeedleSequence, FixedEndPiecesNeedAtLeastThreePieces) {
  Pairs(3);
  Split(3, 2);
  k_.m_edgePara.dSplitEnds[0] = 5;
  k_.m_edgePara.dSplitEnds[1] = -3;  // lengths count without their sign
  const int n = k_.BuildZigzagSequence(3);
  ASSERT_EQ(n, (2 * 3 - 1) * 3 + 1);
  EXPECT_EQ(Points(4), (Pts{{0, 0}, {0, 5}, {0, 17}, {0, 20}}));
  EXPECT_EQ(Marks(n), "b..b..b..b..b..b");
}

TEST_F(NeedleSequence, AStrokeShorterThanItsEndsIsDividedAtTheirRatio) {
  const double ends[2] = {12, 18};
  const double* w = k_.MakeEndWeights({0, 0}, {0, 20}, 4, ends);
  EXPECT_EQ(std::vector<double>(w, w + 5), (std::vector<double>{0.4, 0, 0, 0.6, 1}));

  Pairs(1);
  Split(3, 3);
  k_.m_edgePara.dSplitEnds[0] = 12;
  k_.m_edgePara.dSplitEnds[1] = 18;
  const int n = k_.BuildZigzagSequence(1);
  EXPECT_EQ(Points(n), (Pts{{0, 0}, {0, 8}, {0, 8}, {0, 20}}));
}

TEST_F(NeedleSequence, AStrokeOfNoLengthWithNoEndsIsDividedEvenly) {
  const double ends[2] = {0, 0};
  const double* w = k_.MakeEndWeights({4, 4}, {4, 4}, 3, ends);
  EXPECT_DOUBLE_EQ(w[0], 1.0 / 3);
  EXPECT_DOUBLE_EQ(w[1], 1.0 / 3);
  EXPECT_DOUBLE_EQ(w[2], 1.0 / 3);
  EXPECT_DOUBLE_EQ(w[3], 1.0);

  // A column whose second stroke has no length keeps the shape of a split zigzag.
  a_ = ToPoints({{0, 0}, {10, 10}});
  b_ = ToPoints({{0, 20}, {10, 10}});
  k_.m_pStitchA = a_.data();
  k_.m_pStitchB = b_.data();
  Split(3, 3);
  const int n = k_.BuildZigzagSequence(2);
  ASSERT_EQ(n, (2 * 2 - 1) * 3 + 1);
  for (int i = n - 4; i < n; ++i) EXPECT_EQ(Points(n)[i], std::make_pair(10, 10)) << i;

  EXPECT_THROW(k_.MakeEndWeights({0, 0}, {0, 9}, 2, ends), CInvalidArgException);
}

TEST_F(NeedleSequence, SplitWeightsAreAbsoluteWithTheirSumLast) {
  const int weights[3] = {2, -3, 5};
  BYTE* top = k_.m_pHigh;
  const double* w = k_.MakeSplitWeights(weights, 3);
  EXPECT_EQ(std::vector<double>(w, w + 4), (std::vector<double>{2, 3, 5, 10}));
  const int none[2] = {0, 0};
  BYTE* before = k_.m_pHigh;
  EXPECT_EQ(k_.MakeSplitWeights(none, 2), nullptr);
  EXPECT_EQ(k_.m_pHigh, before);
  EXPECT_NE(before, top);

  const double ends[2] = {4, 6};
  const double* mean = k_.MakeMeanEndWeights({0, 0}, {0, 20}, {0, 0}, {0, 40}, 3, ends);
  EXPECT_DOUBLE_EQ(mean[0], (0.2 + 0.1) / 2);
  EXPECT_DOUBLE_EQ(mean[1], (0.5 + 0.75) / 2);
  EXPECT_DOUBLE_EQ(mean[2], (0.3 + 0.15) / 2);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(mean), k_.m_pHigh);
}

TEST_F(NeedleSequence, ThinningDropsTravelOrAlternatePoints) {
  Pairs(3);
  Split(1, 2);
  k_.m_edgePara.bThinOut = 1;
  int n = k_.BuildZigzagSequence(3);
  EXPECT_EQ(Marks(n), "b.bb.bb.b");
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + n));

  // Alternate thinning of four pieces: strokes lose their 2nd inner points from the start, travels the inner
  // points at odd distances from the next stroke.
  Pairs(2);
  Split(1, 4);
  k_.m_edgePara.bThinAlternate = 1;
  n = k_.BuildZigzagSequence(2);
  EXPECT_EQ(Points(n), (Pts{{0, 0}, {0, 5}, {0, 15}, {0, 20}, {5, 10}, {10, 0}, {10, 5}, {10, 15}, {10, 20}}));

  // Parallel, travel thinning: the second stroke of each two loses its inner points.
  Pairs(3);
  Split(1, 2);
  k_.m_edgePara.bThinAlternate = 0;
  n = k_.BuildParallelSequence(3);
  EXPECT_EQ(Points(n), (Pts{{0, 0}, {0, 10}, {0, 20}, {10, 20}, {10, 0}, {20, 0}, {20, 10}, {20, 20}}));
}

TEST_F(NeedleSequence, NoSequenceForOverlaysOrANegativeKind) {
  Pairs(2);
  k_.m_bHasOverlays = 1;
  EXPECT_EQ(k_.BuildZigzagSequence(2), 0);
  EXPECT_EQ(k_.BuildParallelSequence(2), 0);
  // Split strokes are still built with overlays.
  Split(1, 2);
  EXPECT_EQ(k_.BuildZigzagSequence(2), 7);
  k_.m_bHasOverlays = 0;
  Split(-1, 2);
  EXPECT_EQ(k_.BuildZigzagSequence(2), 0);
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints));
}

TEST(NeedleBoundary, WalksSkipTheStartAndFindStrokeEndsAndCorners) {
  const tagCEED_POINT p[6] = {Node(0, 0, NEEDLE_MARK_STROKE_END), Node(1, 0, NEEDLE_MARK_INNER),
                              Node(2, 0, NEEDLE_MARK_TRAVEL),     Node(3, 0, NEEDLE_MARK_CORNER),
                              Node(4, 0, NEEDLE_MARK_INNER),      Node(5, 0, NEEDLE_MARK_STROKE_END)};
  EXPECT_EQ(CRegionKernel::NextBoundary(p, 6, 0), 3);
  EXPECT_EQ(CRegionKernel::NextBoundary(p, 6, 3), 5);
  EXPECT_EQ(CRegionKernel::NextBoundary(p, 6, 5), -1);
  EXPECT_EQ(CRegionKernel::NextBoundary(p, 6, -1), 0);
  EXPECT_EQ(CRegionKernel::PrevBoundary(p, 6, 5), 3);
  EXPECT_EQ(CRegionKernel::PrevBoundary(p, 6, 3), 0);
  EXPECT_EQ(CRegionKernel::PrevBoundary(p, 6, 0), -1);
  EXPECT_EQ(CRegionKernel::PrevBoundary(p, 6, 9), 5);
}

}  // namespace
}  // namespace plintor
