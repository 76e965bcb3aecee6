// The row work of the direction-line tatami fill: moved copies of the direction line cut against the contours into
// row pieces, which are numbered into blocks and stitched.
//
// Line 1 is the direction line itself; lines 2, 3, ... lie on the side to which OffsetDesignPolyline moves a
// polyline for a positive distance, lines 0, -1, ... on the other side, half a row spacing apart. Each side ends at
// the first line that finds no pair of crossings, and after ceil(box diagonal / half spacing) + 2 lines at most.
#pragma once

#include <memory>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/geometry/fills/tatami_rows.h"
#include "platform/gfx/region.h"

namespace kuv {

struct tagStitchParmSet;

// The rows of one fill and their order; null entries are rows the stitching skips.
struct TatamiQuRows {
  std::vector<std::unique_ptr<tagTatamiQuLine>> owned;
  TatamiRowSequence sequence;
};

// The rows in fill order, from the farthest line of the first side across to the farthest of the second, each
// with its crossings' edges and anchors and its stitches (the row's path divided into equal steps of about
// `stitchLength`, the last point doubled). With `inside` created, a piece whose inner line points leave it more
// than five times is dropped. A spacing that is not positive gives no rows.
void BuildTatamiQuRows(const DesignPointList& directionLine, const TatamiVertexSequence& vertices, double spacing,
                       double stitchLength, const CRgn& inside, TatamiQuRows& rows);

// The whole row work: the rows, their traversal into blocks, and the stitches of the blocks, which replace the
// content of `stitches`. Spacing and stitch length are in design units.
void TatamiQuFill(const tagStitchParmSet& parameters, const DesignPointList& directionLine,
                  const TatamiVertexSequence& vertices, double spacing, double stitchLength, const CRgn& inside,
                  StitchPointList& stitches);

}  // namespace kuv
