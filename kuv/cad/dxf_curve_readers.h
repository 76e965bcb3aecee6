// Readers of the DXF entities that become curves. Each starts at the 0/name pair of its entity, resets the record,
// and answers true when the curve is to be kept; the reader's current pair is then the one at which the entity
// ended. Circular arcs become three points, ellipses polygons, polyline bulges add arc through-points; splines
// keep their control or fit points for the finishing evaluation.
#pragma once

#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_reader.h"

namespace kuv {

// Kept with radius above 0.001 and a span above 0.01 degrees.
bool ReadArc(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Kept with radius above 0.001; 230 = -1 mirrors the centre.
bool ReadCircle(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Kept when the parameter span exceeds 0.01; closed only when it covers the whole ellipse.
bool ReadEllipse(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Kept when two distinct ends remain.
bool ReadLineEntity(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// The header, its VERTEX entities and SEQEND.
bool ReadPolyline(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Reads the vertices group 90 announces, stopping at the end of the file with those read.
bool ReadLWPolyline(CReadAutoCAD& reader, CCurveNotchInfor& curve);
// Control points (kind 3, m_bCtrlPoints 1) or, when group 74 counts fit points, fit points (kinds 0, 1 .. 1, 0,
// m_bCtrlPoints 0) into m_CtrlPointList; stops right after the last point.
bool ReadSpline(CReadAutoCAD& reader, CCurveNotchInfor& curve);

}  // namespace kuv
