// Column overlays: the dispatch with its plain fallback, the merge of two needle sequences, and inner runs.
#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/sysparams.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr BYTE kEnd = NEEDLE_MARK_STROKE_END;

struct P {
  int x, y;
  BYTE mark;
  bool operator==(const P&) const = default;
};

std::vector<P> Read(const tagCEED_POINT* s, int n) {
  std::vector<P> out;
  for (int i = 0; i < n; ++i) out.push_back(P{s[i].x, s[i].y, s[i].byKind});
  return out;
}

std::ostream& operator<<(std::ostream& os, const P& p) {
  return os << "(" << p.x << "," << p.y << "," << static_cast<int>(p.mark) << ")";
}

class ColumnOverlaysTest : public KernelTest {
 protected:
  ColumnOverlaysTest() : saved_(g_SysParaEmbroider.bAlterSatVecTexture) {}
  ~ColumnOverlaysTest() override { g_SysParaEmbroider.bAlterSatVecTexture = saved_; }

  // Vertical strokes of length 100: A(i) = (10 i, 0), B(i) = (10 i, 100).
  void MakeColumn(int n) {
    for (int i = 0; i < n; ++i) {
      a_.push_back(tagPOINT{10 * i, 0});
      b_.push_back(tagPOINT{10 * i, 100});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    k_.m_nStitchPairs = n;
  }

  // A sequence written at the arena bottom, as a pass leaves it.
  tagCEED_POINT* Put(const std::vector<P>& points) {
    auto* s = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(static_cast<int>(points.size()), 12));
    for (std::size_t i = 0; i < points.size(); ++i)
      s[i] = tagCEED_POINT{points[i].x, points[i].y, points[i].mark, 0, 0, 0};
    return s;
  }

  // One open inner run from (x0, y0) to (x1, y1) as the only input curve.
  void OneInnerRun(int x0, int y0, int x1, int y1) {
    inPoints_ = {Node(x0, y0), Node(x1, y1)};
    tagKERNEL_CURVE c{};
    c.nPoints = 2;
    c.nKind = KCURVE_INNER_RUN;
    inCurves_ = {c};
  }

  int32_t saved_;
  std::vector<tagPOINT> a_, b_;
  std::vector<tagCEED_POINT> inPoints_;
  std::vector<tagKERNEL_CURVE> inCurves_;
};

TEST_F(ColumnOverlaysTest, OverlaysWithoutResultGiveThePlainUnsplitSequence) {
  MakeColumn(3);
  tagKERNEL_CURVE curves[2] = {};
  curves[0].nKind = KCURVE_SLANT;
  curves[1].nKind = KCURVE_PATTERN;
  k_.m_nSlantOverlays = k_.m_nInnerRuns = k_.m_nVectorPatterns = k_.m_nBitmapPatterns = 1;
  k_.m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(k_.GetBottom());
  int n = k_.ApplyOverlays(nullptr, curves, 2, 0);
  EXPECT_EQ(Read(k_.m_pOutPoints, n), (std::vector<P>{{0, 0, kEnd}, {0, 100, kEnd}, {10, 0, kEnd}, {10, 100, kEnd},
                                                      {20, 0, kEnd}, {20, 100, kEnd}}));
  k_.m_bHalfSpacing = 1;
  n = k_.ApplyOverlays(nullptr, curves, 2, 0);
  EXPECT_EQ(Read(k_.m_pOutPoints, n), (std::vector<P>{{0, 0, kEnd}, {0, 100, kEnd}, {10, 100, kEnd}, {10, 0, kEnd},
                                                      {20, 0, kEnd}, {20, 100, kEnd}}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + 6));
}

TEST_F(ColumnOverlaysTest, MergeOfSequencesStartingApartKeepsTheFirstAndFreesTheSecond) {
  const std::vector<P> first = {{0, 0, kEnd}, {0, 100, kEnd}};
  tagCEED_POINT* s1 = Put(first);
  BYTE* afterFirst = k_.GetBottom();
  tagCEED_POINT* s2 = Put({{5, 0, kEnd}, {5, 100, kEnd}});
  EXPECT_EQ(k_.MergeSequences(s1, 2, s2, 2), 2);
  EXPECT_EQ(Read(s1, 2), first);
  EXPECT_EQ(k_.GetBottom(), afterFirst);
}

TEST_F(ColumnOverlaysTest, MergeInterleavesInnerPointsByDistanceFromTheStrokeStart) {
  tagCEED_POINT* s1 = Put({{0, 0, kEnd}, {0, 20, 48}, {0, 60, 48}, {0, 100, kEnd}, {10, 0, kEnd}, {10, 100, kEnd}});
  tagCEED_POINT* s2 = Put({{0, 0, kEnd}, {0, 40, 0}, {0, 60, 0}, {0, 80, 0}, {0, 100, kEnd}, {10, 0, kEnd},
                           {10, 100, kEnd}});
  const int n = k_.MergeSequences(s1, 6, s2, 7);
  // Ties go to the first sequence.
  EXPECT_EQ(Read(s1, n), (std::vector<P>{{0, 0, kEnd}, {0, 20, 48}, {0, 40, 0}, {0, 60, 48}, {0, 60, 0}, {0, 80, 0},
                                          {0, 100, kEnd}, {10, 0, kEnd}, {10, 100, kEnd}}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(s1 + n));
}

TEST_F(ColumnOverlaysTest, MergeKeepsTheRestOfTheFirstWhereBoundariesPart) {
  tagCEED_POINT* s1 = Put({{0, 0, kEnd}, {0, 100, kEnd}, {10, 0, kEnd}, {10, 100, kEnd}});
  tagCEED_POINT* s2 = Put({{0, 0, kEnd}, {0, 50, 0}, {0, 100, kEnd}, {7, 0, kEnd}, {7, 100, kEnd}});
  const int n = k_.MergeSequences(s1, 4, s2, 5);
  EXPECT_EQ(Read(s1, n),
            (std::vector<P>{{0, 0, kEnd}, {0, 50, 0}, {0, 100, kEnd}, {10, 0, kEnd}, {10, 100, kEnd}}));
}

TEST_F(ColumnOverlaysTest, InnerRunsThatMissTheColumnLeaveTheSequenceAsBuilt) {
  MakeColumn(2);
  OneInnerRun(100, 50, 200, 50);
  g_SysParaEmbroider.bAlterSatVecTexture = 1;
  const std::vector<P> before = {{0, 0, kEnd}, {0, 50, 0}, {0, 100, kEnd}, {10, 0, kEnd}, {10, 50, 0},
                                 {10, 100, kEnd}};
  k_.m_pOutPoints = Put(before);
  const int n = k_.ApplyInnerRuns(inPoints_.data(), inCurves_.data(), 1, 6);
  EXPECT_EQ(Read(k_.m_pOutPoints, n), before);
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + n));
}

TEST_F(ColumnOverlaysTest, InnerRunStrokesOfTwoPointsWhenNothingIsCrossed) {
  MakeColumn(2);
  OneInnerRun(100, 50, 200, 50);
  g_SysParaEmbroider.bAlterSatVecTexture = 1;
  k_.m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(k_.GetBottom());
  const int n = k_.ApplyInnerRuns(inPoints_.data(), inCurves_.data(), 1, 0);
  EXPECT_EQ(Read(k_.m_pOutPoints, n),
            (std::vector<P>{{0, 0, kEnd}, {0, 100, kEnd}, {10, 0, kEnd}, {10, 100, kEnd}}));
}

TEST_F(ColumnOverlaysTest, NoRunListLeavesTheSequenceUnchanged) {
  MakeColumn(2);
  tagKERNEL_CURVE other{};
  other.nKind = KCURVE_RAIL_A;
  k_.m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(k_.GetBottom());
  BYTE* mark = k_.GetBottom();
  EXPECT_EQ(k_.ApplyInnerRuns(nullptr, &other, 1, 7), 7);
  EXPECT_EQ(k_.GetBottom(), mark);
}

TEST_F(ColumnOverlaysTest, TravelsAreThreadedOnlyWithTheAlternatingSettingOff) {
  MakeColumn(2);
  OneInnerRun(-5, 50, 50, 50);
  for (int alternate : {0, 1}) {
    g_SysParaEmbroider.bAlterSatVecTexture = alternate;
    k_.m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(k_.GetBottom());
    const int n = k_.ApplyInnerRuns(inPoints_.data(), inCurves_.data(), 1, 0);
    // With the setting on, strokes are cut by run 0 only and the travel keeps just its ends.
    std::vector<P> expected = {{0, 0, kEnd}, {0, 50, 0}, {0, 100, kEnd}, {10, 0, kEnd}, {10, 50, 0}, {10, 100, kEnd}};
    if (!alternate) expected.insert(expected.begin() + 3, P{5, 50, 0});
    EXPECT_EQ(Read(k_.m_pOutPoints, n), expected) << "alternate " << alternate;
    k_.SetBottom(reinterpret_cast<BYTE*>(k_.m_pOutPoints));
  }
}

TEST_F(ColumnOverlaysTest, StrokeStartingOnARunKeepsItsStartOnce) {
  const std::vector<tagCEED_POINT> run = {Node(-5, 0), Node(50, 0), tagCEED_POINT{0, 0, 255, 0, 0, 0}};
  BYTE* mark = k_.GetBottom();
  const int n = k_.StrokeWithCrossings(tagPOINT{0, 0}, tagPOINT{0, 100}, run.data(), 3, 0, 0);
  EXPECT_EQ(Read(reinterpret_cast<tagCEED_POINT*>(mark), n), (std::vector<P>{{0, 0, kEnd}, {0, 100, kEnd}}));
  EXPECT_EQ(k_.GetBottom(), mark + n * 12);
}

}  // namespace
}  // namespace plintor
