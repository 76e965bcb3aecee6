// Slant texture overlay: texture points along the strokes and the way their phase moves across the column.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr BYTE kTexture = 48;
constexpr BYTE kEnd = NEEDLE_MARK_STROKE_END;

class SlantTextureTest : public KernelTest {
 protected:
  // n vertical strokes of length 100: A(i) = (10 i, 0), B(i) = (10 i, 100); the kept copies equal them.
  void MakeColumn(int n) {
    a_.clear();
    b_.clear();
    for (int i = 0; i < n; ++i) {
      a_.push_back(tagPOINT{10 * i, 0});
      b_.push_back(tagPOINT{10 * i, 100});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    k_.m_pKeptStitchA = a_.data();
    k_.m_pKeptStitchB = b_.data();
    k_.m_nStitchPairs = n;
  }

  static tagCEED_SLANT Texture(int period, double shift1, double shift2, int rows, int offset) {
    tagCEED_SLANT t{};
    t.nPeriod = period;
    t.dLength = 1.0;
    t.dPhase = shift1;
    t.dSpan = shift2;
    t.nOption1 = rows;
    t.nOption2 = offset;
    return t;
  }

  // Per piece between stroke ends: the distance of its texture point nearest the rail-A end (y = 0) from that
  // end; -1 for a piece without texture points.
  static std::vector<double> PhasesFromRailA(const tagCEED_POINT* seq, int n) {
    std::vector<double> phases;
    int start = 0;
    for (int i = 1; i < n; ++i) {
      if (seq[i].byKind != kEnd) continue;
      const tagCEED_POINT& railA = seq[start].y == 0 ? seq[start] : seq[i];
      double best = -1;
      for (int j = start + 1; j < i; ++j) {
        const double d = std::hypot(seq[j].x - railA.x, seq[j].y - railA.y);
        if (best < 0 || d < best) best = d;
      }
      phases.push_back(best);
      start = i;
    }
    return phases;
  }

  std::vector<tagPOINT> a_, b_;
};

TEST_F(SlantTextureTest, ZigzagPhaseMovesByBothShiftsEveryRowsSteps) {
  MakeColumn(5);
  const tagCEED_SLANT t = Texture(20, 3, 5, 2, 2);
  const int n = k_.BuildSlantTexture(&t);
  ASSERT_GT(n, 0);
  EXPECT_EQ(k_.m_nTextureSeq, n);
  EXPECT_EQ(reinterpret_cast<BYTE*>(k_.m_pTextureSeq), Start());
  const std::vector<double> phases = PhasesFromRailA(k_.m_pTextureSeq, n);
  const double expected[] = {2, 2, 5, 5, 10, 10, 13, 13, 18};
  ASSERT_EQ(phases.size(), std::size(expected));
  for (std::size_t s = 0; s < phases.size(); ++s) EXPECT_NEAR(phases[s], expected[s], 1.0) << "step " << s;
  // Zigzag: A0 first, B4 last, every stroke end once.
  EXPECT_EQ(k_.m_pTextureSeq[0].x, 0);
  EXPECT_EQ(k_.m_pTextureSeq[0].y, 0);
  EXPECT_EQ(k_.m_pTextureSeq[n - 1].x, 40);
  EXPECT_EQ(k_.m_pTextureSeq[n - 1].y, 100);
  int ends = 0;
  for (int i = 0; i < n; ++i) ends += k_.m_pTextureSeq[i].byKind == kEnd;
  EXPECT_EQ(ends, 10);
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pTextureSeq + n));
}

TEST_F(SlantTextureTest, PhasesWrapIntoThePeriod) {
  MakeColumn(4);
  // Offset 2, shifts 3 and 5 in a period of 7: 2, 2, 5, 5, 10 -> 3, 3, 13 -> 6.
  const tagCEED_SLANT t = Texture(7, 3, 5, 2, 2);
  const int n = k_.BuildSlantTexture(&t);
  const std::vector<double> phases = PhasesFromRailA(k_.m_pTextureSeq, n);
  const double expected[] = {2, 2, 5, 5, 3, 3, 6};
  ASSERT_EQ(phases.size(), std::size(expected));
  for (std::size_t s = 0; s < phases.size(); ++s) EXPECT_NEAR(phases[s], expected[s], 1.0) << "step " << s;
}

TEST_F(SlantTextureTest, PeriodZeroIsUsedAsOne) {
  a_ = {tagPOINT{0, 0}};
  b_ = {tagPOINT{0, 3}};
  k_.m_pStitchA = a_.data();
  k_.m_pStitchB = b_.data();
  k_.m_nStitchPairs = 1;
  const tagCEED_SLANT t = Texture(0, 0, 0, 0, 0);
  const int n = k_.BuildSlantTexture(&t);
  ASSERT_EQ(n, 5);
  const int ys[] = {0, 0, 1, 2, 3};
  const BYTE marks[] = {kEnd, kTexture, kTexture, kTexture, kEnd};
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(k_.m_pTextureSeq[i].y, ys[i]) << i;
    EXPECT_EQ(k_.m_pTextureSeq[i].byKind, marks[i]) << i;
  }
}

TEST_F(SlantTextureTest, PlacementForwardReverseAndShortStrokes) {
  struct Case {
    const char* name;
    tagPOINT p, q;
    double phase;
    int reverse;
    int period;
    std::vector<int> ys;  // y of each point (x stays 0)
  };
  const Case cases[] = {
      {"forward", {0, 0}, {0, 25}, 5, 0, 10, {0, 5, 15, 25}},
      {"reverse measures from Q", {0, 0}, {0, 25}, 5, 1, 10, {0, 10, 20, 25}},
      {"shorter than the phase", {0, 0}, {0, 5}, 7, 0, 10, {0, 5}},
      {"phase reduced into the period", {0, 0}, {0, 25}, 25, 0, 10, {0, 5, 15, 25}},
      {"zero length", {0, 3}, {0, 3}, 0, 1, 10, {3, 3}},
  };
  for (const Case& c : cases) {
    BYTE* mark = k_.GetBottom();
    const int n = k_.PlaceTexturePoints(c.p, c.q, c.phase, c.reverse, c.period, nullptr, nullptr);
    const auto* out = reinterpret_cast<const tagCEED_POINT*>(mark);
    ASSERT_EQ(n, static_cast<int>(c.ys.size())) << c.name;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(out[i].x, 0) << c.name;
      EXPECT_EQ(out[i].y, c.ys[i]) << c.name << " point " << i;
      EXPECT_EQ(out[i].byKind, (i == 0 || i == n - 1) ? kEnd : kTexture) << c.name << " point " << i;
    }
    k_.SetBottom(mark);
  }
}

TEST_F(SlantTextureTest, ShortStrokeGivesItsEndsInPlacementOrderAndFirstPointIsRecorded) {
  // Below length 1 only P == Q is possible; the reverse order is then Q, P.
  tagDPOINT first{-1, -1};
  int flag = 0;
  BYTE* mark = k_.GetBottom();
  EXPECT_EQ(k_.PlaceTexturePoints(tagPOINT{4, 4}, tagPOINT{4, 4}, 0, 1, 5, &first, &flag), 2);
  EXPECT_EQ(flag, 0);
  k_.SetBottom(mark);
  EXPECT_EQ(k_.PlaceTexturePoints(tagPOINT{0, 0}, tagPOINT{0, 25}, 5, 1, 10, &first, &flag), 4);
  EXPECT_EQ(flag, 1);
  EXPECT_DOUBLE_EQ(first.x, 0);
  EXPECT_DOUBLE_EQ(first.y, 20);  // the first placed is the nearest to Q
}

TEST_F(SlantTextureTest, HalfSpacedStrokesFollowThePreviousTexturePoint) {
  MakeColumn(5);
  const tagCEED_SLANT t = Texture(20, 3, 5, 2, 2);
  const int n = k_.BuildSlantTextureHalfSpaced(&t);
  ASSERT_GT(n, 0);
  // Strokes alternate A->B and B->A; each is one piece between two stroke ends.
  std::vector<double> phases;
  for (int i = 0; i < n;) {
    const int start = i;
    int end = i + 1;
    while (k_.m_pTextureSeq[end].byKind != kEnd) ++end;
    const tagCEED_POINT& railA = k_.m_pTextureSeq[start].y == 0 ? k_.m_pTextureSeq[start] : k_.m_pTextureSeq[end];
    double best = -1;
    for (int j = start + 1; j < end; ++j) {
      const double d = std::abs(k_.m_pTextureSeq[j].y - railA.y);
      if (best < 0 || d < best) best = d;
    }
    phases.push_back(best);
    i = end + 1;
  }
  const double expected[] = {2, 2, 5, 5, 10};
  ASSERT_EQ(phases.size(), std::size(expected));
  for (std::size_t s = 0; s < phases.size(); ++s) EXPECT_NEAR(phases[s], expected[s], 1.0) << "stroke " << s;
}

TEST_F(SlantTextureTest, PhaseCorrectionNeedsThePairCopies) {
  MakeColumn(2);
  k_.m_pKeptStitchA = nullptr;
  EXPECT_EQ(k_.TexturePhaseCorrection(1, 0, nullptr), 0);
  k_.m_pKeptStitchA = a_.data();
  // A stroke whose start moved 4 along the column's own line: measured from A the correction is 4.
  std::vector<tagPOINT> moved = a_;
  moved[1].y = 4;
  k_.m_pStitchA = moved.data();
  EXPECT_DOUBLE_EQ(k_.TexturePhaseCorrection(1, 0, nullptr), 4);
  // Moved outwards past A': negative.
  moved[1].y = -4;
  EXPECT_DOUBLE_EQ(k_.TexturePhaseCorrection(1, 0, nullptr), -4);
}

}  // namespace
}  // namespace plintor
