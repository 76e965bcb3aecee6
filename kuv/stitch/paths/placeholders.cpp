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
