// Readers of the DXF entities that become curves. Each starts at the 0/name pair of its entity, resets the record,
// and answers true when the curve is to be kept; the reader's current pair is then the one at which the entity
// ended. Circular arcs become three points, ellipses polygons, polyline bulges add arc through-points; splines
// keep their control or fit points for the finishing evaluation. Arcs, circles and polylines are read in their
// object coordinate system (dxf_ocs.h) and placed in the drawing's.
#pragma once

#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_reader.h"

namespace kuv {

// Kept with radius above 0.001 and a span above 0.01 degrees.
bool ReadArc(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Kept with radius above 0.001.
bool ReadCircle(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Kept when the parameter span exceeds 0.01; closed only when it covers the whole ellipse. The parameters count in
// turns (an arc keeps its start and its counterclockwise span within one turn); seen from behind (an extrusion
// pointing down) the parameter runs the other way round.
bool ReadEllipse(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Kept when two distinct ends remain.
bool ReadLineEntity(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// The header, its VERTEX entities and SEQEND.
bool ReadPolyline(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Reads its vertices with their bulges (each after its vertex's coordinates and widths), at most as many as group
// 90 announces; a count of 0 drops the entity. The last vertex's bulge shapes the closing segment.
bool ReadLWPolyline(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Control points (kind 3, m_bCtrlPoints 1) with knots, weights and degree; without control points its fit points
// (kinds 0, 1 .. 1, 0, m_bCtrlPoints 0) and the end tangents. Both go into m_CtrlPointList.
bool ReadSpline(CReadAutoCAD& reader, CCurveNotchInfor& curve);

}  // namespace kuv
