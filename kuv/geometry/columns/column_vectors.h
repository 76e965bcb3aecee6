// Point-vector primitives of the satin column geometry: repeated points, lengths, lines in slope form, perpendicular
// pairs, direction angles in degrees (-180 to 180), curve pieces by point kind and the turn analysis of rail pairs.
// Points are compared and measured by x and y only; every other byte travels with the point.
#pragma once

#include <vector>

#include "kuv/geometry/columns/column_ribs.h"
#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

// Kept in a namespace of their own: other layers use some of these names for different routines.
namespace kuv::railgeom {

using DesignPointVector = std::vector<tagsu_dPOINT>;

// The line through two points. Vertical and horizontal lines are flagged and measured along x and y; other lines
// are y = slope * x + intercept.
struct tagLineEquation {
  tagsu_dPOINT first;
  tagsu_dPOINT second;
  BYTE horizontal = 0;
  BYTE vertical = 0;
  double slope = 1.0;
  double intercept = 0;
};

enum PathPieceKind : int {
  kPieceStraight = 0,  // two points
  kPieceBezier = 1,    // start, two control points, end
  kPieceArc = 3,       // start, middle, end
  kPieceSpline = 4,    // start, the spline points, the first point after them
};

// A piece of a control-point path; it shares its first point with the previous piece's last.
struct tagPathPiece {
  DesignPointVector points;
  int kind = kPieceStraight;
  BYTE reserved = 0;
  int mark = 0;  // 1 once the piece has been densified
};

// A point on a rail with its index there.
struct tagRailDivision {
  tagsu_dPOINT point;
  int index = 0;
};

// Two points across the column, their rail indices and the inclination of the line through them (0 to 180 degrees).
struct tagRailPair {
  tagsu_dPOINT first;
  tagsu_dPOINT second;
  int firstIndex = 0;
  int secondIndex = 0;
  double angle = 0;
};

void AppendListToPointVector(const DesignPointList& list, DesignPointVector& points);
void AppendPointVectorToList(DesignPointList& list, const DesignPointVector& points);

// Keeps each point that differs by more than 0.001 in x or y from the next one, then the last point unless it lies
// within 0.001 of the last one kept. Fewer than two points stay as they are.
void RemoveRepeatedPoints(DesignPointVector& points);
// Thins two rails of equal length in step: pair i stays when either rail moves by more than 0.3 * length in x or y
// to point i + 1. The last pair is kept too, or replaces the last kept pair when it lies within that distance of
// it. When no pair before the last stays, or the counts differ, both rails are left as they are.
void RemoveRepeatedRailPoints(DesignPointVector& first, double length, DesignPointVector& second);

// Sum of the segment lengths; 0 for fewer than two points.
void GetPointVectorLength(const DesignPointVector& points, double& length);
double DistanceBetweenPoints(const tagsu_dPOINT& a, const tagsu_dPOINT& b);

// Points closer than 0.0001 in x make a vertical line, then closer than 0.0001 in y a horizontal one (slope 0,
// intercept the first y). The slope and intercept of a vertical line are left as they were.
void MakeLineEquation(const tagsu_dPOINT& first, const tagsu_dPOINT& second, tagLineEquation& line);
// Distance of the point to the line: along x for a vertical line, along y for a horizontal one.
double DistanceToLineEquation(const tagLineEquation& line, const tagsu_dPOINT& point);

// Walks the points (from `start` for the second form) keeping the nearest one closer than 10 in `found`/`index`.
// Answers true as soon as an improving point closer than 1 is followed by a point that is not nearer; false at
// the end, with the nearest point closer than 10 (if any) written.
bool FindPointNearLine(const tagLineEquation& line, const DesignPointVector& points, tagsu_dPOINT& found, int& index);
bool FindPointNearLineFrom(const tagLineEquation& line, const DesignPointVector& points, int start,
                           tagsu_dPOINT& found, int& index);

// The crossing of the infinite line p1-p2 with the line q1-q2 is written to `out` (x and y) unless they are
// parallel; true when it lies in the box of segment q1-q2 (products of the offsets up to 0.001).
bool IntersectLineWithSegment(const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& q1,
                              tagsu_dPOINT& out, const tagsu_dPOINT& q2);

// The two points at distance w from a, square to a-b: `left` on the side the direction a->b turns to by +90
// degrees (counter-clockwise with y up), `right` on the other. Only x and y are written.
void PerpendicularPairAt(double w, const tagsu_dPOINT& a, const tagsu_dPOINT& b, tagsu_dPOINT& left,
                         tagsu_dPOINT& right);
// One rib per point, directed to the next point (the last one continues the last segment; a single point counts as
// travelling along +y): side 1 = the right point, side 2 = the left point, dTurn = the point's index.
void BuildPerpendicularRecords(const DesignPointVector& points, double w, std::vector<tagColumnRib>& ribs);

// Direction in degrees of the vector from b to a, measured from +x towards -y, in [-180, 180): (0, 1) seen from the
// origin gives -90 and (-1, 0) gives -180.
void GetDirectionAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double& angle);
double GetDirectionAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& b);
// Inclination of the undirected line through the points, 0 to 180 degrees.
void GetLineInclination(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double& angle);
// The angle a-v-b in degrees, 0 to 180.
void GetVertexAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& v, const tagsu_dPOINT& b, double& angle);

// Appends the straight, Bezier, arc and spline pieces of a control-point path. Straight pieces have their kind
// bytes cleared; a control point without the points its piece needs is passed over.
void SplitPointVectorIntoPieces(const DesignPointVector& points, std::vector<tagPathPiece>& pieces);

// Appends the turn between consecutive pairs. Pair lines are undirected, so a jump of more than 100 degrees counts
// as its supplement: 170 and -170 both become 10.
void GetPairAngleSteps(const std::vector<tagRailPair>& pairs, std::vector<double>& steps);
// Where a column turns by more than 120 degrees in total: the first step index i at which the sum of |steps|
// (over all but the last step) exceeds 120 gives i + 7, or int(1.2 * (i + 1)) from i = 29 on; 0 when the sum stays
// below or the result exceeds the number of steps.
void FindTurnLimitIndex(int& index, const std::vector<double>& steps);
// Appends the order in which the inner pairs 1 .. n - 2 of a range of n pairs are relieved (n from 3 to 9): middle
// first, then the halves.
void GetFillOrder(int n, std::vector<int>& order);

}  // namespace kuv::railgeom
