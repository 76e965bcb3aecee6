// Stand-ins for the geometry objects that other code already makes; their own builds replace them.
#include "plintor/objects/line.h"

namespace plintor {

// Stand-in: the line keeps its two points only.
PLAT_IMPLEMENT_DYNAMIC(CLine, CObject)

}  // namespace plintor
