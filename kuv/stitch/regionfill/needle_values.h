// The values that place the needles on the rows of a tatami-like fill, read once per placement from the stitch
// parameter block (millimetres, used x 10) and from the driver.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_point.h"

namespace kuv {
struct tagStitchParamBlock;
}

namespace kuv::regionfill {

class MidpointRegionTest;

enum NeedleTip : BYTE {
  kTipNotch = 0,
  kTipSquare = 1,
  kTipPointed = 2,
};

enum NeedleOffset : BYTE {
  kOffsetParameter = 0,
  kOffsetSplitLine = 1,
  kOffsetPattern = 2,
  kOffsetRandom = 3,
};

inline constexpr int kMostPatternValues = 16;

struct NeedleValues {
  BYTE tip = kTipNotch;
  BYTE offset = kOffsetParameter;  // a random type without a random share is read as the parameter offset
  double length = 0;               // L: the step between needles
  double minLength = 0;            // Lmin: shortest random step and last stitch
  double halfSpacing = 0;          // x: half the row spacing
  double shift1 = 0;               // s1, s2: row shifts of the parameter offset
  double shift2 = 0;
  double angle = 0;  // phi: the split line angle in radians
  int patternCount = 0;
  double pattern[kMostPatternValues] = {};     // shares of L
  double randomShare = 0;                      // r
  double travelLength = 0;                     // T: the step of the travel runs
  su_CalcPoint origin;                         // O: where the needle grid is measured from
  BYTE suppress = 0;                           // the grid variants place nothing
  const MidpointRegionTest* region = nullptr;  // travel is kept inside it when given
};

// `referencePoints` are the region's three reference points: O takes the second one's x and the first one's y.
NeedleValues ReadNeedleValues(const tagStitchParamBlock& block, double travelLength,
                              std::span<const su_CalcPoint, 3> referencePoints, BYTE suppress);

// Whether rows can get needles: a stitch length that is not positive or not finite places none on them (a grid
// or walk of such steps never advances).
bool HasUsableLength(const NeedleValues& values);

}  // namespace kuv::regionfill
