// Control-point paths drawn into the design view piece by piece, by point kind, through the view's drawing
// primitives (which map design points with the zoom and subtract the back-buffer offset):
// - DrawControlPath: a path while it is edited, straight pieces culled against the visible rectangle;
// - DrawOutlineInView: an object's outline, spirals (kinds 13 and 14) included;
// - DrawPathInView: the outline of a column input object, whose Bezier control points may follow a line point.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The mode that also draws the control arms of selected Bezier anchors (with the editing state's arm display on).
inline constexpr INT kDrawModeControlArms = 3;

// Draws the path; `closed` lets a piece that runs past the tail take the head (the walk ends after it). Each
// piece's first point goes to the editing state's first piece slot, a Bezier group's points to all four. An
// ellipse (kind 8) ends the walk; kind 14 moves the pen; kinds other than 0, 1, 2, 4, 8, 12, 13, 14, 16 start no
// piece. With `closingLine` and the editing state's closing-line option on, the segment from the last point to the
// head follows.
void DrawControlPath(tagDocEditState& state, const DesignPointList& path, BYTE closed, INT mode, BYTE closingLine);

// Both points by DesignToScreenPoint, drawn with DrawScreenSegment.
void DrawStraightPiece(const tagsu_dPOINT& a, tagDocEditState& state, const tagsu_dPOINT& b);

// Keeps a and b as the editing state's current segment and draws it when its box meets the visible rectangle; the
// pen ends at b either way.
void DrawScreenSegment(const POINT& b, tagDocEditState& state, const POINT& a);

// The walk of DrawControlPath with plain (unculled) straight pieces, curve runs drawn as segments of their curve,
// and no closing line.
void DrawOutlineInView(const DesignPointList& path, tagDocEditState& state, BYTE closing, INT mode);

// Draws the path without wrapping: a line point followed by control points (kind 3) starts a Bezier of four
// points, an ellipse ends the walk, and so does a piece whose points are missing. With `closing` and the editing
// state's start-and-end marks on, the line from the first point to the last follows.
void DrawPathInView(tagDocEditState& state, const DesignPointList& path, INT mode, BYTE closing);

}  // namespace kuv
