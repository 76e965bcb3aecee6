#include "kuv/stitch/regionfill/rhinestone_cycle.h"

#include "kuv/model/stitch_codes.h"

namespace kuv::regionfill {

namespace {

constexpr int kRhinestoneKind = 10;
constexpr INT kLargestValue = 8191;

}  // namespace

tagSTITCH_PT RhinestonePoint(double x, double y, INT code) {
  tagSTITCH_PT stone;
  stone.x = x;
  stone.y = y;
  SetStitchKindCode(&stone, kRhinestoneKind);
  stone.formMask = code >= 1 && code <= kLargestValue ? WORD(code) : 1;
  return stone;
}

}  // namespace kuv::regionfill
