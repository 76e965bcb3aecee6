#include "kuv/geometry/fills/line_fill_blocks.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/fills/line_fill_walk.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

int LineOf(const ScanLink* link) { return link->first->line; }

bool AreBoundaryNeighbours(const ScanNode* c, const ScanNode* d) { return c->next == d || c->previous == d; }

bool HasNeighbourIn(const ScanNode* c, const ScanLink* m) {
  return AreBoundaryNeighbours(c, m->first) || AreBoundaryNeighbours(c, m->second);
}

// One of m's crossings is a boundary neighbour of one of e's.
bool Touches(const ScanLink* m, const ScanLink* e) {
  return HasNeighbourIn(m->first, e) || HasNeighbourIn(m->second, e);
}

// Each of v's crossings has a boundary neighbour among m's.
bool Continues(const ScanLink* m, const ScanLink* v) {
  return HasNeighbourIn(v->first, m) && HasNeighbourIn(v->second, m);
}

struct XRange {
  double low, high;
};

XRange RangeOf(const ScanLink* link) {
  const double a = link->first->point.x, b = link->second->point.x;
  return {std::min(a, b), std::max(a, b)};
}

bool Within(const XRange& inner, const XRange& outer) { return outer.low <= inner.low && inner.high <= outer.high; }

bool Meets(const XRange& s, const XRange& e) {
  return (e.low <= s.low && s.low <= e.high) || (e.low <= s.high && s.high <= e.high) ||
         (s.low <= e.low && e.high <= s.high);
}

// Extends the block from v line by line (step -1 or +1) with the first unused link that continues it.
void Extend(BlockPlan& plan, FillBlock& block, ScanLink* v, int step) {
  while (const std::vector<ScanLink*>* row = plan.Row(LineOf(v) + step)) {
    ScanLink* next = nullptr;
    for (ScanLink* m : *row) {
      if (!m->used && Continues(m, v)) {
        next = m;
        break;
      }
    }
    if (!next) return;
    next->used = 1;
    block.links.push_back(next);
    v = next;
  }
}

FillBlock& NewChild(FillBlock& parent, BYTE kind) {
  auto& list = kind == kFirstListBlock ? parent.firstChildren : parent.secondChildren;
  auto child = std::make_unique<FillBlock>();
  child->kind = kind;
  list.push_back(std::move(child));
  return *list.back();
}

// The crossing's point in the frame of the previous pass's records.
tagxypoint UnrotatedPoint(const ScanNode* crossing, const FillPassInfo* passInfo) {
  tagxypoint p{crossing->point.x, crossing->point.y};
  if (!passInfo || !passInfo->rotated) return p;
  const double a = passInfo->angle * kPi / 180.0;
  const double dx = p.x - passInfo->centreX, dy = p.y - passInfo->centreY;
  return {passInfo->centreX + dx * std::cos(a) - dy * std::sin(a),
          passInfo->centreY + dy * std::cos(a) + dx * std::sin(a)};
}

ScanLink* NearestLink(const std::vector<ScanLink*>& links, const tagStitch_Fill& previous,
                      const FillPassInfo* passInfo) {
  ScanLink* best = nullptr;
  double bestDistance = 0;
  for (ScanLink* link : links) {
    const tagxypoint a = UnrotatedPoint(link->first, passInfo);
    const tagxypoint b = UnrotatedPoint(link->second, passInfo);
    const double distance =
        std::min(GetDistance(a.x, a.y, previous.x, previous.y), GetDistance(b.x, b.y, previous.x, previous.y));
    if (!best || distance < bestDistance) {
      best = link;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

bool CompareLinksByLine(const ScanLink* a, const ScanLink* b) { return a->first->line < b->first->line; }

BlockPlan BuildFillBlockPlan(const tagStitch_Fill* previous, std::vector<ScanLink*>& links, StitchFillList& records,
                             FillPassInfo* passInfo) {
  BlockPlan plan;
  plan.records = &records;
  plan.passInfo = passInfo;
  if (links.empty()) return plan;

  // Links of one line keep their order.
  std::stable_sort(links.begin(), links.end(), CompareLinksByLine);
  for (std::size_t i = 0; i < links.size(); ++i) links[i]->linkSerial = int(i) + 1;
  plan.firstLine = LineOf(links.front());
  plan.lastLine = LineOf(links.back());
  plan.rows.resize(std::size_t(plan.lastLine - plan.firstLine) + 1);
  for (ScanLink* link : links) plan.rows[std::size_t(LineOf(link) - plan.firstLine)].push_back(link);

  ScanLink* start = previous ? NearestLink(links, *previous, passInfo) : links.front();
  LineFillShared().nextBlockSerial = 1;
  plan.top = std::make_unique<FillBlock>();
  GrowFillBlock(plan, *plan.top, start, previous != nullptr, kGrowNormal);
  return plan;
}

void PlanFillBlocks(const tagStitch_Fill* previous, std::vector<ScanLink*>& links, StitchFillList& records,
                    FillPassInfo* passInfo) {
  BlockPlan plan = BuildFillBlockPlan(previous, links, records, passInfo);
  if (plan.top) VisitFillBlock(plan, *plan.top, 2, 0, previous);
}

int GrowFillBlock(BlockPlan& plan, FillBlock& block, ScanLink* start, bool hasStartPoint, int mode) {
  if (start->used) return 0;
  plan.blocks.push_back(&block);
  block.serial = LineFillShared().nextBlockSerial++;
  block.startLink = start;
  start->used = 1;

  if (!hasStartPoint) Extend(plan, block, start, -1);
  block.lowerCount = int(block.links.size());
  block.links.push_back(start);
  if (!hasStartPoint) Extend(plan, block, start, +1);

  // Stable where an unstable sort would do: a block holds one link per line, so no two keys are equal anyway.
  std::stable_sort(block.links.begin(), block.links.end(), CompareLinksByLine);
  plan.linkCount += int(block.links.size());
  for (ScanLink* link : block.links) link->blockSerial = block.serial;

  if (block.links.size() > 1 && mode == kGrowNormal) {
    if (block.links.back() == start && block.kind == kSecondListBlock) {
      start->used = 0;
      return 0;
    }
  } else if (mode == kGrowDetachedAfter || mode == kGrowDetachedBefore) {
    FindBlockNeighbours(plan, block, 1);
    FindBlockNeighbours(plan, block, 0);
    return 1;
  }

  FindBlockNeighbours(plan, block, 1);
  FindBlockNeighbours(plan, block, 0);
  if (block.firstChildren.empty() && block.secondChildren.empty()) {
    if (!FindDetachedBlocks(plan, block, 1)) FindDetachedBlocks(plan, block, 0);
  }
  return 1;
}

void FindBlockNeighbours(BlockPlan& plan, FillBlock& block, int side) {
  if (block.links.empty()) return;
  const ScanLink* e = side == 1 ? block.links.front() : block.links.back();
  const std::vector<ScanLink*>* row = plan.Row(LineOf(e) + (side == 1 ? -1 : 1));
  if (!row) return;
  const XRange range = RangeOf(e);

  std::vector<ScanLink*> candidates;
  for (ScanLink* s : *row) {
    if (!s->used && (Touches(s, e) || Meets(RangeOf(s), range))) candidates.push_back(s);
  }
  if (block.setAside && !block.setAside->empty()) {
    for (std::size_t i = candidates.size(); i-- > 0;) {
      const bool touchesSetAside = std::any_of(block.setAside->begin(), block.setAside->end(),
                                               [&](const ScanLink* a) { return Touches(candidates[i], a); });
      if (touchesSetAside) candidates.erase(candidates.begin() + std::ptrdiff_t(i));
    }
  }
  if (candidates.empty()) return;

  std::shared_ptr<std::vector<ScanLink*>> newSetAside;
  if (candidates.size() > 1) {
    const auto inside = std::find_if(candidates.begin(), candidates.end(),
                                     [&](const ScanLink* c) { return Within(RangeOf(c), range); });
    if (inside != candidates.end()) {
      const ScanLink* c = *inside;
      newSetAside = std::make_shared<std::vector<ScanLink*>>();
      for (std::size_t i = candidates.size(); i-- > 0;) {
        ScanLink* s = candidates[i];
        if (s != c && !Touches(s, c) && !Touches(s, e) && !Within(RangeOf(s), range)) {
          newSetAside->push_back(s);
          candidates.erase(candidates.begin() + std::ptrdiff_t(i));
        }
      }
    }
  }

  const BYTE kind = side == 1 ? kFirstListBlock : kSecondListBlock;
  if (candidates.size() == 1) {
    GrowFillBlock(plan, NewChild(block, kind), candidates.front(), false, kGrowNormal);
    return;
  }

  // Several: the first, unless the row's unused links end with the candidates but do not start with them.
  const auto unused = [](const ScanLink* s) { return !s->used; };
  const auto firstUnused = std::find_if(row->begin(), row->end(), unused);
  const auto lastUnused = std::find_if(row->rbegin(), row->rend(), unused);
  ScanLink* chosen = candidates.front();
  if (*firstUnused != candidates.front() && *lastUnused == candidates.back()) chosen = candidates.back();

  auto siblings = std::make_shared<std::vector<ScanLink*>>();
  for (ScanLink* s : candidates) {
    if (s != chosen) siblings->push_back(s);
  }
  const auto growSibling = [&](ScanLink* from) {
    FillBlock& child = NewChild(block, kind);
    child.setAside = newSetAside;
    child.siblings = siblings;
    from->sibling = ++plan.siblingCounter;
    GrowFillBlock(plan, child, from, false, kGrowNormal);
  };
  growSibling(chosen);
  for (ScanLink* s : candidates) {
    if (!s->used) growSibling(s);
  }
}

int FindDetachedBlocks(BlockPlan& plan, FillBlock& block, int side) {
  if (block.links.empty()) return 0;
  const ScanLink* e = side == 1 ? block.links.front() : block.links.back();
  const std::vector<ScanLink*>* row = plan.Row(LineOf(e));
  if (!row) return 0;
  ScanLink* candidate = nullptr;
  int count = 0;
  for (ScanLink* s : *row) {
    if (!s->used && Touches(s, e)) {
      candidate = s;
      ++count;
    }
  }
  if (count != 1) return 0;
  if (block.siblings && std::find(block.siblings->begin(), block.siblings->end(), candidate) != block.siblings->end()) {
    return 0;
  }
  FillBlock& child = NewChild(block, side == 1 ? kSecondListBlock : kFirstListBlock);
  child.parentStartLink = block.startLink;
  GrowFillBlock(plan, child, candidate, false, side == 1 ? kGrowDetachedBefore : kGrowDetachedAfter);
  return 1;
}

}  // namespace kuv
