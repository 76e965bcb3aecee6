// The selection frame: the box around the selected objects with its scale, rotate and skew handles, held by the
// editing state. Its box centre is the centre of a rotation of the selection.
#pragma once

#include "kuv/model/drawobject.h"

namespace kuv {

class CDrawBRect : public CDrawObject {};

// Sets the frame's two working boxes back to their stored reference boxes.
void ResetFrameWorkingBoxes(CDrawBRect& frame);

}  // namespace kuv
