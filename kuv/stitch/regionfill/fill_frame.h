// The fill angle of a region, from its direction line, and the fill frame: the outer contour's bounding rectangle
// measured in the frame turned by the fill angle, its corners and centre turned back into design coordinates.
#pragma once

#include <array>

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// Corner 0 (min x, max y), corner 1 (min x, min y), corner 2 (max x, max y), corner 3 (max x, min y), in the
// turned frame, then the centre. Corners 1 and 3 span the lower long edge, 0 and 2 the upper one; both run in the
// fill direction. The entries carry only their coordinates, every other field zero.
using FillFrame = std::array<su_CalcPoint, 5>;
inline constexpr int kFrameCentre = 4;

// Replaces the direction list by the points of the last direction line group (coordinates and both flag bytes);
// nothing at all for an empty outline.
void GatherDirectionLine(const DesignPointList& outline, su_CalcList& direction, const tagGroupParamBlock& groups);

// The fill angle (in [0, pi]: the direction from the line's first point to its last, an angle above 180 degrees
// folded back by half a turn) and the fill frame of the outer contour. With `replace` the direction list becomes
// the frame's lower long edge, or its upper one when the angle was folded, lengthened by 5 at each end. Nothing
// happens when either list is empty.
void ComputeFillFrame(const su_CalcList& outer, su_CalcList& direction, FillFrame& frame, BYTE replace);

// The fill angle of the direction line in [0, pi], and whether it was folded back from above 180 degrees; 0 and not
// folded for an empty line.
double FoldedFillAngle(const su_CalcList& direction, bool& folded);
// Empties the direction list and puts in it the line from p to q lengthened by 5 at each end.
void ReplaceDirectionLine(su_CalcList& direction, su_CalcPoint p, su_CalcPoint q);
// The box of the list with its curve groups flattened (in a scratch copy); an empty list leaves the box as it was.
void GetFlattenedBox(const su_CalcList& list, su_CalcBox& box);

// Appends every source point, turned by minus the angle, to the destination.
void RotateContour(const su_CalcList& source, su_CalcList& destination, double angle);
// The box of the list: minimum and maximum corner from its points and their midpoint.
void ComputeContourBox(su_CalcBox& box, const su_CalcList& list);
// The box's corners and centre turned by plus the angle into the frame's entries.
void RotateBoxBack(const su_CalcBox& box, FillFrame& frame, double angle);

struct BoxEdgeDistances {
  double lower = 0;  // from the line through corners 1 and 3
  double upper = 0;  // from the line through corners 0 and 2
};
// The distances of the list's first point from the frame's two long edges; both 0 for an empty list.
BoxEdgeDistances DistancesToBoxEdges(const FillFrame& frame, const su_CalcList& list);

}  // namespace kuv::regionfill
