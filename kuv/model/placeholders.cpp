// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/point_list_blocks.h"

namespace kuv {

// Stand-in: reads nothing.
int LoadPointListsFromBlock(INT, BYTE*, DesignPointList&, GroupIndexList&) { return 0; }

}  // namespace kuv

// --- view drawing of object outlines ---
#include "kuv/model/object_drawing.h"

namespace kuv {

// Stand-in: draws nothing.
void DrawObjectOutlineInView(tagDocEditState&, const DesignPointList&, BYTE, INT, BYTE) {}

// Stand-in: draws nothing.
void DrawObjectOutlineAndPoints(tagDocEditState&, const DesignPointList&, BYTE, INT) {}

}  // namespace kuv

// --- moving marked stitches of an object ---
#include "kuv/model/drawobject.h"

namespace kuv {

// Stand-in: draws nothing.
void DrawMovedMarkedStitches(tagDocEditState&, CDrawObject&) {}

}  // namespace kuv
