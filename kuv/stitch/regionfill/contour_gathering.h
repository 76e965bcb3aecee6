// A region's outline groups become the engine's contours: the outer contour list and one list per hole, curves
// flattened, optionally inset (outer) and outset (holes) by a whole number of units. Group kinds (the high byte of
// a group's flags): 0 outer contour, 1 hole, 2 direction line; others are passed over. The i-th hole group fills
// hole list i; hole groups beyond the lists given are passed over. Gathered points carry only x and y.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

enum ContourGroupKind : BYTE {
  kGroupOuterContour = 0,
  kGroupHole = 1,
  kGroupDirectionLine = 2,
};

// Appends the flattened points of the outline run first..last (to the end of the outline when last is never
// met). The run is flattened closed when its last point is of kind 3, 5 or 12.
void AppendGroupContour(const DesignPointList& outline, POSITION first, POSITION last, su_CalcList& list);

void GatherContours(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                    std::span<su_CalcList> holes);
// As GatherContours; each outer group is followed by a copy of the outer list's first point and each hole list
// is closed on its own first point.
void GatherClosedContours(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                          std::span<su_CalcList> holes);
// With the offset flag set, each outer group is inset and each hole outset by trunc(distance), the side chosen
// by testing the result; without it, as GatherContours.
void GatherContoursInset(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                         std::span<su_CalcList> holes, BYTE offset, double distance);
// As GatherContoursInset, but outer groups go to offset side 1 and holes to side 0 without a test: the outline
// must keep the orientations for which that shrinks the outer contour and grows the holes.
void GatherContoursOffset(const DesignPointList& outline, const tagGroupParamBlock& groups, su_CalcList& outer,
                          std::span<su_CalcList> holes, BYTE offset, double distance);

// The contour offset by trunc(distance) into `result` (emptied first): side 1 when its first point then lies
// strictly inside the source, else side 0.
void InsetOuterContour(DesignPointList& result, const DesignPointList& source, double distance);
// The same with the test asking for a first point strictly outside the source.
void OutsetHoleContour(DesignPointList& result, const DesignPointList& source, double distance);

// 1 inside the closed contour, -1 outside, 0 on it; -2 when its work array cannot be had.
int TestPointInContour(const DesignPointList& contour, double x, double y);

}  // namespace kuv::regionfill
