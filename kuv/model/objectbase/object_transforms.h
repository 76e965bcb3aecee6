// Geometry helpers that the object classes call on their outlines: scaling about the object box, turning by the
// view rotation and moving the marked points.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Scales the points for new factors of the box (its min and max corners are the old extents, its centre slot the
// reference point): the maximum corner moves by (factor - 1) times the width, and the box's middle lands on the
// reference point. Mode 2, a null `source` or `source` equal to `target` work in place; otherwise the source points
// are written into the target pairwise, as far as the shorter list goes. The extra points a and b (when given) go
// the same way. With `ctx`, the object's SetGenerateMode(0) and TakeBackUpCopy run just before the first point that
// moves by more than 1e-6. Ends with the object's OnOutlineChanged and, when it has stitches, SetStitchesOutdated(1).
// 1 when a point moved by more than 1e-6, else 0.
INT ScaleObjectGeometry(double scaleX, const tagsu_dBOX& box, DesignPointList& target, CDrawObject& object,
                        double scaleY, INT mode, const DesignPointList* source, tagsu_dPOINT* pointA,
                        tagsu_dPOINT* pointB, tagDocEditState* ctx);

// The view rotation: the editing state's angle (its rotation tool's angle while that switch is set), about the
// centre of GetViewRotationFrame after its shift. In place.
void RotateObjectByViewAngle(const tagDocEditState& ctx, DesignPointList& list);
void RotatePointByViewAngle(const tagDocEditState& ctx, tagsu_dPOINT& point);

// Every point with mark 1 moves by ten times the editing state's pending move (millimetres to design units); the
// object takes its back-up copy just before the first move. After a move the object refreshes its boxes, extents
// and stitch state; 1 when a point moved.
INT MoveMarkedPoints(DesignPointList& list, CDrawObject& object, tagDocEditState& ctx);

}  // namespace kuv
