// Schiffli needle patterns: which needles of a schiffli machine's long needle row take part, and the arrangement
// table of an output set-up (a regular arrangement, or a list of patterns with the selected one).
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace plintor {

constexpr int kPatternNeedles = 1008;  // needles of the bitmap

struct SCHILLFI_NEEDLE_PATTERN {
  CString sName;       // such as "4/4", 8/4_2 or "Null"
  int32_t nRatio = 0;  // the pattern repeats every nRatio needles; 0 is the Null pattern
  BYTE ID[128] = {};   // 0 .. 125: needle i is bit (i mod 8) of byte i div 8; 126: pattern code; 127: reserved
};

// The arrangement table. Its operations act on the pattern passed to them; they are members so that every user
// reaches them through the holder at hand.
class CNeedlePatternList {
 public:
  int32_t bRegular = 1;  // 1 regular arrangement, 0 by the list
  int32_t i0 = 0;        // the selected pattern in the list as prepared for output (0: the format's default)
  CList<SCHILLFI_NEEDLE_PATTERN> List{10};

  // The all-needle default "4/4": ratio 1, every needle working.
  void SetDefaultPattern(SCHILLFI_NEEDLE_PATTERN& pattern) const;
  // 1 when needle i works; 0 when it does not or i lies outside the bitmap.
  BOOL GetNeedle(const SCHILLFI_NEEDLE_PATTERN& pattern, int i) const;
  // The first working needle among 0 .. nRatio - 1; -1 when none works or nRatio is 0 or less.
  int GetFirstNeedle(const SCHILLFI_NEEDLE_PATTERN& pattern) const;
  // `dst` becomes a copy with the format's default pattern in front and every ratio at least 1; answers the largest
  // ratio (at least 1).
  int PrepareForOutput(CNeedlePatternList& dst, int nFileType) const;
};

}  // namespace plintor
