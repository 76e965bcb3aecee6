// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- control path drawing ---
#include "kuv/geometry/curves/control_path_drawing.h"

namespace kuv {

// Stand-in: draws nothing.
void DrawControlPath(tagDocEditState&, const DesignPointList&, BYTE, INT, BYTE) {}

}  // namespace kuv
