// The needle points of one block of the direction-line tatami fill: rows stitched back and forth, needles every
// stitch length along each row, their positions shifted from row to row by the object's offset pattern (two fixed
// offsets, an angle or a table), optionally random stitch lengths, no stitch next to a row end shorter than the
// minimum stitch length, and a travel run from the points emitted before.
#pragma once

#include <span>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/fills/tatami_rows.h"
#include "kuv/stitch/columnengine/column_entry_exit.h"

namespace kuv {

struct tagStitchParmSet;

// Sets out to the point `distance` along the polyline, walked from its head or (fromHead 0) from its tail. Beyond
// the polyline's length, or with fewer than two points, out is left as it was.
void PointAlongPointList(const DesignPointList& points, BYTE fromHead, double distance, tagxypoint& out);

// Appends the block's needle points to `output`. The rows are given by the start and end points of all rows and of
// the forward rows (stitched from their start), and the rows' paths in row order; `rowRange` is handed to the row
// preparation. Nothing happens unless there are forward rows with as many starts as ends; a stitch length that is
// not positive, a pattern kind above 2 or a table count outside 1 to 16 give no points, and a row-end mode of 3 or
// more places none. When `output` already holds points, the block joins them (nearer end first, travel run).
// Random lengths draw from plat::crt_rand.
void StitchTatamiBlock(const DesignPointList& allStarts, const DesignPointList& allEnds,
                       const DesignPointList& forwardStarts, const DesignPointList& forwardEnds,
                       std::span<const DesignPointList* const> rowPaths, const tagStitchParmSet& parameters,
                       const columnengine::RailEntryExit& rowRange, StitchPointList& output);

}  // namespace kuv
