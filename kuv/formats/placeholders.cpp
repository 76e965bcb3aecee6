// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- display filter ---
#include "kuv/formats/display_filter.h"

namespace kuv {

// Stand-in: every object is shown.
bool IsFilteredFromDisplay(const tagDocEditState&, CDrawObject&) { return false; }

}  // namespace kuv
