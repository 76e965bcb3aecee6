// Point marks on input points (square, circle, triangle, diamond) and the handles of Bezier and arc pieces. Mark
// sizes are fixed in pixels and grow with the mark enlargement setting.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/point_markers.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CBrush;
class CDC;

namespace kuv {

struct tagDocEditState;

// One mark of a ControlMarkType `shape` at the design point (x, y) in the current DC. With `ownPen` (and the editing state's keep-pen byte
// clear) the mark is drawn with a black pen of width 1 in copy mode, both restored afterwards. `pointState` non-zero
// fills with the highlighted brush. `frameKind` 5 adds two red frames around the mark; `reserved` is not used.
void DrawPointMark(INT shape, tagDocEditState& state, BYTE fill, BYTE ownPen, INT reserved, INT frameKind, double x,
                   double y, BYTE pointState);

// A DC with the two mark brushes, for marks of points already in screen coordinates.
struct tagMarkDrawContext {
  CDC* dc = nullptr;
  CBrush* markBrush = nullptr;
  CBrush* highlightBrush = nullptr;
};

// MoveTo p1, LineTo p2 on the context's DC; no offset, no culling.
void DrawLineOnDc(const POINT& p1, const POINT& p2, tagMarkDrawContext& context);
// The four shapes around a screen point; the highlight comes from the mark byte of `markState`. The square is the
// larger one, filled blue or yellow-grey, with `fill`; otherwise the smaller one filled with a mark brush.
void DrawPointMarkScreen(const POINT& centre, tagMarkDrawContext& context, const tagsu_dPOINT& markState, BYTE fill,
                         INT shape);

// The handles of the Bezier of four points: nothing unless its start or end is selected.
void DrawBezierHandles(tagDocEditState& state, const tagsu_dPOINT points[4]);
// The handles of the three-point arc: the arc and a triangle on its selected start (or on a selected middle).
void DrawArcHandles(tagDocEditState& state, const tagsu_dPOINT points[3]);

}  // namespace kuv
