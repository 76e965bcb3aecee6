// The thread colours of the simulated display: the realistic colour list built from the design's colour list, and
// the per-repaint colour cache of the gradient style.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/base/list.h"
#include "platform/base/types.h"
#include "platform/gfx/graphics.h"

namespace kuv {

struct tagDocEditState;

// Black thread shows as grey 175.
inline constexpr COLORREF kTrueViewBlack = 0xFFAFAFAF;

struct TRUEVIEW_COLOR {
  INT index = 0;        // colour number in the design's colour list
  COLORREF colour = 0;  // thread colour; black is stored as kTrueViewBlack
  COLORREF dark = 0;    // edge colour: every channel times 0.628, truncated
};

struct tagTrueViewColorList {
  CList<TRUEVIEW_COLOR, TRUEVIEW_COLOR> m_Colors;
  BYTE m_bBuilt = 0;  // the list has been filled from the design's colour list
  INT m_nValue1 = 1;  // carried values of the list
  INT m_nValue2 = 0;
  INT m_nValue3 = 0;
};

// The record of one thread colour: black becomes kTrueViewBlack with a black edge.
TRUEVIEW_COLOR MakeTrueViewColor(INT index, COLORREF colour);

// Refills the list from the editing state's colour list, one record per colour number 0 to count - 1 (a number no
// entry carries is left out); marks it built when the colour list is not empty.
void BuildTrueViewColors(tagTrueViewColorList& list, const tagDocEditState& state);

// Hands the design's colours to the realistic renderer: the state's realistic colour list, when it has one, is
// rebuilt from its colour list.
void SetRendererColours(tagDocEditState& state);

// The record of colour number `index` (-1 counts as 0, numbers at or beyond the list's size wrap); false when no
// record carries it, `out` then holding the last record.
bool LookupTrueViewColor(INT index, const tagTrueViewColorList& list, TRUEVIEW_COLOR& out);

// The gradient style's colours of one colour number.
struct tagGradientCacheEntry {
  plat::ARGB centre = 0;
  plat::ARGB edge = 0;
  TRUEVIEW_COLOR record;
};

// What the gradient style keeps for one repaint: the colours per colour number, the entry of the stitch being
// drawn and the graphics made from the stitch DC.
struct tagGradientColorCache {
  std::unordered_map<INT, tagGradientCacheEntry> entries;
  const tagGradientCacheEntry* current = nullptr;
  std::unique_ptr<plat::Graphics> graphics;

  // Empties the cache and deletes the graphics; the repaint calls it when it ends.
  void Clear();
};

}  // namespace kuv
