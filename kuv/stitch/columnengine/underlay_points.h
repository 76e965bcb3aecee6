// The small point and stitch routines every underlay kind is built from: points stepped or spread along a segment,
// a rail resampled at its rung spacing, a curve path divided equally, and leg zigzags turned into stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// Appends one stitch per point (x and y, every other field default) with the role byte `role` when it is 1 to 6,
// else 0; head to tail when `forwards`, else tail to head.
void AppendPointsAsStitches(BYTE role, const DesignPointList& points, StitchPointList& out, bool forwards);

// Appends A, then points every `step` from A towards B while the rest is longer than half a step (n =
// floor(|AB| / step + 0.5) gaps, the last between half a step and one and a half), then B. A and B keep their
// bytes, the points between have zero bytes. A step that is not positive and finite appends A and B only.
void AppendSegmentFixedSteps(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double step, DesignPointList& out);

// Count 1: the midpoint (zero bytes). Count 2 or more: `count` points spread evenly from P1 to P2 inclusive, each
// with P1's role byte and zero kind and flag bytes; copies of P2 when the two coincide. Below 1: nothing.
void AppendEvenPointsOnSegment(int count, DesignPointList& out, tagsu_dPOINT p1, tagsu_dPOINT p2);

// Resamples a rail whose consecutive points count as one nominal spacing apart, whatever their real distance: the
// positions offset + k d for k = 0 .. l along that nominal length, l = floor(total / step) + 1 intervals and
// d = (total - offset) / l. Each lands on its rail segment in proportion (zero bytes); a position past the rail's
// end gives the last rail point itself. Rails of fewer than three points, and a spacing, step or offset that is
// unusable (not finite, or spacing and step not positive), append nothing.
void ResampleRailAtNominalSpacing(const DesignPointList& rail, DesignPointList& out, double nominalSpacing, double step,
                                  double offset);

// Flattens the path's Bezier groups (a point of kind other than 0 and the three after it; a group cut short ends
// the path) and divides the polyline into floor(length / step + 0.5) equal steps.
void DivideCurvePathEqually(const DesignPointList& path, DesignPointList& out, double step);

// Turns leg points (alternately on one rail and the other) into stitches of role 6, by the tip of the stitch type:
// a pointed-style tip sews the points as they are; the chisel-style tips put a needle point half-way along each
// rail between consecutive legs (a last point without its pair is left out). Stitch types without a tip here
// emit nothing.
void EmitUnderlayStitches(const DesignPointList& points, const tagStitchParamBlock& param, StitchPointList& out);

}  // namespace kuv::columnengine
