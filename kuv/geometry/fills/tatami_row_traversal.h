// The row traversal of the direction-line tatami fill: a depth-first walk over the row sequence that visits every
// row once and numbers the rows into blocks, runs of rows on successive lines that continue each other along the
// same stretches of contour. Each visited row's stitches go to a working list, which only serves the walk's own
// choices (the nearer end of a row, the order of candidates); the blocks are stitched afterwards.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/fills/tatami_rows.h"

namespace kuv {

// One walk's shared state.
struct TatamiTraceState {
  TatamiTraceState(std::span<tagTatamiQuLine* const> rowSequence, int vertexCount, StitchPointList& workList);

  int vertexCount;                   // N, the highest anchor number
  SHORT blockCounter = 0;            // the first block is 1
  std::vector<int> emissionOrder;    // per row: -1, then the emitted count when it was emitted
  tagTatamiQuLine* lastRow = nullptr;
  int lastRowIndex = -1;
  int emitted = 0;
  std::span<tagTatamiQuLine* const> rows;
  StitchPointList* stitches;                 // the working list
  std::optional<tagxypoint> lastPoint;       // end of the last emitted row or the last connector
  std::optional<tagSTITCH_PT> lastRowFirst;  // first stitch emitted of the last row
  BYTE direction = 1;                        // 1: the next row goes from its first stitch to its last
};

// Visits the row at `rowIndex` and goes on from it (`continuing`, `joined`: the call continues or joins a run;
// `mode` 0 to 5 tells how it was reached; `mark` an emitted count, -1 for none). 0 when the depth exceeds the row
// count, the index lies outside the sequence or the row is visited (or null); else 1. The fill calls it once with
// depth 1, row 0, flags 0, mode 0 and mark -1.
int TraceTatamiQuLines(TatamiTraceState& state, int depth, int rowIndex, BYTE continuing, BYTE joined, BYTE mode,
                       int mark);

// Appends the row's stitches to the working list in the current direction (with `nearerEnd`, the end nearer to
// the last point first), then flips the direction and marks the row visited. 0 for a row without stitches.
int EmitTatamiQuLine(TatamiTraceState& state, tagTatamiQuLine& row, int rowIndex, BYTE nearerEnd);

// K takes the last row's block when both cross the same contours and, in the strict form, also have the same or
// crossed anchors, or the same end anchors with L's start anchor before equal to K's start anchor after; otherwise
// (and without a last row) the counter goes up and K takes it.
void AssignTatamiQuBlock(const tagTatamiQuLine* lastRow, SHORT& counter, tagTatamiQuLine& row, BYTE loose);

// The middle of the row's first and last stitch; a row without stitches raises CInvalidArgException.
tagxypoint GetTatamiQuLineMidpoint(const tagTatamiQuLine& row);

// A connector stitch at the centre of the box of both rows' stitches (of the first alone without a second); it
// becomes the last point. Nothing when neither has stitches.
void AppendBoxCentreStitch(const tagTatamiQuLine& first, const tagTatamiQuLine* second,
                           std::optional<tagxypoint>& lastPoint, StitchPointList& stitches);
// A connector stitch half-way between the last point and the row's stitch nearest to it; it becomes the last point.
void AppendNearestMidStitch(const tagTatamiQuLine& row, StitchPointList& stitches,
                            std::optional<tagxypoint>& lastPoint);

// With a last point, orders the rows (and their indices alongside) by the nearer of their path's ends, keeping the
// order of equal distances. A row with an empty path raises CInvalidArgException.
void SortTatamiQuLinesByEndDistance(const std::optional<tagxypoint>& lastPoint, std::vector<tagTatamiQuLine*>& rows,
                                    std::vector<int>& indices);

}  // namespace kuv
