// The three parts every object is sewn in (its entry link, its own stitches, its exit link) and the questions the
// sewing-order walks ask of them.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/drawobject.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {

inline constexpr BYTE kPartLeadIn = 0;
inline constexpr BYTE kPartOwn = 1;
inline constexpr BYTE kPartLeadOut = 2;

// The object of a part: the entry link, the object itself or the exit link; null for another part code or a
// missing link.
inline CDrawObject* PartObjectOf(CDrawObject& object, BYTE part) {
  switch (part) {
    case kPartLeadIn: return object.GetEntryLink();
    case kPartOwn: return &object;
    case kPartLeadOut: return object.GetExitLink();
    default: return nullptr;
  }
}

inline INT ListCount(const StitchPointList* list) { return list == nullptr ? 0 : INT(list->GetCount()); }

// The stitches a link contributes: its list when it reports stitches, else none.
inline StitchPointList* LinkStitches(CDrawObject* link) {
  return link != nullptr && link->HasStitches() ? link->GetStitchList() : nullptr;
}

// Kept out of the stitch order (flag A).
inline bool IsOutOfStitchOrder(CDrawObject& object) { return object.IsOutlineOnly(); }

// The object has stitches and a non-empty stitch list.
inline bool HasStitchesInList(CDrawObject* object) {
  return object != nullptr && object->HasStitches() && ListCount(object->GetStitchList()) > 0;
}

// The stitch at `index` of the list; false outside it.
inline bool StitchAtIndex(StitchPointList* list, INT index, tagSTITCH_PT& out) {
  if (list == nullptr || index < 0 || index >= list->GetCount()) return false;
  out = list->GetAt(list->FindIndex(index));
  return true;
}

inline tagSTITCH_PT StitchAtPoint(double x, double y) {
  tagSTITCH_PT stitch;
  stitch.x = x;
  stitch.y = y;
  return stitch;
}

}  // namespace kuv
