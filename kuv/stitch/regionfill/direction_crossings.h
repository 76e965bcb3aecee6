// The crossings of the region's direction lines with its contours: the contours' points with the crossings put in
// after the edges they lie on, and, per direction line, its crossings paired in order of distance from the line's
// start into the stretches where the line runs inside the region. Nothing reads these records yet; building them
// lays no stitch.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// A contour point or a crossing.
struct DirectPoint {
  double x = 0;
  double y = 0;
  WORD kindWord = 0;  // the design point's flag word
  BYTE crossing = 0;  // 1 on a crossing
  POSITION contourFirst = nullptr;
  POSITION contourLast = nullptr;
  INT contour = 0;
};

// Where a direction line enters the region and where it leaves it.
struct DirectLine {
  DirectPoint entry;
  DirectPoint exit;
};

struct DirectionCrossings {
  CList<DirectPoint, DirectPoint> points;
  CList<tagGROUP_INFO, tagGROUP_INFO> contours;  // first and last point of each contour; its number in `value`
  CList<DirectLine, DirectLine> lines;
};

// Builds the records of every outer contour and hole group (kinds 0 and 1) and every direction line (kind 2).
void CollectDirectionCrossings(const DesignPointList& outline, const tagGroupParamBlock& region,
                               DirectionCrossings& records);
// Builds the records and lets them go.
void BuildDirectionCrossings(const DesignPointList& outline, const tagGroupParamBlock& region);

}  // namespace kuv::regionfill
