// The block planner of the region line fill: the scan links of one pass grouped into fill blocks, runs of links
// on consecutive lines that the region's boundary joins at both ends, so that they can be stitched back and forth
// without travelling. The blocks form a tree: each knows the blocks that continue it beyond its first line (first
// child list) and beyond its last line (second child list). The tree is then walked into fill records.
#pragma once

#include <memory>
#include <vector>

#include "kuv/geometry/fills/line_fill_records.h"
#include "kuv/geometry/fills/line_fill_scan.h"

namespace kuv {

enum FillBlockKind : BYTE {
  kTopBlock = 0,
  kFirstListBlock = 1,
  kSecondListBlock = 2,
};

// Modes of GrowFillBlock: 0 a block grown as the top or a neighbour, 12 and 13 detached blocks found beside the
// last and the first link.
enum GrowMode { kGrowNormal = 0, kGrowDetachedAfter = 12, kGrowDetachedBefore = 13 };

struct FillBlock {
  std::vector<ScanLink*> links;  // sorted by line after growing
  ScanLink* startLink = nullptr;
  ScanLink* parentStartLink = nullptr;  // detached blocks: the start link of the block they were found from
  int lowerCount = -1;                  // links added before the start link
  int serial = 0;
  BYTE kind = kTopBlock;
  std::shared_ptr<const std::vector<ScanLink*>> setAside;  // links this block's neighbours must not touch
  std::vector<std::unique_ptr<FillBlock>> firstChildren;
  std::vector<std::unique_ptr<FillBlock>> secondChildren;
  std::shared_ptr<const std::vector<ScanLink*>> siblings;  // candidates this block and its siblings grew from
};

struct BlockPlan {
  std::unique_ptr<FillBlock> top;
  std::vector<FillBlock*> blocks;  // every grown block, in order of creation
  StitchFillList* records = nullptr;
  FillPassInfo* passInfo = nullptr;
  int visited = 0;
  std::vector<std::vector<ScanLink*>> rows;  // per line from firstLine to lastLine: links on it, in link order
  int linkCount = 0;
  int firstLine = 0;
  int lastLine = -1;
  int siblingCounter = 0;

  // The row of a line, or null outside the plan's lines.
  const std::vector<ScanLink*>* Row(int line) const {
    if (line < firstLine || line > lastLine) return nullptr;
    return &rows[std::size_t(line - firstLine)];
  }
};

// a's first crossing lies on a smaller line than b's.
bool CompareLinksByLine(const ScanLink* a, const ScanLink* b);

// Orders and numbers the links, builds the rows and grows the block tree from the start link: the first link, or
// with a previous record the link with the crossing nearest to it (the top block then holds that link alone).
// No links give a plan without a top block.
BlockPlan BuildFillBlockPlan(const tagStitch_Fill* previous, std::vector<ScanLink*>& links, StitchFillList& records,
                             FillPassInfo* passInfo);
// BuildFillBlockPlan, then the walk of the tree into the pass's fill records.
void PlanFillBlocks(const tagStitch_Fill* previous, std::vector<ScanLink*>& links, StitchFillList& records,
                    FillPassInfo* passInfo);

// Grows the block from the start link along the lines on both sides (not with a start point) and looks for its
// neighbours. 0 when the start link was already used or a second-list block gives back a start link that ended up
// as its last link; else 1.
int GrowFillBlock(BlockPlan& plan, FillBlock& block, ScanLink* start, bool hasStartPoint, int mode);
// Child blocks on the line before the block's first link (side 1) or after its last link (side 0).
void FindBlockNeighbours(BlockPlan& plan, FillBlock& block, int side);
// 1 when it made a child from the one unused link beside the block's first (side 1) or last (side 0) link.
int FindDetachedBlocks(BlockPlan& plan, FillBlock& block, int side);

}  // namespace kuv
