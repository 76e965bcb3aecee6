#include "kuv/stitch/columnengine/satin_leg_repeats.h"

#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

void RepeatSatinLegs(int start, int repeat, StitchPointList& stitches, int interval) {
  if (repeat < 2) return;
  if (repeat % 2 == 0) ++repeat;
  if (interval < 0) interval = 0;  // the record holds a byte; a negative count would divide by zero below
  if (start < 0) start %= interval + 1;
  POSITION a = stitches.GetHeadPosition();
  for (int skipped = 0; skipped < start && a != nullptr; ++skipped) stitches.GetNext(a);
  while (a != nullptr) {
    POSITION b = a;
    stitches.GetNext(b);
    if (b == nullptr) return;
    const tagSTITCH_PT& first = stitches.GetAt(a);
    const tagSTITCH_PT& second = stitches.GetAt(b);
    if (IsTravelStitch(first) && IsTravelStitch(second)) {
      a = b;
      continue;
    }
    tagSTITCH_PT copyA = first;
    tagSTITCH_PT copyB = second;
    if (IsTravelStitch(copyA)) {
      copyA.role = kLegStitch;
    } else if (IsTravelStitch(copyB)) {
      copyB.role = kLegStitch;
    }
    for (int pair = 0; pair < (repeat - 1) / 2; ++pair) {
      stitches.InsertBefore(b, copyB);
      stitches.InsertBefore(b, copyA);
    }
    a = b;
    for (int step = 0; step < interval && a != nullptr; ++step) {
      stitches.GetNext(a);
      while (a != nullptr && IsTravelStitch(stitches.GetAt(a))) stitches.GetNext(a);
    }
  }
}

void RecoverRailsFromLegs(const StitchPointList& stitches, DesignPointList& firstRail, DesignPointList& secondRail) {
  POSITION pos = stitches.GetHeadPosition();
  while (pos != nullptr) {
    const POSITION at = pos;
    const tagSTITCH_PT& a = stitches.GetNext(pos);
    if (pos == nullptr) return;
    const tagSTITCH_PT& b = stitches.GetAt(pos);
    if (IsLegStitch(a) || IsLegStitch(b)) {
      firstRail.AddTail(PlainPoint(a.x, a.y));
      secondRail.AddTail(PlainPoint(b.x, b.y));
      stitches.GetNext(pos);
      continue;
    }
    pos = at;
    stitches.GetNext(pos);
    while (pos != nullptr && !IsLegStitch(stitches.GetAt(pos))) stitches.GetNext(pos);
  }
}

}  // namespace kuv::columnengine
