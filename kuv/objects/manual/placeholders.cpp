// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/objects/manual/point_moves.h"

namespace kuv {

// Stand-in: moves nothing.
void MoveManualLineControlPoint(CDrawObject&, tagDocEditState&, BYTE) {}

// Stand-in: moves nothing.
void MoveMiddleLineControlPoint(CDrawObject&, tagDocEditState&, BYTE) {}

}  // namespace kuv
