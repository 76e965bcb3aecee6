#include "kuv/model/frame_placement.h"

#include "platform/io/archive.h"

namespace kuv {

void SerializeFramePlacement(CArchive& ar, tagFramePlacement& placement) {
  if (ar.IsStoring()) {
    const tagFramePlacement& p = placement;
    ar << p.bFlag1 << p.bFlag2 << p.fWidth << p.fHeight << p.fOffsetX << p.fOffsetY << p.fValue5 << p.fValue6
       << p.nMode << p.ptAnchor.x << p.ptAnchor.y << p.dMinX << p.dMaxX << p.dMinY << p.dMaxY << p.bFlag3
       << p.bFlag4;
    return;
  }
  tagFramePlacement p;
  ar >> p.bFlag1 >> p.bFlag2 >> p.fWidth >> p.fHeight >> p.fOffsetX >> p.fOffsetY >> p.fValue5 >> p.fValue6 >>
      p.nMode >> p.ptAnchor.x >> p.ptAnchor.y >> p.dMinX >> p.dMaxX >> p.dMinY >> p.dMaxY >> p.bFlag3 >> p.bFlag4;
  placement = p;
}

}  // namespace kuv
