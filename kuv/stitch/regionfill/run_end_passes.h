// Optional passes over the row ends of a fill, run before the needles are placed: a random lengthening or
// shortening of the ends (the sawtooth edge), a length pattern that shortens rows against their neighbours near
// the edge (short stitches), and a fixed extension (pull compensation). They move the first and last point of each
// row run in place along the row's own line; travel runs are never touched.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagEffectParamBlock;
}

namespace kuv::regionfill {

// Which ends a pass moves.
enum RunEndMode : BYTE {
  kBothEnds = 0,
  kFirstEnd = 1,
  kLastEnd = 2,
};

// Lengthens every row by the compensation value x 10 at the ends its type chooses.
void ExtendRunEnds(const tagEffectParamBlock& effects, su_CalcList& runs);

// Reseeds the random generator from the clock, then moves the chosen ends by one of the level + 1 offsets from
// -range/2 to +range/2 (range x 10). A level of 0 only reseeds. Answers 1.
int RandomizeRunEnds(const tagEffectParamBlock& effects, su_CalcList& runs);

// For every row and every later row whose first (last) end lies within reach of the row's first (last) end, the
// later row's length is scaled by the next factor of the pattern, cyclic or drawn at random. `lineStep` is the
// driver's line step. Answers 1.
int ApplyEdgeLengthPattern(su_CalcList& runs, const tagEffectParamBlock& effects, double lineStep);

}  // namespace kuv::regionfill
