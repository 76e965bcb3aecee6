// Marks drawn on a device context with the pen and brush the caller selected: handle squares and rhombi, triangle
// and arrow marks, and the rotate and skew symbols of the transform handles. A filled mark is one region painted
// with the brush (no outline); otherwise the shapes are outlined polygons filled with the brush.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

class CDC;

namespace plintor {

// Arrow heads of BuildArrowMarkShape, by the way their tip points.
enum ArrowMarkType : int {
  ARROW_TURNED = 0,  // right, turned by the angle
  ARROW_LEFT = 1,
  ARROW_RIGHT = 2,
  ARROW_UP = 3,  // towards smaller y
  ARROW_DOWN = 4,
};

// The rectangle (x - w, y - h, x + w, y + h) through the rectangle call when `rhombus` is 0 (`fill` unused); else
// the rhombus through the four edge midpoints of that rectangle.
void DrawHandleMark(CDC& dc, int x, int y, int w, int h, int rhombus, int fill);
void DrawHandleMarkAt(CDC& dc, POINT centre, int w, int h, int rhombus, int fill);
// The triangle with its base along the top and its tip at the bottom middle, then a line along the bottom edge.
void DrawTriangleMark(CDC& dc, int x, int y, int w, int h, int fill);
// The arrow head of GetArrowMarkPoints; nothing for an unknown type.
void DrawArrowMark(CDC& dc, int x, int y, int w, int h, int type, double angle, int fill);
// The head's four corners, rounded. 0 for an unknown type, with `out` untouched.
int GetArrowMarkPoints(int x, int y, int w, int h, int type, double angle, POINT out[4]);
// A notched arrow head of length 2w and width 2h about the centre (types 3 and 4: the length along y); the angle
// turns type 0 only. 0 for an unknown type, with `out` untouched.
int BuildArrowMarkShape(double cx, double cy, double w, double h, int type, double angle, tagDPOINT out[4]);
// The symbol of transform handle `type` of size a (at least 6): types 1, 3, 6 and 8 the rotate symbol of the
// top-left, top-right, bottom-left and bottom-right corner, 2 and 7 the horizontal skew symbol, 4 and 5 the
// vertical one; other types draw nothing.
void DrawTransformHandle(CDC& dc, int x, int y, int a, int type, int fill);

}  // namespace plintor
