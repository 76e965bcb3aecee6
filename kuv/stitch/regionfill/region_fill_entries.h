// The satin, tatami and texture entries of the region fill: each appends (or, for the texture, writes) the fill's
// needle points by the driver its settings choose.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagDocEditState;
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

int FillRegionSatin(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                    const tagStitchParamBlock& parm, StitchPointList& out);
// The satin fill through the region line fill, for an object whose satin settings ask for it.
int FillRegionSatinByFlag(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                          const tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState* object);
int FillRegionTatami(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                     const tagStitchParamBlock& parm, StitchPointList& out);
int FillRegionTexture(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                      const tagStitchParamBlock& parm, StitchPointList& out);

}  // namespace kuv::regionfill
