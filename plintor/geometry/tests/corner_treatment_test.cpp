#include <string>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr double kMinLen = 1;
constexpr double kMaxLen = 50;

// A straight column of half-spaced pairs i = ((10 i, 0), (10 i, 100)), its needle sequence in the parallel order.
class CornerTreatment : public KernelTest {
 protected:
  CornerTreatment() {
    k_.m_dJoinLen = 5;  // clearance 5 with the lengths above
    k_.m_dCornerAngle = 18 * g_RadPerDegree;
  }

  int ParallelColumn(int pairs) {
    for (int i = 0; i < pairs; ++i) {
      a_.push_back(tagPOINT{10 * i, 0});
      b_.push_back(tagPOINT{10 * i, 100});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    return k_.BuildParallelSequence(pairs);
  }
  // A sequence of given points and marks ('b' stroke end, 'B' corner, '.' inner) at the arena bottom.
  int Sequence(const Pts& pts, const std::string& marks) {
    auto* out = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(static_cast<int>(pts.size()), sizeof(tagCEED_POINT)));
    for (std::size_t i = 0; i < pts.size(); ++i)
      out[i] = tagCEED_POINT{pts[i].first, pts[i].second, Mark(marks[i]), 0, 0, 0};
    k_.m_pOutPoints = out;
    return static_cast<int>(pts.size());
  }
  Pts Out(int n) const {
    Pts out;
    for (int i = 0; i < n; ++i) out.emplace_back(k_.m_pOutPoints[i].x, k_.m_pOutPoints[i].y);
    return out;
  }
  std::string Marks(int n) const {
    std::string out;
    for (int i = 0; i < n; ++i) {
      const BYTE m = k_.m_pOutPoints[i].byKind;
      out += m == NEEDLE_MARK_STROKE_END ? 'b' : m == NEEDLE_MARK_CORNER ? 'B' : m == NEEDLE_MARK_INNER ? '.' : '?';
    }
    return out;
  }
  static BYTE Mark(char c) {
    return c == 'b' ? NEEDLE_MARK_STROKE_END : c == 'B' ? NEEDLE_MARK_CORNER : NEEDLE_MARK_INNER;
  }
  std::pair<int, int> A(int i) const { return {a_[i].x, a_[i].y}; }
  std::pair<int, int> B(int i) const { return {b_[i].x, b_[i].y}; }

  std::vector<tagPOINT> a_, b_;
};

TEST_F(CornerTreatment, ClearanceAndAngleAreHeldToTheirLimits) {
  k_.m_dJoinLen = 0.8;
  EXPECT_DOUBLE_EQ(k_.CornerClearance(0.5, 0.6), 0.6);
  EXPECT_DOUBLE_EQ(k_.CornerClearance(0.5, 2.0), 0.8);
  EXPECT_DOUBLE_EQ(k_.CornerClearance(1.5, 2.0), 1.5);

  const struct { double degrees, expected; } angles[] = {{2, 5}, {200, 180}, {30, 30}};
  for (const auto& c : angles) {
    k_.m_dCornerAngle = c.degrees * g_RadPerDegree;
    EXPECT_DOUBLE_EQ(k_.CornerAngleLimit(), c.expected * g_RadPerDegree) << c.degrees;
  }
}

TEST_F(CornerTreatment, ThinningKeepsPointsTheClearanceFromBothEnds) {
  // Clearance 5: the point exactly 5 from both ends stays, the one 3 from the start goes, and the point after
  // the last boundary goes too.
  const int n = Sequence({{0, 0}, {3, 0}, {5, 0}, {10, 0}, {12, 0}}, "b..b.");
  const int kept = k_.ThinNearBoundaries(n, kMinLen, kMaxLen);
  EXPECT_EQ(Out(kept), (Pts{{0, 0}, {5, 0}, {10, 0}}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + kept));
}

TEST_F(CornerTreatment, ThinningWithoutABoundaryKeepsOnlyTheFirstPoint) {
  const int n = Sequence({{0, 0}, {30, 0}, {60, 0}}, "b..");
  EXPECT_EQ(k_.ThinNearBoundaries(n, kMinLen, kMaxLen), 1);
}

TEST_F(CornerTreatment, ModeThreeLeavesTheThinnedSequence) {
  k_.m_nCornerMode = 3;
  const int n = Sequence({{0, 0}, {3, 0}, {5, 0}, {10, 0}, {12, 0}}, "b..b.");
  EXPECT_EQ(Out(k_.TreatCorners(n, kMinLen, kMaxLen)), (Pts{{0, 0}, {5, 0}, {10, 0}}));
}

TEST_F(CornerTreatment, ModeZeroDropsEveryReturnStrokeOfAStraightColumn) {
  k_.m_nCornerMode = 0;
  const int n = ParallelColumn(8);
  const int count = k_.TreatCorners(n, kMinLen, kMaxLen);
  EXPECT_EQ(Out(count), (Pts{A(0), B(0), A(2), B(2), A(4), B(4), A(6), B(6), A(7)}));
}

TEST_F(CornerTreatment, ModeZeroWithEntryRunsKeepsTheDroppedStrokesEndsAsCorners) {
  k_.m_nCornerMode = 0;
  k_.m_entryExit.bSplit = 1;
  k_.m_nLeadIn = 3;
  const int n = ParallelColumn(4);
  const int count = k_.TreatCorners(n, kMinLen, kMaxLen);
  EXPECT_EQ(Out(count), (Pts{A(0), B(0), B(1), A(1), A(2), B(2), B(3), A(3)}));
  EXPECT_EQ(Marks(count), "bbBBbbBB");
}

TEST_F(CornerTreatment, ModeZeroCutsASplitReturnStrokeBackToItsSharpPart) {
  // The return stroke's inner points: (10, 75) leaves the stroke before at 21.8 degrees, (10, 50) at 11.3
  // (below 18); seen from the next stroke (10, 25) lies at 21.8 degrees, so the cut keeps (10, 50) alone.
  k_.m_nCornerMode = 0;
  const Pts pts = {{0, 0}, {0, 100}, {10, 100}, {10, 75}, {10, 50}, {10, 25}, {10, 0}, {20, 0}, {20, 100}};
  int count = k_.TreatCorners(Sequence(pts, "bbb...bbb"), kMinLen, kMaxLen);
  EXPECT_EQ(Out(count), (Pts{{0, 0}, {0, 100}, {10, 50}, {20, 0}, {20, 100}}));
  EXPECT_EQ(Marks(count), "bbbbb");

  k_.SetBottom(Start());
  k_.m_entryExit.bSplit = 1;
  k_.m_nMidRun = 4;
  count = k_.TreatCorners(Sequence(pts, "bbb...bbb"), kMinLen, kMaxLen);
  EXPECT_EQ(Out(count), (Pts{{0, 0}, {0, 100}, {10, 50}, {10, 50}, {20, 0}, {20, 100}}));
  EXPECT_EQ(Marks(count), "bbbBbb");
}

TEST_F(CornerTreatment, ModeOneTrimsTheForwardStrokes) {
  k_.m_nCornerMode = 1;
  const int n = ParallelColumn(6);
  const int count = k_.TreatCorners(n, kMinLen, kMaxLen);
  EXPECT_EQ(Out(count), (Pts{A(0), B(1), A(1), B(3), A(3), B(5), A(5)}));
}

TEST_F(CornerTreatment, ModeTwoMergesEachTurnIntoItsMidpoint) {
  k_.m_nCornerMode = 2;
  const int n = ParallelColumn(8);
  const int count = k_.TreatCorners(n, kMinLen, kMaxLen);
  EXPECT_EQ(Out(count), (Pts{A(0), {5, 100}, {15, 0}, {25, 100}, {35, 0}, {45, 100}, {55, 0}, {65, 100}, A(7)}));
  EXPECT_EQ(Marks(count), "bbbbbbbbb");
}

TEST_F(CornerTreatment, ModeTwoRoundsTheMidpointAndMarksItTwiceWithRuns) {
  k_.m_nCornerMode = 2;
  k_.m_entryExit.bSplit = 1;
  k_.m_nLeadOut = 1;
  const int n = Sequence({{0, 0}, {0, 100}, {7, 100}, {7, 0}}, "bbbb");
  const int count = k_.TreatCorners(n, kMinLen, kMaxLen);
  EXPECT_EQ(Out(count), (Pts{{0, 0}, {4, 100}, {4, 100}, {7, 0}}));
  EXPECT_EQ(Marks(count), "bBbb");
}

TEST_F(CornerTreatment, ShortSequencesAreLeftAlone) {
  for (int mode : {0, 1, 2, 3}) {
    k_.m_nCornerMode = mode;
    k_.SetBottom(Start());
    const int n = Sequence({{0, 0}, {0, 100}}, "bb");
    EXPECT_EQ(k_.TreatCorners(n, kMinLen, kMaxLen), 2) << mode;
  }
}

}  // namespace
}  // namespace plintor
