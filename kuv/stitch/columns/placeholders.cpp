// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- tatami and texture columns ---
#include "kuv/stitch/columns/fill_columns.h"

namespace kuv {

// Stand-ins: make no stitches.
void GenerateTatamiCentreColumn(tagEffectParamBlock&, DesignPointList&, tagGroupParamBlock&, tagStitchParamBlock&,
                                StitchPointList&) {}
void GenerateTextureCentreColumn(tagEffectParamBlock&, DesignPointList&, tagGroupParamBlock&, tagStitchParamBlock&,
                                 StitchPointList&) {}
void GenerateTatamiRailColumn(tagStitchParamBlock&, StitchPointList&, DesignPointList&, tagGroupParamBlock&,
                              tagEffectParamBlock&, INT) {}
void GenerateTextureRailColumn(INT, tagEffectParamBlock&, DesignPointList&, tagGroupParamBlock&, tagStitchParamBlock&,
                               StitchPointList&) {}

}  // namespace kuv

// --- segmented columns ---
#include "kuv/stitch/columns/segmented_columns.h"

namespace kuv {

// Stand-in: makes no stitches.
void GenerateSegmentedRailColumn(BYTE, DesignPointList&, tagGroupParamBlock&, tagEffectParamBlock&,
                                 tagStitchParamBlock&, StitchPointList&, tagRailDivide&) {}

}  // namespace kuv
