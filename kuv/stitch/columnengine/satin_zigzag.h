// The satin zigzag of a single-path column (and of the zigzag stitch type, which shares its layout): one needle
// point on one side rail, one on the other, rung by rung and section by section, with the rail effects applied to
// each section's rungs and, with smart corners, a fan of rungs and a travel run into every capped corner.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// Appends the zigzag of the two prepared side rails (rungs inserted, sections paired, corners marked) to `out`:
// legs ending on a rail carry role 6, the travel runs into cap fans role 3. The spacing is the satin record's (the
// zigzag record's for stitch type 19), or 0.1 mm with gradient density on; a spacing that is not positive and
// finite makes nothing.
void ZigzagSatinSections(const tagStitchParamBlock& param, const DesignPointList& firstRail,
                         const DesignPointList& secondRail, const tagEffectParamBlock& effects, StitchPointList& out);

// How a zigzag walk joins its sections with smart corners on. The satin drops a section's first rung only where
// the zigzag already ends on it, and sews a rung whose two ends meet as one point; the tatami rows drop it
// whenever the list holds points, and keep both ends.
struct ZigzagSectionRules {
  bool dropTouchingRungOnly = true;
  bool mergeClosingRung = true;
};
inline constexpr ZigzagSectionRules kSatinSectionRules{true, true};
inline constexpr ZigzagSectionRules kTatamiSectionRules{false, false};

// The walk behind the satin zigzag, for any column filler that lays its rows the same way: rungs `spacing` apart,
// the short-stitch pass measured at `shortSpacing`. A spacing that is not positive and finite makes nothing.
void ZigzagColumnSections(const DesignPointList& firstRail, const DesignPointList& secondRail,
                          const tagEffectParamBlock& effects, double spacing, double shortSpacing,
                          const ZigzagSectionRules& rules, StitchPointList& out);

// Appends the pairs of p and q as new needle points with role 6 until either list ends: p's point first when
// `side` is non-zero, else q's.
void ZigzagRailPoints(StitchPointList& out, const DesignPointList& p, const DesignPointList& q, BYTE side);

}  // namespace kuv::columnengine
