#include "kuv/objects/column/previous_anchor.h"

namespace kuv {

POSITION FindFirstMarkedPoint(const DesignPointList& list, POSITION node, tagsu_dPOINT& out) {
  if (node == nullptr) return nullptr;
  POSITION at = node;
  list.GetPrev(at);
  while (at != nullptr) {
    const POSITION here = at;
    const tagsu_dPOINT& p = list.GetPrev(at);
    if (p.kind == kPointLine) return nullptr;
    if (p.kind == kPointBezier || p.kind == kPointBezierInRun) {
      out = p;
      return here;
    }
  }
  return nullptr;
}

}  // namespace kuv
