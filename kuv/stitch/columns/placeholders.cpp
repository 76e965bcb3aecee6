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
void GenerateTatamiRailSegment(tagStitchParamBlock&, StitchPointList&, tagGroupParamBlock&, tagEffectParamBlock&,
                               DesignPointList&, DesignPointList&) {}
void GenerateTextureRailSegment(tagEffectParamBlock&, DesignPointList&, tagGroupParamBlock&, tagStitchParamBlock&,
                                StitchPointList&, DesignPointList&) {}

}  // namespace kuv
