// The texture region fill (stitch type 11): a tatami-like fill whose rows carry needles on a grid shifted from row
// to row, with the texture's motif laid over the rows on a staggered lattice.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// The texture's values in internal units.
struct TextureDriverValues {
  double rowSpacing = 0;    // half the texture's stitch spacing; a negative one lays no fill
  double gridStep = 0;      // L: the stitch length
  double rowShift = 0;      // s = L (1 - offset)
  double travelStep = 0;    // T
  double minTravelEnd = 0;  // the shortest stitch kept beside travel
  BYTE rowMode = 0;
};
TextureDriverValues ReadTextureDriverValues(const tagStitchParamBlock& block);

// Appends the texture fill's needle points to the output, after the underlay when the effect block asks for one.
// The region and the effect block lent to the underlay are as before when the call returns.
void FillTexture(tagGroupParamBlock& region, DesignPointList& outline, tagEffectParamBlock& effects,
                 const tagStitchParamBlock& block, StitchPointList& output);

}  // namespace kuv::regionfill
