// Stand-ins for the needle-pattern operations that the drawing code already calls; the needle-pattern list replaces
// them when it is built. They use the full formula where a neutral answer would hide every irregular arrangement.
#include <algorithm>
#include <cstring>

#include "plintor/devices/converters/needle_patterns.h"

namespace plintor {

void CNeedlePatternList::SetDefaultPattern(SCHILLFI_NEEDLE_PATTERN& pattern) const {
  pattern.sName = u"4/4";
  pattern.nRatio = 1;
  std::memset(pattern.ID, 0xFF, sizeof pattern.ID);
}

BOOL CNeedlePatternList::GetNeedle(const SCHILLFI_NEEDLE_PATTERN& pattern, int i) const {
  if (i < 0 || i >= kPatternNeedles) return FALSE;
  return (pattern.ID[i / 8] >> (i % 8)) & 1;
}

int CNeedlePatternList::GetFirstNeedle(const SCHILLFI_NEEDLE_PATTERN& pattern) const {
  for (int i = 0; i < pattern.nRatio; ++i) {
    if (GetNeedle(pattern, i)) return i;
  }
  return -1;
}

// Stand-in without the rebuilding of MST entries from their codes.
int CNeedlePatternList::PrepareForOutput(CNeedlePatternList& dst, int nFileType) const {
  dst = *this;
  SCHILLFI_NEEDLE_PATTERN first;  // the Null pattern for the pattern file and MST formats
  if (nFileType == 2100 || nFileType == 2105) {
    first.sName = u"Null";
  } else {
    SetDefaultPattern(first);
  }
  dst.List.AddHead(first);
  int largest = 1;
  for (SCHILLFI_NEEDLE_PATTERN& pattern : dst.List) {
    pattern.nRatio = std::max(pattern.nRatio, 1);
    largest = std::max(largest, int(pattern.nRatio));
  }
  return largest;
}

}  // namespace plintor
