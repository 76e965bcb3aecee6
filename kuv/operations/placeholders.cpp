// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- stitch search ---
#include "kuv/operations/stitch_search.h"

namespace kuv {

// Stand-in: finds nothing and counts nothing.
bool LocateStitchByNumber(CDesignContent&, INT, INT&, tagSTITCH_PT&, POSITION&) { return false; }

}  // namespace kuv
