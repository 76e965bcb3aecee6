// Joining two objects at their closest points: the nearest pair of points between point lists, and the stored
// start and end points of the two-rail column objects that such a join rewrites.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// For an opposite-edge or double-edge column: x, y and the two attribute bytes of `point` become its stored start
// (end) point, in both places it keeps it. Other objects are left as they are. The object is returned.
CDrawObject* SetStoredStartPoint(CDrawObject* object, const tagsu_dPOINT* point);
CDrawObject* SetStoredEndPoint(CDrawObject* object, const tagsu_dPOINT* point);

// Runs over every pair (a of A, b of B) in list order and keeps the pair with the smallest squared distance in
// the out pointers, `tag` in `bestTag` and the distance in `bestDistance`. A best tag of -1 means nothing was found
// yet: the first pair is then taken whatever the best distance says. On equal distances the earlier pair stays,
// so one running best can be carried over several list pairs.
void FindNearestPointPair(DesignPointList& a, double* bestDistance, INT* bestTag, DesignPointList& b,
                          tagsu_dPOINT** outA, tagsu_dPOINT** outB, INT tag);
// The same, counting only the points of B on the object's stitches: each b is put in the editing state's cursor
// and tested with the object's stitch hit test. The cursor is left at the last point tested.
void FindNearestPointPairOnStitches(DesignPointList& a, CDrawObject* object, tagDocEditState* state,
                                    DesignPointList& b, INT* bestTag, double* bestDistance, tagsu_dPOINT** outA,
                                    tagsu_dPOINT** outB, INT tag);

}  // namespace kuv
