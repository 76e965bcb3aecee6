// The rung points of a two-rail satin column: one point per needle position on each rail, either at one spacing
// for the whole column or at a spacing looked up by the local column width.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Flattens both rail paths and walks them piece by piece (pieces end at role-4 points, paired in order), stepping
// each rail by its own share of the larger progress across the rung so that the rungs lie `spacing` apart. In
// half-step mode the second rail's points fall half a step after the first rail's. Equidistant mode divides both
// whole rails into the same number of steps instead; given both direction lists (the rails' control paths), the
// rungs are those lists divided evenly, piece by piece when the rails have role-4 points. Appends to both rung
// lists; nothing for an empty rail or a spacing that is not positive and finite.
void PlaceTwinRailRungs(const DesignPointList& firstRail, const DesignPointList& secondRail, bool halfStep,
                        DesignPointList& firstRungs, bool equidistant, const DesignPointList* directions1,
                        const DesignPointList* directions2, double spacing, DesignPointList& secondRungs);

// The piece walk of PlaceTwinRailRungs with the spacing chosen afresh before every step: the spacing of the last
// table entry whose width is not larger than the distance between the current rail points (the first spacing below
// every width). Both tables hold 11 entries; a spacing that is not positive and finite makes nothing.
void PlaceTwinRailRungsAuto(const DesignPointList& firstRail, const DesignPointList& secondRail,
                            DesignPointList& secondRungs, const double* widths, const double* spacings, bool halfStep,
                            DesignPointList& firstRungs);

}  // namespace kuv::columnengine
