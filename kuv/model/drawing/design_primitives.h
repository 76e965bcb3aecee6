// Drawing design coordinates (doubles) into the view: each point is converted with the zoom, rounded half away from
// zero (the rule of DesignToScreenPoint) unless stated otherwise, and handed to the screen primitives, which
// subtract the back-buffer offset.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The segment p1-p2; with `arched` (the editing state's line type is arch or wave) as its arch chain, drawn as an
// open outline with start and end marks.
void DrawDesignSegment(tagDocEditState& state, BYTE arched, tagsu_dPOINT p1, tagsu_dPOINT p2);
// The segment from a stitch to a design point.
void DrawStitchToPointSegment(const tagSTITCH_PT& stitch, tagDocEditState& state, const tagsu_dPOINT& point);
// The stitch drawing's conversion: each coordinate times the zoom truncated toward zero, plus 1 when the remainder
// exceeds 0.5 (so negative values truncate toward zero).
void DesignPointToScreenTruncRound(double x, double y, const tagDocEditState& state, POINT& out);
template <XYRecord P>
void DesignPointToScreenTruncRound(const P& point, const tagDocEditState& state, POINT& out) {
  DesignPointToScreenTruncRound(point.x, point.y, state, out);
}
// The stitches as a polyline of screen segments (the stitch drawing's conversion), in the DC's current pen.
void DrawStitchPolyline(tagDocEditState& state, const StitchPointList& stitches);
// The segment between two double points, reached through a pointer to the editing state pointer; no culling.
void DrawDesignLineIndirect(tagDocEditState* const* statePointer, const tagxypoint& from, const tagxypoint& to);
// The cubic Bezier of four consecutive points; with `arched` as the arch chain of kinds 1, 3, 3, 0.
void DrawDesignBezier(const tagsu_dPOINT points[4], tagDocEditState& state, BYTE arched);
// The three-point arc of three consecutive points; with `arched` as the arch chain of kinds 4, 5, 0.
void DrawDesignArc(const tagsu_dPOINT points[3], tagDocEditState& state, BYTE arched);
// Moves the DC's current position to the point (a pen-up point of an outline); nothing is drawn.
void MoveToDesignPoint(tagDocEditState& state, const tagsu_dPOINT& point);
// A Bezier from the DC's current position through three consecutive points.
void DrawBezierContinuation(tagDocEditState& state, const tagsu_dPOINT points[3]);
// A circle of radius 5 around (x1, y1) and a cross with arms of 10 at (x2, y2), screen coordinates.
void DrawStartEndMarks(tagDocEditState& state, int x1, int y1, int x2, int y2);
// The two-point segment with each end moved 10 pixels further out.
void DrawExtendedLine(tagDocEditState& state, const tagsu_dPOINT* segment);
// Copies the two points of `segment` and moves each 10 pixels (10 / zoom design units) outward: first the second
// away from the first, then the first away from the moved second. Nothing happens without a segment.
void ExtendSegmentEnds(const tagsu_dPOINT* segment, const tagDocEditState& state, tagsu_dPOINT& out1,
                       tagsu_dPOINT& out2);

// The cosine of the angle at b between the directions to a and c (law of cosines); 1 when a or c lies on b.
double VertexAngleCosine(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c);

}  // namespace kuv
