// Sequins and rhinestones spaced along one straight leg by their extents: the records are taken in a cycle that
// runs on over the whole column, a margin of 2 is kept at each end of the leg, and the spacing mode says how the
// room left over is shared out.
#pragma once

#include <vector>

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/sequins/sequin_extent.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
}  // namespace kuv

namespace kuv::columnengine {

enum DecorationSpacing : BYTE {
  kDecorationsPacked = 0,  // packed from the leg's start
  kDecorationsSpread = 1,  // spread to fill the leg
  kDecorationsShrunk = 2,  // one more, overlapping, to fill the leg
};

// The stitch kind codes of a decoration point.
enum DecorationKind : BYTE {
  kRhinestonePoint = 2,
  kSequinPoint = 3,
};

// The extents of the decoration list and where the cycle stands.
struct DecorationCycle {
  std::vector<su_Sequin> extents;
  size_t cursor = 0;

  const su_Sequin& At(size_t offset) const { return extents[(cursor + offset) % extents.size()]; }
};

// The effect's sequin schemes measured by GetSequinExtents, or its rhinestone entries by MakeRhinestoneExtent.
DecorationCycle SequinCycle(const tagGroupParamBlock& geometry, const tagEffectParamBlock& effects);
DecorationCycle RhinestoneCycle(const tagGroupParamBlock& geometry, const tagEffectParamBlock& effects);

// One decoration planned on a leg: its distance from the leg's start and its scheme code.
struct PlannedDecoration {
  double distance;
  INT code;
};

// Plans the decorations of a leg of the given length from the record at the cursor on and advances the cursor by
// their number. A leg without room for the record at the cursor (its extents plus the two margins) gets none and
// leaves the cursor; so does a length that is not a number.
void PlanLegDecorations(DecorationCycle& cycle, double legLength, BYTE spacing, std::vector<PlannedDecoration>& out);

// A decoration point: a plain needle point with the kind code and the stored scheme code; rhinestones also carry
// sub-code 1. While machine stitches are imported the kind and sub-code stay 0.
tagSTITCH_PT DecorationPoint(double x, double y, BYTE kind, INT code);

}  // namespace kuv::columnengine
