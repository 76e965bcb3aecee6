#include "kuv/stitch/regionfill/point_list_conversions.h"

#include <memory>

#include "kuv/stitch/regionfill/stitch_point_conversion.h"

namespace kuv::regionfill {

su_CalcPoint DesignToCalcPoint(const tagsu_dPOINT& design) {
  su_CalcPoint point = CalcPointAt(design.x, design.y);
  point.pointFlag = design.mark;
  point.pointKind = design.kind;
  return point;
}

namespace {

void AppendDesignPoint(su_CalcList& destination, const tagsu_dPOINT& design) {
  AppendPointCopy(destination, DesignToCalcPoint(design));
}

}  // namespace

void DesignRangeToPointList(const DesignPointList& points, POSITION first, POSITION last, su_CalcList& destination) {
  CalcListDeleteAll(destination);
  for (POSITION position = first; position != nullptr;) {
    const POSITION current = position;
    AppendDesignPoint(destination, points.GetNext(position));
    if (current == last) break;
  }
}

int DesignListToPointList(su_CalcList& destination, const DesignPointList& points) {
  CalcListDeleteAll(destination);
  for (const tagsu_dPOINT& design : points) AppendDesignPoint(destination, design);
  return 1;
}

void CopyDesignPointRange(DesignPointList& destination, const DesignPointList& points, POSITION first, POSITION last) {
  for (POSITION position = first; position != nullptr;) {
    const POSITION current = position;
    destination.AddTail(points.GetNext(position));
    if (current == last) break;
  }
}

int StitchListToPtrList(const StitchPointList& stitches, su_CalcList& destination) {
  CalcListDeleteAll<tagSTITCH_PT>(destination);
  for (const tagSTITCH_PT& stitch : stitches) {
    auto copy = std::make_unique<tagSTITCH_PT>(stitch);
    CalcListAddTail(destination, copy.get());
    copy.release();
  }
  return 1;
}

int StitchPtrListToPointList(su_CalcList& destination, const su_CalcList& stitches) {
  CalcListDeleteAll(destination);
  for (const su_CalcNode* node = stitches.head; node; node = node->next) {
    su_CalcPoint point;
    StitchPtToCalcPoint(*static_cast<const tagSTITCH_PT*>(node->data), point);
    AppendPointCopy(destination, point);
  }
  return 1;
}

}  // namespace kuv::regionfill
