// The underlay kinds that cross the column between its working rails: tatami legs with a return run along the
// centre, and the single or double zigzag with fixed-step legs.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/effect_records.h"

namespace kuv::columnengine {

// How a single zigzag comes back to the column's start.
enum class ZigzagReturn {
  kCentreRun,  // along the midpoints of its own legs
  kRungRun,    // along the rung midpoints of the working rails, at the underlay's centre step
};

// Slanted legs between the rails resampled at the tatami spacing (the second rail shifted by spacing x sine of
// the angle in degrees), stitched as tatami rows, then the return run along their midpoints. `nominalSpacing` is
// the builder's rung spacing.
void AppendTatamiUnderlay(const DesignPointList& railA, const DesignPointList& railB, double nominalSpacing,
                          const tagUnderlayParm& underlay, StitchPointList& out);

// The single zigzag (kind 0) with its return run, or the closed double zigzag (kind 1). A spacing or length that
// is not usable lays nothing.
void AppendZigzagUnderlay(const DesignPointList& railA, const DesignPointList& railB, double nominalSpacing,
                          const tagUnderlayParm& underlay, ZigzagReturn back, StitchPointList& out);

}  // namespace kuv::columnengine
