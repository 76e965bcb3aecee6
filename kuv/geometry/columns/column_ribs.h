// The records of the centre-path satin column: ribs across the column, chains of ribs, and the column pieces built
// from them (plain stretches and corners).
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Sides are named for a y-up frame: with n the direction of travel turned 90 degrees counter-clockwise, side 1 is
// centre - halfWidth * n and side 2 is centre + halfWidth * n. Until the turn pass of a rib chain runs, dTurn holds
// the index of the centre point in the polyline the ribs were built on.
struct tagColumnRib {
  tagsu_dPOINT ptCentre;
  tagsu_dPOINT ptSide1;
  tagsu_dPOINT ptSide2;
  double dTurn = 0;
};

// Ribs in travel order, and the chains of a column in travel order; both held by value.
using RibChain = std::vector<tagColumnRib>;
using RibChainSet = std::vector<RibChain>;

// Side points of a column stretch in travel order.
using ColumnRail = std::vector<tagsu_dPOINT>;

// One stretch of the column. The corner fields mean something only when bCorner is set. A piece owns its six rails:
// copies are deep, and destruction frees the trailing pair, the leading pair, then rail 2 and rail 1 (the reverse of
// the member order).
struct tagColumnPiece {
  ColumnRail vecRail1;
  ColumnRail vecRail2;
  BYTE bInnerIsSide1 = 0;  // side 1 is the inner side of the corner; also picks the rail a corner continues on
  BYTE bCorner = 0;        // a corner piece, or the piece of a closed ring
  tagsu_dPOINT ptA;        // inner crossing of the two sides
  tagsu_dPOINT ptB;        // outer corner point
  tagsu_dPOINT ptCorner;   // the corner on the centre path
  double dCornerAngle = 0;  // degrees; small is sharp
  INT nTailFrom = 0;        // first rib of the previous chain that belongs to the corner
  INT nHeadTo = 0;          // leading ribs of the next chain that belong to the corner
  ColumnRail vecLeadRail1;  // stretches merged in front of a sharp corner
  ColumnRail vecLeadRail2;
  ColumnRail vecTrailRail1;  // stretches merged behind a sharp corner
  ColumnRail vecTrailRail2;
  BYTE bClosingJoin = 0;  // the junction that closes the column on itself, and the piece of a closed ring
  BYTE bCrossCorner = 0;  // a corner at the crossing of the two chains' end lines
};

using ColumnPieceList = std::vector<tagColumnPiece>;

}  // namespace kuv
