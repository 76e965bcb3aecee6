// The column drivers: one pipeline from the input curves to the needle points of a satin-family column. The
// general driver serves satin, edge satin, taper satin, turning fill and curve fill; the stereo, E-character,
// jump-satin and helix drivers take their inputs from the engine and finish their points their own way.
#include <algorithm>
#include <climits>
#include <cstring>

#include "plintor/base/sysparams.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

enum class Driver { kColumn, kStereo, kEChar, kJumpSat, kHelix };

constexpr int kPointSize = static_cast<int>(sizeof(tagPOINT));
constexpr int kNeedleSize = static_cast<int>(sizeof(tagCEED_POINT));

// A working block of this size or less holds nothing useful.
constexpr UINT kLeastBlock = 9;

bool UsableInputs(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int curveCount, const BYTE* block,
                  UINT blockSize, const int* count) {
  return points && curves && curveCount > 0 && block && blockSize > kLeastBlock && count;
}

// The caller counts the intervals between pairs; the passes count the pairs.
int PairsWanted(int intervals) {
  if (intervals <= 0) return 0;
  return intervals < INT_MAX ? intervals + 1 : intervals;
}

void ClampDivisionSettings(CRegionKernel& k) {
  // Written so that a NaN is replaced too.
  if (!(k.m_dEndFraction >= 0.0001 && k.m_dEndFraction <= 0.6)) k.m_dEndFraction = 0.15;
  if (k.m_bCarryCheck && !(k.m_dCarryTol >= 0.001 && k.m_dCarryTol <= 0.5)) k.m_dCarryTol = 0.2;
}

// Background kinds whose builders walk the rail chains again (cross, cross with double edge, mesh).
bool BackgroundReadsRails(int kind) { return kind == 4 || kind == 6 || kind == 7; }

// Where the drivers' inputs come from and what differs between them.
struct DriverRun {
  Driver driver;
  tagCEED_POINT* points;
  tagKERNEL_CURVE* curves;
  int curveCount;
  BYTE* block;
  UINT blockSize;
  double step;
  int prongEvery;  // E-character only
};

// Steps shared by every driver, up to the assembled needle sequence in m_pOutPoints. pairs: in the wanted pair
// count, out the pairs placed. Answers the needle count, or -1 when the general driver's provisional pass
// failed; status receives the pairing's status.
int BuildNeedleSequence(CRegionKernel& k, const DriverRun& run, int& pairs, int& status) {
  const bool general = run.driver == Driver::kColumn;
  k.InitArena(run.block, static_cast<int>(std::min<UINT>(run.blockSize, INT_MAX)));
  k.BuildRails(run.points, run.curves, run.curveCount);
  // What the top holds now (node maps, section breaks) stays until the sequence is built.
  BYTE* const railsTop = k.m_pHigh;

  if (run.driver == Driver::kStereo || run.driver == Driver::kEChar || run.driver == Driver::kHelix) {
    k.m_entryExit.ptEntry = k.m_pRailA[0];
    k.m_entryExit.ptExit = k.m_pRailB[k.m_nRailB - 1];
  }

  // A width law needs the range of widths first: a uniform pass measures it and is dropped again.
  if (k.m_bDensityTable && k.m_nDensityKind == 0) {
    int provisional = pairs;
    if (k.PlaceStitchPairs(&provisional, run.step) < 0) {
      if (general) return -1;
      k.ExitRun(KERNEL_EXIT_BOTTOM);
    }
    k.MeasureWidthRange(k.m_pStitchA, k.m_pStitchB, provisional);
    k.SetBottom(reinterpret_cast<BYTE*>(k.m_pRailB + k.m_nRailB));
    k.SetTop(railsTop);
    k.m_pRungIdxA = k.m_pRungIdxB = nullptr;
    k.m_nRungPairs = 0;
  }

  status = k.m_bDensityTable ? k.PairRailsByDensity(&pairs) : k.PlaceStitchPairs(&pairs, run.step);
  if (status < 0) k.ExitRun(KERNEL_EXIT_BOTTOM);

  // The pairs are about to take the rails' place at the block start; backgrounds that walk the rails again get
  // copies at the top.
  int railCopyBytes = 0;
  if (BackgroundReadsRails(k.m_runPara.nKind)) {
    const int nA = k.m_nRailA, nB = k.m_nRailB;
    tagPOINT* copies = reinterpret_cast<tagPOINT*>(k.AllocTop(static_cast<UINT>(nA) + static_cast<UINT>(nB),
                                                              sizeof(tagPOINT)));
    std::memcpy(copies, k.m_pRailA, sizeof(tagPOINT) * static_cast<std::size_t>(nA));
    std::memcpy(copies + nA, k.m_pRailB, sizeof(tagPOINT) * static_cast<std::size_t>(nB));
    k.m_pRailA = copies;
    k.m_pRailB = copies + nA;
    railCopyBytes = (nA + nB) * kPointSize;
  }

  // The pairs to the block start: rail A's points, rail B's right behind. B lies above A, so moving A down
  // first never reaches B.
  const int n = pairs;
  tagPOINT* const pairStart = reinterpret_cast<tagPOINT*>(run.block);
  if (n > 0) {
    std::memmove(pairStart, k.m_pStitchA, sizeof(tagPOINT) * static_cast<std::size_t>(n));
    std::memmove(pairStart + n, k.m_pStitchB, sizeof(tagPOINT) * static_cast<std::size_t>(n));
  }
  k.m_pStitchA = pairStart;
  k.m_pStitchB = pairStart + n;
  k.SetBottom(reinterpret_cast<BYTE*>(pairStart + 2 * n));
  k.m_nStitchPairs = n;

  k.PlanColumnEntry(k.m_entryExit);
  k.BuildColumnBackground(k.m_entryExit, k.m_runPara);
  if (railCopyBytes > 0) k.FreeTop(railCopyBytes);

  if (k.m_bHalfSpacing) k.m_dLongestStitch = k.GetLongestStitch();

  // Slant textures measure against the pairs as they were before widening and variation.
  if (general && n > 0) {
    k.m_pKeptStitchA = reinterpret_cast<tagPOINT*>(k.AllocBottom(n, kPointSize));
    std::memcpy(k.m_pKeptStitchA, k.m_pStitchA, sizeof(tagPOINT) * static_cast<std::size_t>(n));
    k.m_pKeptStitchB = reinterpret_cast<tagPOINT*>(k.AllocBottom(n, kPointSize));
    std::memcpy(k.m_pKeptStitchB, k.m_pStitchB, sizeof(tagPOINT) * static_cast<std::size_t>(n));
  }

  if (run.driver != Driver::kHelix && k.m_bWiden)
    for (int i = 0; i < n; ++i) CRegionKernel::WidenPair(&k.m_pStitchA[i], &k.m_pStitchB[i], k.m_dWidenAmount);

  if (k.m_nBreaks > 2 && k.m_extraPara.bByRatio)
    k.VaryRailsBySection(k.m_pStitchA, k.m_pStitchB, n, k.m_pSectionPairs, k.m_nBreaks);
  else
    k.VaryRails(k.m_pStitchA, k.m_pStitchB, n, k.m_dLenA, k.m_dLenB);

  // Everything at the top (kept pick indices, section pair counts, section breaks, node maps) goes at once:
  // the rails took the first of it.
  k.ResetTop();
  k.m_pRungIdxA = k.m_pRungIdxB = nullptr;
  k.m_nRungPairs = 0;
  k.m_pSectionPairs = nullptr;
  k.m_pBreaksA = k.m_pBreaksB = nullptr;
  k.m_pRailAMap = k.m_pRailBMap = nullptr;

  k.CountOverlays(run.curves, run.curveCount);
  int count = k.m_bHalfSpacing ? k.BuildParallelSequence(n) : k.BuildZigzagSequence(n);
  if (k.m_bHasOverlays) count = k.ApplyOverlays(run.points, run.curves, run.curveCount, count);

  if (k.m_bHalfSpacing) {
    if (k.m_bVaried)
      k.m_dMinLen = std::max(k.m_dLongestStitch, k.m_dMinLen) + 1.0;
    else
      count = k.TreatCorners(count, k.m_dMinLen, k.m_dMaxLen);
  }
  if (run.driver == Driver::kEChar) count = k.BuildEProngs(count, run.prongEvery);
  return k.AssembleColumnStitches(k.m_pOutPoints, count);
}

// The sequence's points as plain points over the block start (m_pResult), then the repetition of the path.
// Answers the final count.
int FinishAsPoints(CRegionKernel& k, BYTE* block, int count) {
  BYTE* const sequenceEnd = reinterpret_cast<BYTE*>(k.m_pOutPoints + count);
  if (k.GetBottom() < sequenceEnd) k.SetBottom(sequenceEnd);
  tagPOINT* points = reinterpret_cast<tagPOINT*>(k.AllocBottom(count, kPointSize));
  CRegionKernel::ToPoints(k.m_pOutPoints, points, count);
  tagPOINT* const result = reinterpret_cast<tagPOINT*>(block);
  if (count > 0) std::memmove(result, points, sizeof(tagPOINT) * static_cast<std::size_t>(count));
  k.m_pResult = result;
  k.SetBottom(reinterpret_cast<BYTE*>(result + count));
  return k.RepeatPath(result, count, k.m_nRepeatCount);
}

// The needle sequence moved to the block start.
tagCEED_POINT* MoveNeedlesToBlockStart(CRegionKernel& k, BYTE* block, int count) {
  tagCEED_POINT* const start = reinterpret_cast<tagCEED_POINT*>(block);
  if (count > 0) std::memmove(start, k.m_pOutPoints, static_cast<std::size_t>(count) * kNeedleSize);
  k.m_pOutPoints = start;
  k.SetBottom(reinterpret_cast<BYTE*>(start + count));
  return start;
}

// The variants' common frame: checks, then the pipeline and finish inside the run's exit. Null with count 0 on
// any failure.
template <class Result, class Finish>
Result* RunVariant(CRegionKernel& k, Driver driver, int* count, int prongEvery, Finish finish) {
  const UINT blockSize = k.m_nBlockSize > 0 ? static_cast<UINT>(k.m_nBlockSize) : 0u;
  if (!UsableInputs(k.m_pInPoints, k.m_pInCurves, k.m_nInCurves, k.m_pBlock, blockSize, count)) {
    if (count) *count = 0;
    return nullptr;
  }
  int pairs = PairsWanted(k.m_nStitchPairs);
  ClampDivisionSettings(k);
  const DriverRun run{driver, k.m_pInPoints, k.m_pInCurves, k.m_nInCurves, k.m_pBlock, blockSize, k.m_dStep,
                      prongEvery};
  Result* result = nullptr;
  int made = 0;
  const int code = k.GuardRun([&] {
    int status = 0;
    const int needles = BuildNeedleSequence(k, run, pairs, status);
    result = finish(needles, made);
  });
  if (code != 0) {
    *count = 0;
    return nullptr;
  }
  *count = made;
  return result;
}

}  // namespace

int CRegionKernel::RunColumn(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, BYTE* block,
                             UINT blockSize, int* count, double step) {
  if (!UsableInputs(points, curves, curveCount, block, blockSize, count)) return -1;
  int pairs = PairsWanted(*count);
  ClampDivisionSettings(*this);
  const DriverRun run{Driver::kColumn, points, curves, curveCount, block, blockSize, step, 0};
  int status = -1;
  int made = 0;
  const int code = GuardRun([&] {
    const int needles = BuildNeedleSequence(*this, run, pairs, status);
    if (needles < 0) {
      status = -1;
      return;
    }
    MoveNeedlesToBlockStart(*this, block, needles);
    const tagSYSPARA_EMBROIDER& settings = g_SysParaEmbroider;
    const int broken =
        BreakLongStitches(needles, m_dMinLen, m_dMaxLen, settings.nMaxStepDivMode, settings.dMSDRandFactor);
    made = FinishAsPoints(*this, block, broken);
  });
  if (code != 0 || status < 0) {
    *count = 0;
    return -1;
  }
  *count = made;
  return status;
}

tagCEED_POINT* CRegionKernel::RunStereo(int* count) {
  return RunVariant<tagCEED_POINT>(*this, Driver::kStereo, count, 0, [&](int needles, int& made) {
    made = FinishStereoPoints(needles, m_dMinLen, m_dMaxLen);
    return MoveNeedlesToBlockStart(*this, m_pBlock, made);
  });
}

tagPOINT* CRegionKernel::RunEChar(int* count, int, int, int prongEvery, double longestStitch) {
  m_nPairMultiple = prongEvery;
  return RunVariant<tagPOINT>(*this, Driver::kEChar, count, prongEvery, [&](int needles, int& made) {
    const int kept = ThinAndSplitStitches(needles, m_dMinLen, m_dMaxLen, longestStitch);
    made = FinishAsPoints(*this, m_pBlock, kept);
    return m_pResult;
  });
}

tagCEED_POINT* CRegionKernel::RunJumpSat(int* count, double longestStitch) {
  return RunVariant<tagCEED_POINT>(*this, Driver::kJumpSat, count, 0, [&](int needles, int& made) {
    made = FinishJumpPoints(needles, m_dMinLen, m_dMaxLen, longestStitch);
    return MoveNeedlesToBlockStart(*this, m_pBlock, made);
  });
}

tagPOINT* CRegionKernel::RunHelix(int* count) {
  return RunVariant<tagPOINT>(*this, Driver::kHelix, count, 0, [&](int needles, int& made) {
    made = FinishAsPoints(*this, m_pBlock, needles);
    return m_pResult;
  });
}

void CRegionKernel::CountOverlays(const tagKERNEL_CURVE* curves, int count) {
  m_bHasOverlays = 0;
  m_nSlantOverlays = 0;
  m_nInnerRuns = 0;
  m_nBitmapPatterns = 0;
  m_nVectorPatterns = 0;
  for (int i = 0; curves && i < count; ++i) {
    const tagKERNEL_CURVE& curve = curves[i];
    if (curve.nKind == KCURVE_INNER_RUN) {
      ++m_nInnerRuns;
    } else if (curve.nKind == KCURVE_PATTERN) {
      if (GetVectorPattern(curve.pOverlayRef)) ++m_nVectorPatterns;
      if (GetBitmapPattern(curve.pOverlayRef)) ++m_nBitmapPatterns;
    } else if (curve.nKind == KCURVE_SLANT) {
      ++m_nSlantOverlays;
    }
  }
  m_bHasOverlays = m_nSlantOverlays || m_nInnerRuns || m_nBitmapPatterns || m_nVectorPatterns ? 1 : 0;
}

}  // namespace plintor
