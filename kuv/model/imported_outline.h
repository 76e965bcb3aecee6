// The outline of an object made from imported runs of points.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

// Appends the imported points to `outline` as the object's type takes them: whole (polylines, adjust and centre
// lines, pictures, manual objects) or run by run (`runs` in ordinal form over `imported`) with a group record in
// memory form per appended run (columns of two edges, compound fills, inlays). -1 for no imported points; the
// append's result (1 closed) for whole lists; else 0.
int AppendImportedOutline(const DesignPointList& imported, DesignPointList& outline, GroupIndexList& groups,
                          const CDrawObject& object, const GroupIndexList& runs);

}  // namespace kuv
