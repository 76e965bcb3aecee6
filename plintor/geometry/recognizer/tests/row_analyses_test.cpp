#include <string>
#include <vector>

#include "plintor/geometry/recognizer/tests/row_fixture.h"

namespace plintor::rowtest {
namespace {

using RowAnalyses = RowTest;

TEST_F(RowAnalyses, ABlockTooSmallEndsTheAnalysisAndTheCallersMarkRestoresTheScratch) {
  const std::vector<tagCEED_POINT> fill = Fill(Same(8, {0, 10, 30, 35, 70}), 4);
  std::vector<tagCEED_POINT> marked = fill;
  for (tagCEED_POINT& p : marked) p.byKind = p.byKind ? RECOG_MARK_ROW_RAIL : 0;
  const int n = static_cast<int>(fill.size());

  using Analysis = int (*)(CStitchRecognizer&, const tagCEED_POINT*, int, BYTE*, int);
  const Analysis analyses[] = {
      [](CStitchRecognizer& r, const tagCEED_POINT* p, int c, BYTE* b, int s) {
        return r.AnalyseTurnRows(p, c, 4, 0, b, s);
      },
      [](CStitchRecognizer& r, const tagCEED_POINT* p, int c, BYTE* b, int s) {
        return r.AnalyseMarkedRows(p, c, b, s);
      },
      [](CStitchRecognizer& r, const tagCEED_POINT* p, int c, BYTE* b, int s) {
        return r.AnalyseMixedRows(p, c, b, s);
      },
  };
  for (const Analysis analyse : analyses) {
    // A builder's scratch with something taken, then its mark.
    r_.AttachScratch(r_.m_pBuffer, r_.m_nBufferSize, &r_.m_buildExit);
    r_.AllocLow(3, 40);
    tagSCRATCH_MARK mark{};
    r_.SaveScratch(mark);

    const std::vector<tagCEED_POINT>& points = analyse == analyses[0] ? fill : marked;
    EXPECT_EQ(analyse(r_, points.data(), n, r_.GetLowPtr(), 50), ROWS_FAILED);
    EXPECT_EQ(r_.m_nExitCode, RECOG_EXIT_LOW);
    EXPECT_EQ(std::string(r_.m_szMessage).rfind("\nMemory is not enough!,Exit_Code=1\n", 0), 0u);
    EXPECT_EQ(r_.m_chains.nCount, 0);

    r_.RestoreScratch(mark);
    EXPECT_EQ(r_.m_pExit, &r_.m_buildExit);
    EXPECT_EQ(r_.AllocLow(1, 4), mark.pLow);

    // With room the same analysis runs through.
    EXPECT_NE(analyse(r_, points.data(), n, r_.GetLowPtr(), r_.GetFreeSize()), ROWS_FAILED);
  }
}

TEST_F(RowAnalyses, MixedRowsOfASingleRowEndTheAnalysis) {
  std::vector<tagCEED_POINT> points;
  for (int i = 0; i < 8; ++i) points.push_back(Pt(10 * i, 0));
  points[7].byKind = RECOG_MARK_ROW_RAIL;  // one forward row to the last point
  EXPECT_EQ(r_.AnalyseMixedRows(points.data(), 8, r_.m_pBuffer, r_.m_nBufferSize), ROWS_FAILED);
  EXPECT_EQ(r_.m_nExitCode, RECOG_EXIT_NO_ROWS);
}

}  // namespace
}  // namespace plintor::rowtest
