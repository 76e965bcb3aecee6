#include "kuv/stitch/regionfill/band_records.h"

#include <algorithm>
#include <unordered_map>

namespace kuv::regionfill {

namespace {

constexpr BYTE kFlockingMode = 1;

using Record = tagChongKongFillParm;

// The rectangles still to be taken, in the order given, and every rectangle by its bottom.
struct RectangleSets {
  CList<const RECT*, const RECT*> pending;
  std::unordered_map<LONG, std::vector<const RECT*>> byBottom;
  bool topsInOrder = true;  // band order: no pending rectangle after one lower down starts higher up
  bool joinCheck = true;
};

// Two rectangles or more of the whole set end at d's top over it: d is joined there by separate branches.
bool JoinedFromAbove(const RectangleSets& sets, const RECT& d) {
  const auto band = sets.byBottom.find(d.top);
  if (band == sets.byBottom.end()) return false;
  int count = 0;
  for (const RECT* r : band->second)
    if (OverlapInX(*r, d) && ++count >= 2) return true;
  return false;
}

// The pending rectangles after `current`, in list order, that start at c's bottom and overlap it.
std::vector<POSITION> CandidatesBelow(const RectangleSets& sets, POSITION current, const RECT& c) {
  std::vector<POSITION> candidates;
  POSITION pos = current;
  sets.pending.GetNext(pos);
  while (pos) {
    const POSITION here = pos;
    const RECT& r = *sets.pending.GetNext(pos);
    if (sets.topsInOrder && r.top > c.bottom) break;
    if (r.top == c.bottom && OverlapInX(r, c)) candidates.push_back(here);
  }
  return candidates;
}

void AdoptChild(Record& record, std::unique_ptr<Record> child) {
  child->parent = &record;
  record.children.push_back(std::move(child));
}

// One column from the rectangle at `pos`, with its children. Takes what it uses off the pending list and leaves
// `pos` at the node to go on from (null at the end of the list).
std::unique_ptr<Record> BuildFillParmColumn(POSITION& pos, RectangleSets& sets) {
  CList<const RECT*, const RECT*>& pending = sets.pending;
  const RECT* c = pending.GetAt(pos);
  auto record = std::make_unique<Record>();
  record->rects.AddTail(c);
  record->top = c->top;
  record->bottom = c->bottom;
  if (pos == pending.GetTailPosition()) {
    pending.RemoveAt(pos);
    pos = nullptr;
    return record;
  }
  POSITION current = pos;
  for (;;) {
    const std::vector<POSITION> candidates = CandidatesBelow(sets, current, *c);
    if (candidates.empty()) break;
    if (candidates.size() >= 2) {
      // Children only take rectangles further down, so the other candidates stay pending meanwhile.
      for (POSITION candidate : candidates) AdoptChild(*record, BuildFillParmColumn(candidate, sets));
      break;
    }
    POSITION next = candidates.front();
    const RECT* d = pending.GetAt(next);
    if (sets.joinCheck && JoinedFromAbove(sets, *d)) {
      AdoptChild(*record, BuildFillParmColumn(next, sets));
      break;
    }
    record->rects.AddTail(d);
    record->bottom = d->bottom;
    pending.RemoveAt(current);
    current = next;
    if (current == pending.GetTailPosition()) {
      pending.RemoveAt(current);
      pos = nullptr;
      return record;
    }
    c = d;
  }
  POSITION after = current;
  pending.GetNext(after);
  pos = after;
  pending.RemoveAt(current);
  return record;
}

const RECT& LastRectOf(const Record& record) { return *record.rects.GetTail(); }
const RECT& FirstRectOf(const Record& record) { return *record.rects.GetHead(); }

}  // namespace

void CollectFillParmTree(std::vector<tagChongKongFillParm*>& members, tagChongKongFillParm& record) {
  members.push_back(&record);
  for (const std::unique_ptr<Record>& child : record.children) CollectFillParmTree(members, *child);
}

bool LinkFillParmBelow(std::unique_ptr<tagChongKongFillParm>& column, const tagChongKongFillParm& probe,
                       tagChongKongFillParm& tree) {
  const RECT& above = LastRectOf(probe);
  if (tree.top == above.bottom && OverlapInX(FirstRectOf(tree), above)) {
    if (tree.link) {
      Record* end = column.get();
      while (end->link) end = end->link.get();
      end->link = std::move(tree.link);
    }
    tree.link = std::move(column);
    return true;
  }
  for (const std::unique_ptr<Record>& child : tree.children)
    if (LinkFillParmBelow(column, probe, *child)) return true;
  return false;
}

void BuildChongKongFillParms(BYTE mode, const RECT* rects, int count, ChongKongFillParmArray& records,
                             double minimumHeight) {
  RectangleSets sets;
  sets.joinCheck = mode != kFlockingMode;
  LONG previousTop = 0;
  for (int i = 0; i < count; ++i) {
    const RECT& r = rects[i];
    if (r.top >= r.bottom) continue;
    if (!sets.pending.IsEmpty() && r.top < previousTop) sets.topsInOrder = false;
    previousTop = r.top;
    sets.pending.AddTail(&r);
    sets.byBottom[r.bottom].push_back(&r);
  }

  const size_t rectangles = size_t(sets.pending.GetCount());
  POSITION pos = sets.pending.GetHeadPosition();
  while (pos && records.size() < rectangles && !sets.pending.IsEmpty()) {
    records.push_back(BuildFillParmColumn(pos, sets));
    if (!pos) {
      if (sets.pending.IsEmpty()) break;
      pos = sets.pending.GetHeadPosition();
    }
  }

  // A column leading into another tree is reached through that tree from now on.
  const size_t n = records.size();
  for (size_t i = 1; i < n; ++i) {
    std::vector<Record*> members;
    CollectFillParmTree(members, *records[i]);
    bool attached = false;
    for (size_t m = 0; m < members.size() && !attached; ++m)
      for (size_t k = 0; k < n && !attached; ++k)
        if (k != i && records[k]) attached = LinkFillParmBelow(records[i], *members[m], *records[k]);
  }

  for (size_t i = 1; i < n; ++i) {
    std::unique_ptr<Record>& slot = records[i];
    // A lone sliver is not stitched; a tree attached to it keeps its place.
    if (slot && !slot->parent && slot->children.empty() && slot->bottom - slot->top < minimumHeight) {
      std::unique_ptr<Record> attached = std::move(slot->link);
      slot = std::move(attached);
    }
  }
  records.erase(std::remove(records.begin() + (n > 0 ? 1 : 0), records.end(), nullptr), records.end());
}

}  // namespace kuv::regionfill
