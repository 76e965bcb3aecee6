#include "kuv/model/parm/list_copies.h"

#include <unordered_map>
#include <utility>

#include "kuv/model/group_index_lists.h"

namespace kuv {
namespace {

template <class List>
void CopyValues(List& target, const List& source) {
  if (&target == &source) return;
  target.RemoveAll();
  for (const auto& value : source) target.AddTail(value);
}

// Appends copies of the source entries to an empty target; returns nothing, leaves payloads owned by the target.
void AppendEntryCopies(GroupIndexList& target, const GroupIndexList& source) {
  for (const tagGROUP_INDEX& entry : source) {
    tagGROUP_INDEX copy = entry;
    copy.attached = nullptr;
    const POSITION at = target.AddTail(copy);
    target.GetAt(at).attached = CloneGroupPayload(entry);
  }
}

}  // namespace

void CopyPointList(DesignPointList& target, const DesignPointList& source) { CopyValues(target, source); }
void CopyStitchList(StitchPointList& target, const StitchPointList& source) { CopyValues(target, source); }
void CopyStringList(CStringList& target, const CStringList& source) { CopyValues(target, source); }
void CopyValueList(ValueList& target, const ValueList& source) { CopyValues(target, source); }

void CopyGroupShapePayload(tagGroupShapePayload& target, const tagGroupShapePayload& source) { target = source; }

void CopyGroupIndexEntry(tagGROUP_INDEX& target, const tagGROUP_INDEX& source) {
  if (&target == &source) return;
  void* payload = CloneGroupPayload(source);
  void* previous = target.attached;
  const BYTE previousKind = GroupKindOf(target);
  target = source;
  target.attached = payload;
  if (previous != source.attached) DeleteGroupPayload(previousKind, previous);
}

void CopyGroupIndexList(GroupIndexList& target, const GroupIndexList& source) {
  if (&target == &source) return;
  ClearGroupIndexList(&target);
  AppendEntryCopies(target, source);
}

void CopyGroupIndexListLinked(GroupIndexList& target, const GroupIndexList& source) {
  if (&target == &source) return;
  ClearGroupIndexList(&target);
  AppendEntryCopies(target, source);

  std::unordered_map<POSITION, POSITION> copyOf;
  copyOf.reserve(std::size_t(source.GetCount()));
  for (POSITION from = source.GetHeadPosition(), to = target.GetHeadPosition(); from && to;) {
    copyOf.emplace(from, to);
    source.GetNext(from);
    target.GetNext(to);
  }
  const auto relink = [&](POSITION& group) {
    const auto found = copyOf.find(group);
    group = found != copyOf.end() ? found->second : nullptr;
  };
  for (tagGROUP_INDEX& entry : target) {
    if (GroupKindOf(entry) != kGroupConnection || !entry.attached) continue;
    auto* shape = static_cast<tagGroupShapePayload*>(entry.attached);
    relink(shape->firstGroup);
    relink(shape->secondGroup);
  }
}

void CopyRhinestoneEntries(RhinestoneSchemeList& target, const RhinestoneSchemeList& source) {
  if (&target == &source) return;
  target.DeleteAll();
  for (const tagRHINESTONE_SCHEME* entry : source) {
    if (!entry) continue;
    tagRHINESTONE_SCHEME& copy = target.AppendNew();
    copy.iType = entry->iType;
    copy.dSpacing = entry->dSpacing;
  }
}

}  // namespace kuv
