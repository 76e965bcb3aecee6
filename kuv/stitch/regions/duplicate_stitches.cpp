#include "kuv/stitch/regions/duplicate_stitches.h"

#include <cmath>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

constexpr BYTE kReverse = 0;
constexpr BYTE kForward = 1;

bool IsSameStitch(const tagSTITCH_PT& p, const tagSTITCH_PT& q) {
  return std::fabs(p.x - q.x) < kPlanarEpsilon && std::fabs(p.y - q.y) < kPlanarEpsilon && p.role == q.role &&
         p.funcCode == q.funcCode && p.kind == q.kind && p.subCode == q.subCode && p.color == q.color &&
         p.formMask == q.formMask;
}

}  // namespace

INT RemoveDuplicateStitches(StitchPointList& stitches) {
  POSITION pos = stitches.GetHeadPosition();
  while (pos != nullptr) {
    const POSITION current = pos;
    const tagSTITCH_PT& p = stitches.GetNext(pos);
    if (pos != nullptr && IsSameStitch(p, stitches.GetAt(pos))) stitches.RemoveAt(current);
  }
  return 1;
}

void FillRegionType8(const DesignPointList& input, const GroupIndexList& groups, DesignPointList& points,
                     GroupIndexList& pointGroups) {
  for (const tagGROUP_INFO& group : groups) {
    const BYTE direction = GroupKindOf(group);
    if (direction != kForward && direction != kReverse) continue;
    tagGROUP_INFO closedRange = group;
    closedRange.flags = WORD((group.flags & 0xFF00) | 1);
    DesignPointList copy, path;
    CopyPointListRangeClosed(copy, input, closedRange);
    FlattenPathToPolyline(path, copy, 0);
    if (path.IsEmpty()) continue;

    tagGROUP_INFO record;
    record.flags = group.flags;
    record.value = group.value;
    if (direction == kForward) {
      for (const tagsu_dPOINT& p : path) {
        const POSITION at = points.AddTail(p);
        if (record.first == nullptr) record.first = at;
      }
      record.last = points.GetTailPosition();
      pointGroups.AddTail(record);
    } else {
      record.last = points.AddHead(path.RemoveTail());
      PrependPointsReversed(path, points);
      record.first = points.GetHeadPosition();
      pointGroups.AddHead(record);
    }
  }
}

void PrependPointsReversed(const DesignPointList& source, DesignPointList& target) {
  for (const tagsu_dPOINT& p : source) target.AddHead(p);
}

}  // namespace kuv
