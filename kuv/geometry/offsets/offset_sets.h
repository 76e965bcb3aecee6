// Several offsets of one path, delivered as contours with one group record each; an open path offset equally to
// both sides can be closed into outline bands with caps at its ends.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {

// End connections of the offset command for bands around an open path.
enum OffsetEndStyle : int {
  kEndNone = 0,
  kEndMitre = 1,
  kEndRound = 2,
  kEndBevel = 3,  // and every higher value
};

// Offsets the path count0 times on side 0 (distances step0, 2 step0, ...) and count1 times on side 1, appending
// the contours to `out` (mark 0) and one group per contour to `groups` with the path's closed flag. When the path
// is open, an end style is chosen and both counts agree, each pair of same-numbered contours becomes one closed
// band: the side-1 contour reversed, a start cap, the side-0 contour, an end cap. Arcs and ellipses of the path
// are first rewritten as Bezier points in place, except in the three-point ellipse path, which is offset as such.
void OffsetPathWithCaps(DesignPointList& path, BYTE closed, DesignPointList& out, GroupIndexList& groups, double step0,
                        int count0, double step1, int count1, int joinStyle, int endStyle, double coefficient);

// The column engine's form: `count` closed contours at multiples of the distance on side 0 with mitre joins, each
// in a closed group. The path's arcs and ellipses are rewritten as above.
void OffsetContourSet(DesignPointList& path, DesignPointList& out, GroupIndexList& groups, double distance, int count);

}  // namespace kuv
