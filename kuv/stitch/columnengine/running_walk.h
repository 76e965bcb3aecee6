// The fixed-length running walk on calculation points: a control-point path turned into needle positions, each
// carrying the direction of the stitch that ends at it where the division records one.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {
class CDrawObject;
}

namespace kuv::columnengine {

// Appends the running points of the path at stitch length `step` (design units); `closed` takes the path as
// closed; `counts`, when given, holds the number of needle points wanted on the piece ending at each path point;
// the adjust-line object, when given, may choose a whole-path division mode.
void StepPathToCalPoints(CalPointList& out, CDrawObject* adjustObject, const DesignPointList& path, BYTE closed,
                         const CList<INT, INT>* counts, double step);

}  // namespace kuv::columnengine
