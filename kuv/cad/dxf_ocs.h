// The object coordinate system of the planar DXF entities (ARC, CIRCLE, LWPOLYLINE, 2D POLYLINE): its z axis is
// the entity's extrusion (groups 210, 220, 230), its x and y axes follow from the format's arbitrary axis
// algorithm. An extrusion of (0, 0, -1) shows the entity from behind, mirrored in x; other tilted planes are
// projected onto the drawing's plane.
#pragma once

#include "kuv/cad/dxf_point_data.h"

namespace kuv {

struct DxfExtrusion {
  double x = 0, y = 0, z = 1;

  // Takes group 210, 220 or 230 with its value; false for any other group.
  bool Take(int code, double value);
  // The drawing's own plane: nothing to do.
  bool IsWorldZ() const { return x == 0 && y == 0 && z > 0; }
};

// Moves points read in the entity's coordinate system at the given elevation (y negated, as every point read)
// into the drawing's coordinates; kinds and marks stay.
void OcsToWorld(const DxfExtrusion& extrusion, double elevation, CPointDataList& points);

}  // namespace kuv
