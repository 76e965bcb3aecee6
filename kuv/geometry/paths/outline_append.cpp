#include "kuv/geometry/paths/outline_append.h"

#include <cmath>

namespace kuv {

int AppendPointsToOutline(DesignPointList& outline, POSITION& first, const DesignPointList& source, POSITION& last,
                          int mode) {
  first = nullptr;
  last = nullptr;
  for (const tagsu_dPOINT& p : source) {
    last = outline.AddTail(p);
    if (!first) first = last;
  }
  if (mode == 0 || source.GetCount() <= 2) return 0;
  const tagsu_dPOINT& head = source.GetHead();
  const tagsu_dPOINT& tail = source.GetTail();
  if (std::fabs(head.x - tail.x) > 0.001 || std::fabs(head.y - tail.y) > 0.001) return 0;
  POSITION before = last;
  outline.GetPrev(before);
  outline.RemoveAt(last);
  last = before;
  return 1;
}

}  // namespace kuv
