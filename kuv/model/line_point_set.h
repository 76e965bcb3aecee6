// The screen and selection point set that line and shape objects keep of their outline.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/array.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

// Filled and read by the drawing and hit-test code; the points are appended piece by piece, and after each piece
// the values array gets the new point count and the flags array 1.
// As the screen path cache of a line object's outline: the point array holds the design points of its pieces, the
// screen points the same points in pixels, the values where each piece ends (the point count up to and including
// its last point) and the flags how each piece is drawn (kuv/geometry/curves/screen_path_cache.h).
struct tagLinePointSet {
  INT m_nValueA = 0;
  INT m_nValueB = 0;
  INT m_nCurrent = -1;   // no current point
  INT m_nSelected = -1;  // no selected point
  DesignPointArray m_PointArray;
  CArray<CPoint, CPoint> m_ScreenPoints;
  CArray<UINT, UINT> m_Values;
  CArray<BYTE, BYTE> m_Flags;
  // The zoom and the scroll pair at which the screen points were computed; zoom 0 was never current.
  double m_dZoom = 0;
  INT m_nOriginX = 0;
  INT m_nOriginY = 0;
};
using tagScreenPathCache = tagLinePointSet;

}  // namespace kuv
