// One row of a density table, shared by the stitch parameter records and the column kernel that reads them.
#pragma once

namespace plintor {

// Rows are sorted by increasing width.
struct tagDENSITY_STEP {
  double dWidth;    // rung length
  double dSpacing;  // distance between consecutive stitch pairs at that width

  bool operator==(const tagDENSITY_STEP&) const = default;
};

}  // namespace plintor
