#include "kuv/model/lines/line_stitch_display.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_extents.h"

namespace kuv {

void MatchStitchList(StitchPointList& target, const StitchPointList& source) {
  if (&target == &source) return;
  POSITION at = target.GetHeadPosition();
  for (const tagSTITCH_PT& stitch : source) {
    if (at != nullptr) {
      target.GetNext(at) = stitch;
    } else {
      target.AddTail(stitch);
    }
  }
  while (target.GetCount() > source.GetCount()) target.RemoveTail();
}

void RefreshLineStitchDisplay(tagLineObjData& data) {
  if (data.m_pOwner != nullptr) {
    if (StitchPointList* reference = data.m_pOwner->GetReferenceStitchList()) {
      MatchStitchList(*reference, data.m_StitchList);
    }
  }
  ComputeLineStitchExtent(data);
}

}  // namespace kuv
