#include "kuv/model/design_colour_list.h"

#include "kuv/model/editstate.h"
#include "kuv/model/realistic/true_view_colors.h"
#include "kuv/resources/locked_accessors.h"

namespace kuv {

namespace {

constexpr COLORREF kDefaultColours[20] = {65280,   16711680, 255,      65535,    16711935, 16776960, 6736947,
                                          3374516, 3368448,  6697932,  3381759,  13369497, 10040064, 0,
                                          16777215, 13401855, 16744062, 16711680, 3394764,  3368652};

tagCOLOR_SELPAL Element(INT index, COLORREF colour, double fill, INT position) {
  tagCOLOR_SELPAL element;
  element.m_nIndex = index;
  element.m_byRed = GetRValue(colour);
  element.m_byGreen = GetGValue(colour);
  element.m_byBlue = GetBValue(colour);
  element.m_dFill = fill;
  element.m_byPosition = BYTE(position);
  element.m_byFlag1 = 0;
  element.m_byFlag2 = 1;
  element.m_nValue = 0;
  return element;
}

void AppendLibraryThreads(ColorSelPalList& list) {
  tagThread_Para library;
  LockedGetCurrentColorway(library.strName);
  library.strFolder = ProgramPaletteFolder();
  if (LockedFindPaletteByName(library) <= 0) return;
  const int count = LockedGetPaletteColorCount(library);
  for (int i = 1; i <= count; ++i) {
    tagThread_Para entry = library;
    if (LockedReadPaletteColor(entry, i) != 1) continue;
    const INT before = INT(list.GetCount());
    list.AddTail(Element(before + 1, RGB(entry.nRed, entry.nGreen, entry.nBlue), entry.dThickness, before));
  }
}

}  // namespace

void BuildFromPalette(ColorSelPalList& list, tagDocEditState& state) {
  list.RemoveAll();
  AppendLibraryThreads(list);
  if (list.IsEmpty()) {
    for (INT i = 0; i < 20; ++i) list.AddTail(Element(i + 1, kDefaultColours[i], 0.5, i));
  }
  if (state.m_pTrueViewColors != nullptr) SetRendererColours(state);
}

}  // namespace kuv
