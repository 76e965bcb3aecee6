// The points that join two offset segments at a corner that is convex on the offset side, where the two offset
// lines meet beyond the segments rather than between them.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// Corner shapes of the offset command; any value other than round or bevel joins by mitre.
enum OffsetJoinStyle : int {
  kJoinMitre = 0,
  kJoinRound = 1,
  kJoinBevel = 2,
};

// Appends the join at the vertex (a position of `path`) for the offset segments P'-V1' (incoming) and V2'-N'
// (outgoing). The coefficient places the cut between the corner (0) and the mitre point (1); it is not clamped.
// The first appended point is marked as a contour end when the vertex is the path's head, the last when it is
// the tail. The vertex's neighbours wrap round the ends of the path.
void BuildOffsetJoin(const DesignPointList& path, int joinStyle, POSITION vertex, double coefficient,
                     const tagxypoint& pOffset, const tagxypoint& v1Offset, const tagxypoint& v2Offset,
                     const tagxypoint& nOffset, DesignPointList& out);

}  // namespace kuv
