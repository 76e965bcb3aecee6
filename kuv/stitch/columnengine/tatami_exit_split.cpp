#include "kuv/stitch/columnengine/tatami_exit_split.h"

#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

int SplitTatamiAtExit(const SatinEntryExit& pair, const StitchPointList& columnList, StitchPointList& firstPart,
                      StitchPointList& lastPart) {
  return SplitSatinAtExit(pair, columnList, 0, firstPart, lastPart);
}

void CollectRowEndPairs(const StitchPointList& columnList, DesignPointList& startsOut, DesignPointList& endsOut) {
  POSITION pos = columnList.GetHeadPosition();
  while (pos != nullptr) {
    const tagSTITCH_PT& start = columnList.GetNext(pos);
    if (!IsLegStitch(start)) continue;
    const tagSTITCH_PT* end = nullptr;
    while (pos != nullptr && end == nullptr) {
      const tagSTITCH_PT& s = columnList.GetNext(pos);
      if (IsLegStitch(s) || IsTravelStitch(s)) end = &s;
    }
    if (end == nullptr) return;
    startsOut.AddTail(StitchPlace(start));
    endsOut.AddTail(StitchPlace(*end));
  }
}

}  // namespace kuv::columnengine
