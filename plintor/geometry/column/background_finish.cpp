// The end every background kind shares when the column is entered or left away from its ends: the column's own
// stitching is re-planned to start at A[0], is cut at the exit rung, and the middle run and the lead-out carry
// the needle from the cut to the far end and from the column to the exit point.
#include <algorithm>
#include <utility>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void CRegionKernel::FinishEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background, int swapExit) {
  const int n = plan.nRungs;
  if (n < 1 || !m_pStitchA || !m_pStitchB) return;
  if (swapExit) {
    plan.nExitRail = plan.nExitRail == 0 ? 1 : 0;
    SwapRails();
  }
  const tagPOINT* a = m_pStitchA;
  const tagPOINT* b = m_pStitchB;

  if (Same(plan.ptExit, b[0])) {
    plan.bSplit = 0;
    plan.nExitFirst = plan.nExitSecond = n - 1;
  } else if (plan.bForward == 0) {
    std::swap(plan.nExitFirst, plan.nExitSecond);
  }

  // The column's own stitching starts at its start; the background has already brought the needle there.
  plan.ptEntry = a[0];
  plan.nEntryFootAt = 1;
  plan.ptEntryFootA = a[0];
  plan.ptEntryFootB = b[0];
  plan.nEntryRail = 0;
  plan.nEntryRung = 0;
  plan.nTurnDir = -1;
  plan.nTurnRung = n < 2 ? 0 : std::min(n - 2, 1);
  plan.bForward = 1;
  plan.bBackward = 0;

  m_bSwapRails = plan.nExitRail != 0 ? 1 : 0;
  if (m_bHalfSpacing) {
    m_nLeadInRung = plan.nExitFirst;
    m_bLeadInFlag = 1;
  } else {
    m_nLeadInRung = plan.nExitSecond;
    m_bLeadInFlag = 0;
  }

  // Middle run: from the exit rung to the far end, on the exit rail's side of the centre line.
  BYTE* middle = GetBottom();
  int middleCount = 0;
  if (n > 2 && plan.nExitSecond < n - 1) {
    const double t = plan.nExitRail == 1 ? 0.75 : 0.25;
    const int first = std::max(plan.nExitSecond, 0);
    const int count = n - 1 - first + 1;
    tagPOINT* line = reinterpret_cast<tagPOINT*>(AllocTop(static_cast<UINT>(count), sizeof(tagPOINT)));
    for (int k = first; k <= n - 2; ++k) line[k - first] = Lerp(a[k], b[k], t);
    line[count - 1] = Lerp(Lerp(a[n - 2], a[n - 1], 0.75), Lerp(b[n - 2], b[n - 1], 0.75), t);
    middleCount = RunAlongPolyline(line, count, background.dRunStep, 0);
    FreeTop(count * static_cast<int>(sizeof(tagPOINT)));
  }
  m_pMidRun = middleCount > 0 ? reinterpret_cast<tagPOINT*>(middle) : nullptr;
  m_nMidRun = middleCount;
  m_nMidRunRung = plan.nExitSecond;
  m_bMidRunFlag = 0;

  // Lead-out: from the exit foot when the stitching ran on exchanged rails, the end cap, the exit point.
  BYTE* tail = GetBottom();
  int tailCount = 0;
  const auto append = [&](tagPOINT p) {
    *reinterpret_cast<tagPOINT*>(AllocBottom(1, sizeof(tagPOINT))) = p;
    ++tailCount;
  };
  if (m_bSwapRails) append(plan.ptExitFootOwn);
  if (m_capPara.nEndKind != 0) {
    const int capped = EndCap(plan, m_capPara);
    tailCount += capped;
    if (capped > 0 && m_capPara.nEndKind != 1) {
      FreeBottom(static_cast<int>(sizeof(tagPOINT)));
      --tailCount;
    }
  }
  append(plan.ptExit);
  m_pLeadOut = reinterpret_cast<tagPOINT*>(tail);
  m_nLeadOut = tailCount;
}

}  // namespace plintor
