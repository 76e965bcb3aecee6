// Questions the tools ask about objects: the cursor against a reference point of the current object's frame,
// whether an object's colour is shown in the colour bar, and whether an object's box meets a box.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Hands out the cursor. With a reference code 1 to 5 (the editing state's reference mode) and a current object
// that has a frame box, dx and dy become the cursor less that reference point (BoxReferencePoint); otherwise they
// keep what the caller put there.
void GetCursorOffsetFromReference(const tagDocEditState& state, tagsu_dPOINT& cursor, double& dx, double& dy);

// The object's colour index: its own colour number for the polyline, ellipse and rectangle (object types 1 to 3),
// GetColorNumber otherwise.
INT ObjectColourIndex(CDrawObject& object);
// 1 when the colour bar shows the object's colour: the bar entry numbered colour index + 1.
int IsObjectColourShown(const tagDocEditState& state, CDrawObject& object);
// Marks colour number `colour` used in the colour bar, which repaints at once.
void MarkColourUsed(const tagDocEditState& state, INT colour);

// 1 when the object's box and the box (minimum and maximum corner) overlap, edges included; 0 otherwise and for an
// object without a box.
BYTE DoesObjectBoxMeetBox(CDrawObject& object, const tagsu_dPOINT box[2]);

}  // namespace kuv
