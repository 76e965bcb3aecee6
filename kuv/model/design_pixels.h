// Small conversions between design units and view pixels shared by the view, the selection frame and the object
// code. They round by their own rule (PixelRound), not half away from zero as the drawing does.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Truncated toward zero, plus one when the dropped fraction is above one half: 2.5 gives 2, 2.51 gives 3, -2.7
// gives -2.
INT PixelRound(double value);

// The box's two corners rounded, without zoom.
void BoxToRect(const tagsu_dBOX& box, RECT& rect);
// The pixel point divided by the zoom, unrounded, attribute bytes 0.
void PixelToDesignPoint(tagsu_dPOINT& point, const tagDocEditState& state, POINT pixel);
// Each coordinate divided by the zoom and rounded.
void PixelToDesignInt(POINT pixel, POINT& out, const tagDocEditState& state);
// Corners divided by the zoom, centre their midpoint.
void RectToBox(tagsu_dBOX& box, const tagDocEditState& state, const RECT& rect);
// Each value divided by the zoom and rounded.
void ScaleRectToDesign(const RECT& in, RECT& out, const tagDocEditState& state);
// Each coordinate times the zoom, rounded.
void DesignToPixelPoint(const tagsu_dPOINT& point, POINT& out, const tagDocEditState& state);
// The box's corners relative to the visible origin, in view pixels.
void BoxToScreenRect(const tagDocEditState& state, const tagsu_dBOX& box, RECT& rect);

}  // namespace kuv
