// The marks that show a curve's points in point editing: a notched square at the head, squares at the other corner
// nodes, circles with a bar telling the point type elsewhere. Drawn in XOR, so a second drawing erases them.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/curvepoint.h"

class CDC;

namespace plintor {

struct tagDRAW_CONTEXT;

// Where a point lies in its curve.
enum NodePositionClass : int {
  NODE_AT_HEAD = 0,
  NODE_INSIDE = 1,
  NODE_AT_TAIL = 2,
};

// The shape of a mark at window point p with the DC's pen, brush and mode; half size w = m_nShapeHandW2. Points
// other than corner nodes are drawn only inside the context's clip (or client) rectangle grown by w + 1.
void DrawNodeMarkShape(const tagDRAW_CONTEXT& ctx, CDC& dc, POINT p, BYTE type, int positionClass);
// The XOR mark of one design point with the mark pen and the brush of its selected state; drawing it twice
// restores the screen. Nothing in the library build.
void DrawPointMark(const CCurvePoint& point, tagDRAW_CONTEXT& ctx, int positionClass);
// The mark of one design point with the context's current mode and pen, and the brush of its selected state.
void DrawPointMarkPlain(const CCurvePoint& point, tagDRAW_CONTEXT& ctx, int positionClass);

}  // namespace plintor
