// Re-tacking the sequins already in an object's stitch list with another scheme, without generating it again.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/sequin.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Every marked drop (stitch kind 3, sequin mark 1, a sequin number) loses the stitches around it that carry its
// number, takes `code` (1 when outside 1 .. 8191) and gets new tacks by the scheme set; every other stitch stays
// as it was. Without schemes nothing changes. The editing state and the object do not affect the result.
void RetackMarkedSequins(StitchPointList& stitches, const tagSequinSchemeSet& schemes, tagDocEditState* editState,
                         INT code, CDrawObject* object);

}  // namespace kuv
