// Integer geometry of the plotter output: rounding to plotter units and clipping segments to a page.
#pragma once

#include "platform/base/geometry.h"

namespace kuv {

// Half away from zero, clamped to the whole int range; a NaN gives 0.
inline int RoundPlotUnits(double v) {
  if (v != v) return 0;
  v = v >= 0 ? v + 0.5 : v - 0.5;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return int(v);
}

// Cohen-Sutherland clipping of the segment from `from` to `to` to the rectangle [xmin, xmax] x [ymin, ymax]
// (edges included). True with both ends moved onto the visible part; false (ends unspecified) when nothing of
// the segment is visible.
bool ClipSegment(CPoint& from, CPoint& to, int xmin, int ymin, int xmax, int ymax);

}  // namespace kuv
