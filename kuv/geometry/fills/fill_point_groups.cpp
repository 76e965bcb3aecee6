#include "kuv/geometry/fills/fill_point_groups.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace kuv {

namespace {

void RemoveTrailingUngrouped(StitchFillList& list) {
  POSITION pos = list.GetHeadPosition();
  while (pos != nullptr) {
    const tagStitch_Fill& record = list.GetNext(pos);
    if (record.lineMarker != 0 || record.blockSerial <= 0) continue;
    while (pos != nullptr) {
      const tagStitch_Fill& following = list.GetAt(pos);
      if (following.lineMarker != 0 || following.blockSerial != -1) break;
      const POSITION gone = pos;
      list.GetNext(pos);
      list.RemoveAt(gone);
    }
  }
}

// Inserts the records in order, the first right after `after` (at the head when there is none).
void InsertChain(StitchFillList& list, POSITION after, const std::vector<const tagStitch_Fill*>& records) {
  for (const tagStitch_Fill* record : records) {
    after = after != nullptr ? list.InsertAfter(after, *record) : list.AddHead(*record);
  }
}

void ReorderGroup(StitchFillList& list, int serial, const std::vector<POSITION>& nodes) {
  const std::size_t k = nodes.size();
  if (k < 3) return;
  POSITION before = nodes[0];
  list.GetPrev(before);

  bool rotate = false;
  if (before != nullptr && serial > 1) {
    const double y = list.GetAt(before).y;
    for (std::size_t i = 2; i < k && !rotate; ++i) {
      const tagStitch_Fill& r = list.GetAt(nodes[i]);
      rotate = r.lineMarker != 0 && std::fabs(y - r.y) < 0.01;
    }
  }

  const tagStitch_Fill& first = list.GetAt(nodes[0]);
  const tagStitch_Fill& last = list.GetAt(nodes[k - 1]);
  const bool firstIsSegmentEnd = first.lineMarker == kLineMarkerStart || first.lineMarker == kLineMarkerEnd;
  if (!firstIsSegmentEnd && last.lineMarker != 0) return;
  std::size_t d = 0;
  while (d < k && list.GetAt(nodes[d]).lineMarker != 0) ++d;
  if (d == k || d < 3 || k - d < 2 || first.linkSerial != last.linkSerial) return;

  // Copies are taken before any node goes.
  std::vector<tagStitch_Fill> copies;
  copies.reserve(k);
  for (POSITION node : nodes) copies.push_back(list.GetAt(node));
  std::vector<const tagStitch_Fill*> tail, head;
  if (rotate) {
    for (std::size_t i = d; i < k; ++i) tail.push_back(&copies[i]);
    for (std::size_t i = 0; i < d; ++i) head.push_back(&copies[i]);
  } else {
    for (std::size_t i = k; i-- > d;) tail.push_back(&copies[i]);
    for (std::size_t i = d; i-- > 0;) head.push_back(&copies[i]);
  }
  InsertChain(list, before, tail);
  POSITION beforeD = nodes[d];
  list.GetPrev(beforeD);
  InsertChain(list, beforeD, head);
  for (POSITION node : nodes) list.RemoveAt(node);
}

}  // namespace

void ReorderFillPointGroups(StitchFillList& list) {
  RemoveTrailingUngrouped(list);

  // The nodes of every block in list order; re-inserting one block leaves the others' nodes where they are.
  std::vector<int> order;
  std::unordered_map<int, std::vector<POSITION>> nodesOf;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    const POSITION here = pos;
    const int serial = list.GetNext(pos).blockSerial;
    if (serial <= 0) continue;
    auto [it, added] = nodesOf.try_emplace(serial);
    if (added) order.push_back(serial);
    it->second.push_back(here);
  }
  for (int serial : order) ReorderGroup(list, serial, nodesOf[serial]);
}

}  // namespace kuv
