#include <cmath>
#include <vector>

#include "plintor/stitch/recognizer/tests/build_fixture.h"

namespace plintor::buildtest {
namespace {

// Rails of n pairs, 20 apart along x, the widths given; rail A bends in at the short pairs (narrower than 25).
class ColumnAnalysis : public BuildRig {
 protected:
  tagCEED_POINT* Rails(const std::vector<double>& widths) {
    const int n = static_cast<int>(widths.size());
    auto* rails = r_.AllocLowOf<tagCEED_POINT>(2 * n);
    for (int i = 0; i < n; ++i) {
      const int inset = widths[i] < 25 ? static_cast<int>(25 - widths[i]) : 0;
      rails[i] = Pt(20 * i, inset);
      rails[n + i] = Pt(20 * i, 25);
    }
    return rails;
  }
  // 25 everywhere, short (20) at the given pairs.
  static std::vector<double> Widths(int n, const std::vector<int>& shortPairs, double shortWidth = 20) {
    std::vector<double> w(n, 25.0);
    for (int i : shortPairs) w[i] = shortWidth;
    return w;
  }
};

TEST_F(ColumnAnalysis, ShortStitchesNeedThreeShortPairsAndTheRatioTolerance) {
  struct Case {
    std::vector<int> shortPairs;
    bool found;
  };
  const std::vector<Case> cases = {
      {{4, 8}, false},                          // two short pairs are never a short-stitch column
      {{2, 4, 6, 8, 10, 12, 14, 16}, false},    // 20 - 16 > 3, and |20/16 - 1| = 0.25 is not below 0.2 (ratio 1.25)
      {{2, 4, 6, 8, 10, 12, 14, 16, 18}, true}  // 20 - 18 <= 3
  };
  for (const Case& c : cases) {
    tagSCRATCH_MARK mark;
    r_.SaveScratch(mark);
    const std::vector<double> w = Widths(20, c.shortPairs);
    tagCEED_POINT* rails = Rails(w);
    int nA = 20, nB = 20, s = -1, e = -1;
    POINT* removed = nullptr;
    tagRECOG_COLUMN_ENDS ends{};
    const int found = r_.FindShortStitches(rails, &nA, &nB, w.data(), ends, &removed, &s, &e);
    EXPECT_EQ(found != 0, c.found) << c.shortPairs.size();
    if (c.found) {
      EXPECT_EQ(nA, 20 - 9);
      EXPECT_EQ(nB, 20 - 9);
      EXPECT_EQ(ends.bShortSideA, 1);  // rail A bends at the short pairs
      EXPECT_EQ(ends.bShortSideB, 0);
      ASSERT_EQ(ends.nShortCountA, 1);
      EXPECT_NEAR(*ends.pShortA, 1 - 1 / 1.25, 1e-12);
      EXPECT_EQ(rails[1].x, 20);  // pair 2 is gone, pair 3 follows pair 1
      EXPECT_EQ(rails[2].x, 60);
    } else {
      EXPECT_EQ(nA, 20);
      EXPECT_EQ(nB, 20);
    }
    r_.RestoreScratch(mark);
  }
}

TEST_F(ColumnAnalysis, AZeroWidthIsAShortPair) {
  const std::vector<double> w = Widths(12, {5}, 0.0);
  tagCEED_POINT* rails = Rails(w);
  int nA = 12, nB = 12, s = 0, e = 0;
  POINT* removed = nullptr;
  EXPECT_EQ(r_.TrimColumnEnds(rails, &nA, &nB, w.data(), &removed, &s, &e), 1);
  EXPECT_EQ(nA, 11);
  EXPECT_EQ(nB, 11);
  EXPECT_EQ(s + e, 0);
}

TEST_F(ColumnAnalysis, EndStitchesAreTakenOffByTheirCase) {
  // A short start and end on rails of 6 and 5 points: A[0], B[0], the last two of A and the last of B.
  auto* rails = r_.AllocLowOf<tagCEED_POINT>(11);
  for (int i = 0; i < 6; ++i) rails[i] = Pt(i, 0);
  for (int i = 0; i < 5; ++i) rails[6 + i] = Pt(i, 9);
  int nA = 6, nB = 5, s = 0, e = 0, code = 0;
  POINT* removed = r_.RemoveEndStitches(rails, &nA, &nB, 1, 1, 0, 0, &s, &e, &code);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(e, 3);
  EXPECT_EQ(nA, 3);
  EXPECT_EQ(nB, 3);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed[0].x, 0);
  EXPECT_EQ(removed[1].y, 9);
  EXPECT_EQ(rails[0].x, 1);
  EXPECT_EQ(rails[3].x, 1);
  EXPECT_EQ(rails[3].y, 9);
  // A replaced last pair without a short start takes nothing off.
  EXPECT_EQ(r_.RemoveEndStitches(rails, &nA, &nB, 0, 1, 0, 1, &s, &e, &code), nullptr);
  EXPECT_EQ(s + e, 0);
}

// Rails of n pairs 20 apart and 300 wide; from pair `from` on rail B is shifted by dx (a turn of about dx / 300).
tagCEED_POINT* TurningRails(CStitchRecognizer& r, int n, int from, int dx) {
  auto* rails = r.AllocLowOf<tagCEED_POINT>(2 * n);
  for (int i = 0; i < n; ++i) {
    rails[i] = Pt(20 * i, 0);
    rails[n + i] = Pt(20 * i + (i >= from ? dx : 0), 300);
  }
  return rails;
}

TEST_F(ColumnAnalysis, DirectionLinesAtTurnsAndEverySixteenPairs) {
  struct Case {
    int dx;
    std::vector<int> lines;
  };
  // No turn and steady spacing: a line every 16 pairs. A clockwise turn of 0.1 rad counts as 2 pi - 0.1.
  const std::vector<Case> cases = {{0, {16, 32}}, {-30, {6, 22, 38}}, {30, {16, 32}}};
  for (const Case& c : cases) {
    tagSCRATCH_MARK mark;
    r_.SaveScratch(mark);
    tagCEED_POINT* rails = TurningRails(r_, 40, 6, c.dx);
    tagRECOG_COLUMN_PARA para{};
    ASSERT_EQ(r_.FindDirectionLines(rails, 40, 40, para), static_cast<int>(c.lines.size())) << c.dx;
    for (int k = 0; k < para.nLines; ++k) {
      EXPECT_EQ(para.lines[k].nAFrom, c.lines[k]);
      EXPECT_EQ(para.lines[k].ax, 20 * c.lines[k]);
      EXPECT_EQ(para.lines[k].by, 300);
    }
    r_.RestoreScratch(mark);
  }
}

TEST(ColumnAnalysisHelpers, SpacingSteadinessOnTheInnerRail) {
  EXPECT_EQ(CStitchRecognizer::IsSpacingSteady(10, 20, 12, 20), 1);  // rail A inner, 20 % longer
  EXPECT_EQ(CStitchRecognizer::IsSpacingSteady(10, 20, 14, 20), 0);  // 40 % longer
  EXPECT_EQ(CStitchRecognizer::IsSpacingSteady(10, 20, 2, 20), 0);   // under 3 after more than 4
  EXPECT_EQ(CStitchRecognizer::IsSpacingSteady(9, 3, 9, 5), 1);      // rail B inner, within 2
  EXPECT_EQ(CStitchRecognizer::IsSpacingSteady(9, 1, 9, 4), 0);
  EXPECT_NEAR(CStitchRecognizer::PairDirection(Pt(0, 0), Pt(0, 10)), 1.5 * std::acos(-1.0), 1e-12);
  const tagCEED_POINT path[] = {Pt(0, 0), Pt(3, 4), Pt(3, 4), Pt(0, 0)};
  EXPECT_DOUBLE_EQ(CStitchRecognizer::PolylineLength(path, 4), 10.0);
  EXPECT_EQ(CStitchRecognizer::FindPoint(path, 3, 0, 3, 4), 2);
  EXPECT_EQ(CStitchRecognizer::FindPoint(path, 0, 3, 3, 4), 1);
  EXPECT_EQ(CStitchRecognizer::FindPoint(path, 0, 3, 7, 7), -1);
}

}  // namespace
}  // namespace plintor::buildtest
