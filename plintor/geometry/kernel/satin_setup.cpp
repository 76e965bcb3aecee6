// Set-up of the kernel from a satin or edge-satin object: the inputs from its outlines and the parameter block
// from its settings.
#include <algorithm>
#include <new>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/objects/common/object_roles.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/satin.h"

namespace plintor {
namespace {

constexpr int kRoleMain = 1;
constexpr int kRoleStart = 13;
constexpr int kRoleEnd = 14;
constexpr int kRoleDirection = 15;
constexpr int kRoleInnerRun = 16;
constexpr int kRoleVectorPattern = 700;
constexpr int kRoleBitmapPattern = 701;
constexpr int kRoleSlantTexture = 703;

constexpr int kCurveRailA = 2;
constexpr int kCurveRailB = 3;
constexpr int kCurveInnerRun = 16;
constexpr int kCurvePattern = 702;
constexpr int kCurveSlantTexture = 703;

// Which roles a walk over a list takes.
constexpr int kTakeMain = 1;      // main outlines, start and end points, direction lines
constexpr int kTakeOverlays = 2;  // inner runs and overlays

// Gathers curves and points in the pool: points grow contiguously at the low end, curve records at the high
// end (each below the one before, so the array reads in reverse order of collection).
class CInputCollector {
 public:
  CInputCollector(CWorkMemPool& pool, tagKERNEL_PARA& para, int mainCount)
      : m_pool(pool), m_para(para), m_nMainCount(mainCount) {}

  void Walk(CObList* list, int take) {
    if (!list) return;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
      CObject* outline = list->GetNext(pos);
      const tagOBJ_ATTR* attr = outline ? GetObjectAttr(outline) : nullptr;
      if (!attr) continue;
      const int role = attr->m_nRole;
      if (take & kTakeMain) {
        if (role == kRoleMain) TakeMain(outline);
        if (role == kRoleStart || role == kRoleEnd || role == kRoleDirection) TakeMarker(outline, role);
      }
      if (take & kTakeOverlays) {
        if (role == kRoleInnerRun) TakeRun(outline);
        if (role == kRoleVectorPattern || role == kRoleBitmapPattern) NewCurve(kCurvePattern, 0, 0, attr->m_pOwner);
        if (role == kRoleSlantTexture) NewCurve(kCurveSlantTexture, 0, 0, attr->m_pOwner);
      }
    }
  }

  void Finish(tagKERNEL_CURVE*& curves, int& curveCount, tagCEED_POINT*& points, int& pointCount) {
    curves = m_pCurves;
    curveCount = m_nCurves;
    points = m_pPoints;
    pointCount = m_nPoints;
    m_para.dirLines.nCount = m_nDirLines;
    m_para.ptStart = m_bStart ? m_ptStart : m_bRail ? m_ptRailStart : m_nPoints > 0 ? At(m_pPoints[0]) : POINT{0, 0};
    m_para.ptEnd = m_bEnd ? m_ptEnd : m_bRail ? m_ptRailEnd : m_nPoints > 0 ? At(m_pPoints[m_nPoints - 1]) : POINT{0, 0};
  }

  void ReserveDirectionLines(int count) {
    if (count <= 0) return;
    auto* lines = reinterpret_cast<tagKERNEL_DIRLINE*>(m_pool.AllocLow(count, sizeof(tagKERNEL_DIRLINE)));
    for (int i = 0; i < count; ++i) new (lines + i) tagKERNEL_DIRLINE{};
    m_para.dirLines.pLines = lines;
    m_nDirCapacity = count;
  }

 private:
  static POINT At(const tagCEED_POINT& p) { return POINT{p.x, p.y}; }

  void NewCurve(int kind, int count, int closed, const void* reference = nullptr) {
    auto* curve = reinterpret_cast<tagKERNEL_CURVE*>(m_pool.AllocHigh(1, sizeof(tagKERNEL_CURVE)));
    new (curve) tagKERNEL_CURVE{};
    curve->nPoints = count;
    curve->bClosed = BYTE(closed ? 1 : 0);
    curve->nKind = kind;
    curve->pOverlayRef = reference;
    m_pCurves = curve;
    ++m_nCurves;
  }

  void NotePoints(tagCEED_POINT* points, int count) {
    if (!points || count <= 0) return;
    if (!m_pPoints) m_pPoints = points;
    m_nPoints += count;
  }

  void TakeMain(CObject* outline) {
    if (m_nMainCount == 1) {
      int countA = 0, countB = 0, closedA = 0, closedB = 0;
      tagCEED_POINT* points = SplitObjectSides(outline, m_pool, countA, countB, closedA, closedB);
      if (!points) return;
      NotePoints(points, countA + countB);
      NewCurve(kCurveRailA, countA, closedA);
      NewCurve(kCurveRailB, countB, closedB);
      if (countA > 0) SetRailStart(points[0]);
      if (countB > 0) SetRailEnd(points[countA + countB - 1]);
      if (GetObjectKind(outline) == OBJKIND_ALTER_CURVE)
        static_cast<const CAlterCurve*>(outline)->GetRungs(m_para.dirLines.pLines, m_nDirLines, -1);
      return;
    }
    const int index = m_nMainSeen++;
    if (index > 1) return;  // only two rails
    int count = 0, closed = 0;
    tagCEED_POINT* points = GetObjectFlatPoints(outline, m_pool, count, closed);
    if (!points || count <= 0) return;
    NotePoints(points, count);
    NewCurve(index == 0 ? kCurveRailA : kCurveRailB, count, closed);
    if (index == 0) SetRailStart(points[0]);
    else SetRailEnd(points[count - 1]);
  }

  // Start, end and direction-line outlines give only their positions; their points go back to the pool.
  void TakeMarker(CObject* outline, int role) {
    BYTE* mark = m_pool.GetLowPtr();
    int count = 0, closed = 0;
    const tagCEED_POINT* points = GetObjectFlatPoints(outline, m_pool, count, closed);
    if (points && role == kRoleStart && count == 1) {
      m_ptStart = At(points[0]);
      m_bStart = true;
    } else if (points && role == kRoleEnd && count == 1) {
      m_ptEnd = At(points[0]);
      m_bEnd = true;
    } else if (points && role == kRoleDirection && count == 2 && m_nDirLines < m_nDirCapacity) {
      tagKERNEL_DIRLINE& line = m_para.dirLines.pLines[m_nDirLines++];
      line.x0 = points[0].x;
      line.y0 = points[0].y;
      line.x1 = points[1].x;
      line.y1 = points[1].y;
    }
    m_pool.SetLowPtr(mark);
  }

  void TakeRun(CObject* outline) {
    int count = 0, closed = 0;
    tagCEED_POINT* points = GetObjectFlatPoints(outline, m_pool, count, closed);
    if (!points || count <= 0) return;
    NotePoints(points, count);
    NewCurve(kCurveInnerRun, count, closed);
  }

  void SetRailStart(const tagCEED_POINT& p) {
    if (m_bRail) return;
    m_ptRailStart = At(p);
    m_ptRailEnd = m_ptRailStart;
    m_bRail = true;
  }
  void SetRailEnd(const tagCEED_POINT& p) {
    if (!m_bRail) m_ptRailStart = At(p);
    m_ptRailEnd = At(p);
    m_bRail = true;
  }

  CWorkMemPool& m_pool;
  tagKERNEL_PARA& m_para;
  int m_nMainCount;
  int m_nMainSeen = 0;
  tagKERNEL_CURVE* m_pCurves = nullptr;
  int m_nCurves = 0;
  tagCEED_POINT* m_pPoints = nullptr;
  int m_nPoints = 0;
  int m_nDirLines = 0;
  int m_nDirCapacity = 0;
  bool m_bStart = false, m_bEnd = false, m_bRail = false;
  POINT m_ptStart{}, m_ptEnd{}, m_ptRailStart{}, m_ptRailEnd{};
};

// Copies `count` doubles into the pool, negated.
double* NegatedCopy(CWorkMemPool& pool, const double* values, int count) {
  auto* out = reinterpret_cast<double*>(pool.AllocLow(count, sizeof(double)));
  for (int i = 0; i < count; ++i) out[i] = -values[i];
  return out;
}

// One rail's variation from the satin's side settings.
void VaryRail(CWorkMemPool& pool, const tagRAIL_VAR_SIDE& side, double variation, int& mode, int& groups,
              double*& fractions, double& dVariation) {
  switch (side.nKind) {
    case 1:
      mode = 1;
      groups = side.nCount;
      fractions = NegatedCopy(pool, side.dAmount, 10);
      break;
    case 2:
    case 3: {
      mode = 2;
      groups = side.nKind == 2 ? side.nCount : 0;
      const double range[2] = {std::max(side.dAmount[0], side.dAmount[1]), std::min(side.dAmount[0], side.dAmount[1])};
      fractions = NegatedCopy(pool, range, 2);
      dVariation = variation;
      break;
    }
    default:
      break;
  }
}

double PositiveOr(double value, double fallback) { return value > 0.0 ? value : fallback; }

}  // namespace

void CRegionKernel::CollectInputs(CObList* outlines, CObList* wordOutlines, CWorkMemPool& pool,
                                  tagKERNEL_PARA& para, tagKERNEL_CURVE*& curves, int& curveCount,
                                  tagCEED_POINT*& points, int& pointCount) {
  CObList* mainList = wordOutlines ? wordOutlines : outlines;
  const int mainCount = CountObjectsByRole(mainList, kRoleMain);
  CInputCollector collector(pool, para, mainCount);
  // The rungs of a single alteration-curve main outline join the direction lines.
  const CObject* main = mainCount == 1 ? FindObjectByRole(mainList, kRoleMain, 0) : nullptr;
  const auto* pair =
      main && GetObjectKind(main) == OBJKIND_ALTER_CURVE ? static_cast<const CAlterCurve*>(main) : nullptr;
  collector.ReserveDirectionLines(CountObjectsByRole(mainList, kRoleDirection) + (pair ? pair->CountRungs() : 0));
  if (wordOutlines) {
    collector.Walk(wordOutlines, kTakeMain);
    collector.Walk(outlines, kTakeOverlays);
  } else {
    collector.Walk(outlines, kTakeMain | kTakeOverlays);
  }
  collector.Finish(curves, curveCount, points, pointCount);
}

CRegionKernel& CRegionKernel::SetupFromSatin(CSatin& satin, CWorkMemPool& pool, CObList* wordOutlines) {
  m_para = tagKERNEL_PARA{};
  m_pInPoints = nullptr;
  m_pInCurves = nullptr;
  m_nInCurves = 0;
  m_pObjects = &satin.m_listOutline;
  m_nMemMode = KERNEL_MEM_SATIN;
  SetDefaults();

  int pointCount = 0;
  CollectInputs(&satin.m_listOutline, wordOutlines, pool, m_para, m_pInCurves, m_nInCurves, m_pInPoints, pointCount);

  tagKERNEL_PARA& para = m_para;
  tagSATIN_PARA& block = satin.m_para;
  const tagDENSITY_PARA& density = block.density;
  const bool densityMode = density.nDensityMode > 0;
  para.bHalfShift = 0;
  para.bCarryCheck = density.bFineTune;
  para.nPairMode = density.nPairMode;
  para.bDensityTable = densityMode ? 1 : 0;
  para.dEndFraction = 0.3;
  para.dCarrySeed = density.dFineTuneFactor;
  if (density.nDensityMode == 1) {
    const int rows = std::clamp(density.nRows, 0, kDensityRowsMax);
    auto* table = reinterpret_cast<tagDENSITY_STEP*>(pool.AllocLow(rows, sizeof(tagDENSITY_STEP)));
    std::copy_n(density.rows, rows, table);
    para.nDensityKind = 3;
    para.pDensityTable = table;
    para.nDensityRows = rows;
  } else if (density.nDensityMode == 2) {
    auto* row = reinterpret_cast<tagDENSITY_STEP*>(pool.AllocLow(1, sizeof(tagDENSITY_STEP)));
    *row = tagDENSITY_STEP{density.dLawSpacing[0], density.dLawSpacing[1]};
    para.nDensityKind = density.nLaw == 0 ? 0 : 10 + density.nLaw;
    para.pDensityTable = row;
    para.nDensityRows = 1;
  }
  para.dStep = densityMode ? 0.0 : density.dSpacing;
  para.dMinLen = block.dMinStep;
  para.dMaxLen = block.dMaxStep;
  para.nRepeatCount = block.nRepeat;

  tagSPLIT_PARA& split = block.split;
  para.edge.nSplitKind = split.nKind;
  if (split.nKind > 0) {
    para.edge.nSplitCount = split.nPieces;
    para.edge.pSplitWeights = split.nWeight;
    if (split.nKind == 3) {
      para.edge.dSplitEnds[0] = split.dEndLength1;
      para.edge.dSplitEnds[1] = split.dEndLength2;
    }
    para.edge.bThinOut = split.bThin1;
    para.edge.bThinAlternate = split.bThin2;
  }

  para.bHalfSpacing = 0;
  para.bFillMode = 0;
  para.dWidth = densityMode ? 0.0 : 2.0 * para.dStep;
  para.nCornerMode = 0;
  para.dCornerAngle = 18.0 * g_RadPerDegree;

  const tagRAIL_VAR_PARA& variation = block.railVar;
  tagKERNEL_EXTRA_PARA& extra = para.extra;
  extra.bChain = variation.nOption;
  const int setting = variation.nSetting;
  if (setting >= 1 && setting <= 4) {
    extra.bByRatio = setting == 1 ? 1 : 0;
    if (setting == 1) extra.dRatioLimit = variation.dValue1;
    if (setting == 1 || setting == 2 || setting == 4)
      VaryRail(pool, variation.sideA, variation.dValue2, extra.nModeA, extra.nGroupA, extra.pFracA, extra.dVariation);
    if (setting == 3 || setting == 4)
      VaryRail(pool, variation.sideB, variation.dValue2, extra.nModeB, extra.nGroupB, extra.pFracB, extra.dVariation);
  }

  const tagUNDERLAY_PARA& underlay = block.underlay;
  para.run.nKind = underlay.nKind;
  para.run.dLength1 = PositiveOr(underlay.dInset, 0.2);
  para.run.dRunStep = PositiveOr(underlay.dStep, 1.0);
  para.run.dLength3 = PositiveOr(underlay.dSpacing, 3.0);
  para.cap = m_capPara;

  m_bWiden = satin.m_bWiden;
  m_dWidenAmount = satin.m_dWiden;
  m_pSourceObject = satin.m_pEngineObject;

  Setup(para);

  m_nBlockSize = static_cast<int>(pool.GetFreeSize());
  m_pBlock = pool.GetLowPtr();
  return *this;
}

}  // namespace plintor
