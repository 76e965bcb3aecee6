// Needle rows through the column records of the flocking and flat fills: each column is cut by horizontal rows
// at the row pitch, needle points go from one side to the other at the point step, and the rows alternate in
// direction. What is left below a column's last row carries on to the columns that follow it, so the row spacing
// runs on across column boundaries.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/band_records.h"

namespace kuv::regionfill {

// The row options of the boring settings: with same columns the needle points keep the whole point step and the
// next row starts where the last one left off; with same rows the pitch is used unrounded.
struct BandRowOptions {
  bool sameColumns = false;
  bool sameRows = false;
  double pitch = 0;      // row pitch P
  double pointStep = 0;  // point step S
  double xmin = 0;       // added to every point
  double ymin = 0;
};

// Every record's tree, each entered with direction 0 and offset 0.
void StitchChongKongFillParms(ChongKongFillParmArray& records, const BandRowOptions& options, StitchPointList& out);

// The rows of the record: its link tree first (entered with direction 0, its left-over offset becoming this
// record's offset), then the record, then its children with the offset left below its last row, from the last
// child to the first with direction 1 when the last row ran right to left, else in order with direction 0.
// Answers the offset left over below the record when entered with direction 0, else 0.
double StitchFillParm(const BandRowOptions& options, BYTE direction, tagChongKongFillParm& record,
                      StitchPointList& out, double offset);

}  // namespace kuv::regionfill
