#include "kuv/model/tools/grid_line.h"

#include <array>
#include <cmath>

#include "kuv/geometry/colours/colour_conversions.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"

namespace kuv {

PLAT_IMPLEMENT_DYNAMIC(CGridLine, CObject)

namespace {
constexpr double kMaxGridLines = 100000;
}  // namespace

CGridLine::CGridLine() { RecreatePen(); }

double CGridLine::UnitFactor() const { return m_nUnit == 0 || m_nUnit == 1 ? 10.0 : 25.4; }

void CGridLine::RecreatePen() {
  m_Pen.DeleteObject();
  m_Pen.CreatePen(PS_SOLID, 1, m_clrLine);
}

void ResetGrid(CGridLine& grid) {
  grid.m_nUnit = 0;
  grid.m_nFlagA = 1;
  grid.m_nFlagB = 0;
  grid.m_clrLine = RGB(128, 128, 128);
  grid.m_bVisible = 1;
  grid.m_dSpacingX = 1.0;
  grid.m_dSpacingY = 1.0;
  grid.RecreatePen();
}

void SetGridColorFromBackground(COLORREF background, CGridLine& grid) {
  const std::array<BYTE, 3> rgb{GetRValue(background), GetGValue(background), GetBValue(background)};
  BYTE hue = 0;
  BYTE saturation = 0;
  BYTE lightness = 0;
  RgbToHls(rgb, hue, saturation, lightness);
  lightness = lightness < 121 ? BYTE(lightness + 40) : BYTE(lightness - 40);
  HlsToRgb(hue, lightness, 0, grid.m_clrLine);
  grid.RecreatePen();
}

void DrawGrid(CDC* dc, tagDocEditState& state, CGridLine& grid) {
  if (dc == nullptr) dc = state.m_pCurDC;
  if (!grid.m_bVisible || dc == nullptr) return;
  const double factor = grid.UnitFactor();
  const double px = state.m_dZoom * factor * grid.m_dSpacingX;
  const double py = state.m_dZoom * factor * grid.m_dSpacingY;
  // A spacing of zero or less (or not finite) has no lines to draw.
  if (!(px > 0) || !(py > 0) || !std::isfinite(px) || !std::isfinite(py)) return;

  const double ox = state.m_nDesignOriginX * state.m_dZoom;
  const double oy = state.m_nDesignOriginY * state.m_dZoom;
  const RECT visible = GetVisibleRect(state);
  const double sx = visible.left;
  const double sy = visible.top;
  const double w = state.m_rcClient.right - state.m_rcClient.left;
  const double h = state.m_rcClient.bottom - state.m_rcClient.top;
  const double firstColumn = RoundNearestHalfUp((sx - ox) / px);
  const double lastColumn = RoundNearestHalfUp((sx - ox + w) / px);
  const double firstRow = RoundNearestHalfUp((sy - oy) / py);
  const double lastRow = RoundNearestHalfUp((sy - oy + h) / py);
  // Far more lines than pixels cannot be told apart; such a grid is left out rather than drawn for minutes.
  if (lastColumn - firstColumn > kMaxGridLines || lastRow - firstRow > kMaxGridLines) return;

  const int oldRop = dc->SetROP2(grid.m_bCopyMode ? R2_COPYPEN : R2_NOT);
  CPen temporary;
  CPen* pen = &grid.m_Pen;
  if (grid.m_Pen.GetSafeHandle() == nullptr) {
    temporary.CreatePen(PS_SOLID, 1, grid.m_clrLine);
    pen = &temporary;
  }
  CPen* oldPen = dc->SelectObject(pen);

  const int right = int(RoundNearestHalfUp(w + px));
  for (double row = lastRow; row >= firstRow; row -= 1) {
    const int y = int(RoundNearestHalfUp(row * py - (sy - oy)));
    dc->MoveTo(0, y);
    dc->LineTo(right, y);
  }
  const int bottom = int(RoundNearestHalfUp(h + py));
  for (double column = lastColumn; column >= firstColumn; column -= 1) {
    const int x = int(RoundNearestHalfUp(column * px - (sx - ox)));
    dc->MoveTo(x, 0);
    dc->LineTo(x, bottom);
  }

  if (oldPen != nullptr) dc->SelectObject(oldPen);
  dc->SetROP2(oldRop);
}

}  // namespace kuv
