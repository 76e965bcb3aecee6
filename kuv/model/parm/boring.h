// The boring settings of a line object drawn with one of the boring shape tools (rectangle, rhombus, ellipse,
// polygon, irregular polygon). Lengths are millimetres, the polygon box design units.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagChongKongLineParm {
  BYTE m_byStitchMode = 0;  // 0 segmented, 1 fixed step, 2 gradient, 3 area fill
  BYTE m_byReserved1 = 0;
  short m_nPolygonSides = 3;
  short m_nSegmentCount = 3;  // parts per segment in mode 0
  double m_dStep = 4.0;         // mode 1
  double m_dFirstLength = 4.0;  // mode 2
  double m_dGradient = 0.0;     // mode 2: change of each gap
  double m_dPolygonBox[4] = {};  // x0, y0, x1, y1 of the regular polygon's box
  BYTE m_bKeepClosingPoint = 1;  // 0: every ring loses its last needle point
  BYTE m_byReserved2 = 0;
  short m_nRingCount = 1;  // rings of the irregular polygon
  INT m_nReserved = 0;
  double m_dGridRowSpacing = 3.0;
  double m_dGridColumnSpacing = 3.0;
  double m_dRingSpacingX = 3.0;  // also the ring distance of the irregular polygon
  double m_dRingSpacingY = 3.0;
  double m_dPointStep = 2.5;  // along the rings

  bool operator==(const tagChongKongLineParm&) const = default;
};

}  // namespace kuv
