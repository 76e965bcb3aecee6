// Whether an object may be picked under the editing state's filters (its class, the colour filter list, its layer)
// and the colour an object is drawn in (its layer's colour, else its design colour).
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Tests in order: ellipses, rectangles and polylines pass only while basic shapes may be picked, the line objects
// (compound fill, text, opposite edge, adjust, inlay, manual, centre line, star, branch, double edge) only while a
// line filter is on; with a filter list and the main frame's colour filter on, only objects whose colour the list
// shows; on an existing layer, only while the layer is shown. 1 pickable, 0 not.
int IsObjectPickable(const tagDocEditState& state, CDrawObject& object);

// 0 when the object lies on an existing layer that is not editable, else 1.
int IsObjectLayerSelectable(const tagDocEditState& state, const CDrawObject& object);

// The layer's colour when the layer exists and has one; otherwise the design colour of `colorIndex`, and when the
// design lacks that colour, colorIndex becomes 0 and colour 0 is looked up.
void GetLayerColor(BYTE layer, INT& colorIndex, const tagDocEditState& state, COLORREF& color);

}  // namespace kuv
