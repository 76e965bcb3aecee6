// The rows of a tatami fill between two rails, ordered for sewing. Every rung (point i of the first rail facing
// point i of the second) is a row; the chisel and square tips add a return row between two rows. Each row carries
// a phase, the shift of its start against the previous row, so that the needle pattern stays aligned where the
// rails curve. The rows are split at the exit rung into two runs sewn from the two ends of the column.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/columnengine/column_entry_exit.h"
#include "platform/base/list.h"

namespace kuv {
struct tagStitchParmSet;
struct tagTatamiParm;
}  // namespace kuv

namespace kuv::columnengine {

// The tatami record of the set's stitch type: the curve tatami record for stitch type 20, else the tatami record;
// null when that slot is empty.
const tagTatamiParm* TatamiRecordFor(const tagStitchParmSet& param);

// Appends (and prepends) the skeleton points (x and y of the row ends, role 6, other fields default) and phases of
// both runs. The tip type of the tatami record decides the rows: 0 chisel and 1 square with return rows, measured
// against the row before; 2 pointed, each row against the rung before. With `plainColumn` set the tip type is used
// whatever the stitch type, 2 counting as 1; otherwise stitch types 4 and 20 use it, 11 uses 0, and other types
// produce nothing. The outer rails (the rails before the rail effects moved them) hold two points per rung for the
// return rows. A second run left with one point is emptied.
void BuildTatamiRowSkeleton(const DesignPointList& firstRail, const DesignPointList& secondRail,
                            const DesignPointList& outerFirst, const DesignPointList& outerSecond,
                            const tagStitchParmSet& param, const RailEntryExit& entryExit, StitchPointList& run1Points,
                            CList<double, double>& run1Phases, StitchPointList& run2Points,
                            CList<double, double>& run2Phases, BYTE plainColumn);
// The same for a stitch type and its tatami record (null where there is none).
void BuildTatamiRowSkeleton(const DesignPointList& firstRail, const DesignPointList& secondRail,
                            const DesignPointList& outerFirst, const DesignPointList& outerSecond, BYTE stitchType,
                            const tagTatamiParm* tatami, const RailEntryExit& entryExit, StitchPointList& run1Points,
                            CList<double, double>& run1Phases, StitchPointList& run2Points,
                            CList<double, double>& run2Phases, BYTE plainColumn);

// How far the start A of row A-B lies beyond the start Q of the reference row P-Q carried onto this row's line
// (P is the reference row's end): (P - A) . e + |Q - P| with e the unit vector from B to A ((1, 0) when A and B
// coincide); 0 when Q lies on A.
double RowStartShift(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& p, const tagsu_dPOINT& q);

}  // namespace kuv::columnengine
