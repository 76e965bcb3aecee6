#include "kuv/stitch/regionfill/inlay_records.h"

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/link_records.h"
#include "kuv/stitch/regionfill/contour_gathering.h"

namespace kuv::regionfill {

namespace {

constexpr WORD kClosedGroup = 1;

// The line shape of a band: width and outer share given, the rest at the line defaults.
void SetBandShape(tagGroupParamBlock& line, double width, double outerShare) {
  line.m_Midline = tagMidlineParm{};
  line.m_Midline.m_dWidth = width;
  line.m_Midline.m_dOffsetRatio = outerShare;
}

}  // namespace

void MakeLineRecordFromContour(tagGroupParamBlock& line, POSITION first, POSITION last, const tagsu_dBOX& box,
                               const tagsu_dPOINT& e, const tagsu_dPOINT& firstPoint, const tagsu_dPOINT& lastPoint) {
  line.m_byGeomKind = BYTE(GeometryKind::CentreLine);
  tagGROUP_INFO group;
  group.first = first;
  group.last = last;
  group.flags = WORD(kClosedGroup | (kGroupOuterContour << 8));
  line.m_GroupInfo.AddTail(group);
  line.m_Points[0] = box.min;
  line.m_Points[1] = box.max;
  line.m_Points[2] = box.centre;
  tagsu_dPOINT at;
  at.x = e.x;
  at.y = e.y;
  line.m_Points[kGeometryStartPointSlot] = at;
  line.m_Points[kGeometryEndPointSlot] = at;
  line.m_byFlags[kGeometryClosedFlag] = 1;
  line.m_Markers[0] = StitchPointAt(firstPoint.x, firstPoint.y);
  line.m_Markers[1] = StitchPointAt(lastPoint.x, lastPoint.y);
  line.m_Markers[2] = StitchPointAt(0, 0);
}

void CopyGeneralSettings(tagStitchParamBlock& work, const tagStitchParamBlock& object) {
  CopyOuterLineLinkFields(work.m_OuterLine, object.m_OuterLine);
  work.m_InnerLine = object.m_InnerLine;
}

void PrepareInlayTackBand(tagStitchParamBlock& work, tagGroupParamBlock& line, const tagStitchParamBlock& object,
                          const tagInlayParm& inlay) {
  CopyGeneralSettings(work, object);
  work.m_byStitchType = BYTE(StitchType::EStitch);
  work.m_EStitch = object.m_EStitch;
  work.m_EStitch.m_dSpacing = inlay.m_dTackESpacing;
  work.m_EStitch.m_byRunCount = inlay.m_byTackERunCount;
  SetBandShape(line, inlay.m_dTackEWidth, inlay.m_dTackEOuter);
}

void PrepareInlayCoverBand(tagStitchParamBlock& work, tagGroupParamBlock& line, const tagStitchParamBlock& object,
                           const tagInlayParm& inlay) {
  CopyGeneralSettings(work, object);
  if (object.m_byStitchType == BYTE(StitchType::Satin)) {
    work.m_byStitchType = BYTE(StitchType::Satin);
    work.m_Satin = object.m_Satin;
  } else {
    work.m_byStitchType = BYTE(StitchType::EStitch);
    work.m_EStitch = object.m_EStitch;
  }
  SetBandShape(line, inlay.m_dCoverWidth, inlay.m_dCoverOutward);
}

}  // namespace kuv::regionfill
