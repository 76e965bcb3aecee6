// The screen and selection point set that line and shape objects keep of their outline.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/array.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

// Filled and read by the drawing and hit-test code; the points are appended piece by piece, and after each piece
// the values array gets the new point count and the flags array 1.
struct tagLinePointSet {
  INT m_nValueA = 0;
  INT m_nValueB = 0;
  INT m_nCurrent = -1;   // no current point
  INT m_nSelected = -1;  // no selected point
  DesignPointArray m_PointArray;
  CArray<CPoint, CPoint> m_ScreenPoints;
  CArray<UINT, UINT> m_Values;
  CArray<BYTE, BYTE> m_Flags;
};

}  // namespace kuv
