// Travel runs between consecutive blocks of a tree fill order: for every item, the points the needle travels
// along before the item's block is sewn, straight in steps of at most 25 units between neighbouring rows, else
// along the spines of the blocks crossed, so that they lie under rows sewn afterwards. The first item also gets
// the run from the fill's start into its block.
#pragma once

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/fill_block.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/region_tree.h"

namespace kuv::regionfill {

// The point kind of travel points laid where a run turns inside a block.
inline constexpr BYTE kTurnTravelKind = 8;

// How the run from the fill's start begins: the plain form passes the start row's midpoint and bridges into the
// next block; the tatami form ends at the entry row's start and enters the next block at its first row's start.
enum class StartRunForm { kPlain, kTatami };

// The start run, then one run per link (in fill order) into the link's later item.
void LayTravelRuns(StartRunForm form, const su_RowEndChoice& start, const su_RegionTREE& tree, su_CalcList& order,
                   const su_CalcList& blocks, const su_CalcList& links);
// The run from the start row of the start block into the first item's block, put at the head of its travel.
void TravelFromStart(StartRunForm form, const su_RowEndChoice& start, const su_RegionTREE& tree, su_CalcList& order);

// The longest straight travel step.
inline constexpr double kTravelStepLength = 25;

// Appends the points that cut the way from `from` to `to` into 1 + trunc(d / 25) equal steps: `from` and every
// step's end but the last, so `to` itself is left out.
void AppendTravelSteps(const su_CalcPoint& from, const su_CalcPoint& to, su_CalcList& travel);

// Between neighbouring blocks: nothing for corners 25 units apart or closer; straight steps for corners on
// neighbouring scan lines; else through the later block's spine.
void TravelDirect(const su_FillOrderItem& earlier, su_FillOrderItem& later);
// One block M of a longer path, between A and B; `current` is where the run stands and moves on. The first
// section of a link (`laterSection` false) starts at the exit corner of A's item.
void TravelThroughBlock(const su_FillBlock& a, const su_FillBlock& m, const su_FillBlock& b,
                        const su_FillOrderItem* aItem, su_FillOrderItem& target, su_CalcPoint& current,
                        bool laterSection);
// The end of a longer path in the target's block.
void TravelArrive(const su_FillBlock& block, su_FillOrderItem& target, const su_CalcPoint& current);

// The corner at which the item's block is entered, and the one at which it is left.
su_CalcPoint EntryCorner(const su_FillOrderItem& item);
su_CalcPoint ExitCorner(const su_FillOrderItem& item);

// The midpoint of the shorter of the two rows by which blocks A and B face each other.
su_CalcPoint BridgePoint(const su_FillBlock& a, const su_FillBlock& b);
// A point just inside M beyond its first or last row, whichever lies nearer to X, from the point of that row
// nearest to X.
su_CalcPoint InsideRowPoint(const su_FillBlock& m, const su_CalcPoint& x);
// Appends M's spine, starting at the end nearer to X.
void SpineWalk(su_CalcList& travel, const su_CalcPoint& x, const su_FillBlock& m);
// Appends the spine from the point at `position` (counted from the last row's end, clamped to the spine) to the
// end whose midpoint lies nearer to the target row's line (the first row's end on a tie).
void SpineWalkFromRow(const su_CalcList& spine, INT position, const su_CalcPoint& targetStart,
                      const su_CalcPoint& targetEnd, su_CalcList& travel);
// The ends of A's first or last row, whichever lies nearer to B's middle (the first on a tie).
void NearerRowOfBlock(const su_FillBlock& a, const su_FillBlock& b, su_CalcPoint& rowStart, su_CalcPoint& rowEnd);
// Whether A's and B's middles lie strictly on one side of M's first row.
bool SameSideOfRow(const su_FillBlock& m, const su_FillBlock& a, const su_FillBlock& b);

}  // namespace kuv::regionfill
