#include "kuv/model/column_paths.h"

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_ranges.h"

namespace kuv {

void PathToFlatPolyline(DesignPointList& out, const DesignPointList& path, BYTE closed, double tolerance) {
  out.RemoveAll();
  OutlineToPolylineJoined(path, out, tolerance, closed);
  DropRepeatedLinePoints(out);
}

int DeriveRailCurves(const GroupIndexList& groups, const DesignPointList& outline, tagGROUP_INFO& firstGroup,
                     tagGROUP_INFO& secondGroup, DesignPointList& firstDerived, DesignPointList& secondDerived) {
  const tagGROUP_INFO* found[2] = {nullptr, nullptr};
  int count = 0;
  for (POSITION pos = groups.GetHeadPosition(); pos != nullptr && count < 2;) {
    const tagGROUP_INFO& group = groups.GetNext(pos);
    if (GroupKindOf(group) != kGroupConnection) found[count++] = &group;
  }
  if (count < 2) return 0;
  firstGroup = *found[0];
  secondGroup = *found[1];
  DesignPointList run;
  CopyPointListRange(run, outline, firstGroup.first, firstGroup.last);
  firstDerived.AddTail(&run);
  CopyPointListRange(run, outline, secondGroup.first, secondGroup.last);
  secondDerived.AddTail(&run);
  return 1;
}

}  // namespace kuv
