// The three row analyses: cut the rows, try the regular shift pattern first, otherwise link the row points into
// chains and hand them over when most run across three rows or more.
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

// Rows within this of level or of reversed (tenths of a degree) are taken as they lie.
constexpr int kMinTurnedAngle = 50;
constexpr int kMaxTurnedAngle = 1750;

// The chain list lives on the heap during one analysis only: emptied on every way out, an exit included.
class ChainsReleased {
 public:
  explicit ChainsReleased(CStitchRecognizer& r) : m_r(r) {}
  ~ChainsReleased() { m_r.FreeChains(m_r.m_chains); }
  ChainsReleased(const ChainsReleased&) = delete;
  ChainsReleased& operator=(const ChainsReleased&) = delete;

 private:
  CStitchRecognizer& m_r;
};

}  // namespace

int CStitchRecognizer::AnalyseTurnRows(const tagCEED_POINT* points, int count, double spacing, int angle, BYTE* block,
                                       int size) {
  const ChainsReleased release(*this);
  int result = ROWS_FAILED;
  m_nExitCode = RunToExit(m_rowExit, [&] {
    m_dHalfSpacing = spacing * 0.5;
    const int a = std::abs(angle);
    m_dRowAngle = a >= kMinTurnedAngle && a <= kMaxTurnedAngle ? angle * g_Pi / 1800 : 0.0;
    AttachScratch(block, size, &m_rowExit);
    m_nChains = 0;
    m_nRowPoints = BuildTurnRows(points, count);
    if (FindRowShiftPattern(points, count)) {
      result = ROWS_PATTERN;
      return;
    }
    MakeChains();
    LinkChains(4.0, 1);
    LinkChains(8.0, 2);
    if (!EvaluateChains(points, count)) {
      result = ROWS_PATTERN;
      return;
    }
    EmitChains(block, points);
    result = ROWS_CHAINS;
  });
  return m_nExitCode ? ROWS_FAILED : result;
}

int CStitchRecognizer::AnalyseBoundedRows(const tagCEED_POINT* points, int count, BYTE* block, int size,
                                          tagENGINE_EXIT& exit,
                                          int (CStitchRecognizer::*build)(const tagCEED_POINT*, int)) {
  const ChainsReleased release(*this);
  int result = ROWS_FAILED;
  m_nExitCode = RunToExit(exit, [&] {
    AttachScratch(block, size, &exit);
    m_nChains = 0;
    m_nRowPoints = (this->*build)(points, count);
    if (FindMarkedRowPattern(points)) {
      result = ROWS_PATTERN;
      return;
    }
    MakeChains();
    LinkChainsByBounds(points, 5.0, 1);
    FreeLow(8 * m_nRows);  // the bounds
    if (!EvaluateChainsByLength(points, count)) {
      result = ROWS_PATTERN;
      return;
    }
    EmitChains(block, points);
    result = ROWS_CHAINS;
  });
  return m_nExitCode ? ROWS_FAILED : result;
}

int CStitchRecognizer::AnalyseMarkedRows(const tagCEED_POINT* points, int count, BYTE* block, int size) {
  return AnalyseBoundedRows(points, count, block, size, m_markedRowExit, &CStitchRecognizer::BuildMarkedRows);
}

int CStitchRecognizer::AnalyseMixedRows(const tagCEED_POINT* points, int count, BYTE* block, int size) {
  return AnalyseBoundedRows(points, count, block, size, m_mixedRowExit, &CStitchRecognizer::BuildMixedRows);
}

}  // namespace plintor
