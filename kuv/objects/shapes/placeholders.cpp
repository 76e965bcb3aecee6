// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/objects/shapes/point_moves.h"

namespace kuv {

// Stand-in: moves nothing.
void MovePolylineControlPoint(CDrawObject&, tagDocEditState&, BYTE) {}

}  // namespace kuv
