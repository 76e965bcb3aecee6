#include "kuv/geometry/paths/stitch_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/colors.h"
#include "kuv/model/stitch_codes.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

constexpr double kUnitsPerMillimetre = 10.0;
constexpr int kColourChange = 3;
constexpr BYTE kSubCodeJump = 1;
constexpr BYTE kKindSequin = 3;

bool IsMove(const tagSTITCH_PT& s) { return s.subCode >= 1 && s.subCode <= 3; }
bool IsColourChange(const tagSTITCH_PT& s) { return GetStitchFuncCode(&s) == kColourChange; }
INT NeedleOf(const tagSTITCH_PT& s) { return INT(s.color) - 1; }

double Distance(const tagSTITCH_PT& a, const tagSTITCH_PT& b) { return GetDistance(a.x, a.y, b.x, b.y); }

void RequireStitches(const StitchPointList& stitches) {
  if (stitches.IsEmpty()) throw CInvalidArgException();
}

// Calls `visit(previous, current)` for each consecutive pair.
template <class Visit>
void ForEachPair(const StitchPointList& stitches, Visit visit) {
  POSITION pos = stitches.GetHeadPosition();
  if (pos == nullptr) return;
  const tagSTITCH_PT* previous = &stitches.GetNext(pos);
  while (pos != nullptr) {
    const tagSTITCH_PT& current = stitches.GetNext(pos);
    visit(*previous, current);
    previous = &current;
  }
}

}  // namespace

INT CountTrimStitches(const StitchPointList& stitches) {
  return INT(std::count_if(stitches.begin(), stitches.end(),
                           [](const tagSTITCH_PT& s) { return s.kind == 5 || s.kind == 6; }));
}

INT CountColourChanges(const StitchPointList& stitches) {
  return INT(std::count_if(stitches.begin(), stitches.end(), IsColourChange));
}

double LongestStitch(const StitchPointList& stitches) {
  RequireStitches(stitches);
  double longest = 0;
  ForEachPair(stitches, [&](const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
    if (!IsMove(a) && !IsMove(b)) longest = std::max(longest, Distance(a, b));
  });
  return longest / kUnitsPerMillimetre;
}

double ShortestStitch(const StitchPointList& stitches) {
  RequireStitches(stitches);
  double shortest = std::numeric_limits<double>::infinity();
  ForEachPair(stitches, [&](const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
    if (!IsMove(a) && !IsMove(b)) shortest = std::min(shortest, Distance(a, b));
  });
  return std::isinf(shortest) ? 0.0 : shortest / kUnitsPerMillimetre;
}

double LongestJump(const StitchPointList& stitches) {
  RequireStitches(stitches);
  double longest = 0;
  ForEachPair(stitches, [&](const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
    if (a.subCode == kSubCodeJump) longest = std::max(longest, Distance(a, b));
  });
  return longest / kUnitsPerMillimetre;
}

void StitchExtentsFromStart(double& right, const StitchPointList& stitches, double& left, double& down,
                            double& up) {
  RequireStitches(stitches);
  const tagSTITCH_PT& first = stitches.GetHead();
  double minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
  for (const tagSTITCH_PT& s : stitches) {
    minX = std::min(minX, s.x);
    maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y);
    maxY = std::max(maxY, s.y);
  }
  right = std::fabs(maxX - first.x) / kUnitsPerMillimetre;
  left = std::fabs(first.x - minX) / kUnitsPerMillimetre;
  up = std::fabs(maxY - first.y) / kUnitsPerMillimetre;
  down = std::fabs(first.y - minY) / kUnitsPerMillimetre;
}

void StitchEndOffset(double& yOffset, double& xOffset, const StitchPointList& stitches) {
  RequireStitches(stitches);
  xOffset = (stitches.GetTail().x - stitches.GetHead().x) / kUnitsPerMillimetre;
  yOffset = (stitches.GetTail().y - stitches.GetHead().y) / kUnitsPerMillimetre;
}

INT CountSequinsByDevice(INT counters[8], const StitchPointList& stitches) {
  std::fill(counters, counters + 8, 0);
  for (const tagSTITCH_PT& s : stitches) {
    if (s.kind != kKindSequin) continue;
    for (int device = 0; device < 8; ++device) {
      if (s.formMask & (1u << device)) ++counters[device];
    }
  }
  INT total = 0;
  for (int device = 0; device < 8; ++device) total += counters[device];
  return total;
}

INT CollectNeedleColours(NeedleColourList& entries, const tagDocEditState& state, const StitchPointList& stitches) {
  if (stitches.IsEmpty()) return 0;
  entries.RemoveAll();
  COLORREF lastFound = 0;
  auto add = [&](INT needle) {
    for (const tagNeedleColour& e : entries) {
      if (e.needle == needle) return;
    }
    COLORREF colour = lastFound;
    if (LookupColorByNumber(state, needle, colour)) lastFound = colour;
    entries.AddTail(tagNeedleColour{needle, lastFound});
  };
  add(NeedleOf(stitches.GetHead()));
  for (const tagSTITCH_PT& s : stitches) {
    if (IsColourChange(s)) add(NeedleOf(s));
  }
  return INT(entries.GetCount());
}

double ColourBlockThreadLength(const StitchPointList& stitches, INT& count, INT needle, COLORREF colour,
                               double allowance) {
  count = 0;
  if (stitches.IsEmpty()) return 0;
  std::vector<const tagSTITCH_PT*> block;
  if (NeedleOf(stitches.GetHead()) == needle) {
    for (const tagSTITCH_PT& s : stitches) {
      if (IsColourChange(s)) break;
      block.push_back(&s);
    }
  }
  bool open = false;
  for (const tagSTITCH_PT& s : stitches) {
    if (IsColourChange(s)) open = NeedleOf(s) == needle;
    if (open) block.push_back(&s);
  }
  if (block.empty()) return 0;
  double length = 0;
  for (size_t i = 1; i < block.size(); ++i) length += Distance(*block[i - 1], *block[i]);
  count = INT(block.size());
  return count * allowance * 2 + length / kUnitsPerMillimetre;
}

}  // namespace kuv
