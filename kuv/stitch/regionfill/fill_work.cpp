#include "kuv/stitch/regionfill/fill_work.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/list_release.h"
#include "kuv/stitch/regionfill/point_list_conversions.h"

namespace kuv::regionfill {

namespace {

// Slots of the region's point records: three reference points, then the start and end point.
constexpr int kStartPointSlot = 3;
constexpr int kEndPointSlot = 4;

}  // namespace

FillWorkSet::FillWorkSet(const tagGroupParamBlock& region)
    : startPoint(DesignToCalcPoint(region.m_Points[kStartPointSlot])),
      endPoint(DesignToCalcPoint(region.m_Points[kEndPointSlot])) {
  for (size_t i = 0; i < references.size(); ++i) references[i] = DesignToCalcPoint(region.m_Points[i]);
}

FillWorkSet::~FillWorkSet() {
  CalcListDeleteAll(direction);
  CalcListDeleteAll(outer);
  CalcListDeleteAll(scanPoints);
  CalcListDeleteAll<su_CalcSpan>(scanRuns);
  DeleteFillBlocksWithContacts(blocks);
  CalcListDeleteAll(points);
  CalcListDeleteAll<su_StitchRun>(runs);
  DeleteHoleLists(Holes());
  for (su_CalcList& hole : Holes()) CalcListDestroy(hole);
  holeLists.reset();
  if (order.head) DeleteFillOrder(order);
  DeleteRegionTree(tree);
  ReleaseBlockLinks(links);
}

void FillWorkSet::AllocateHoles(int count) {
  holeCount = count > 0 ? count : 0;
  holeLists.reset(holeCount ? new su_CalcList[size_t(holeCount)] : nullptr);
}

}  // namespace kuv::regionfill
