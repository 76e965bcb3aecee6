// The shape bodies the two-point tool shapes share: the rubber band, the measuring ruler and the direct line each
// keep an anchor point and a moving point in a point list and run these on it.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/drawobject.h"

namespace kuv {

struct tagDocEditState;

// The anchor and the moving point ordered so that the minimum corner comes first; null without both points.
tagsu_dBOX* NormalizeBand(const DesignPointList& points, tagsu_dBOX& box);
// Erase: the shape's inverting drawing with DrawFlag cleared; nothing while the shape is hidden.
void EraseBand(CDrawObject& shape, tagDocEditState& ctx);
// MoveLastPoint: erase, the moving point to the cursor (with its bytes), draw again.
void MoveBandEnd(CDrawObject& shape, DesignPointList& points, tagDocEditState& ctx);
// StartShape: the cursor as both anchor and moving point.
void StartBand(DesignPointList& points, const tagDocEditState& ctx);
// SetLastPoint: the moving point becomes the cursor with its bytes cleared.
void SetBandEnd(DesignPointList& points, const tagDocEditState& ctx);

}  // namespace kuv
