#include "kuv/stitch/regionfill/travel_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/motif_clipping.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

double Distance(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double ToLine(const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& p) {
  double distance = 0;
  DistancePointToLine(a, b, p, distance);
  return distance;
}

double ToFirstRow(const su_FillBlock& block, const su_CalcPoint& p) {
  return ToLine(block.firstStart, block.firstEnd, p);
}

double ToLastRow(const su_FillBlock& block, const su_CalcPoint& p) { return ToLine(block.lastStart, block.lastEnd, p); }

su_CalcPoint Midpoint(const su_CalcPoint& a, const su_CalcPoint& b) {
  return CalcPointAt((a.x + b.x) / 2, (a.y + b.y) / 2);
}

void AppendTurnPoint(su_CalcList& travel, const su_CalcPoint& point) {
  su_CalcPoint marked = point;
  marked.pointKind = kTurnTravelKind;
  AppendPointCopy(travel, marked);
}

// Whether block A faces B with its first row (on a tie too).
bool FacesWithFirstRow(const su_FillBlock& a, const su_FillBlock& b) {
  return ToFirstRow(a, b.midMiddle) <= ToLastRow(a, b.midMiddle);
}

// The run from the start row along S's spine, by the start form; the target row is where it heads.
void LayStartPart(StartRunForm form, const su_RowEndChoice& start, const su_FillBlock& s, const su_FillOrderItem& first,
                  bool startBlockIsFirst, const su_CalcPoint& targetStart, const su_CalcPoint& targetEnd,
                  su_CalcList& travel) {
  AppendPointCopy(travel, start.point);
  if (form == StartRunForm::kPlain && start.row) {
    const su_CalcSpan& row = SpanOf(start.row);
    AppendPointCopy(travel, Midpoint(RowStart(row), RowEnd(row)));
  }
  SpineWalkFromRow(s.spine, s.rows.count - start.rowNumber, targetStart, targetEnd, travel);
  if (form == StartRunForm::kTatami && startBlockIsFirst)
    AppendPointCopy(travel, first.enterAtFirst ? s.firstStart : s.lastStart);
}

void TravelAlongPath(const std::vector<const su_FillBlock*>& path, const su_FillOrderItem* fromItem,
                     su_FillOrderItem& target, su_CalcPoint& current, bool fromStart) {
  for (size_t k = 0; k + 2 < path.size(); ++k)
    TravelThroughBlock(*path[k], *path[k + 1], *path[k + 2], fromItem, target, current, fromStart || k > 0);
}

std::vector<const su_FillBlock*> PathBlocks(const su_CalcList& path) {
  std::vector<const su_FillBlock*> blocks;
  for (const su_CalcNode* cell = path.head; cell; cell = cell->next) blocks.push_back(&BlockOf(BlockOfCell(cell)));
  return blocks;
}

// The point of segment a-b nearest to x; a when the two coincide.
su_CalcPoint FootOnSegment(const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& x) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  const double t = squared > 0 ? std::clamp(((x.x - a.x) * dx + (x.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
  return CalcPointAt(a.x + t * dx, a.y + t * dy);
}

}  // namespace

void LayTravelRuns(StartRunForm form, const su_RowEndChoice& start, const su_RegionTREE& tree, su_CalcList& order,
                   const su_CalcList& blocks, const su_CalcList& links) {
  if (!order.head || !blocks.head) return;
  TravelFromStart(form, start, tree, order);

  std::unordered_map<const su_CalcNode*, su_FillOrderItem*> itemOf;
  for (su_CalcNode* node = order.head; node; node = node->next) {
    auto* item = static_cast<su_FillOrderItem*>(node->data);
    itemOf.emplace(item->block, item);
  }
  for (const su_CalcNode* node = links.head; node; node = node->next) {
    const auto& link = *static_cast<const su_BlockLink*>(node->data);
    const auto from = itemOf.find(link.from);
    const auto to = itemOf.find(link.to);
    if (link.path.count < 2 || from == itemOf.end() || to == itemOf.end()) continue;
    if (link.path.count == 2) {
      TravelDirect(*from->second, *to->second);
      continue;
    }
    const std::vector<const su_FillBlock*> path = PathBlocks(link.path);
    su_CalcPoint current;
    TravelAlongPath(path, from->second, *to->second, current, false);
    TravelArrive(*path.back(), *to->second, current);
  }
}

void TravelFromStart(StartRunForm form, const su_RowEndChoice& start, const su_RegionTREE& tree, su_CalcList& order) {
  if (!order.head || !start.block) return;
  su_FillOrderItem& first = *static_cast<su_FillOrderItem*>(order.head->data);
  const su_FillBlock& s = BlockOf(start.block);
  const su_FillBlock& k = BlockOf(first.block);
  // The start run goes in front of whatever the first item's travel holds.
  su_CalcList laterTravel;
  CalcListAppendNodes(laterTravel, first.travel);

  OwnedCalcList<su_CalcNode*> path;
  if (first.block != start.block && RegionTreePaths(tree).Find(start.block, first.block, path.list) &&
      path.list.count >= 2) {
    const std::vector<const su_FillBlock*> blocks = PathBlocks(path.list);
    const su_FillBlock& next = *blocks[1];
    su_CalcPoint targetStart;
    su_CalcPoint targetEnd;
    NearerRowOfBlock(s, next, targetStart, targetEnd);
    LayStartPart(form, start, s, first, false, targetStart, targetEnd, first.travel);
    if (blocks.size() == 2) {
      const su_CalcPoint into = form == StartRunForm::kPlain ? BridgePoint(s, k) : k.firstStart;
      AppendPointCopy(first.travel, into);
      SpineWalk(first.travel, into, k);
    } else {
      su_CalcPoint current = BridgePoint(s, next);
      TravelAlongPath(blocks, nullptr, first, current, true);
      const su_CalcPoint last = *PointOf(first.travel.tail);
      TravelArrive(k, first, last);
    }
  } else if (!(s.rows.count == 1 && start.row == s.rows.head)) {
    // The start block is sewn first (or cannot be left through the tree): head for its entry row.
    const bool atFirst = first.enterAtFirst != 0;
    LayStartPart(form, start, s, first, first.block == start.block, atFirst ? s.firstStart : s.lastStart,
                 atFirst ? s.firstEnd : s.lastEnd, first.travel);
  }
  CalcListAppendNodes(first.travel, laterTravel);
}

void AppendTravelSteps(const su_CalcPoint& from, const su_CalcPoint& to, su_CalcList& travel) {
  const double d = Distance(from, to);
  const double pieces = 1 + std::floor(d / kTravelStepLength);
  CheckAddedCount(pieces);
  const double step = d / pieces;
  for (int i = 0; i < int(pieces); ++i) {
    su_CalcPoint point;
    PointAtDistance(point, from, to, i * step);
    AppendPointCopy(travel, point);
  }
}

void TravelDirect(const su_FillOrderItem& earlier, su_FillOrderItem& later) {
  const su_CalcPoint exit = ExitCorner(earlier);
  const su_CalcPoint entry = EntryCorner(later);
  if (Distance(exit, entry) <= kTravelStepLength) return;
  if (std::abs(exit.lineIndex - entry.lineIndex) <= 1) {
    AppendTravelSteps(exit, entry, later.travel);
    return;
  }
  const su_FillBlock& e = BlockOf(earlier.block);
  const su_FillBlock& l = BlockOf(later.block);
  AppendPointCopy(later.travel, exit);
  const su_CalcPoint inside = InsideRowPoint(l, BridgePoint(e, l));
  AppendPointCopy(later.travel, inside);
  SpineWalk(later.travel, inside, l);
  AppendPointCopy(later.travel, entry);
}

void TravelThroughBlock(const su_FillBlock& a, const su_FillBlock& m, const su_FillBlock& b,
                        const su_FillOrderItem* aItem, su_FillOrderItem& target, su_CalcPoint& current,
                        bool laterSection) {
  if (!laterSection && aItem) current = ExitCorner(*aItem);
  if (SameSideOfRow(m, a, b)) {
    // A and B lie on one side of M: the run turns just inside M.
    const su_CalcPoint fromA = BridgePoint(a, m);
    const su_CalcPoint toB = BridgePoint(m, b);
    const su_CalcPoint aim =
        Distance(fromA, toB) > Distance(current, toB) ? Midpoint(current, toB) : Midpoint(fromA, toB);
    AppendTurnPoint(target.travel, current);
    AppendTurnPoint(target.travel, InsideRowPoint(m, aim));
    current = toB;
    return;
  }
  AppendTurnPoint(target.travel, current);
  SpineWalk(target.travel, current, m);
  current = *PointOf(target.travel.tail);
}

void TravelArrive(const su_FillBlock& block, su_FillOrderItem& target, const su_CalcPoint& current) {
  AppendPointCopy(target.travel, current);
  const bool nearerFirst = ToFirstRow(block, current) < ToLastRow(block, current);
  if (nearerFirst == (target.enterAtFirst != 0))
    AppendPointCopy(target.travel, EntryCorner(target));
  else
    SpineWalk(target.travel, current, block);
}

su_CalcPoint EntryCorner(const su_FillOrderItem& item) {
  const su_FillBlock& block = BlockOf(item.block);
  if (item.enterAtFirst) return item.enterAtStart ? block.firstStart : block.firstEnd;
  return item.enterAtStart ? block.lastStart : block.lastEnd;
}

su_CalcPoint ExitCorner(const su_FillOrderItem& item) {
  const su_FillBlock& block = BlockOf(item.block);
  // Rows alternate: an even count leaves at the side it entered, an odd count at the other.
  const bool atStart = (block.rows.count % 2 == 0) == (item.enterAtStart != 0);
  if (item.enterAtFirst) return atStart ? block.lastStart : block.lastEnd;
  return atStart ? block.firstStart : block.firstEnd;
}

su_CalcPoint BridgePoint(const su_FillBlock& a, const su_FillBlock& b) {
  const bool aFirst = FacesWithFirstRow(a, b);
  const bool bFirst = FacesWithFirstRow(b, a);
  const double aLength = aFirst ? Distance(a.firstStart, a.firstEnd) : Distance(a.lastStart, a.lastEnd);
  const double bLength = bFirst ? Distance(b.firstStart, b.firstEnd) : Distance(b.lastStart, b.lastEnd);
  if (bLength <= aLength) return bFirst ? b.midFirst : b.midLast;
  return aFirst ? a.midFirst : a.midLast;
}

su_CalcPoint InsideRowPoint(const su_FillBlock& m, const su_CalcPoint& x) {
  const double height = ToLastRow(m, m.midFirst);
  const bool nearFirst = ToFirstRow(m, x) < ToLastRow(m, x);
  // The foot stays on the row: one beyond its ends would take the point out of the block.
  const su_CalcPoint foot =
      nearFirst ? FootOnSegment(m.firstStart, m.firstEnd, x) : FootOnSegment(m.lastStart, m.lastEnd, x);
  const double inset = height > 10 ? 5 : 0.2 * height;
  su_CalcPoint inside;
  PointAtDistance(inside, foot, x, -inset);
  // Where the block narrows at the row's end the point would leave it; the row itself is then the way in.
  return !m.outline.head || IsPointInCalcPolygon(m.outline, inside) >= 0 ? inside : foot;
}

void SpineWalk(su_CalcList& travel, const su_CalcPoint& x, const su_FillBlock& m) {
  // The spine runs from the last row's midpoint to the first row's.
  AppendFillPointsCopy(m.spine, travel, ToLastRow(m, x) < ToFirstRow(m, x) ? 1 : 0);
}

void SpineWalkFromRow(const su_CalcList& spine, INT position, const su_CalcPoint& targetStart,
                      const su_CalcPoint& targetEnd, su_CalcList& travel) {
  if (!spine.head) return;
  position = std::clamp(position, INT(0), spine.count - 1);
  const su_CalcNode* node = spine.head;
  for (INT i = 0; i < position; ++i) node = node->next;
  const bool towardLastRow = ToLine(targetStart, targetEnd, *PointOf(spine.head)) <
                             ToLine(targetStart, targetEnd, *PointOf(spine.tail));
  for (; node; node = towardLastRow ? node->prev : node->next) AppendPointCopy(travel, *PointOf(node));
}

void NearerRowOfBlock(const su_FillBlock& a, const su_FillBlock& b, su_CalcPoint& rowStart, su_CalcPoint& rowEnd) {
  const bool first = FacesWithFirstRow(a, b);
  rowStart = first ? a.firstStart : a.lastStart;
  rowEnd = first ? a.firstEnd : a.lastEnd;
}

bool SameSideOfRow(const su_FillBlock& m, const su_FillBlock& a, const su_FillBlock& b) {
  return CrossProduct3(m.firstStart, m.firstEnd, a.midMiddle) * CrossProduct3(m.firstStart, m.firstEnd, b.midMiddle) >
         0;
}

}  // namespace kuv::regionfill
