#include "kuv/stitch/columnengine/point_list_copies.h"

namespace kuv::columnengine {

void AppendPointList(const DesignPointList& source, DesignPointList& destination, bool forwards, bool everyOther) {
  // Counted, so a list appended to itself stops where it ended.
  POSITION at = forwards ? source.GetHeadPosition() : source.GetTailPosition();
  bool take = true;
  for (INT_PTR left = source.GetCount(); left > 0; --left) {
    const tagsu_dPOINT& point = forwards ? source.GetNext(at) : source.GetPrev(at);
    if (take) destination.AddTail(point);
    take = !everyOther || !take;
  }
}

void AppendPointsFrom(const DesignPointList& list, POSITION start, DesignPointList& destination) {
  for (POSITION at = start; at != nullptr;) destination.AddTail(list.GetNext(at));
}

}  // namespace kuv::columnengine
