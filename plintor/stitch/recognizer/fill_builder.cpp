// Fill builder: the turn points of a fill segment become the boundary of its region, the row analysis gives its
// row pattern or chains, and the fill object maker makes the fill.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "plintor/base/angles.h"
#include "plintor/base/numeric.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr double kMaxMinStep = 6.0;
constexpr int kFillValue = 20;
constexpr int kDirectionLength = 20;
constexpr int kDirectionOffset = 10;

bool SamePlace(const tagCEED_POINT& a, const tagCEED_POINT& b) { return a.x == b.x && a.y == b.y; }

tagCEED_POINT Unmarked(tagCEED_POINT p) {
  p.byKind = p.byFlag = p.byFlag3 = p.byType = 0;
  return p;
}

// Fitted points keep the fit's point kind in their last byte.
void KindToLastByte(tagCEED_POINT* points, int count) {
  for (int i = 0; i < count; ++i) {
    points[i].byType = points[i].byKind;
    points[i].byKind = 0;
  }
}

}  // namespace

int CStitchRecognizer::BuildFill(tagCEED_POINT* points, int first, int last, int segment, int* made) {
  const int n = last - first + 1;
  if (n <= 3) return MakePlainObject(points, first, last, made);
  tagSCRATCH_MARK mark;
  SaveScratch(mark);
  const tagSTITCH_SEGMENT seg = m_pSegments[segment];

  // The rows go back and forth, so the turn points alternate between the two sides: side A grows at the low end,
  // side B at the high end (each point below the one before).
  tagCEED_POINT* listA = AllocLowOf<tagCEED_POINT>(0);
  int nA = 0, nB = 0;
  tagCEED_POINT* listB = nullptr;  // its last point, lowest in memory
  auto append = [&](int side, const tagCEED_POINT& p) {
    if (side == 0) {
      if (nA > 0 && SamePlace(listA[nA - 1], p)) return;
      *reinterpret_cast<tagCEED_POINT*>(AllocLow(1, sizeof(tagCEED_POINT))) = Unmarked(p);
      ++nA;
    } else {
      if (nB > 0 && SamePlace(*listB, p)) return;
      listB = reinterpret_cast<tagCEED_POINT*>(AllocHigh(1, sizeof(tagCEED_POINT)));
      *listB = Unmarked(p);
      ++nB;
    }
  };
  if (seg.nEntryPoint > 0) append(1, points[seg.nEntryPoint]);
  int side = 0;
  for (int i = seg.nFirst; i <= seg.nLast; ++i) {
    if (points[i].byKind != RECOG_MARK_FILL_CORNER) continue;
    append(side, points[i]);
    side ^= 1;
  }
  if (nA <= 1 || nB <= 1) {
    RestoreScratch(mark);
    return MakePlainObject(points, first, last, made);
  }
  if (seg.nExitPoint > 0) append(side, points[seg.nExitPoint]);

  // Simplified sides when both fits give points; side B is fitted as it lies, last collected point first, which
  // is the order in which it joins side A.
  int t = 0;
  m_fit.SetInputXY(listA, nA, GetLowPtr(), GetFreeSize());
  int fA = 0;
  tagCEED_POINT* fitA = m_fit.RunWithBlock(fA);
  int fB = 0;
  tagCEED_POINT* fitB = nullptr;
  if (fitA && fA > 0) {
    AllocLow(fA, sizeof(tagCEED_POINT));
    m_fit.SetInputXY(listB, nB, GetLowPtr(), GetFreeSize());
    fitB = m_fit.RunWithBlock(fB);
    if (!fitB || fB <= 0) FreeLow(fA * static_cast<int>(sizeof(tagCEED_POINT)));
  }
  if (fitB && fB > 0) {
    std::memmove(listA, fitA, sizeof(tagCEED_POINT) * fA);
    std::memmove(listA + fA, fitB, sizeof(tagCEED_POINT) * fB);
    t = fA + fB;
    KindToLastByte(listA, t);
    SetLowPtr(reinterpret_cast<BYTE*>(listA + t));
    SetHighPtr(mark.pHigh);
  } else {
    MoveHighToLow(reinterpret_cast<BYTE*>(listB), nB * static_cast<int>(sizeof(tagCEED_POINT)));
    t = nA + nB;
  }
  if (t <= 3) {
    RestoreScratch(mark);
    return MakePlainObject(points, first, last, made);
  }

  tagSCRATCH_MARK rows;
  SaveScratch(rows);
  const int result = AnalyseTurnRows(points + first, n, seg.dSpacing, seg.nAngle, GetLowPtr(), GetFreeSize());
  RestoreScratch(rows);
  tagCEED_POINT* extra = nullptr;
  tagRECOG_OUTLINE* chainRecords = nullptr;
  int extraCount = 0, chainCount = 0;
  if (result == ROWS_CHAINS) RowOutlines(result, extra, extraCount, chainRecords, chainCount);
  // The chains follow the boundary at once; the records follow the chains.
  auto* records = AllocLowOf<tagRECOG_OUTLINE>(1 + chainCount);
  records[0] = tagRECOG_OUTLINE{t, 1, RECOG_ROLE_BOUNDARY, {}};
  for (int c = 0; c < chainCount; ++c) records[1 + c] = chainRecords[c];

  tagRECOG_FILL_PARA& para = m_fillPara;
  para.ptFirst = POINT{points[first].x, points[first].y};
  para.ptStart = para.ptFirst;
  para.ptEnd = POINT{points[last - 1].x, points[last - 1].y};
  para.dSpacing = seg.dSpacing;
  const int a = std::abs(seg.nAngle);
  int dx = kDirectionLength, dy = 0;
  if (a < 50 || a > 1750) {
    dy = 0;
  } else if (a > 949 || a < 851) {
    dy = TruncToInt(kDirectionLength * std::tan(seg.nAngle * g_Pi / 1800));
  } else {
    dx = 0;
    dy = kDirectionLength;
  }
  para.ptDirFrom = POINT{std::min(para.ptStart.x, para.ptEnd.x) + kDirectionOffset,
                         std::max(para.ptStart.y, para.ptEnd.y) + kDirectionOffset};
  para.ptDirTo = POINT{para.ptDirFrom.x + dx, para.ptDirFrom.y + dy};
  para.dMinStep = std::min(m_dMinStep, kMaxMinStep);
  para.bFillSwitch = 0;
  para.nFillOption = 0;
  para.nFillValue = kFillValue;
  para.nTextureCode = result == ROWS_PATTERN ? RECOG_ROLE_TEXTURE : 0;
  if (result == ROWS_PATTERN) para.rowPattern = m_rowPattern;

  MakeFillObject(points, first, last, listA, records, 1 + chainCount, para, made);
  RestoreScratch(mark);
  return 0;
}

}  // namespace plintor
