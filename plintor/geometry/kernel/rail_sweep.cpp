// The guide-rail sweep: the kernel's fill for a region given by two guide lines. Rows run from the first line to
// the second, the rows between interpolated point by point, every other one reversed into one zigzag. With a
// slant texture, cut lines or a fill pattern the rows carry forced needle points; without, they are straight
// chords between the lines' end points. The path then gets its end lock, its turn trimming, the route start's
// lock points and the length pass.
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "plintor/base/sysparams.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr int kRecordSize = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kPointSize = static_cast<int>(sizeof(tagPOINT));

// A working block of this size or less holds nothing useful.
constexpr UINT kLeastBlock = 9;
constexpr double kDefaultSpacing = 4.0;
// The pairing walks the rails in steps of at least this many base units.
constexpr double kLeastPairingUnits = 6.0;

tagPOINT At(const tagCEED_POINT& p) { return tagPOINT{p.x, p.y}; }

tagCEED_POINT RowEnd(tagPOINT p) { return tagCEED_POINT{p.x, p.y, NEEDLE_MARK_STROKE_END, 0, 0, 0}; }

double Spacing(double spacing) { return spacing > 0 ? spacing : kDefaultSpacing; }

// Rows from the gaps between the guide lines at their two ends, the wider end deciding.
int RowCount(double startGap, double endGap, double spacing) {
  spacing = Spacing(spacing);
  if (endGap < startGap) return CRegionKernel::RoundCoord(startGap / spacing);
  if (endGap < 1) return 0;
  return CRegionKernel::RoundCoord(endGap / spacing);
}

// The bitmap pattern's tables are the heap's; they go on every way out of the sweep.
struct PatternTables {
  tagCEED_PATTERN& pattern;
  ~PatternTables() {
    delete[] pattern.pRowStart;
    delete[] pattern.pCellCol;
    pattern.pRowStart = pattern.pCellCol = nullptr;
  }
};

// m_capPara as it was, whichever way PrepareRails is left.
struct KeptLockBlock {
  CRegionKernel& k;
  tagCAP_PARA saved;
  ~KeptLockBlock() { k.m_capPara = saved; }
};

// The slant texture, the cut lines and the first usable fill pattern of the input, their lists parked at the top.
void CollectDecoration(CRegionKernel& k, const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int count,
                       tagSWEEP_DECORATION& d) {
  for (int i = 0; i < count; ++i) {
    if (curves[i].nKind != KCURVE_SLANT) continue;
    d.bSlant = k.SetupSlantTexture(curves[i].pOverlayRef, &d.slant) ? 1 : 0;
    break;
  }

  int cutCount = 0;
  tagCEED_POINT* cuts = k.CollectInnerRuns(points, curves, count, 1, &cutCount);
  if (cutCount > 0) {
    d.pCutLines = reinterpret_cast<const tagCEED_POINT*>(
        k.MoveBottomToTop(reinterpret_cast<BYTE*>(cuts), cutCount * kRecordSize));
    d.nCutLines = cutCount;
  } else {
    k.SetBottom(reinterpret_cast<BYTE*>(cuts));
  }

  for (int i = 0; i < count; ++i) {
    if (curves[i].nKind != KCURVE_PATTERN) continue;
    const void* reference = curves[i].pOverlayRef;
    if (CObject* vector = k.GetVectorPattern(reference)) {
      if (!k.VectorLatticeFromPattern(&d.tiling, reference)) continue;
      int n = 0;
      tagCEED_POINT* runs = k.BuildVectorPatternOutlines(vector, 1.0, 1, n);
      if (!runs || n <= 0) continue;
      d.pPattern =
          reinterpret_cast<const tagCEED_POINT*>(k.MoveBottomToTop(reinterpret_cast<BYTE*>(runs), n * kRecordSize));
      d.nPattern = n;
      d.nPatternKind = 1;
      break;
    }
    if (k.GetBitmapPattern(reference) && k.FetchPatternOverlay(&d.needles, reference)) {
      d.nPatternKind = 2;
      break;
    }
  }
}

// The marked rows from rail A to rail B of the stitch pairs, one after the other from the bottom into
// m_pOutPoints; answers the path's point count.
int SweepMarkedRows(CRegionKernel& k, tagSWEEP_DECORATION& d, double spacing) {
  const int n = k.m_nStitchPairs;
  const tagPOINT* a = k.m_pStitchA;
  const tagPOINT* b = k.m_pStitchB;
  k.m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(k.GetBottom());
  int total = 0;
  bool reverse = false;
  d.nRow = 0;
  const auto add = [&](tagCEED_POINT* row, int rowCount) {
    if (reverse && rowCount > 1) CRegionKernel::ReversePoints(row, 0, rowCount - 1);
    total += rowCount;
    reverse = !reverse;
    ++d.nRow;
  };

  int made = 0;
  tagCEED_POINT* row = k.MarkRow(a, n, d, &made);
  add(row, made);

  int rows =
      RowCount(CRegionKernel::PointDistance(a[0], b[0]), CRegionKernel::PointDistance(a[n - 1], b[n - 1]), spacing);
  if (rows < 1) {
    // Lines that meet at both ends: the widest gap between them decides.
    double widest = 0;
    for (int i = 0; i < n; ++i) widest = std::max(widest, CRegionKernel::PointDistance(a[i], b[i]));
    if (widest > 0) rows = CRegionKernel::RoundCoord(0.5 * widest / Spacing(spacing));
  }
  if (rows > 1) {
    const double step = 1.0 / rows;
    double t = step;
    for (int i = 1; i < rows; ++i, t += step) {
      row = k.InterpolatedRow(d, t, &made);
      add(row, made);
    }
  }

  row = k.MarkRow(b, n, d, &made);
  add(row, made);
  return total;
}

}  // namespace

int CRegionKernel::SweepBetweenRails(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, BYTE* block,
                                     UINT blockSize, int* count, double step) {
  if (!points || !curves || curveCount <= 0 || !block || blockSize <= kLeastBlock || !count) return -1;
  const int wantedPairs = *count;
  int result = -1;
  int made = 0;
  const int code = GuardRun([&] {
    InitArena(block, static_cast<int>(std::min<UINT>(blockSize, INT_MAX)));
    m_nTextureSeq = 0;
    BYTE* const top = m_pHigh;

    tagSWEEP_DECORATION decoration;
    const PatternTables tables{decoration.needles};
    CollectDecoration(*this, points, curves, curveCount, decoration);

    int pairs = wantedPairs;
    int pathCount = 0;
    if (decoration.bSlant || decoration.nPatternKind != 0 || decoration.nCutLines > 0) {
      PrepareRails(points, curves, curveCount, &pairs, &result);
      pathCount = SweepMarkedRows(*this, decoration, step);
      SetTop(top);
    } else {
      // Only the guide lines' end points count.
      int firstA = -1, lastA = -1, firstB = -1, lastB = -1;
      if (FindContourByKind(points, curves, curveCount, KCURVE_RAIL_A, &firstA, &lastA) <= 0 ||
          FindContourByKind(points, curves, curveCount, KCURVE_RAIL_B, &firstB, &lastB) <= 0)
        ExitRun(KERNEL_EXIT_BOTTOM);
      tagCEED_POINT ends[4] = {};
      const int from[4] = {firstA, lastA, firstB, lastB};
      for (int i = 0; i < 4; ++i) ends[i] = tagCEED_POINT{points[from[i]].x, points[from[i]].y, NODE_STRAIGHT, 0, 0, 0};
      tagKERNEL_CURVE rails[2] = {};
      rails[0].nPoints = rails[1].nPoints = 2;
      rails[0].nKind = KCURVE_RAIL_A;
      rails[1].nKind = KCURVE_RAIL_B;
      PrepareRails(ends, rails, 2, &pairs, &result);
      pathCount = StraightSweep(ends, rails, 2, step, &result);
    }

    BuildEndLock(m_pOutPoints, pathCount);
    pathCount = TrimRowTurns(pathCount);
    pathCount = AssembleColumnStitches(m_pOutPoints, pathCount);

    auto* const start = reinterpret_cast<tagCEED_POINT*>(block);
    if (pathCount > 0) std::memmove(start, m_pOutPoints, sizeof(tagCEED_POINT) * static_cast<std::size_t>(pathCount));
    m_pOutPoints = start;
    SetBottom(reinterpret_cast<BYTE*>(start + pathCount));

    const tagSYSPARA_EMBROIDER& settings = g_SysParaEmbroider;
    pathCount = BreakLongStitches(pathCount, m_dMinLen, m_dMaxLen, settings.nMaxStepDivMode, settings.dMSDRandFactor);

    BYTE* const sequenceEnd = reinterpret_cast<BYTE*>(m_pOutPoints + pathCount);
    if (GetBottom() < sequenceEnd) SetBottom(sequenceEnd);
    tagPOINT* converted = reinterpret_cast<tagPOINT*>(AllocBottom(pathCount, kPointSize));
    ToPoints(m_pOutPoints, converted, pathCount);
    tagPOINT* const out = reinterpret_cast<tagPOINT*>(block);
    if (pathCount > 0) std::memmove(out, converted, sizeof(tagPOINT) * static_cast<std::size_t>(pathCount));
    m_pResult = out;
    SetBottom(reinterpret_cast<BYTE*>(out + pathCount));
    made = pathCount;
  });
  if (code != 0) {
    *count = 0;
    return -1;
  }
  *count = made;
  return result;
}

void CRegionKernel::PrepareRails(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int curveCount, int* pairs,
                                 int* result) {
  // The sweep makes its own end lock: the route start makes none.
  const KeptLockBlock kept{*this, m_capPara};
  m_capPara.nEndKind = 0;
  BYTE* const top = m_pHigh;

  BuildRails(points, curves, curveCount);
  m_entryExit.ptEntry = m_pRailA[0];
  m_entryExit.ptExit = m_pRailB[m_nRailB - 1];

  int n = pairs ? *pairs : 0;
  const int status = PlaceStitchPairs(&n, std::max(m_dMinLen, kLeastPairingUnits * m_dUnitFactor));
  if (result) *result = status;
  if (status < 0 || n < 1) ExitRun(KERNEL_EXIT_BOTTOM);
  m_nStitchPairs = n;
  if (pairs) *pairs = n;

  PlanColumnEntry(m_entryExit);
  BuildColumnBackground(m_entryExit, m_runPara);
  // The route's lead-out is the last thing it built.
  if (m_nLeadOut > 0) FreeBottom(m_nLeadOut * kPointSize);
  m_pLeadOut = nullptr;
  m_nLeadOut = 0;
  // The sweep always runs from the first guide line to the second.
  if (m_bSwapRails) SwapRails();

  // The node maps, section breaks and kept pick indices are no longer needed.
  SetTop(top);
  m_pRailAMap = m_pRailBMap = nullptr;
  m_pBreaksA = m_pBreaksB = nullptr;
  m_pSectionPairs = nullptr;
  m_pRungIdxA = m_pRungIdxB = nullptr;
  m_nRungPairs = 0;
}

int CRegionKernel::FindContourByKind(const tagCEED_POINT*, const tagKERNEL_CURVE* curves, int count, int kind,
                                     int* first, int* last) {
  if (first) *first = -1;
  if (last) *last = -1;
  if (!curves || (kind != KCURVE_RAIL_A && kind != KCURVE_RAIL_B)) return 0;
  int at = 0;
  for (int i = 0; i < count; ++i) {
    const tagKERNEL_CURVE& curve = curves[i];
    if (curve.nKind == KCURVE_PATTERN || curve.nKind == KCURVE_SLANT) continue;
    if (curve.nKind == kind) {
      if (curve.nPoints <= 0) return 0;
      if (first) *first = at;
      if (last) *last = at + curve.nPoints - 1;
      return curve.nPoints;
    }
    at += std::max(curve.nPoints, 0);
  }
  return 0;
}

int CRegionKernel::StraightSweep(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int count, double step,
                                 int* result) {
  int firstA = -1, lastA = -1, firstB = -1, lastB = -1;
  if (!points || FindContourByKind(points, curves, count, KCURVE_RAIL_A, &firstA, &lastA) <= 0 ||
      FindContourByKind(points, curves, count, KCURVE_RAIL_B, &firstB, &lastB) <= 0)
    ExitRun(KERNEL_EXIT_BOTTOM);
  const tagPOINT a0 = At(points[firstA]), a1 = At(points[lastA]);
  const tagPOINT b0 = At(points[firstB]), b1 = At(points[lastB]);

  const int rows = RowCount(PointDistance(a0, b0), PointDistance(a1, b1), step);
  const double t0 = rows > 0 ? 1.0 / rows : 0;
  const long long room = 4 + 2LL * std::max(rows - 1, 0);
  auto* path =
      reinterpret_cast<tagCEED_POINT*>(AllocBottom(room > INT_MAX ? INT_MAX : static_cast<int>(room), kRecordSize));
  m_pOutPoints = path;

  int n = 0;
  path[n++] = RowEnd(a0);
  path[n++] = RowEnd(a1);
  int row = 1;
  double t = t0;
  for (int i = 1; i < rows; ++i, ++row, t += t0) {
    tagPOINT p0 = a0, p1 = a1, q0 = b0, q1 = b1;
    if (row % 2 == 1) {
      std::swap(p0, p1);
      std::swap(q0, q1);
    }
    path[n++] = RowEnd(Lerp(p0, q0, t));
    path[n++] = RowEnd(Lerp(p1, q1, t));
  }
  path[n++] = RowEnd(row % 2 == 1 ? b1 : b0);
  path[n++] = RowEnd(row % 2 == 1 ? b0 : b1);
  if (result) *result = 1;
  return n;
}

tagCEED_POINT* CRegionKernel::InterpolatedRow(const tagSWEEP_DECORATION& decoration, double t, int* count) {
  const int n = m_nStitchPairs;
  BYTE* const top = m_pHigh;
  tagPOINT* row = AllocTopOf<tagPOINT>(static_cast<UINT>(std::max(n, 0)));
  for (int k = 0; k < n; ++k) row[k] = Lerp(m_pStitchA[k], m_pStitchB[k], t);
  tagCEED_POINT* marked = MarkRow(row, n, decoration, count);
  SetTop(top);
  return marked;
}

void CRegionKernel::ReversePoints(tagCEED_POINT* points, int first, int last) {
  if (!points) return;
  if (first > last) std::swap(first, last);
  std::reverse(points + first, points + last + 1);
}

}  // namespace plintor
