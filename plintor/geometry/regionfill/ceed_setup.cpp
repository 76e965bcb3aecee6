// The fill engine's construction, initialisation from a parameter block, destruction by memory mode, the fill
// angle and the lock options, and the collection of the region's points.
#include <climits>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"
#include "plintor/stitch/objects/slant_texture.h"

namespace plintor {

CEED::CEED() { SetDefaults(); }

CEED::~CEED() {
  if (m_nMemMode == CEED_MEM_BLOCK_AND_POINTS || m_nMemMode == CEED_MEM_ALL) {
    delete[] m_pBlock;
    delete[] m_pInPts;
  }
  if (m_nMemMode == CEED_MEM_ALL) {
    delete m_pParams;
    delete[] m_pOutlines;
  }
  FreePatternRecords();
}

void CEED::SetDefaults() {
  m_pOwner = nullptr;
  m_nCloseSnap = m_iSnapPoint = m_iSnapRef = -1;
  m_dPatScale = m_dOutScale = m_dPrecision = 1.0;
  m_bTurnRowsRaw = m_nBorderFollow = m_nRowEndInset = m_nSeqMode = 0;
  m_lock.nEndKind = m_lock.nStartKind = 0;
  m_lock.dLength = 0;
  m_lock.nCount = 0;
  m_nInitCount = 0;
  m_nTravelInset = 1;
}

void CEED::FreePatternRecords() {
  // A whole-fill pattern whose tables are gone is no pattern any more.
  if (m_nPatKind == CEED_PATTERN_NEEDLES) {
    DropFillPattern();
    m_nPatKind = 0;
  }
  for (int i = 0; m_pOutlineFill && i < m_nOutlines; ++i)
    if (m_pOutlineFill[i].nKind == CEED_OUTLINE_PATTERN) FreePatternTables(m_pOutlineFill[i].pattern);
  delete[] m_pOutlineFill;
  m_pOutlineFill = nullptr;
}

void CEED::Init(tagCEED_POINT* points, tagCEED_OUTLINE* outlines, int nOutlines, tagCEED_PARAMS* params, BYTE* block,
                int blockSize) {
  // SetParams frees the pattern tables and records of an earlier call first.
  ++m_nInitCount;
  SetParams(outlines, nOutlines, params);
  long long total = 0;
  for (int i = 0; outlines && i < nOutlines; ++i) total += outlines[i].nPoints;
  m_nInPts = total > INT_MAX ? INT_MAX : static_cast<int>(total);
  m_pInPts = points;
  m_nBlockSize = blockSize;
  m_pBlock = block;
}

int CEED::SetParams(tagCEED_OUTLINE* outlines, int n, tagCEED_PARAMS* params) {
  FreePatternRecords();
  m_pOutlines = outlines;
  m_nOutlines = outlines && n > 0 ? n : 0;
  m_pParams = params;
  if (params) {
    const tagCEED_PARAMS& p = *params;
    SetStartEnd(p.ptStart.x, p.ptStart.y, p.ptEnd.x, p.ptEnd.y);
    SetDirection(p.ptDirection[0].x, p.ptDirection[0].y, p.ptDirection[1].x, p.ptDirection[1].y);
    m_bSnapBorder = p.bSnapBorder;
    m_nRefY = p.nRefY;
    m_nTravelInset = p.nTravelInset;
    m_nUnderlayEdge = p.nUnderlayEdge;
    m_nUnderlay = p.nUnderlay;
    m_dDensity = p.dDensity;
    m_nBorderMode = p.nBorderMode;
    m_nTravelStep = p.nTravelStep;
    m_nUnderlayStep = p.nUnderlayStep;
    m_dUnderlayDensity = p.dUnderlayDensity;
    m_bTraceChains = p.bTraceChains;
    SetLockOptions(p.lock);
    if (p.nPatKind == CEED_PATTERN_NEEDLES)
      SetFillPattern(p.posPattern);
    else if (p.nPatKind == CEED_PATTERN_SLANT)
      SetSlantTexture(p.posPattern);
    else
      m_nPatKind = 0;
    m_nBorderType = p.nBorderType;
    m_dMinStep = p.dMinStep;
    m_dMaxStep = p.dMaxStep;
  }

  m_pOutlineFill = m_nOutlines > 0 ? new tagCEED_OUTLINE_FILL[static_cast<std::size_t>(m_nOutlines)]() : nullptr;
  for (int i = 0; i < m_nOutlines; ++i) {
    tagCEED_OUTLINE_FILL& fill = m_pOutlineFill[i];
    const tagCEED_OUTLINE& outline = outlines[i];
    if (outline.nKind == CEED_OUTLINE_PATTERN) {
      fill.nKind = LoadPatternRecord(&fill.pattern, outline.posPattern) ? CEED_OUTLINE_PATTERN : -1;
    } else if (outline.nKind == CEED_OUTLINE_SLANT) {
      const CObject* texture = GetSlantTextureAt(outline.posPattern);
      fill.nKind = texture ? CEED_OUTLINE_SLANT : -1;
      if (texture) {
        fill.slant = tagCEED_SLANT{};
        static_cast<const CSlantTexture*>(texture)->GetFillTexture(fill.slant);
        NormalizeSlant(fill.slant);
      }
    } else {
      fill.nKind = outline.nKind;
    }
  }
  return 1;
}

void CEED::SetDirection(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) {
    m_dAngle = 0;
    m_bAngle = 0;
    return;
  }
  // In doubles: the difference of two far coordinates does not fit an int.
  SetAngle(AngleOf(static_cast<double>(x2) - x1, static_cast<double>(y1) - y2));
}

void CEED::SetLockOptions(const tagLOCK_STITCH_PARA& lock) {
  m_lock = lock;
  ClampLockFixPlan(m_lock);
}

void CEED::CollectFillPoints() {
  long long total = 0;
  for (int i = 0; i < m_nOutlines; ++i)
    if (m_pOutlines[i].nKind == CEED_OUTLINE_REGION) total += m_pOutlines[i].nPoints;
  // More points than an int counts cannot be placed: the request fails as an overflow.
  m_nFillPts = total > INT_MAX ? INT_MAX : static_cast<int>(total);
  m_pFillPts = AllocTopOf<tagCEED_POINT>(m_nFillPts);
  const tagCEED_POINT* in = m_pInPts;
  tagCEED_POINT* out = m_pFillPts;
  for (int i = 0; i < m_nOutlines; ++i) {
    const int n = m_pOutlines[i].nPoints;
    if (n <= 0) continue;
    if (m_pOutlines[i].nKind == CEED_OUTLINE_REGION) {
      std::memcpy(out, in, sizeof(tagCEED_POINT) * static_cast<std::size_t>(n));
      for (int k = 0; k < n; ++k) SetContour(out[k], i);
      out += n;
    }
    in += n;
  }
}

}  // namespace plintor
