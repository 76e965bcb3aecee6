// Point constructors shared by all geometry.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"
#include "plintor/base/units.h"

namespace plintor {

inline POINT MakePoint(int x, int y) { return POINT{x, y}; }
// Each coordinate through RoundToInt.
inline POINT MakePointRounded(double x, double y) { return POINT{RoundToInt(x), RoundToInt(y)}; }
inline void MakeDoublePoint(tagDPOINT& out, int x, int y) { out = tagDPOINT{double(x), double(y)}; }
// Position and the low byte of `mark` as the point's kind; its other bytes keep what they hold.
inline void MakeCeedPoint(tagCEED_POINT& out, POINT p, int mark) {
  out.x = p.x;
  out.y = p.y;
  out.byKind = static_cast<BYTE>(mark);
}

}  // namespace plintor
