// The ceed fill object's road into the engine: its outline list becomes the input points and outline records,
// its values the parameter block, all in the caller's work pool, whose free space is the engine's block; then the
// engine is brought to finer units than the outlines' before it runs.
#include <algorithm>
#include <climits>
#include <cmath>

#include "plintor/base/objhead.h"
#include "plintor/geometry/regionfill/ceed.h"
#include "plintor/objects/common/object_roles.h"
#include "plintor/objects/lettering/text_words.h"
#include "plintor/objects/stitchshapes/ceed.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr BYTE kBreakMark = 0x80;
constexpr BYTE kOpenEnd = 255;

// Outline roles of a fill object's outlines.
constexpr int kRoleRegion = 1;
constexpr int kRoleStart = 13;
constexpr int kRoleEnd = 14;
constexpr int kRoleDirection = 15;
constexpr int kRoleCrossing = 16;
constexpr int kRoleGap = 17;
constexpr int kRoleVectorPattern = 700;
constexpr int kRoleBitmapPattern = 701;
constexpr int kRoleSlant = 703;

// The flattened points carry their point type, and its break mark, in the first flag byte.
bool HasBreak(const tagCEED_POINT& p) { return (p.byKind & kBreakMark) != 0; }

// One more outline record from the pool's high end; the records lie newest first.
void AddRecord(CWorkMemPool& pool, tagCEED_OUTLINE*& outlines, int& nOutlines, int count, int closed, int kind,
               POSITION pattern) {
  outlines = reinterpret_cast<tagCEED_OUTLINE*>(pool.AllocHigh(1, static_cast<int>(sizeof(tagCEED_OUTLINE))));
  *outlines = tagCEED_OUTLINE{count, static_cast<BYTE>(closed ? 1 : 0), kind, pattern};
  ++nOutlines;
}

// The period in finer units, with the step and the shifts in those units.
void ScaleSlant(tagCEED_SLANT& slant, double f) {
  slant.dLength *= f;
  const int step = CEED::RoundCoord(slant.dLength);
  slant.nPeriod = step < 1 ? 1 : step;
  slant.nPhase = CEED::RoundCoord(slant.dPhase * slant.dLength);
  slant.nSpan = CEED::RoundCoord(slant.dSpan * slant.dLength);
}

int Truncated(double v) {
  if (!(v > INT_MIN && v < INT_MAX)) return v > 0 ? INT_MAX : INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

CEED::CEED(CCeed& object, CWorkMemPool& pool, int wordIndex) {
  SetDefaults();
  m_pOwner = &object;
  m_nMemMode = CEED_MEM_POOL;
  m_pInPts = nullptr;
  m_nInPts = 0;
  tagCEED_PARAMS* params = nullptr;
  tagCEED_OUTLINE* outlines = nullptr;
  int nOutlines = 0;
  BuildInput(&object.m_listOutline, wordIndex, pool, params, outlines, nOutlines, m_pInPts, m_nInPts);
  m_comp = object.m_CeedPara.compensation;

  const tagCEED_FILL_PARA& para = object.m_CeedPara;
  params->nRefX = para.ptRef.x;
  params->nRefY = para.ptRef.y;
  params->dDensity = para.dDensity;
  params->dMinStep = para.dMinStep;
  params->dMaxStep = para.dMaxStep;
  params->nBorderType = para.nBorderType;
  params->nUnderlay = para.underlay.nKind;
  params->nTravelInset = RoundCoord(para.dUnderlayInset);
  params->nUnderlayEdge = RoundCoord(para.underlay.dInset);
  params->nTravelStep = RoundCoord(para.dUnderlayStep);
  params->nUnderlayStep = RoundCoord(para.underlay.dStep);
  params->dUnderlayDensity = para.underlay.dSpacing;
  params->nBorderMode = 0;
  params->bSnapBorder = 0;
  params->bTraceChains = para.nFlag;
  params->lock = m_lock;

  // The pool's ends stay where they are: the engine's arrays are gone once the pool allocates again.
  const UINT free = pool.GetFreeSize();
  m_nBlockSize = free > static_cast<UINT>(INT_MAX) ? INT_MAX : static_cast<int>(free);
  m_pBlock = pool.GetLowPtr();
  SetParams(outlines, nOutlines, params);
}

void CEED::BuildInput(CObList* list, int wordIndex, CWorkMemPool& pool, tagCEED_PARAMS*& params,
                      tagCEED_OUTLINE*& outlines, int& nOutlines, tagCEED_POINT*& points, int& nPoints) {
  CObject* text = nullptr;
  CObject* word = nullptr;
  if (wordIndex >= 0) {
    text = FindTextOutline(list);
    word = text ? FindWordByIndex(text, wordIndex, 1) : nullptr;
    if (!word) wordIndex = -1;
  }

  params = reinterpret_cast<tagCEED_PARAMS*>(pool.AllocLow(1, static_cast<int>(sizeof(tagCEED_PARAMS))));
  *params = tagCEED_PARAMS{};
  auto* const first = reinterpret_cast<tagCEED_POINT*>(pool.GetLowPtr());
  outlines = nullptr;
  nOutlines = 0;
  nPoints = 0;

  bool wordUsed = false, startGiven = false, endGiven = false, directionGiven = false;
  bool regionSeen = false, haveFirst = false, haveLast = false;
  POINT firstBoundary{0, 0}, lastBoundary{0, 0};
  for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
    CObject* outline = list->GetNext(pos);
    const tagOBJ_ATTR* attr = GetObjectAttr(outline);
    if (!attr) continue;
    const int role = attr->m_nRole;
    const bool pattern = role == kRoleVectorPattern || role == kRoleBitmapPattern || role == kRoleSlant;
    const bool region = role == kRoleRegion || role == kRoleCrossing || role == kRoleGap;
    const bool marker = role == kRoleStart || role == kRoleEnd || role == kRoleDirection;
    if (!pattern && !region && !marker) continue;

    CObject* source = outline;
    if (role == kRoleRegion && wordIndex >= 0 && outline == text && !wordUsed) {
      source = word;
      wordUsed = true;
    }
    int count = 0, closed = 0;
    tagCEED_POINT* flat = GetObjectFlatPoints(source, pool, count, closed, 1.0);
    if (!flat) count = 0;
    const bool broken = count > 0 && HasBreak(flat[count - 1]);

    if (marker) {
      if (!flat) continue;
      if (role == kRoleStart && count == 1) {
        params->ptStart = POINT{flat[0].x, flat[0].y};
        startGiven = true;
      } else if (role == kRoleEnd && count == 1) {
        params->ptEnd = POINT{flat[0].x, flat[0].y};
        endGiven = true;
      } else if (role == kRoleDirection && count == 2) {
        params->ptDirection[0] = POINT{flat[0].x, flat[0].y};
        params->ptDirection[1] = POINT{flat[1].x, flat[1].y};
        directionGiven = true;
      }
      pool.FreeLow(count * kPointBytes);
      continue;
    }

    if (pattern) {
      // The pattern reference is the attribute block's second word.
      const auto reference = static_cast<POSITION>(const_cast<void*>(attr->m_pOwner));
      const int kind = role == kRoleSlant ? CEED_OUTLINE_SLANT : CEED_OUTLINE_PATTERN;
      if (broken) {
        const int before = nOutlines;
        SplitRuns(pool, flat, count, outlines, nPoints, nOutlines, kind);
        for (int i = 0; i < nOutlines - before; ++i) outlines[i].posPattern = reference;
      } else if (count == 0 && params->nPatKind == 0) {
        params->nPatKind = kind;
        params->posPattern = reference;
      } else {
        AddRecord(pool, outlines, nOutlines, count, closed, kind, reference);
        nPoints += count;
      }
      continue;
    }

    // Region, crossing and gap outlines without a point array give nothing.
    if (!flat) continue;
    if (broken) {
      SplitRuns(pool, flat, count, outlines, nPoints, nOutlines, role);
      continue;
    }
    AddRecord(pool, outlines, nOutlines, count, closed, role, nullptr);
    nPoints += count;
    if (role == kRoleRegion) {
      if (!regionSeen && count > 0) {
        firstBoundary = POINT{flat[0].x, flat[0].y};
        haveFirst = true;
      }
      regionSeen = true;
      if (count > 0) {
        lastBoundary = POINT{flat[count - 1].x, flat[count - 1].y};
        haveLast = true;
      }
    }
  }

  // The records were taken downwards.
  if (nOutlines > 0) std::reverse(outlines, outlines + nOutlines);

  // The flattened points as engine points, their point type in the last flag byte; the copy takes their place.
  points = first;
  if (nPoints > 0) {
    auto* copy = reinterpret_cast<tagCEED_POINT*>(pool.AllocHigh(nPoints, kPointBytes));
    for (int i = 0; i < nPoints; ++i) {
      copy[i] = tagCEED_POINT{first[i].x, first[i].y, 0, 0, 0, first[i].byKind};
    }
    pool.FreeLow(nPoints * kPointBytes);
    points = reinterpret_cast<tagCEED_POINT*>(pool.MoveHighToLow(reinterpret_cast<BYTE*>(copy), nPoints * kPointBytes));
  }

  if (wordUsed) {
    params->ptStart = GetWordStartPoint(word);
    params->ptEnd = GetWordEndPoint(word);
    startGiven = endGiven = true;
  }
  const POINT none{0, 0};
  if (!startGiven)
    params->ptStart = haveFirst ? firstBoundary : nPoints == 0 ? none : POINT{points[0].x, points[0].y};
  if (!endGiven)
    params->ptEnd = haveLast ? lastBoundary : nPoints == 0 ? none : POINT{points[nPoints - 1].x, points[nPoints - 1].y};
  if (!directionGiven && nPoints > 0) params->ptDirection[0] = params->ptDirection[1] = POINT{points[0].x, points[0].y};
}

void CEED::SplitRuns(CWorkMemPool& pool, tagCEED_POINT* points, int n, tagCEED_OUTLINE*& outlines, int& nPoints,
                     int& nOutlines, int kind) {
  if (n <= 0) return;
  if (n == 1) {
    if (HasBreak(points[0])) {
      pool.FreeLow(kPointBytes);
      return;
    }
    AddRecord(pool, outlines, nOutlines, 1, 0, kind, nullptr);
    nPoints += 1;
    return;
  }
  int start = 0;
  while (start < n) {
    int end = start + 1;
    while (end < n && !HasBreak(points[end])) ++end;
    if (end == n) {
      // The run reaches the last point without a mark: open, unless it is a lone point.
      const int count = n - start;
      if (count < 2) {
        pool.FreeLow(count * kPointBytes);
      } else {
        AddRecord(pool, outlines, nOutlines, count, 0, kind, nullptr);
        nPoints += count;
      }
      return;
    }
    const bool open = points[end].byKind == kOpenEnd;
    points[end].byKind = 0;
    AddRecord(pool, outlines, nOutlines, end - start + 1, open ? 0 : 1, kind, nullptr);
    nPoints += end - start + 1;
    start = end + 1;
  }
}

void CEED::SetPrecision(int digits, double scale) {
  if (m_nMemMode != CEED_MEM_POOL) return;
  const double f = digits <= 0 ? 1.0 : std::pow(10.0, digits);
  m_dOutScale = scale;
  m_dPrecision = f;
  m_dPatScale = 1.0;
  if (f == 1 && scale == 1) return;

  if (f > 1 && m_pOwner) {
    const tagCEED_FILL_PARA& para = m_pOwner->m_CeedPara;
    m_dDensity = para.dDensity * f;
    m_dMinStep = para.dMinStep * f;
    m_dMaxStep = para.dMaxStep * f;
    m_dUnderlayDensity = para.underlay.dSpacing * f;
    m_nTravelInset = Truncated(para.dUnderlayInset * f);
    m_nTravelStep = Truncated(para.dUnderlayStep * f);
    m_nUnderlayStep = Truncated(para.underlay.dStep * f);
    m_nUnderlayEdge = Truncated(para.underlay.dInset * f);
    if (m_nPatKind == CEED_PATTERN_SLANT) ScaleSlant(m_slant, f);
    for (int i = 0; m_pOutlineFill && i < m_nOutlines; ++i)
      if (m_pOutlineFill[i].nKind == CEED_OUTLINE_SLANT) ScaleSlant(m_pOutlineFill[i].slant, f);
    if (m_lock.nStartKind != 0 || m_lock.nEndKind != 0) m_lock.dLength *= f;
  }
  if (scale != 1) {
    for (int i = 0; m_pInPts && i < m_nInPts; ++i) {
      m_pInPts[i].x = Truncated(m_pInPts[i].x / scale);
      m_pInPts[i].y = Truncated(m_pInPts[i].y / scale);
    }
    m_ptStart = POINT{Truncated(m_ptStart.x / scale), Truncated(m_ptStart.y / scale)};
    m_ptEnd = POINT{Truncated(m_ptEnd.x / scale), Truncated(m_ptEnd.y / scale)};
  }
}

}  // namespace plintor
