#include "kuv/model/group_index_lists.h"

#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"

namespace kuv {
namespace {

// Clears the payloads of a list under construction should anything throw before it is handed over.
struct PendingGroupList {
  GroupIndexList list;
  ~PendingGroupList() { ClearGroupIndexList(&list); }
};

void HandOver(PendingGroupList& pending, GroupIndexList& target) {
  ClearGroupIndexList(&target);
  target = std::move(pending.list);
}

template <class T>
T* NewCopy(const void* payload) {
  if (!payload) return nullptr;
  try {
    return new T(*static_cast<const T*>(payload));
  } catch (const std::bad_alloc&) {
    throw CMemoryException();
  }
}

std::unordered_map<POSITION, INT> IndexByPosition(const DesignPointList& points) {
  std::unordered_map<POSITION, INT> index;
  index.reserve(std::size_t(points.GetCount()));
  INT i = 0;
  for (POSITION pos = points.GetHeadPosition(); pos; ++i) {
    index.emplace(pos, i);
    points.GetNext(pos);
  }
  return index;
}

std::vector<POSITION> PositionsByIndex(const DesignPointList& points) {
  std::vector<POSITION> positions;
  positions.reserve(std::size_t(points.GetCount()));
  for (POSITION pos = points.GetHeadPosition(); pos;) {
    positions.push_back(pos);
    points.GetNext(pos);
  }
  return positions;
}

// Index of a position, or the number of points walked (the count) when it is not in the list.
INT OrdinalOf(const std::unordered_map<POSITION, INT>& index, POSITION pos) {
  const auto found = index.find(pos);
  return found != index.end() ? found->second : INT(index.size());
}

POSITION PositionOf(const std::vector<POSITION>& positions, INT ordinal) {
  return ordinal >= 0 && std::size_t(ordinal) < positions.size() ? positions[std::size_t(ordinal)] : nullptr;
}

// Points are counted from a group's start, Bezier control points not counted, until `target` or the group's end.
INT CountToPoint(const DesignPointList& points, const tagGROUP_INDEX& group, POSITION target) {
  INT count = 0;
  for (POSITION pos = group.first; pos;) {
    if (pos == target) return count;
    const POSITION here = pos;
    if (points.GetNext(pos).kind != kPointBezierControl) ++count;
    if (here == group.last) break;
  }
  return count;
}

POSITION PointAtCount(const DesignPointList& points, const tagGROUP_INDEX* group, INT count) {
  if (!group || count < 0) return nullptr;
  for (POSITION pos = group->first; pos;) {
    const POSITION here = pos;
    if (points.GetNext(pos).kind != kPointBezierControl) {
      if (count == 0) return here;
      --count;
    }
    if (here == group->last) break;
  }
  return nullptr;
}

// A group reference and a point inside it, as (group index, count) in the ordinal form.
struct OrdinalRef {
  INT group = -1;
  INT point = -1;
};

class ToOrdinals {
 public:
  ToOrdinals(const DesignPointList& points, const GroupIndexList& groups)
      : m_points(points), m_pointIndex(IndexByPosition(points)) {
    INT i = 0;
    for (POSITION pos = groups.GetHeadPosition(); pos; ++i) {
      m_groupIndex.emplace(pos, i);
      m_groups.push_back(&groups.GetNext(pos));
    }
  }

  tagGROUP_INDEX Entry(const tagGROUP_INDEX& source) const {
    tagGROUP_INDEX entry = source;
    entry.first = OrdinalToSlot(OrdinalOf(m_pointIndex, source.first));
    entry.last = OrdinalToSlot(OrdinalOf(m_pointIndex, source.last));
    entry.attached = nullptr;
    return entry;
  }

  void* Payload(const tagGROUP_INDEX& source) const {
    switch (GroupKindOf(source)) {
      case kGroupConnection: {
        tagDirection_Info* info = NewCopy<tagDirection_Info>(source.attached);
        if (info) {
          const OrdinalRef a = Ref(info->firstGroup, info->firstPiece);
          const OrdinalRef b = Ref(info->secondGroup, info->secondPiece);
          info->firstGroup = OrdinalToSlot(a.group);
          info->firstPiece = OrdinalToSlot(a.point);
          info->secondGroup = OrdinalToSlot(b.group);
          info->secondPiece = OrdinalToSlot(b.point);
        }
        return info;
      }
      case kGroupReference: {
        tagGroupPair* pair = NewCopy<tagGroupPair>(source.attached);
        if (pair) {
          const OrdinalRef ref = Ref(pair->group, pair->point);
          pair->group = OrdinalToSlot(ref.group);
          pair->point = OrdinalToSlot(ref.point);
        }
        return pair;
      }
      default:
        return nullptr;
    }
  }

 private:
  OrdinalRef Ref(POSITION group, POSITION point) const {
    OrdinalRef ref;
    const auto found = m_groupIndex.find(group);
    if (!group || found == m_groupIndex.end()) return ref;
    ref.group = found->second;
    const tagGROUP_INDEX& range = *m_groups[std::size_t(ref.group)];
    // A range that does not start in the point list cannot be walked.
    ref.point = m_pointIndex.count(range.first) ? CountToPoint(m_points, range, point) : -1;
    return ref;
  }

  const DesignPointList& m_points;
  std::unordered_map<POSITION, INT> m_pointIndex;
  std::unordered_map<POSITION, INT> m_groupIndex;
  std::vector<const tagGROUP_INDEX*> m_groups;
};

}  // namespace

void* CloneGroupPayload(const tagGROUP_INDEX& entry) {
  switch (GroupKindOf(entry)) {
    case kGroupConnection: return NewCopy<tagDirection_Info>(entry.attached);
    case kGroupReference: return NewCopy<tagGroupPair>(entry.attached);
    default: return nullptr;
  }
}

void DeleteGroupPayload(BYTE kind, void* payload) {
  if (kind == kGroupConnection) delete static_cast<tagDirection_Info*>(payload);
  if (kind == kGroupReference) delete static_cast<tagGroupPair*>(payload);
}

void ClearGroupIndexList(GroupIndexList* list) {
  if (!list) return;
  for (tagGROUP_INDEX& entry : *list) {
    DeleteGroupPayload(GroupKindOf(entry), entry.attached);
    entry.attached = nullptr;
  }
  list->RemoveAll();
}

void GroupIndexToOrdinals(const DesignPointList& points, const GroupIndexList& source, GroupIndexList& target) {
  const ToOrdinals convert(points, source);
  PendingGroupList pending;
  for (const tagGROUP_INDEX& entry : source) {
    const POSITION at = pending.list.AddTail(convert.Entry(entry));
    pending.list.GetAt(at).attached = convert.Payload(entry);
  }
  HandOver(pending, target);
}

void GroupIndexToPositions(const DesignPointList& points, const GroupIndexList& source, GroupIndexList& target) {
  const std::vector<POSITION> pointAt = PositionsByIndex(points);
  PendingGroupList pending;
  std::vector<tagGROUP_INDEX*> built;
  built.reserve(std::size_t(source.GetCount()));
  for (const tagGROUP_INDEX& entry : source) {
    tagGROUP_INDEX converted = entry;
    converted.first = PositionOf(pointAt, SlotToOrdinal(entry.first));
    converted.last = PositionOf(pointAt, SlotToOrdinal(entry.last));
    converted.attached = nullptr;
    built.push_back(&pending.list.GetAt(pending.list.AddTail(converted)));
  }
  std::vector<POSITION> groupAt;
  groupAt.reserve(built.size());
  for (POSITION pos = pending.list.GetHeadPosition(); pos; pending.list.GetNext(pos)) groupAt.push_back(pos);

  // References are resolved once every entry exists, so an entry may refer to one that follows it.
  const auto resolve = [&](POSITION& group, POSITION& point) {
    const INT index = SlotToOrdinal(group);
    const bool inRange = index >= 0 && std::size_t(index) < built.size();
    group = inRange ? groupAt[std::size_t(index)] : nullptr;
    point = PointAtCount(points, inRange ? built[std::size_t(index)] : nullptr, SlotToOrdinal(point));
  };
  std::size_t i = 0;
  for (const tagGROUP_INDEX& entry : source) {
    tagGROUP_INDEX& out = *built[i++];
    void* payload = CloneGroupPayload(entry);
    out.attached = payload;
    if (!payload) continue;
    if (GroupKindOf(entry) == kGroupConnection) {
      auto* info = static_cast<tagDirection_Info*>(payload);
      resolve(info->firstGroup, info->firstPiece);
      resolve(info->secondGroup, info->secondPiece);
    } else {
      auto* pair = static_cast<tagGroupPair*>(payload);
      resolve(pair->group, pair->point);
    }
  }
  HandOver(pending, target);
}

void GroupIndexToQuiltList(const GroupIndexList& source, const DesignPointList& points, QuiltGroupIndexList& target) {
  const std::vector<POSITION> pointAt = PositionsByIndex(points);
  for (const tagGROUP_INDEX& entry : source) {
    tagGROUP_INDEX_Qui quilt;
    quilt.first = PositionOf(pointAt, SlotToOrdinal(entry.first));
    quilt.last = PositionOf(pointAt, SlotToOrdinal(entry.last));
    quilt.flags = entry.flags;
    quilt.value = entry.value;
    quilt.extra = entry.attached;
    target.AddTail(quilt);
  }
}

}  // namespace kuv
