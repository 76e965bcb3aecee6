// The coils of the screw-thread fill along the edges of one ring: per edge a row of evenly spaced coils (a run
// along the ring line, an elliptical loop on the interior side, a run on to the next coil), coils dropped where
// their loops cross a neighbouring edge, running stitches to the corners and an extra loop at every reflex corner.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regions/screw_records.h"
#include "kuv/stitch/regions/screw_thread_fill.h"

namespace kuv {

// The fill's scratch lists, emptied after every edge: the coil starts along the edge and the loop of one coil.
struct ScrewScratchLists {
  ScrewPointList basePoints;
  ScrewPointList loop;
};

// Per edge, by coil: the stitched paths and the loop outlines that decide crossings.
using CoilPathArray = CArray<ScrewPointList, const ScrewPointList&>;

// The frame one edge's pattern is laid out in: from a along sigma * x, loops toward -sigma * y; the rotation
// (cosine, sine, clockwise or not) turns it onto the edge.
struct CoilFrame {
  CDBLPoint_My a;
  double sigma = 1;
  double cosine = 1;
  double sine = 0;
  bool clockwise = true;

  CDBLPoint_My At(double u, double v) const { return CDBLPoint_My{a.x + sigma * u, a.y - sigma * v}; }
};
CoilFrame EdgeCoilFrame(const CDBLPoint_My& a, const CDBLPoint_My& b);

// Appends the ring's points to `stitches`, the first as a jump; nothing when fewer than two points come out.
void StitchRingScrew(ScrewScratchLists& scratch, const ScrewPointList& ring, const tagScrewStitchParm& params,
                     StitchPointList& stitches);
// The coils of edge a -> b (prev before a, next after b) appended to `workList`.
void StitchEdgeCoils(ScrewPointList& workList, ScrewScratchLists& scratch, const CDBLPoint_My& a,
                     const CDBLPoint_My& prev, const CDBLPoint_My& b, const CDBLPoint_My& next, double W, double H,
                     double S, double R);
// Fills the paths and outlines of the coils of edge a -> b, and the corner loop at b when it is reflex.
void BuildEdgeCoils(CoilPathArray& paths, CoilPathArray& outlines, ScrewScratchLists& scratch,
                    const CDBLPoint_My& a, const CDBLPoint_My& b, const CDBLPoint_My& next, double W, double H,
                    double S, double R);
// The turn at b from the direction b -> a to b -> next, in degrees (truncated points); below 180 b is convex.
double CornerTurnDegrees(const CDBLPoint_My& a, const CDBLPoint_My& b, const CDBLPoint_My& next);

// The loop around `centre` (W along the edge, H across) from the last lead-in point, appended to `path`.
void TraceCoilEllipse(ScrewPointList& path, const CDBLPoint_My& leadIn, const CDBLPoint_My& centre, double W,
                      double H, double R, double sigma);
// From whole-degree `angle` on (-89 ... 89, then 91 up to below endAngle): the first ellipse point farther than R
// from `last`, or the point at the last angle tried. False when a line misses the ellipse or no angle is left.
bool NextEllipsePoint(const CDBLPoint_My& last, const CDBLPoint_My& centre, double W, double H, double R,
                      int& angle, int endAngle, double sigma, CDBLPoint_My& point);
// The run from the loop's end back onto the ring line and on to `nextStart` (truncated); nothing when the circle
// of radius R about the loop's end misses the line through the lead-in's ends.
void AddCoilLeadOut(ScrewPointList& path, const CDBLPoint_My& nextStart, const CDBLPoint_My& leadInFirst,
                    const CDBLPoint_My& leadInLast, double R);
// The corner loop hanging below `start`, starting and ending there.
void TraceCornerEllipse(const CDBLPoint_My& start, double W, double H, double R, ScrewPointList& path);

// Drops leading coils whose loops cross prev -> a, then runs from a to the first kept point.
void JoinCoilsToEdgeStart(CoilPathArray& outlines, CoilPathArray& paths, double R, const CDBLPoint_My& prev,
                          const CDBLPoint_My& a);
// At a convex b only: drops trailing coils whose loops cross b -> next, then runs on to b.
void JoinCoilsToEdgeEnd(CoilPathArray& paths, double R, const CDBLPoint_My& b, const CDBLPoint_My& next,
                        double turn, CoilPathArray& outlines);

CDBLPoint_My RotatePointCw(const CDBLPoint_My& centre, const CDBLPoint_My& p, double sine, double cosine);
CDBLPoint_My RotatePointCcw(const CDBLPoint_My& centre, const CDBLPoint_My& p, double sine, double cosine);
// Append the points of `source` turned about its first point.
void RotateListCw(const ScrewPointList& source, ScrewPointList& out, double sine, double cosine);
void RotateListCcw(const ScrewPointList& source, ScrewPointList& out, double sine, double cosine);

// The ring point before (after) the first vertex equal to p, cyclically; (0, 0) when none equals it.
CDBLPoint_My CyclicPredecessor(const ScrewPointList& ring, const CDBLPoint_My& p);
CDBLPoint_My CyclicSuccessor(const ScrewPointList& ring, const CDBLPoint_My& p);
// Appends p ... q in 2^k equal pieces, the fewest (at least two) no longer than maxLength.
void SubdivideSegmentByHalving(ScrewPointList& out, const CDBLPoint_My& p, const CDBLPoint_My& q,
                               double maxLength);
// True when p -> q crosses a segment of the polyline (truncated points).
bool SegmentCrossesPolyline(const ScrewPointList& polyline, const CDBLPoint_My& p, const CDBLPoint_My& q);

}  // namespace kuv
