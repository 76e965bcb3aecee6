// The working set of one region fill: every list a driver creates, owns and releases. Building the set reads the
// start, end and reference points of the region; destroying it releases every list, contents first, on every path.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/region_tree.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

struct FillWorkSet {
  su_CalcList outer;
  std::unique_ptr<su_CalcList[]> holeLists;  // none for a region without holes
  int holeCount = 0;
  su_CalcList direction;
  FillFrame frame{};
  su_CalcList scanPoints;
  su_CalcList scanRuns;  // su_CalcSpan
  su_CalcList blocks;    // su_FillBlock
  su_RegionTREE tree;
  su_CalcList order;  // su_FillOrderItem
  su_CalcList links;  // su_BlockLink
  su_RowEndChoice startRow;
  su_RowEndChoice endRow;
  su_CalcList points;
  su_CalcList runs;  // su_StitchRun
  su_CalcPoint startPoint;
  su_CalcPoint endPoint;
  std::array<su_CalcPoint, 3> references;

  explicit FillWorkSet(const tagGroupParamBlock& region);
  ~FillWorkSet();
  FillWorkSet(const FillWorkSet&) = delete;
  FillWorkSet& operator=(const FillWorkSet&) = delete;

  // Allocates one empty list per hole; none for a count of 0.
  void AllocateHoles(int count);
  std::span<su_CalcList> Holes() { return {holeLists.get(), size_t(holeCount)}; }
};

}  // namespace kuv::regionfill
