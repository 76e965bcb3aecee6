// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- motif paths ---
#include "kuv/stitch/paths/motif_paths.h"

namespace kuv {

// Stand-ins: append nothing.
void GenerateStitchesKind3Subtype4(tagStitchParamBlock&, StitchPointList&, tagDocEditState*, DesignPointList&,
                                   tagGroupParamBlock&) {}
void GenerateStitchesKind3Subtype4Multi(tagStitchParamBlock&, StitchPointList&, tagDocEditState*, DesignPointList&,
                                        tagGroupParamBlock&) {}

}  // namespace kuv

// --- boring shapes ---
#include "kuv/stitch/paths/boring_shapes.h"

namespace kuv {

// Stand-in: appends nothing.
void GenerateStitchesSubtype7To10(tagStitchParamBlock&, StitchPointList&, tagDocEditState*, DesignPointList&,
                                  tagEffectParamBlock&) {}

}  // namespace kuv
