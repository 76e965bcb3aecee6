// Geometry on two-point rows and segments: a segment turned about its first point, and a segment divided at a
// fixed step from a phase.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Appends a copy of the segment's first point P and a copy of P's fields at the segment's last point turned about P
// by minus the angle (RotatePointAboutCentre). Nothing for an empty segment.
void AppendRotatedSegment(su_CalcList& output, double angle, const su_CalcList& segment);

// Puts new default points into the segment A-B (its head and tail) at distances h, h + step, ... below its
// length, h being the phase reduced by whole steps when the step is below it, else |phase|. Nothing for an empty
// segment or a step that is not positive and finite.
void SubdivideSegment(double step, double phase, su_CalcList& segment);

}  // namespace kuv::regionfill
