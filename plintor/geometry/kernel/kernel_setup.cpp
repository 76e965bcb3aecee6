// The kernel's side of the hand-over from a job: resets, defaults, the copy of the parameter block with its
// clamps, the density law, split points and unit scaling.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

// Built-in density law of kind 1 (width in mm, spacing), scaled when it is installed.
constexpr tagDENSITY_STEP kBuiltInLaw[10] = {{0.5, 3.1},  {1, 2.95}, {1.5, 2.85}, {2, 2.75}, {3, 2.55},
                                             {4, 2.4},    {5, 2.25}, {6, 2.15},   {7, 2.1},  {8, 2.05}};
constexpr double kLawWidthScale = 10.0;
constexpr double kLawSpacingScale = 5.0 / 3.0;
constexpr double kBaseSpacing = 0.3;

bool IsMinMaxKind(int kind) { return kind == 0 || (kind >= 11 && kind <= 19); }

}  // namespace

void CRegionKernel::SetDefaults() {
  m_dEndFraction = 0.15;
  m_bHalfShift = 0;
  m_bCarryCheck = 0;
  m_dCarryTol = 0.0;
  m_nPairMode = 1;
  // Density law off; the base spacing is what a law starts from, so a block asking for a law that cannot be
  // installed still gets a usable step.
  m_bDensityTable = 0;
  m_nDensityKind = 0;
  m_dSpacing = kBaseSpacing;
  m_dMinSpacing = 0;
  m_dMaxSpacing = 0;
  m_pDensityTable = nullptr;
  m_nDensityCount = 0;
  m_dirLines = tagDIRLINE_SET{nullptr, 0};
  m_pSplitPts = nullptr;
  m_pSplitCountA = nullptr;
  m_pSplitCountB = nullptr;
  m_bSplitPts = 0;
  m_bOverlayOnRailA = 0;
  m_nRepeatCount = 1;
  m_bStereo = 0;
  m_bEChar = 0;
  m_bJumpSat = 0;
  m_bHelix = 0;
  m_nPairMultiple = 1;
  m_nCornerMode = 0;
  m_dCornerAngle = 18.0 * g_RadPerDegree;
  m_dJoinLen = 0.8;
  m_dUnitScale = 1.0;
  m_dUnitFactor = 1.0;
}

void CRegionKernel::ResetState() {
  SetDefaults();
  m_capPara = tagCAP_PARA{};
  m_pStitchA = nullptr;
  m_pStitchB = nullptr;
  m_pKeptStitchA = nullptr;
  m_pKeptStitchB = nullptr;
}

void CRegionKernel::SetCapPara(const tagCAP_PARA& cap) {
  m_capPara = cap;
  ClampLockFixPlan(m_capPara);
}

void CRegionKernel::SetRouteEnds(int startX, int startY, int endX, int endY) {
  m_entryExit.ptEntry = POINT{startX, startY};
  m_entryExit.ptExit = POINT{endX, endY};
}

void CRegionKernel::SetCarryCheck(int on, double value) {
  m_bCarryCheck = on;
  if (on && std::fabs(value) < 1.0) m_dCarryTol = 0.2;
}

void CRegionKernel::SetHalfShift(int on) {
  m_bHalfShift = on;
  if (on) {
    SetCarryCheck(0, -2.0);
    m_bSplitPts = 0;
  }
}

void CRegionKernel::SetDirectionLines(const tagDIRLINE_SET& lines) {
  m_dirLines.nCount = lines.nCount;
  if (lines.nCount > 0) {
    m_dirLines.pLines = lines.pLines;
    m_bSplitPts = 0;
  }
}

void CRegionKernel::SetSplitPoints(POINT* table, int* countA, int* countB) {
  // Without its two count cells the table cannot be read or written.
  if (!table || !countA || !countB) return;
  m_pSplitPts = table;
  m_pSplitCountA = countA;
  m_pSplitCountB = countB;
  if (*countA < 0) *countA = 0;
  if (*countB < 0) *countB = 0;
  m_bSplitPts = 1;
}

void CRegionKernel::SetDensityLaw(int kind, double a, double b, tagDENSITY_STEP* table, int rows) {
  const int previousKind = m_nDensityKind;
  m_dSpacing = kBaseSpacing;
  m_nDensityKind = kind;
  double spacing = kBaseSpacing;
  if (IsMinMaxKind(kind)) {
    m_dMinSpacing = std::min(a, b);
    m_dMaxSpacing = std::max(a, b);
    spacing = m_dMinSpacing;
  } else if (kind == 1) {
    if (!table || rows < 10) return;
    m_pDensityTable = table;
    m_nDensityCount = 10;
    for (int i = 0; i < 10; ++i) {
      table[i].dWidth = kBuiltInLaw[i].dWidth * kLawWidthScale;
      table[i].dSpacing = kBuiltInLaw[i].dSpacing * kLawSpacingScale;
    }
    spacing = table[9].dSpacing;
  } else if (kind == 2) {
    // Narrow to wide between the measured widths, on the table an earlier law installed.
    if (previousKind != 0 || !m_pDensityTable) return;
    m_pDensityTable[0] = tagDENSITY_STEP{m_dMinWidth, m_dMaxSpacing};
    m_pDensityTable[1] = tagDENSITY_STEP{m_dMaxWidth, m_dMinSpacing};
    m_nDensityCount = 2;
    spacing = m_dMinSpacing;
  } else if (kind == 3) {
    if (!table || rows < 2) return;
    m_pDensityTable = table;
    m_nDensityCount = rows;
    for (int i = 0; i < rows - 1; ++i) {
      int least = i;
      for (int j = i + 1; j < rows; ++j)
        if (table[j].dWidth < table[least].dWidth) least = j;
      if (least != i) std::swap(table[i], table[least]);
    }
    spacing = table[rows - 1].dSpacing;
  } else {
    return;
  }
  m_dSpacing = spacing;
  m_bDensityTable = 1;
}

void CRegionKernel::Setup(const tagKERNEL_PARA& para) {
  SetDefaults();
  m_nRepeatCount = para.nRepeatCount;

  if (para.bFillMode || para.bHalfSpacing) {
    m_nCornerMode = std::clamp(para.nCornerMode, 0, 3);
    m_dCornerAngle = std::clamp(para.dCornerAngle, 5.0 * g_RadPerDegree, 180.0 * g_RadPerDegree);
  }

  m_bOverlayOnRailA = para.bOverlayOnRailA;
  m_dMinLen = para.dMinLen;
  m_dMaxLen = para.dMaxLen;
  m_dJoinLen = std::min(std::max(m_dJoinLen, m_dMinLen), m_dMaxLen);

  m_bFillMode = para.bFillMode;
  if (m_bFillMode) {
    m_dStep = 0.5 * para.dWidth;
    m_nStitchPairs = 0;
    SetCapPara(para.cap);
    m_runPara = para.run;
    SetRouteEnds(para.ptStart.x, para.ptStart.y, para.ptEnd.x, para.ptEnd.y);
    return;
  }

  m_nStitchPairs = para.nStitchPairs;
  m_dStep = para.dStep;
  m_edgePara = para.edge;
  m_bHalfSpacing = para.bHalfSpacing;
  if (m_bHalfSpacing) m_dStep = 0.5 * para.dWidth;
  m_extraPara = para.extra;
  SetDirectionLines(para.dirLines);
  m_dEndFraction = para.dEndFraction;
  SetPairMode(para.nPairMode);
  SetCarryCheck(para.bCarryCheck, para.dCarrySeed);
  SetHalfShift(para.bHalfShift);

  if (para.bDensityTable) {
    const int kind = para.nDensityKind;
    const int rows = para.nDensityRows;
    if (IsMinMaxKind(kind)) {
      if (rows > 0 && para.pDensityTable)
        SetDensityLaw(kind, para.pDensityTable[0].dWidth, para.pDensityTable[0].dSpacing, nullptr, 0);
    } else if (kind == 1) {
      if (rows >= 10) SetDensityLaw(1, 0, 0, para.pDensityTable, rows);
    } else if (kind == 2) {
      if (rows >= 2) SetDensityLaw(2, 0, 0, nullptr, 0);
    } else if (kind == 3) {
      if (rows >= 2) SetDensityLaw(3, 0, 0, para.pDensityTable, rows);
    }
    m_dStep = m_bHalfSpacing ? 0.5 * m_dSpacing : m_dSpacing;
  }

  if (para.bSplitPts) SetSplitPoints(para.pSplitPts, para.pSplitCountA, para.pSplitCountB);

  SetCapPara(para.cap);
  m_runPara = para.run;
  SetRouteEnds(para.ptStart.x, para.ptStart.y, para.ptEnd.x, para.ptEnd.y);

  if (m_bHalfShift) {
    m_dEndFraction = 0.001;
    SetCarryCheck(0, 2.0);
  }
}

void CRegionKernel::SetUnitScale(int decimals, double factor) {
  double power = 1.0;
  for (int i = 0; i < decimals; ++i) power *= 10.0;
  m_dUnitScale = power;
  m_dUnitFactor = factor;
  if (power == 1.0 && factor == 1.0) return;

  const double f = power * factor;
  m_dStep *= f;
  m_dMinLen *= f;
  m_dMaxLen *= f;
  m_dJoinLen *= f;
  if (m_bDensityTable) {
    if (IsMinMaxKind(m_nDensityKind)) {
      m_dMinSpacing *= f;
      m_dMaxSpacing *= f;
    } else if (m_nDensityKind == 3) {
      if (!m_pDensityTable || m_nDensityCount < 2) return;
      for (int i = 0; i < m_nDensityCount; ++i) {
        m_pDensityTable[i].dWidth *= f;
        m_pDensityTable[i].dSpacing *= f;
      }
    }
  }
  if (m_edgePara.nSplitKind == 3) {
    m_edgePara.dSplitEnds[0] *= f;
    m_edgePara.dSplitEnds[1] *= f;
  }
  m_runPara.dLength1 *= f;
  m_runPara.dRunStep *= f;
  m_runPara.dLength3 *= f;
  if (m_capPara.nEndKind != 0 || m_capPara.nStartKind != 0) m_capPara.dLength *= f;
}

// ---- Split-point runs: rail A's run is the table's first count-A points, rail B's follows it ----

double CRegionKernel::SplitRunLength(int rail) const {
  if (!m_bSplitPts || !m_pSplitPts) return 0;
  const int countA = *m_pSplitCountA;
  const int count = rail ? *m_pSplitCountB : countA;
  if (count <= 0) return 0;
  return ChainLength(m_pSplitPts + (rail ? countA : 0), count);
}

void CRegionKernel::PrependSplitRun(int x, int y, tagPOINT* chain, int rail) {
  if (!m_bSplitPts || !m_pSplitPts) return;
  const int countA = *m_pSplitCountA;
  const int count = rail ? *m_pSplitCountB : countA;
  if (count <= 0) return;
  const tagPOINT* run = m_pSplitPts + (rail ? countA : 0);
  const int dx = x - run[count - 1].x;
  const int dy = y - run[count - 1].y;
  for (int i = 0; i < count; ++i) AppendChainPoint(run[i].x + dx, run[i].y + dy, chain);
}

void CRegionKernel::StoreSplitRun(const tagPOINT* points, int count, int first, int rail) {
  if (!m_bSplitPts || !m_pSplitPts) return;
  const int n = std::max(count - first, 0);
  const tagPOINT* from = n > 0 ? points + first : nullptr;
  if (rail) {
    if (n > 0) std::memmove(m_pSplitPts + *m_pSplitCountA, from, sizeof(tagPOINT) * static_cast<std::size_t>(n));
    *m_pSplitCountB = n;
    return;
  }
  // Rail B's run moves to start right behind the new rail-A run.
  const int countB = std::max(*m_pSplitCountB, 0);
  if (countB > 0)
    std::memmove(m_pSplitPts + n, m_pSplitPts + *m_pSplitCountA, sizeof(tagPOINT) * static_cast<std::size_t>(countB));
  if (n > 0) std::memmove(m_pSplitPts, from, sizeof(tagPOINT) * static_cast<std::size_t>(n));
  *m_pSplitCountA = n;
}

}  // namespace plintor
