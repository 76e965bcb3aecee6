#include "kuv/model/imported_outline.h"

#include "kuv/geometry/paths/outline_append.h"
#include "kuv/model/drawobject.h"

namespace kuv {
namespace {

// Appends one run and records it; a run starting outside the imported points is skipped.
void AppendRun(const DesignPointList& imported, DesignPointList& outline, GroupIndexList& groups,
               const tagGROUP_INDEX& run, int mode, WORD flags) {
  const INT first = SlotToOrdinal(run.first);
  const INT last = SlotToOrdinal(run.last);
  if (first < 0 || first >= INT(imported.GetCount())) return;
  DesignPointList piece;
  POSITION at = imported.FindIndex(first);
  for (INT i = first; at && i <= last; ++i) piece.AddTail(imported.GetNext(at));
  tagGROUP_INDEX group;
  AppendPointsToOutline(outline, group.first, piece, group.last, mode);
  group.flags = flags;
  groups.AddTail(group);
}

}  // namespace

int AppendImportedOutline(const DesignPointList& imported, DesignPointList& outline, GroupIndexList& groups,
                          const CDrawObject& object, const GroupIndexList& runs) {
  if (imported.IsEmpty()) return -1;
  POSITION first = nullptr, last = nullptr;
  switch (object.GetObjType()) {
    case 1:
    case 8:
    case 12:
      return AppendPointsToOutline(outline, first, imported, last, -1);
    case 4:
      return AppendPointsToOutline(outline, first, imported, last, 1);
    case 7:
      return AppendPointsToOutline(outline, first, imported, last, 0);
    case 10:
    case 11: {
      if (runs.GetCount() < 2) return 0;
      POSITION at = runs.GetHeadPosition();
      AppendRun(imported, outline, groups, runs.GetNext(at), 0, 0);
      AppendRun(imported, outline, groups, runs.GetNext(at), 0, 0);
      return 0;
    }
    case 13:
    case 17: {
      const bool compound = object.GetObjType() == 13;
      bool head = true;
      for (const tagGROUP_INDEX& run : runs) {
        if (head) {
          AppendRun(imported, outline, groups, run, 1, 1);
          head = false;
        } else if (GroupKindOf(run) == 1) {
          AppendRun(imported, outline, groups, run, 1, 0x101);
        } else if (compound) {
          AppendRun(imported, outline, groups, run, 0, 0x200);
        }
      }
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace kuv
