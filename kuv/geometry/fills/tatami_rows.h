// The shared data of the direction-line tatami fill: the flattened contours of the region as a vertex sequence,
// and one record per row piece (a piece of a moved copy of the direction line that lies inside the region).
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// Three parallel sequences of equal length, contour after contour; every contour is closed (its first vertex
// repeated last). Vertices are numbered 1 to N through the whole sequence.
struct TatamiVertexSequence {
  DesignPointArray vertices;
  CList<BYTE, BYTE> flags;        // 1 anchor vertex (a contour's ends and its turning points), else 0
  CList<SHORT, SHORT> contours;   // contour index of each vertex, from 0
};

// One row piece.
struct tagTatamiQuLine {
  BYTE direction = 0;  // 1: stitched from its start (set by the block emission)
  SHORT block = -1;    // block number from 1, set by the row traversal
  int row = 0;         // number of the moved line that produced the row; neighbouring lines differ by 1
  int startContour = 0;
  int endContour = 0;
  // 1-based vertex numbers of the edges crossed at the start and at the end.
  int startEdgeFrom = 0;
  int startEdgeTo = 0;
  int endEdgeFrom = 0;
  int endEdgeTo = 0;
  // The nearest anchors at or before the edge's first vertex and at or after its second.
  int startAnchorBefore = 0;
  int startAnchorAfter = 0;
  int endAnchorBefore = 0;
  int endAnchorAfter = 0;
  BYTE secondFlag = 1;  // not used further
  BYTE pass = 0;        // 0 the direction line itself, 1 and 2 the two sides
  SHORT pairIndex = 0;
  SHORT pairCount = 0;
  BYTE visited = 0;
  POSITION edgeFlagPositions[4] = {};    // start from, start to, end from, end to
  POSITION anchorFlagPositions[4] = {};  // in the order of the anchor fields
  BYTE paired = 0;                       // the row's block was swapped with its mirrored partner
  int counter = 0;                       // not used further
  StitchPointList stitches;              // the row's needle points, start first
  DesignPointList path;                  // start crossing, inner points of the moved line, end crossing
  DesignPointArray pointArrays[3];       // unused; kept with the record
};

// Row pieces in fill order; a null entry is a row the block emission skips. The rows belong to the fill's driver.
using TatamiRowSequence = std::vector<tagTatamiQuLine*>;

// Travel between rows and blocks steps by the program-wide maximum stitch length.
inline constexpr double kMaxStitchLength = 50.0;

// The travel stitches from `from` towards `to`: one at every whole maximum stitch length from `from` (none for a
// distance below it), default needle points otherwise.
std::vector<tagSTITCH_PT> TatamiTravelRun(const tagxypoint& from, const tagxypoint& to);

}  // namespace kuv
