// Mending the corners of a rail made of per-segment offsets: at every vertex of the path the rail holds the end A
// of the incoming offset piece and the start B of the outgoing one. On the inner side of the corner the pieces
// overlap and are trimmed to meet; on the outer side the gap is closed by a mitre point or, at sharp corners, by a
// rounded cap.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/columnengine/rail_roles.h"
#include "kuv/stitch/columnengine/rail_searches.h"

namespace kuv::columnengine {

// Mends the rail of `path` offset by d (positive to the left of travel) at each vertex that has an angle; the first
// vertex of an open path is its start and is left. Nothing for d = 0.
void JoinOffsetCorners(const DesignPointList& path, const AngleList& angles, BYTE closed, double d, double railAngle,
                       DesignPointList& rail);

// The inner side of the corner at path vertex V: coinciding corner points merge (role 2); else the two pieces are
// cut back to their first crossing (role 1); else the piece whose path segment is shorter collapses onto the
// nearest point of the other piece (role 2).
void TrimInnerCorner(const DesignPointList& path, POSITION vertex, const CornerPieces& pieces, DesignPointList& rail);

// The outer side of the corner at V (angle theta, outgoing direction phi): a mitre point, twice, between A and B
// (which lose their role); at a corner sharper than the rail angle a rounded cap of the size the rail angle gives,
// its tip (role 2) ending the first half and starting the second.
void FillOuterCorner(const tagsu_dPOINT& vertex, double theta, double phi, double d, double railAngle,
                     const CornerPieces& pieces, DesignPointList& rail);

}  // namespace kuv::columnengine
