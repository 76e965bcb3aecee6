// The records of the inlay passes: where the region record keeps what they read, the line record of geometry kind 4
// that a band along one contour is sewn from, and the work parameter block that the band's line generator gets.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::regionfill {

// Region record slots: the box of the outer contour in m_Points 0 to 2, the start and end points in m_Points 3
// and 4, the object's colour index in the colour count slot, the line flag in the closed byte, the needle-point
// slots 0 to 2 in m_Markers, the line shape in m_Midline and the inlay settings in m_Inlay.
inline tagsu_dBOX RegionBox(const tagGroupParamBlock& region) {
  return {region.m_Points[0], region.m_Points[1], region.m_Points[2]};
}
inline const tagsu_dPOINT& RegionStartPoint(const tagGroupParamBlock& region) {
  return region.m_Points[kGeometryStartPointSlot];
}
inline const tagsu_dPOINT& RegionEndPoint(const tagGroupParamBlock& region) {
  return region.m_Points[kGeometryEndPointSlot];
}
inline INT RegionColorIndex(const tagGroupParamBlock& region) { return region.m_nCounts[kGeometryColorSlot]; }

// Makes `line` a geometry kind 4 line over the contour first..last: one closed group of kind 0, the box as its
// reference points, `e` as start and end point, the line flag 1, and plain needle points at the contour's first
// point, its last point and (0, 0) in the three needle-point slots.
void MakeLineRecordFromContour(tagGroupParamBlock& line, POSITION first, POSITION last, const tagsu_dBOX& box,
                               const tagsu_dPOINT& e, const tagsu_dPOINT& firstPoint, const tagsu_dPOINT& lastPoint);

// The object's general settings (both connection blocks, the outer one without its two object values) copied into
// the work block.
void CopyGeneralSettings(tagStitchParamBlock& work, const tagStitchParamBlock& object);

// The E-stitch tack-down: the work block gets stitch type 5, the tack-down's spacing and run count and the
// object's other two E-stitch bytes; the line gets the tack-down's width and outer share. Lengths stay in mm.
void PrepareInlayTackBand(tagStitchParamBlock& work, tagGroupParamBlock& line, const tagStitchParamBlock& object,
                          const tagInlayParm& inlay);
// The cover: a satin object (stitch type 3) gets a satin band with the object's satin settings, any other an
// E-stitch band with the object's E-stitch settings; the line gets the cover width and outward share.
void PrepareInlayCoverBand(tagStitchParamBlock& work, tagGroupParamBlock& line, const tagStitchParamBlock& object,
                           const tagInlayParm& inlay);

}  // namespace kuv::regionfill
