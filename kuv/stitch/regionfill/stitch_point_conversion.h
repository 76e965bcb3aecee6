// Engine points to and from needle points: coordinates, the type byte and the three codes in their internal
// numbering, and the 16-bit value.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "kuv/stitch/regionfill/calc_point.h"

namespace kuv::regionfill {

// Copies x, y, the type (1 ... 6, else 0), the internal function, kind and sub-kind codes and the signed 16-bit
// value; the point's other fields stay as they are.
void StitchPtToCalcPoint(const tagSTITCH_PT& stitch, su_CalcPoint& point);

// Writes x, y, the type byte (1 ... 6, else 0), the function and kind bytes through their writers, the sub-kind
// byte unless machine data is being imported, and the 16-bit value (1 when outside 1 ... 8191).
void CalcPointToStitchPt(const su_CalcPoint& point, tagSTITCH_PT& stitch);

}  // namespace kuv::regionfill
