// The design's grid: evenly spaced horizontal and vertical lines across the view in one colour, spaced in
// millimetres or in tenths of an inch. The content container owns it; the editing state points to it.
#pragma once

#include "platform/base/object.h"
#include "platform/base/types.h"
#include "platform/gfx/gdi_objects.h"

class CDC;

namespace kuv {

struct tagDocEditState;

class CGridLine : public CObject {
  PLAT_DECLARE_DYNAMIC(CGridLine)

 public:
  CGridLine();
  void Serialize(CArchive&) override {}

  // Design units per unit of spacing: 10 (a millimetre) for units 0 and 1, 25.4 (a tenth of an inch) otherwise.
  double UnitFactor() const;
  // Replaces the pen by a solid 1-pixel pen of the colour.
  void RecreatePen();

  INT m_nUnit = 0;  // 0 or 1 millimetres, any other value tenths of an inch
  INT m_nFlagA = 1;  // set by the reset, not read here
  INT m_nFlagB = 0;
  COLORREF m_clrLine = RGB(128, 128, 128);
  INT m_bVisible = 1;
  double m_dSpacingX = 1.0;  // between vertical lines, in the unit
  double m_dSpacingY = 1.0;  // between horizontal lines, in the unit
  CPen m_Pen;                // solid, 1 pixel, the colour
  BYTE m_bCopyMode = 1;      // 1 draws with R2_COPYPEN, 0 inverts (R2_NOT)
};

// Every field to its default and a new pen.
void ResetGrid(CGridLine& grid);
// The grid colour from the design's background: the background's grey turned 40 steps (of 240) lighter when it
// is dark (lightness below 121), 40 darker otherwise; the pen follows.
void SetGridColorFromBackground(COLORREF background, CGridLine& grid);
// Draws the grid into `dc` (the editing state's current DC when null), in client pixels, anchored at the design
// origin and following the scroll position.
void DrawGrid(CDC* dc, tagDocEditState& state, CGridLine& grid);

}  // namespace kuv
