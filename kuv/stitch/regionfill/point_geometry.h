// Plane geometry on engine points: distances, feet of perpendiculars, projections, boxes, turns, crossings and
// direction angles. Only x and y of a result point are written unless a routine says otherwise.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Distance of p from the line through a and b; from a itself when a and b coincide. Answers 0.
int DistancePointToLine(const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& p, double& distance);
// Length of the polyline from the head up to the end node (the whole list when the node is not in it).
int PolylineLengthTo(const su_CalcList& list, const su_CalcNode* end, double& length);

// Foot of the perpendicular from p on the line ab; a when a and b coincide.
void FootOfPerpendicular(su_CalcPoint& out, const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& p);
// Where the perpendicular to ab through p meets the line cd; out is left alone when they do not meet in one point.
void PerpendicularMeetsLine(su_CalcPoint& out, const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& p,
                            const su_CalcPoint& c, const su_CalcPoint& d);

// (p2.y - p0.y)(p1.x - p0.x) - (p1.y - p0.y)(p2.x - p0.x).
double CrossProduct3(const su_CalcPoint& p0, const su_CalcPoint& p1, const su_CalcPoint& p2);
// 2 off the line ab, 0 on the segment, otherwise 1 beyond b's end and -1 beyond a's.
int ClassifyCollinearPoint(const su_CalcPoint& p, const su_CalcPoint& a, const su_CalcPoint& b);
// Full copies of a and b moved onto the parallel to ab through p, each to its own foot.
void ProjectSegmentToParallel(const su_CalcPoint& p, const su_CalcPoint& a, const su_CalcPoint& b, su_CalcPoint& outA,
                              su_CalcPoint& outB);

// Minimum and maximum corner and their midpoint; an empty list leaves the box untouched. Answers 0.
int GetPointListBox(const su_CalcList& list, su_CalcBox& box);
// Turns every point about the origin by the direction angle of a to b; nothing when a and b coincide.
void RotatePointListBySegment(su_CalcList& list, const su_CalcPoint& a, const su_CalcPoint& b);

// a + (b - a) distance / |ab|, a itself when |ab| is 0; a negative distance lies behind a. Answers 1.
int PointAtDistance(su_CalcPoint& out, const su_CalcPoint& a, const su_CalcPoint& b, double distance);
// 1 when the segments cross in one point: out becomes a default point at the crossing. 0 otherwise.
int IntersectSegments(const su_CalcPoint& a1, const su_CalcPoint& a2, const su_CalcPoint& b1, const su_CalcPoint& b2,
                      su_CalcPoint& out);
// Direction of p seen from q in [0, 2 pi) by the arc cosine; 0 for points closer than 1e-6.
double DirectionAngle(const su_CalcPoint& p, const su_CalcPoint& q);

}  // namespace kuv::regionfill
