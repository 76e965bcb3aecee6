// The two rails of a satin column cut into corresponding stretches: even division, pairing across the column,
// densification, pairing with the chord of a short rail, and relief of the stitches crowding in tight turns.
// Outputs are appended to; nothing is cleared first.
#pragma once

#include <vector>

#include "kuv/geometry/columns/column_vectors.h"

namespace kuv::railgeom {

// The number of stretches for a rail of the given length at the given step: int(q) plus 1 when the fraction of
// q = length / step is above 0.3. 0 when the ratio is not a positive number.
int RailStepCount(double length, double step);

// The walk of the even division: the rail's segments in order with a running length. On the last segment the last
// index is taken; then, unless all `targets` targets k * length / divisor are used (which ends the walk), the next
// one is used when it lies below the running length and the segment's start index (on the last segment its end)
// is taken. At most one target per segment.
void FindTargetVertices(const DesignPointVector& rail, double length, int targets, int divisor,
                        std::vector<int>& indices);

// Both rails get n - 1 targets k * L / (n - 1), k = 1 .. n - 1 (L the rail's own length, n = RailStepCount of the
// longer one). On each rail the vertex starting the segment in which the running length first passes a target is
// recorded, at most one target per segment; on the last segment the last point is recorded, and again when a
// target is still left below the running length. With n < 2 only the two first points are recorded (index 0).
// Nothing happens when a rail is empty.
void DivideRailsAtEqualSteps(const DesignPointVector& railA, const DesignPointVector& railB, double step,
                             std::vector<tagRailDivision>& divisionsA, std::vector<tagRailDivision>& divisionsB);
// Finds each division point but the last, in order and by exact x and y, on its rail and records it with its index.
void LocateDivisionPoints(const DesignPointVector& railA, const DesignPointVector& railB,
                          const DesignPointVector& divisionsA, const DesignPointVector& divisionsB,
                          std::vector<tagRailDivision>& foundA, std::vector<tagRailDivision>& foundB);
// Pairs the divisions of both rails in order (the surplus of the longer division list is dropped).
void PairRailDivisions(const DesignPointVector& railA, const DesignPointVector& railB, double step,
                       std::vector<tagRailPair>& pairs);
// Walks the longer rail (B on equal lengths) and, each time its length since the last output passes L / f
// (f = int(L / step + 1), L the longer length), pairs that vertex with the next of f even points on the chord of
// the other rail. A last pair is added when the walked rail's end lies more than 1 beyond the last output.
void PairRailWithChord(const DesignPointVector& railA, const DesignPointVector& railB, double step,
                       DesignPointVector& outLong, DesignPointVector& outChord);

// Rebuilds the rail with m = int(L / gap) points spread evenly into every segment longer than the gap (copies of
// the segment's start point), and appends every point of the rebuilt rail to `all`. The plain form uses a gap of 0.1.
void DensifyPointVector(DesignPointVector& rail, DesignPointVector& all);
void DensifyPointVectorBy(DesignPointVector& rail, DesignPointVector& all, double gap);
// Densifies every piece in order into `all` and marks it.
void DensifyPieces(std::vector<tagPathPiece>& pieces, DesignPointVector& all);

// Moves p along p->q so that it clears the stitch lines (p0, q0) before it and (p1, q1) after it by w / 1.9, but
// never onto or beyond q. Only x and y of p change.
void PullPointFromNeighbourLines(double w, const tagsu_dPOINT& p0, tagsu_dPOINT& p, const tagsu_dPOINT& q,
                                 const tagsu_dPOINT& q0, const tagsu_dPOINT& p1, const tagsu_dPOINT& q1);
// Relieves the inner pairs of the pairs first .. last (3 to 9 of them) in the fill order, each between its nearest
// relieved neighbours. Side 1 moves the points of rail A, side 0 those of rail B.
void RelieveTightRange(int first, int last, double w, DesignPointVector& railA, DesignPointVector& railB, BYTE side);
// Finds the runs of pairs whose points hardly move away from the stitch line of the run's first pair and relieves
// them. Rails of different counts or fewer than two points are left alone.
void RelieveTightTurns(double w, DesignPointVector& railA, DesignPointVector& railB);

}  // namespace kuv::railgeom
