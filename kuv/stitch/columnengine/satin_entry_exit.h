// Where a satin column is entered and left. The zigzag is split at the leg nearest to the object's end point into
// the part sewn first (from the end nearer the start point up to that leg, plus an overlap) and the part sewn last
// (from the column's other end back to that leg), so the needle always ends at the exit.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/column_entry_exit.h"

namespace kuv::columnengine {

// Positions (from 0) of the entry and exit stitches in a satin zigzag.
struct SatinEntryExit {
  int entry = 0;
  int exit = 0;
};

// A closed path whose start and end points coincide at its first point is sewn whole: entry 0, exit the last
// stitch. Otherwise the entry is the leg point (role 6) strictly nearest to the object's start point and the exit
// the one nearest to its end point, the first stitch counting as a candidate too; on equal distances the earlier
// stitch keeps them.
void FindSatinEntryExit(const StitchPointList& satin, const DesignPointList& path, const tagGroupParamBlock& geometry,
                        SatinEntryExit& entryExit);

// The rungs of a two-rail column nearest to the object's start and end points: on each rail the nearest point to
// the start (the earlier on equal distances) and to the end (the later one), then for each of entry and exit the
// nearer rail's index, the second rail's on equal distances. A closed path whose both rails give rung 0 for entry
// and exit leaves at the last rung instead. An empty rail never wins; two empty rails leave the record at -1.
void FindRailEntryExit(const DesignPointList& firstRail, const tagGroupParamBlock& geometry,
                       const DesignPointList& secondRail, RailEntryExit& entryExit);

// Splits the zigzag at the exit stitch: with the entry before the exit, the first part is the zigzag up to the
// exit plus `overlap` further stitches (travel stitches on the way go along uncounted) and the last part the
// zigzag from its end back to the exit; with the entry after it the mirror. The reversed part has its travel runs
// put back into column order with the fan legs that cross them behind them. A part left with one stitch is emptied
// (the first part is tested first): the answer is 0 then, else 1. An exit outside the zigzag leaves both empty.
int SplitSatinAtExit(const SatinEntryExit& entryExit, const StitchPointList& satin, int overlap,
                     StitchPointList& firstPart, StitchPointList& lastPart);

}  // namespace kuv::columnengine
