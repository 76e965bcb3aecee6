// The finishing of the region satin fill's rows, chosen by the satin record's finishing mode (its tip type):
// staggered row ends, a middle row between every two rows of a block, or rows that alternate in direction. The
// travel runs are then brought to the travel stitch length.
#pragma once

#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv {
struct tagStitchParamBlock;
}

namespace kuv::regionfill {

class MidpointRegionTest;

enum SatinFinishMode : BYTE {
  kSatinFinishNone = 0,
  kSatinFinishStaggered = 1,
  kSatinFinishMiddleRows = 2,
  kSatinFinishAlternating = 3,  // any other value finishes nothing
};

// Applies the mode, then resamples every travel run (kind 2) to the travel stitch length x 10, inside the region
// when one is given. Answers 1.
int FinishSatinRuns(const tagStitchParamBlock& block, su_CalcList& runs, su_CalcList& points,
                    const MidpointRegionTest* region = nullptr);

// Each row run followed by a run of the same block (both block numbers 0 or more) has its last point moved halfway
// to that run's last point.
void StaggerSatinRowEnds(su_CalcList& runs);
// Between two consecutive runs of one block a middle row from the midpoint of their first points to the midpoint of
// their last points, sewn backwards; one longer than 5 is laid on its line under the earlier row's ends, so it is
// sewn in the rows' direction. Its points follow the earlier run's last point; its run (block -1) follows that run.
void InsertSatinMiddleRows(su_CalcList& points, su_CalcList& runs);
// Counting the row runs from 0, the even ones are sewn backwards and the odd ones forwards. Answers 1.
int AlternateSatinRows(su_CalcList& runs);

}  // namespace kuv::regionfill
