// The two rails of a column from its input curves: found by kind, rasterised into unit-step chains with a map
// from input nodes to chain points, and cut into sections by the direction lines. Also their bounds.
#include <algorithm>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

int* NewNodeMap(CRegionKernel& k, int nodes) {
  int* map = reinterpret_cast<int*>(k.AllocTop(static_cast<UINT>(nodes), sizeof(int)));
  std::fill(map, map + nodes, -1);
  return map;
}

RECT CurveBounds(CRegionKernel& k, const tagCEED_POINT* nodes, int count, int closed) {
  CCurveKernel work;
  work.SetInput(nodes, count, k.GetBottom(), k.GetFreeSize(), closed);
  const RECT bounds = work.GetPathBounds();
  work.FreeOwnedWorkBlock();
  return bounds;
}

}  // namespace

void CRegionKernel::BuildRails(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int count) {
  m_nRailAStart = m_nRailBStart = -1;
  m_nRailAInput = m_nRailBInput = 0;
  bool foundA = false, foundB = false;
  int at = 0;  // index of the curve's first point; overlay curves own no points
  for (int i = 0; curves && i < count && !(foundA && foundB); ++i) {
    const tagKERNEL_CURVE& curve = curves[i];
    if (curve.nKind == KCURVE_PATTERN || curve.nKind == KCURVE_SLANT) continue;
    if (curve.nKind == KCURVE_RAIL_A && !foundA) {
      foundA = true;
      m_nRailAStart = at;
      m_nRailAInput = curve.nPoints;
      m_bRailAClosed = curve.bClosed;
    } else if (curve.nKind == KCURVE_RAIL_B && !foundB) {
      foundB = true;
      m_nRailBStart = at;
      m_nRailBInput = curve.nPoints;
      m_bRailBClosed = curve.bClosed;
    }
    at += std::max(curve.nPoints, 0);
  }
  if (!points || m_nRailAInput <= 0 || m_nRailBInput <= 0) ExitRun(KERNEL_EXIT_BOTTOM);

  m_pRailAMap = NewNodeMap(*this, m_nRailAInput);
  m_pRailBMap = NewNodeMap(*this, m_nRailBInput);

  const tagCEED_POINT* nodesA = points + m_nRailAStart;
  m_nChainCount = 0;
  m_pRailA = reinterpret_cast<tagPOINT*>(GetBottom());
  if (m_bSplitPts == 1) PrependSplitRun(nodesA[0].x, nodesA[0].y, m_pRailA, 0);
  RasterCurveMapped(nodesA, m_nRailAInput, m_pRailA, m_bRailAClosed, m_pRailAMap);
  m_nRailA = m_nChainCount;

  const tagCEED_POINT* nodesB = points + m_nRailBStart;
  m_nChainCount = 0;
  m_pRailB = reinterpret_cast<tagPOINT*>(GetBottom());
  if (m_bSplitPts == 1) PrependSplitRun(nodesB[0].x, nodesB[0].y, m_pRailB, 1);
  RasterCurveMapped(nodesB, m_nRailBInput, m_pRailB, m_bRailBClosed, m_pRailBMap);
  m_nRailB = m_nChainCount;

  if (m_dirLines.nCount > 0 && m_dirLines.pLines) {
    m_nBreaks = MatchDirectionLines(m_pRailA, m_nRailA, m_pRailB, m_nRailB, m_dirLines);
  } else {
    m_nBreaks = 0;
    m_pBreaksA = nullptr;
    m_pBreaksB = nullptr;
  }
}

RECT* CRegionKernel::GetRailBounds(RECT* out, const tagCEED_POINT* points) {
  *out = RECT{0, 0, 0, 0};
  if (!points || m_nRailAStart < 0 || m_nRailBStart < 0) return out;
  const RECT a = CurveBounds(*this, points + m_nRailAStart, m_nRailAInput, m_bRailAClosed);
  const RECT b = CurveBounds(*this, points + m_nRailBStart, m_nRailBInput, m_bRailBClosed);
  *out = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
  return out;
}

}  // namespace plintor
