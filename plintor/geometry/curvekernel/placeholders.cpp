// Stand-ins for curve-kernel operations that other engines already call. Each gives the neutral result its
// callers handle; the real bodies replace these when they are built.
#include "plintor/geometry/curvekernel/curve_kernel.h"

namespace plintor {

// Stand-in until the curve kernel's bounds are built: the zero rectangle, as for a path without points. The
// region kernel's rail bounds are then an empty union.
RECT CCurveKernel::GetPathBounds() { return RECT{0, 0, 0, 0}; }

}  // namespace plintor
