// The walk of a pass's block tree into ordered fill records. Entering a block writes its scan segments back and
// forth, preceded by connection points from the previous record onto its first line; leaving a block to reach
// another writes run points through the middles of its links, so that the path travels inside the block instead
// of crossing open ground. Lines are horizontal here: line k + 1 lies one spacing towards +y from line k.
#pragma once

#include <optional>

#include "kuv/geometry/fills/line_fill_blocks.h"

namespace kuv {

// Depth first: walk kind 1 for blocks of a first child list, 2 for the top and second lists. The top block is
// visited with walk kind 2, direction 0 and the previous pass's last record; the walk ends as soon as every block
// of the plan has been written.
void VisitFillBlock(BlockPlan& plan, FillBlock& block, int walkKind, BYTE direction, const tagStitch_Fill* previous);
// The block's segments, from its last link back to its first when the direction is set or the block grew only
// towards smaller lines (not in mode 12); consecutive segments alternate in direction except in mode 10.
void EmitBlockSegments(BlockPlan& plan, FillBlock& block, BYTE direction, const tagStitch_Fill* previous);
// Run points through the middles of the block's links, backwards when the direction is set (unless the block grew
// only towards smaller lines); the ends of a run are turning points.
void RunThroughBlock(BlockPlan& plan, FillBlock& block, BYTE direction);
// Straightens the start of a run through link `linkIndex` after the last turning point: either moves the last
// record onto the link's middle, or answers the x that the run point after it is to take.
std::optional<double> AdjustRunEnd(int linkIndex, BlockPlan& plan, FillBlock& block);

}  // namespace kuv
