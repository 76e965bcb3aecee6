#include "kuv/stitch/columnengine/stitch_list_copies.h"

namespace kuv::columnengine {

void AppendStitchPtList(const StitchPointList& source, StitchPointList& destination) {
  // Counted, so a list appended to itself stops where it ended.
  POSITION at = source.GetHeadPosition();
  for (INT_PTR left = source.GetCount(); left > 0; --left) destination.AddTail(source.GetNext(at));
}

}  // namespace kuv::columnengine
