// Group index lists: releasing them, and converting them between the memory form (list positions) and the
// ordinal form (0-based indexes) that copies, undo records and files use.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// The quilting variant: positions, the flags word widened, no attached record of its own.
struct tagGROUP_INDEX_Qui {
  POSITION first = nullptr;
  POSITION last = nullptr;
  DWORD flags = 0;
  INT value = 0;
  void* attached = nullptr;  // always null after conversion
  void* extra = nullptr;     // the source entry's attached record, not owned
};
using QuiltGroupIndexList = CList<tagGROUP_INDEX_Qui, tagGROUP_INDEX_Qui>;

// The attached record of an entry as an owned copy (null for kinds without one); deletes one by its kind.
void* CloneGroupPayload(const tagGROUP_INDEX& entry);
void DeleteGroupPayload(BYTE kind, void* payload);

// Deletes the attached record of every kind-2 and kind-3 entry, then empties the list; a null list is ignored.
void ClearGroupIndexList(GroupIndexList* list);

// Empties `target` and appends the ordinal form of every source entry, its point references turned into indexes
// of `points` (the list the source positions refer to) and its attached record copied in ordinal form.
void GroupIndexToOrdinals(const DesignPointList& points, const GroupIndexList& source, GroupIndexList& target);

// The inverse: indexes become positions in `points`; an index outside the list becomes a null position.
void GroupIndexToPositions(const DesignPointList& points, const GroupIndexList& source, GroupIndexList& target);

// Appends one quilting entry per ordinal source entry, start and end as positions in `points` (null when out of
// range); attached records are not copied.
void GroupIndexToQuiltList(const GroupIndexList& source, const DesignPointList& points, QuiltGroupIndexList& target);

}  // namespace kuv
