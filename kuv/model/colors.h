// The design's thread colours: the colour list of the editing state (one entry per thread of the palette in use)
// and the colour records the objects report.
#pragma once

#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// One entry of the design's colour list.
struct tagCOLOR_SELPAL {
  INT m_nIndex = 0;  // 1-based
  BYTE m_byRed = 0;
  BYTE m_byGreen = 0;
  BYTE m_byBlue = 0;
  BYTE m_bySpare = 0;
  double m_dFill = 0.0;     // fill fraction
  BYTE m_byPosition = 0;    // 0-based place in the list: the colour number the stitches carry
  BYTE m_byFlag1 = 0;
  BYTE m_byFlag2 = 1;
  INT m_nValue = 0;

  COLORREF Color() const { return RGB(m_byRed, m_byGreen, m_byBlue); }
};
using ColorSelPalList = CList<tagCOLOR_SELPAL, tagCOLOR_SELPAL>;

// A colour an object sews: its colour number and the thread colour.
struct tagOBJ_COLOR {
  INT m_nIndex = 0;
  COLORREF m_Color = 0;
};
using ObjColorList = CList<tagOBJ_COLOR, tagOBJ_COLOR>;

// The thread colour of colour number `number` (taken modulo the list's size) of the editing state's colour list;
// false, with `color` unchanged, when the list is empty or no entry carries the number.
bool LookupColorByNumber(const tagDocEditState& state, INT number, COLORREF& color);

}  // namespace kuv
