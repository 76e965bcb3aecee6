// What the role byte of a needle point made by the column fillers says: a leg ends on a rail at a leg point, and a
// travel run (covered by the satin sewn over it) is made of travel stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/globals.h"

namespace kuv::columnengine {

enum ColumnStitchRole : BYTE {
  kTravelStitch = 3,
  kLegStitch = 6,
};

inline bool IsTravelStitch(const tagSTITCH_PT& stitch) { return stitch.role == kTravelStitch; }
inline bool IsLegStitch(const tagSTITCH_PT& stitch) { return stitch.role == kLegStitch; }

// A travel stitch is a plain needle point, except while imported machine stitches are converted: their codes stay.
inline void MarkAsTravel(tagSTITCH_PT& stitch) {
  stitch.role = kTravelStitch;
  if (!g_bMachineImport) stitch.subCode = 0;
}

// Where the needle point lies, as a design point with zero bytes.
inline tagsu_dPOINT StitchPlace(const tagSTITCH_PT& stitch) {
  tagsu_dPOINT p;
  p.x = stitch.x;
  p.y = stitch.y;
  return p;
}

}  // namespace kuv::columnengine
