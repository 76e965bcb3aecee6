// Two-rail satin columns paired along the user's direction lines: both rails are cut where the lines meet them,
// the stretches between consecutive lines are paired one with another, and a stretch that bends too far is cut
// again. Output 1 receives the rail-1 ends of the stitches, output 2 the rail-2 ends, in stitching order.
#pragma once

#include <vector>

#include "kuv/geometry/columns/column_vectors.h"
#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"

namespace kuv {

// Collects the direction lines of the guide groups (kind 2 with an attached record: its first point lies on rail 1,
// its second on rail 2) in list order and matches the rails by them. Stitch length in design units.
void GenerateSatinByDirectionLines(BYTE thin, const GroupIndexList& guides, const DesignPointList& rail1,
                                   const DesignPointList& rail2, DesignPointList& out1, DesignPointList& out2,
                                   double stitchLength);

// Empties both outputs, then fills them only when the rails could be cut into the same number of stretches with a
// non-empty first one. The direction-line ends are thinned in place. With `thin` set the stitches crowding in tight
// turns are relieved.
void MatchRailsByDirectionLines(BYTE thin, railgeom::DesignPointVector& ends1, railgeom::DesignPointVector& ends2,
                                const DesignPointList& rail1, const DesignPointList& rail2, DesignPointList& out1,
                                DesignPointList& out2, double stitchLength);

// Pairs one stretch of each rail (both consumed) and appends the stitch ends; the stretch is cut first wherever its
// rungs turn by more than 120 degrees.
void MatchRailStretch(railgeom::DesignPointVector& railA, railgeom::DesignPointVector& railB, double stitchLength,
                      railgeom::DesignPointVector& outA, railgeom::DesignPointVector& outB);

// Lays rungs across the stretch (replacing `rungs`) and answers true with the index of the rung to cut at when the
// rungs turn by more than 120 degrees in total.
bool FindRungTurnSplit(const railgeom::DesignPointVector& railA, const railgeom::DesignPointVector& railB,
                       double stitchLength, std::vector<railgeom::tagRailPair>& rungs, int& split);

// Copies x and y of the source points onto the destination points, head to head, as far as both lists reach (the
// destination keeps its bytes and its length), then empties the source.
void TakePointCoordinates(DesignPointList& source, DesignPointList& destination);
void TakePointCoordinatePairs(DesignPointList& destination1, DesignPointList& source1, DesignPointList& destination2,
                              DesignPointList& source2);

}  // namespace kuv
