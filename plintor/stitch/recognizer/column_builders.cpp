// Column builders: a zigzag, a row column or a turning fill is split into its two rails, measured, simplified and
// handed to the column object maker; whatever cannot be built stays machine stitches.
#include <algorithm>
#include <cstring>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kAllPoints = -1;
constexpr double kMaxMinStep = 6.0;

tagCEED_POINT Unmarked(tagCEED_POINT p) {
  p.byKind = p.byFlag = p.byFlag3 = p.byType = 0;
  return p;
}

}  // namespace

tagCEED_POINT* CStitchRecognizer::CollectRails(const tagCEED_POINT* points, int first, int last, int mark, int& nA,
                                               int& nB) {
  int q = 0;
  for (int i = first; i <= last; ++i)
    if (mark == kAllPoints || points[i].byKind == mark) ++q;
  nA = (q + 1) / 2;
  nB = q / 2;
  tagCEED_POINT* rails = AllocLowOf<tagCEED_POINT>(q);
  int a = 0, b = 0, k = 0;
  for (int i = first; i <= last; ++i) {
    if (mark != kAllPoints && points[i].byKind != mark) continue;
    if (k++ % 2 == 0)
      rails[a++] = Unmarked(points[i]);
    else
      rails[nA + b++] = Unmarked(points[i]);
  }
  return rails;
}

void CStitchRecognizer::AnalyseColumnEnds(tagCEED_POINT* rails, int& nA, int& nB, int& s, int& e) {
  const int m = std::min(nA, nB);
  BYTE* const high = GetHighPtr();
  double* widths = AllocHighOf<double>(m);
  for (int i = 0; i < m; ++i) widths[i] = Distance(rails[i], rails[nA + i]);
  POINT* removed = nullptr;
  if (FindShortStitches(rails, &nA, &nB, widths, m_columnEnds, &removed, &s, &e)) {
    m_columnPara.ends = m_columnEnds;
  } else {
    TrimColumnEnds(rails, &nA, &nB, widths, &removed, &s, &e);
    m_columnPara.ends = tagRECOG_COLUMN_ENDS{};
  }
  SetHighPtr(high);
}

int CStitchRecognizer::FitRails(const tagCEED_POINT* rails, int nA, int nB, tagCEED_POINT*& fitted, int& fA, int& fB,
                                int*& mapA, int*& mapB) {
  BYTE* const low = GetLowPtr();
  BYTE* const high = GetHighPtr();
  fitted = nullptr;
  fA = fB = 0;
  // Each fit leaves its points at the block start with the index map right behind them.
  auto fit = [this](const tagCEED_POINT* rail, int n, int& kept, int*& map) {
    m_fit.SetInput(rail, n, GetLowPtr(), GetFreeSize());
    kept = 0;
    tagCEED_POINT* out = m_fit.RunWithBlock(kept);
    if (!out || kept <= 0) return static_cast<tagCEED_POINT*>(nullptr);
    AllocLow(kept, static_cast<int>(sizeof(tagCEED_POINT)));
    BYTE* mapLow = AllocLow(n, static_cast<int>(sizeof(int)));
    map = reinterpret_cast<int*>(MoveLowToHigh(mapLow, n * static_cast<int>(sizeof(int))));
    return out;
  };
  tagCEED_POINT* a = fit(rails, nA, fA, mapA);
  tagCEED_POINT* b = a ? fit(rails + nA, nB, fB, mapB) : nullptr;
  if (!a || !b || (fA >= nA && fB >= nB)) {
    SetLowPtr(low);
    SetHighPtr(high);
    fA = fB = 0;
    return 0;
  }
  fitted = a;  // rail B's fitted points follow at once
  return 1;
}

void CStitchRecognizer::FinishColumn(tagCEED_POINT* points, int first, int last, tagCEED_POINT* rails, int nA, int nB,
                                     int s, int e, int intervals, const tagCEED_POINT* extra, int extraCount,
                                     const tagRECOG_OUTLINE* extraRecords, int extraRecordCount, int* made) {
  FindDirectionLines(rails, nA, nB, m_columnPara);

  BYTE* const high = GetHighPtr();
  tagCEED_POINT* fitted = nullptr;
  int fA = 0, fB = 0;
  int* mapA = nullptr;
  int* mapB = nullptr;
  const int useFit = FitRails(rails, nA, nB, fitted, fA, fB, mapA, mapB);

  tagRECOG_COLUMN_PARA& para = m_columnPara;
  const double length = std::max(PolylineLength(rails, nA), PolylineLength(rails + nA, nB));
  para.dSpacing = length / intervals;
  para.bTASatin = 0;
  para.nSatinOption1 = 0;
  para.nSatinOption2 = 1;
  para.bSpacingTable = 0;
  para.dMinStep = std::min(m_dMinStep, kMaxMinStep);
  para.nMinStepFlag = 1;
  para.nTurnParam = 0;

  if (useFit) {
    for (int i = 0; i < para.nLines; ++i) {
      tagRECOG_DIRLINE& line = para.lines[i];
      line.nAFrom = mapA[line.nAFrom];
      line.nATo = mapA[line.nATo];
      line.nBFrom = mapB[line.nBFrom];
      line.nBTo = mapB[line.nBTo];
    }
    SetHighPtr(high);
  }

  // Stitches taken off the ends move the column's own range to its first and last rail point.
  int from = first;
  int to = last;
  if (s > 0) {
    const int k = FindPoint(points, first, last, rails[0].x, rails[0].y);
    if (k >= 0) from = k;
  }
  if (e > 0) {
    const tagCEED_POINT& end = nA == nB ? rails[nA + nB - 1] : rails[nA - 1];
    const int k = FindPoint(points, last, from, end.x, end.y);
    if (k >= 0) to = k;
  }
  if (from > first) MakePlainObject(points, first, from - 1, made);

  const tagCEED_POINT* railA = useFit ? fitted : rails;
  const int countA = useFit ? fA : nA;
  const int countB = useFit ? fB : nB;
  tagCEED_POINT* outline = AllocLowOf<tagCEED_POINT>(countA + countB + extraCount);
  std::memmove(outline, railA, sizeof(tagCEED_POINT) * (countA + countB));
  if (extraCount > 0) std::memmove(outline + countA + countB, extra, sizeof(tagCEED_POINT) * extraCount);
  auto* records = AllocLowOf<tagRECOG_OUTLINE>(2 + extraRecordCount);
  records[0] = tagRECOG_OUTLINE{countA, 0, RECOG_ROLE_RAIL_A, {}};
  records[1] = tagRECOG_OUTLINE{countB, 0, RECOG_ROLE_RAIL_B, {}};
  for (int r = 0; r < extraRecordCount; ++r) records[2 + r] = extraRecords[r];
  para.ptStart = POINT{outline[0].x, outline[0].y};
  para.ptEnd = POINT{outline[countA + countB - 1].x, outline[countA + countB - 1].y};

  MakeColumnObject(points, from, to, outline, records, 2 + extraRecordCount, para, made);
  if (to < last) MakePlainObject(points, to + 1, last, made);
}

void CStitchRecognizer::RowOutlines(int result, tagCEED_POINT*& extra, int& extraCount, tagRECOG_OUTLINE*& records,
                                    int& recordCount) {
  extra = nullptr;
  extraCount = 0;
  records = nullptr;
  recordCount = 0;
  if (result == ROWS_PATTERN) {
    records = AllocLowOf<tagRECOG_OUTLINE>(1);
    records[0] = tagRECOG_OUTLINE{0, 0, RECOG_ROLE_TEXTURE, m_rowPattern};
    recordCount = 1;
    return;
  }
  if (result != ROWS_CHAINS || m_nChains <= 0) return;
  // The chains lie in the free room the analysis was given: claim it, park a copy at the high end and lay the
  // points out as recognizer points at the low end.
  BYTE* const low = GetLowPtr();
  BYTE* const high = GetHighPtr();
  SetLowPtr(std::max(reinterpret_cast<BYTE*>(m_pChainLengths + m_nChains),
                     reinterpret_cast<BYTE*>(m_pChainPoints + m_nChainPoints)));
  auto* chainPoints = AllocHighOf<POINT>(m_nChainPoints);
  std::memmove(chainPoints, m_pChainPoints, sizeof(POINT) * m_nChainPoints);
  auto* lengths = AllocHighOf<int>(m_nChains);
  std::memmove(lengths, m_pChainLengths, sizeof(int) * m_nChains);
  SetLowPtr(low);
  extraCount = m_nChainPoints;
  extra = AllocLowOf<tagCEED_POINT>(extraCount);
  for (int i = 0; i < extraCount; ++i) extra[i] = tagCEED_POINT{chainPoints[i].x, chainPoints[i].y, 0, 0, 0, 0};
  recordCount = m_nChains;
  records = AllocLowOf<tagRECOG_OUTLINE>(recordCount);
  for (int c = 0; c < recordCount; ++c) records[c] = tagRECOG_OUTLINE{lengths[c], 0, RECOG_ROLE_CHAIN, {}};
  SetHighPtr(high);
}

int CStitchRecognizer::BuildColumn(tagCEED_POINT* points, int first, int last, int* made) {
  if (last - first + 1 <= 3) return MakePlainObject(points, first, last, made);
  tagSCRATCH_MARK mark;
  SaveScratch(mark);
  m_columnPara.bTurning = 0;
  int nA = 0, nB = 0, s = 0, e = 0;
  tagCEED_POINT* rails = CollectRails(points, first, last, kAllPoints, nA, nB);
  const int m = std::min(nA, nB);
  AnalyseColumnEnds(rails, nA, nB, s, e);
  if (nA < 2 || nB < 2) {
    RestoreScratch(mark);
    return MakePlainObject(points, first, last, made);
  }
  const int intervals = std::max(1, (m - 1) - (s + e) / 2);
  FinishColumn(points, first, last, rails, nA, nB, s, e, intervals, nullptr, 0, nullptr, 0, made);
  RestoreScratch(mark);
  return 0;
}

int CStitchRecognizer::BuildRowColumn(tagCEED_POINT* points, int first, int last, int* made) {
  if (last - first + 1 <= 3) return MakePlainObject(points, first, last, made);
  tagSCRATCH_MARK mark;
  SaveScratch(mark);
  m_columnPara.bTurning = 0;
  int nA = 0, nB = 0, s = 0, e = 0;
  tagCEED_POINT* rails = CollectRails(points, first, last, RECOG_MARK_ROW_RAIL, nA, nB);
  if (nA + nB < 4 || nA < 2 || nB < 2) {
    RestoreScratch(mark);
    return MakePlainObject(points, first, last, made);
  }
  const int m = std::min(nA, nB);
  AnalyseColumnEnds(rails, nA, nB, s, e);
  if (nA < 2 || nB < 2) {
    RestoreScratch(mark);
    return MakePlainObject(points, first, last, made);
  }
  const int intervals = std::max(1, (m - 1) - (s + e) / 2);
  tagSCRATCH_MARK rows;
  SaveScratch(rows);
  const int result = AnalyseMarkedRows(points + first, last - first + 1, GetLowPtr(), GetFreeSize());
  RestoreScratch(rows);
  tagCEED_POINT* extra = nullptr;
  tagRECOG_OUTLINE* records = nullptr;
  int extraCount = 0, recordCount = 0;
  RowOutlines(result, extra, extraCount, records, recordCount);
  FinishColumn(points, first, last, rails, nA, nB, s, e, intervals, extra, extraCount, records, recordCount, made);
  RestoreScratch(mark);
  return 0;
}

int CStitchRecognizer::BuildTurnColumn(tagCEED_POINT* points, int first, int last, int* made) {
  if (last - first + 1 <= 3) return MakePlainObject(points, first, last, made);
  tagSCRATCH_MARK mark;
  SaveScratch(mark);
  int nA = 0, nB = 0;
  tagCEED_POINT* rails = CollectRails(points, first, last, RECOG_MARK_FILL_CORNER, nA, nB);
  if (nA + nB < 4 || nA < 2 || nB < 2) {
    RestoreScratch(mark);
    return MakePlainObject(points, first, last, made);
  }
  // A turning fill keeps its ends and takes no short stitches.
  m_columnPara.ends = tagRECOG_COLUMN_ENDS{};
  m_columnPara.bTurning = 1;
  const int intervals = std::max(1, std::min(nA, nB) - 1);
  tagSCRATCH_MARK rows;
  SaveScratch(rows);
  const int result = AnalyseMixedRows(points + first, last - first + 1, GetLowPtr(), GetFreeSize());
  RestoreScratch(rows);
  tagCEED_POINT* extra = nullptr;
  tagRECOG_OUTLINE* records = nullptr;
  int extraCount = 0, recordCount = 0;
  RowOutlines(result, extra, extraCount, records, recordCount);
  FinishColumn(points, first, last, rails, nA, nB, 0, 0, intervals, extra, extraCount, records, recordCount, made);
  m_columnPara.bTurning = 0;
  RestoreScratch(mark);
  return 0;
}

}  // namespace plintor
