// The last stage of the direction-line tatami fill: the numbered rows gathered into blocks, the blocks sorted and
// joined where they continue each other, and emitted in order as one needle sequence, each joined to the one
// before by a travel run along the middles of rows already stitched.
#pragma once

#include "kuv/geometry/fills/tatami_rows.h"

namespace kuv {

struct tagStitchParmSet;

// Empties `output` and fills it with the fill's needle points. Every row's direction flag becomes 1 for an odd row
// number and 0 for an even one (blocks of more than two rows starting with 0 are inverted); rows are gathered by
// block number (1 up to five times the number of slots); null slots are skipped. Lone rows and pairs are copied
// (from the end nearer the last point), longer runs go through the block stitcher with `parameters`. The rows stay
// the caller's; their direction and paired flags change. `vertexCount` is the highest anchor number.
void StitchTatamiRowBlocks(StitchPointList& output, int vertexCount, const tagStitchParmSet& parameters,
                           const TatamiRowSequence& rows);

}  // namespace kuv
