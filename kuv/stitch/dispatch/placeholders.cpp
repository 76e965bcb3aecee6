// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- shaded stitches ---
#include "kuv/stitch/dispatch/shaded_stitch.h"

namespace kuv {

// Stand-in: draws nothing.
void DrawShadedStitch(tagStitchShader&, CDC&, POINT, POINT, const COLORREF*) {}
// Stand-ins: there is no shader yet.
tagStitchShader* CreateStitchShader() { return nullptr; }
void ReleaseStitchShader(tagStitchShader*) {}

}  // namespace kuv
