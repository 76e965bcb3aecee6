// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- column entries ---
#include "kuv/stitch/dispatch/column_entries.h"

namespace kuv {

// Stand-ins: make no stitches.
bool GenerateStitchesKind4(tagStitchParamBlock&, tagEffectParamBlock&, DesignPointList&, tagDocEditState*,
                           tagGroupParamBlock&, StitchPointList&) {
  return false;
}
void GenerateStitchesKind4Subtype36(DesignPointList&, tagDocEditState*) {}
bool GenerateStitchesKind5(DesignPointList&, StitchPointList&, tagRailDivide*, tagDocEditState*, tagGroupParamBlock&,
                           tagEffectParamBlock&, tagStitchParamBlock&, INT) {
  return false;
}
void GenerateStitchesKind5Subtype34(tagDocEditState*, DesignPointList&, tagGroupParamBlock&) {}
void GenerateStitchesKind6Subtype35(tagGroupParamBlock&, tagDocEditState*) {}
void GenerateStitchesKind9(DesignPointList&, tagGroupParamBlock&, tagStitchParamBlock&, StitchPointList&) {}

}  // namespace kuv

// --- shaded stitches ---
#include "kuv/stitch/dispatch/shaded_stitch.h"

namespace kuv {

// Stand-in: draws nothing.
void DrawShadedStitch(tagStitchShader&, CDC&, POINT, POINT, const COLORREF*) {}
// Stand-ins: there is no shader yet.
tagStitchShader* CreateStitchShader() { return nullptr; }
void ReleaseStitchShader(tagStitchShader*) {}

}  // namespace kuv
