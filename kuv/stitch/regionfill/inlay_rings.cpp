#include "kuv/stitch/regionfill/inlay_rings.h"

#include <cmath>

#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/stitch_list_copies.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/inlay_records.h"
#include "kuv/stitch/regionfill/inlay_runs.h"

namespace kuv::regionfill {

namespace {

// The ring's running stitches: the group's points, offset to side 0 (positive offset) or side 1 (negative), divided
// at the length and closed back to their first point.
void RingStitches(const DesignPointList& outline, const tagGROUP_INFO& group, double length, double offset,
                  StitchPointList& ring) {
  DesignPointList contour;
  CopyPointListRangeClosed(contour, outline, group);
  DesignPointList path;
  if (offset > 0) {
    AppendOffsetCopy(contour, 1, 0, offset, path);
  } else if (offset < 0) {
    AppendOffsetCopy(contour, 1, 1, -offset, path);
  } else {
    AppendPointList(contour, path);
  }
  if (path.IsEmpty()) return;
  PathToRunningStitches(path, path.GetHeadPosition(), path.GetTailPosition(), length, ring);
}

bool IsUsableLength(double length) { return length > 0 && std::isfinite(length); }

}  // namespace

void LayInlayOuterRing(const DesignPointList& outline, const tagGROUP_INFO& group, StitchPointList& out, double length,
                       double offset, const tagsu_dPOINT& start) {
  if (!IsUsableLength(length)) return;
  StitchPointList ring;
  RingStitches(outline, group, length, offset, ring);
  AppendStitchRing(out, ring,
                   FindNearestStitch(ring, ring.GetHeadPosition(), ring.GetTailPosition(), start.x, start.y));
}

void LayInlayHoleRing(const DesignPointList& outline, const tagGROUP_INFO& group, StitchPointList& out, double length,
                      double offset, const tagsu_dPOINT& reference) {
  if (!IsUsableLength(length)) return;
  StitchPointList ring;
  RingStitches(outline, group, length, offset, ring);
  if (ring.IsEmpty() || out.IsEmpty()) return;
  POSITION nearest = ring.GetCount() == 1 ? ring.GetHeadPosition()
                                          : FindNearestStitch(ring, ring.GetHeadPosition(), ring.GetTailPosition(),
                                                              reference.x, reference.y);
  if (nearest) AppendTravelPoints(out.GetTail(), ring.GetAt(nearest), out, length);
  AppendStitchRing(out, ring, nearest);
}

int LayInlayRings(const tagGroupParamBlock& region, const DesignPointList& outline, StitchPointList& out,
                  StitchPointList& placement, BYTE choice) {
  const tagInlayParm& inlay = region.m_Inlay;
  const double length = 10 * (choice == kPlacementRing ? inlay.m_dPlacementLength : inlay.m_dTackRunLength);
  const double offset = 10 * (choice == kPlacementRing ? inlay.m_dPlacementOffset : inlay.m_dTackRunOffset);
  bool outerDone = false;
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    const BYTE kind = GroupKindOf(group);
    if (!outerDone) {
      if (kind != kGroupOuterContour) continue;
      LayInlayOuterRing(outline, group, out, length, offset, RegionStartPoint(region));
      placement.RemoveAll();
      columnengine::AppendStitchPtList(out, placement);
      outerDone = true;
    } else if (kind == kGroupHole) {
      if (out.IsEmpty()) continue;
      LayInlayHoleRing(outline, group, out, length, offset, columnengine::StitchPlace(out.GetTail()));
    } else if (kind == kGroupOuterContour) {
      break;
    }
  }
  return 0;
}

}  // namespace kuv::regionfill
