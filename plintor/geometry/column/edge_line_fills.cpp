// Zigzag fills between two edge lines of a column: a nested kernel takes the two lines as the rails of a small
// column of its own, with the background's line spacing, in the free part of this kernel's block; its points are
// then stitched into the piece being built.
#include <cstdint>
#include <cstring>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr double kNestedEndFraction = 0.2;
constexpr double kNestedCornerAngle = 18.0;  // degrees

BYTE* AlignedUp(BYTE* p) {
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
  return p + ((alignof(double) - a % alignof(double)) % alignof(double));
}

// The nested column over the two lines; the last point of an upright zigzag is left out. Answers the points
// stitched into the piece.
int FillBand(CRegionKernel& k, const tagPOINT* line1, int count1, const tagPOINT* line2, int count2,
             const tagKERNEL_RUN_PARA& background, bool slanted, double shiftA, double shiftB) {
  if (!line1 || !line2 || count1 < 2 || count2 < 2) return 0;
  BYTE* const topMark = k.m_pHigh;
  auto* outline = reinterpret_cast<tagCEED_POINT*>(
      k.AllocTop(static_cast<UINT>(count1) + static_cast<UINT>(count2), sizeof(tagCEED_POINT)));
  CRegionKernel::ToMarkedPoints(line1, outline, count1, NODE_STRAIGHT, NODE_STRAIGHT);
  CRegionKernel::ToMarkedPoints(line2, outline + count1, count2, NODE_STRAIGHT, NODE_STRAIGHT);

  tagDIRLINE_SET rungLines = k.m_dirLines;
  if (slanted) {
    rungLines = k.MakeSlantedRungLines(shiftA, shiftB);
    const int bytes = rungLines.nCount * static_cast<int>(sizeof(tagKERNEL_DIRLINE));
    rungLines.pLines = rungLines.nCount > 0 ? reinterpret_cast<tagKERNEL_DIRLINE*>(k.MoveBottomToTop(
                                                  reinterpret_cast<BYTE*>(rungLines.pLines), bytes))
                                            : nullptr;
  }

  tagKERNEL_CURVE rails[2] = {};
  rails[0].nPoints = count1;
  rails[0].nKind = KCURVE_RAIL_A;
  rails[1].nPoints = count2;
  rails[1].nKind = KCURVE_RAIL_B;
  tagKERNEL_PARA para{};
  para.ptStart = line1[0];
  para.ptEnd = line2[count2 - 1];
  para.bHalfShift = slanted ? 0 : 1;
  para.bCarryCheck = 0;
  para.nPairMode = 1;
  para.dEndFraction = kNestedEndFraction;
  para.dirLines = rungLines;
  para.nStitchPairs = 0;
  para.dStep = background.dLength3;
  para.dMinLen = k.m_dMinLen;
  para.dMaxLen = k.m_dMaxLen;
  para.nRepeatCount = 1;
  para.bHalfSpacing = 0;
  para.bFillMode = 0;
  para.dCornerAngle = kNestedCornerAngle * g_RadPerDegree;

  int made = 0;
  const tagPOINT* result = nullptr;
  {
    // The nested column works in this kernel's free space and leaves its points at the start of it.
    CRegionKernel nested;
    BYTE* const scratch = AlignedUp(k.GetBottom());
    const long long room = static_cast<long long>(k.m_pHigh - scratch);
    nested.SetInputAndBlock(outline, rails, 2, &para, scratch, room > 0 ? static_cast<int>(room) : 0);
    result = nested.Run(&made);
  }
  k.SetTop(topMark);
  if (!slanted) --made;
  if (!result || made <= 0) return 0;

  auto* copy = reinterpret_cast<tagPOINT*>(k.AllocTop(static_cast<UINT>(made), sizeof(tagPOINT)));
  std::memmove(copy, result, sizeof(tagPOINT) * static_cast<std::size_t>(made));
  int appended = 1;
  if (made == 1)
    *reinterpret_cast<tagPOINT*>(k.AllocBottom(1, sizeof(tagPOINT))) = copy[0];
  else
    appended = k.RunAlongPolyline(copy, made, background.dRunStep, 1);
  k.SetTop(topMark);
  return appended;
}

}  // namespace

int CRegionKernel::FillBetweenEdgeLines(const tagPOINT* line1, int count1, const tagPOINT* line2, int count2,
                                        const tagKERNEL_RUN_PARA& background) {
  return FillBand(*this, line1, count1, line2, count2, background, false, 0, 0);
}

int CRegionKernel::FillBetweenEdgeLinesSlanted(const tagPOINT* line1, int count1, const tagPOINT* line2,
                                               int count2, const tagKERNEL_RUN_PARA& background, double shiftA,
                                               double shiftB) {
  return FillBand(*this, line1, count1, line2, count2, background, true, shiftA, shiftB);
}

}  // namespace plintor
