// Bezier, arc and ellipse construction as control points. The mark and kind bytes written here are read by the
// path walkers.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Empties the list and fills it with the closed ellipse given by A and C (the ends of one diameter) and B (the end
// of the conjugate half-diameter) as four cubic pieces, 13 points; answers the position of the last node.
POSITION EllipseToBezierPath(DesignPointList& list, const tagsu_dPOINT& a, const tagsu_dPOINT& b,
                             const tagsu_dPOINT& c);

// Splits the four-point piece at t into seven points of kinds 1, 3, 3, 2, 3, 3, 0 (mark 0). False for t outside
// (0, 1): the slots then keep x and y, the kind bytes are written all the same.
bool SplitBezierToSevenPoints(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 4> piece, double t);

// Appends P0 (own bytes), the five new points of the split at 0.5 (mark 3, kind 0) and P3 (own bytes).
void AppendBezierHalves(std::span<const tagsu_dPOINT, 4> piece, DesignPointList& list);

// Inserts the five new points of the split at 0.5 after the position (all bytes 0); answers the last inserted.
POSITION InsertBezierHalves(std::span<const tagsu_dPOINT, 4> piece, POSITION position, DesignPointList& list);

// The segments P0-P1 and P1-P2 as two straight cubic pieces with their control points at the midpoints.
bool PolylineToStraightBeziers(std::span<const tagsu_dPOINT, 3> points, std::span<tagsu_dPOINT, 7> out);

// Appends the three points of the ellipse inscribed in the box's corners (kinds 8, 9, 0): first axis horizontal.
void AppendBoxEllipse(DesignPointList& list, const tagsu_dBOX& box);

// Writes the x and y of four handle points for the curve through previous, node and next (and the point after
// next when given). A curve starting at the node (previous on node) gets handles perpendicular to the chord at two
// thirds of its length.
void ComputeCurveHandles(const tagsu_dPOINT& previous, const tagsu_dPOINT& node, const tagsu_dPOINT& next,
                         std::span<tagsu_dPOINT, 4> out, const tagsu_dPOINT* after = nullptr);

// Writes the x and y of slots 0 and 1: the control points of the piece from node to next, the first beyond node on
// the line from previous, the second (with following) beyond next on the line from following. Does nothing without
// a previous point.
void ComputeTangentHandles(const tagsu_dPOINT& node, const tagsu_dPOINT& reference, const tagsu_dPOINT* previous,
                           std::span<tagsu_dPOINT, 4> out, const tagsu_dPOINT& next,
                           const tagsu_dPOINT* following = nullptr);

// Empties the list and fills it with the seven points of ArcRecordToBezierPoints.
void ShapeRecordToOutline(std::span<const tagsu_dPOINT, 3> arc, DesignPointList& list);

// Two cubic pieces approximating the arc (start, middle, end): kinds 1, 3, 3, 2, 3, 3, then the end with its own
// mark and kind (an arc start, kind 4, becomes 1).
void ArcRecordToBezierPoints(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 3> arc);

// The four handles of the arc's two cubic pieces (bytes 0). The arc's middle is written back, as a half beyond pi
// moves it. Answers 0 for a degenerate arc, else 1.
BYTE ArcControlPoints(std::span<tagsu_dPOINT, 4> out, std::span<tagsu_dPOINT, 3> arc);

// Appends the arc through the three points walked in steps of 1.6 along it (bytes 0). Points in a line append the
// straight segment from the first to the last.
void ArcThroughThreePointsToList(DesignPointList& list, std::span<const tagsu_dPOINT, 3> arc);

// The arc test of IsPointOnThreePointArc on the arc record. With `nearest` the arc is split at the point (results
// 2 and 3 as there) and `nearest` receives the point moved onto the arc.
int IsPointOnArc(const tagsu_dPOINT& point, double tolerance, std::span<const tagsu_dPOINT, 3> arc,
                 tagsu_dPOINT* nearest);

// Widens the min and max corners by the arc through three integer points; the centre slot is left as it was.
void ExtendBoxByArc(tagsu_dBOX& box, int x0, int y0, int x1, int y1, int x2, int y2);

}  // namespace kuv
