// Cutting a polyline into pieces at its corners.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/array.h"

namespace kuv {

// The extra byte of a design point that marks a forced corner.
inline constexpr BYTE kForcedCorner = 5;

// Appends to `pieces` new lists (owned by the caller from then on) that cut the polyline at every inner point where
// its direction turns by at least `limitDegrees` either way, or that is a forced corner; a cut point ends one piece
// and starts the next. The last piece runs to the polyline's end, so one point gives one piece; an empty polyline
// gives none.
void SplitPolylineAtCorners(const DesignPointList& polyline, CArray<DesignPointList*, DesignPointList*>& pieces,
                            double limitDegrees);

}  // namespace kuv
