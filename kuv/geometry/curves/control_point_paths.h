// Control-point paths made of groups (sub-paths named by their first and last point index): their bounding boxes
// and the point-in-box and point-in-polygon tests.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"

namespace kuv {

// The box of the curve the path draws (the flag bytes of the three slots 0); the all-zero box for an empty path or
// one of ignored points only. Curve pieces are flattened only where their control points leave the box gathered so
// far; an ellipse (kind 8) gives the box of the ellipse alone, discarding the points before it. The path is only
// read.
void PathToPolylineWithBox(const DesignPointList& path, tagsu_dBOX& box, BYTE closed);

// The union of the boxes of the path's groups (ordinal form); the all-zero box for no groups.
void GetPathBoundingBox(tagsu_dBOX& box, const DesignPointList& path, const GroupIndexList& groups);

// The union of the boxes of the path's pieces (memory form: positions in the path).
void GetPathPiecesBoundingBox(const DesignPointList& path, const GroupIndexList& pieces, tagsu_dBOX& box);

// Inside or on the border.
bool IsPointInBox(const tagsu_dPOINT& point, const tagsu_dBOX& box);
// Strictly inside the box widened by the margin on every side.
bool IsPointInBoxWithMargin(double margin, const tagsu_dPOINT& point, const tagsu_dBOX& box);
// Inside the polygon of the count points (closed implicitly) or on one of its edges.
bool IsPointInPolygonArray(int count, const tagsu_dPOINT* points, const tagsu_dPOINT& point);

// Moves every point by the offset's x and y.
void OffsetPointList(DesignPointList& path, const tagsu_dPOINT& offset);

}  // namespace kuv
