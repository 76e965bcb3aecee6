// The region satin fills: rows laid all one way across the region, the needle coming back across it between them,
// finished in one of the satin record's modes; and the same rows sewn there and back with pattern markers on them
// for the pattern-sequence fill.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// The satin drivers' values in internal units.
struct SatinDriverValues {
  double rowSpacing = 0;  // the satin spacing, not halved; a negative one lays no fill
  double respacing = 0;   // the stitch length + 5, to which the finished needle points are brought
};
SatinDriverValues ReadSatinDriverValues(const tagStitchParamBlock& block);

// Appends the satin fill after the underlay (when asked for), then brings the needle points from where the fill
// starts to even steps and, when the effect block's rhinestones are on, puts stones on the travel stitches.
void FillSatinRegion(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                     const tagStitchParamBlock& block, StitchPointList& output);
// The pattern-sequence satin fill: each row sewn back plain and forward with the markers of the effect block's
// pattern sequence; the needle points then brought to even steps from where the fill starts.
void FillSatinRegionSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                             const tagStitchParamBlock& block, StitchPointList& output);

}  // namespace kuv::regionfill
