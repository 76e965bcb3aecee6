#include "kuv/model/realistic/true_view_colors.h"

#include <algorithm>
#include <array>

#include "kuv/model/colors.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

constexpr double kEdgeShare = 0.628;

BYTE Darkened(BYTE channel) { return BYTE(channel * kEdgeShare); }

}  // namespace

TRUEVIEW_COLOR MakeTrueViewColor(INT index, COLORREF colour) {
  TRUEVIEW_COLOR record;
  record.index = index;
  if ((colour & 0x00FFFFFF) == 0) {
    record.colour = kTrueViewBlack;
    return record;
  }
  record.colour = colour;
  record.dark = RGB(Darkened(GetRValue(colour)), Darkened(GetGValue(colour)), Darkened(GetBValue(colour)));
  return record;
}

void BuildTrueViewColors(tagTrueViewColorList& list, const tagDocEditState& state) {
  list.m_Colors.RemoveAll();
  const ColorSelPalList* colours = state.m_pColorSelPals.get();
  if (colours == nullptr || colours->IsEmpty()) return;
  // Colour numbers are bytes: the first entry carrying each number counts.
  std::array<const tagCOLOR_SELPAL*, 256> byNumber{};
  for (const tagCOLOR_SELPAL& entry : *colours) {
    if (byNumber[entry.m_byPosition] == nullptr) byNumber[entry.m_byPosition] = &entry;
  }
  const INT_PTR count = std::min<INT_PTR>(colours->GetCount(), INT_PTR(byNumber.size()));
  for (INT_PTR i = 0; i < count; ++i) {
    if (byNumber[i] != nullptr) list.m_Colors.AddTail(MakeTrueViewColor(INT(i), byNumber[i]->Color()));
  }
  list.m_bBuilt = 1;
}

void SetRendererColours(tagDocEditState& state) {
  if (state.m_pTrueViewColors != nullptr) BuildTrueViewColors(*state.m_pTrueViewColors, state);
}

bool LookupTrueViewColor(INT index, const tagTrueViewColorList& list, TRUEVIEW_COLOR& out) {
  const INT_PTR size = list.m_Colors.GetCount();
  if (index == -1) index = 0;
  if (size > 0 && index >= size) index = INT(index % size);
  for (const TRUEVIEW_COLOR& record : list.m_Colors) {
    out = record;
    if (record.index == index) return true;
  }
  return false;
}

void tagGradientColorCache::Clear() {
  entries.clear();
  current = nullptr;
  graphics.reset();
}

}  // namespace kuv
