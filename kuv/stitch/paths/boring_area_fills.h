// The area modes of the boring shape tools: a serpentine grid over a rectangle or rhombus, rings inside an ellipse
// or a regular polygon, and offset rings of an irregular polygon.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagChongKongLineParm;
struct tagDocEditState;
struct tagEffectParamBlock;

// The shape code of the points a boring run lays, chosen once per run from the library selection and the
// generating object's own shape list (which takes a copy of the selected shape on its first run).
WORD ChooseBoringShapeCode(tagDocEditState& editState);

// Rows over the parallelogram spanned by the first, second and fourth input points.
void FillBoringGrid(StitchPointList& out, tagDocEditState& editState, const DesignPointList& input);
// Rings inside the ellipse of the three input points.
void FillBoringEllipseRings(tagDocEditState& editState, StitchPointList& out, const DesignPointList& input);
// Rings of the regular polygon in the settings' polygon box.
void FillBoringPolygonRings(StitchPointList& out, tagDocEditState& editState, const tagEffectParamBlock& settings);
// Rings offset from the irregular polygon.
void FillBoringOffsetRings(tagDocEditState& editState, const DesignPointList& input, StitchPointList& out);

// `count` rings of the input at `distance`, on the side where the first ring is narrower (distance >= 0) or wider
// (distance < 0), into one point list with one group per ring. A distance of 0 or not finite gives no ring.
void ComputeBoringOffsetRings(const DesignPointList& input, DesignPointList& points, GroupIndexList& groups,
                              double distance, int count);

}  // namespace kuv
