// The region line fill: a closed region (an outer contour and its holes) filled with parallel lines and turned
// into needle points, in one pass for the satin region fill (mode 10, lines along x) and the simple towel fill
// (mode 12, lines at 90 degrees) and in two crossed passes for the towel fill (any other mode). Only one fill runs
// at a time on a thread: the stages share the mode and spacing (LineFillShared).
#pragma once

#include <vector>

#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/fills/line_fill_finishing.h"
#include "kuv/geometry/fills/line_fill_records.h"
#include "kuv/geometry/fills/line_fill_region.h"

namespace kuv {

struct tagStitchParamBlock;
struct tagStitchParmSet;

inline constexpr BYTE kLineFillSatinRegion = 10;
inline constexpr BYTE kLineFillSimpleTowel = 12;
inline constexpr BYTE kLineFillTowel = 0;

// What a mode takes of the parameter set, in design units; the angle of the first pass in degrees.
struct LineFillValues {
  double spacing = 0;
  double runStep = 0;
  double angle = 0;
  double jump = 0;
};

// The fill records of every pass before finishing, with the region they are tested against.
struct LineFillPasses {
  std::vector<StitchFillList> passes;
  LineFillRegion region;
};

// The passes of the fill: the region's contours are the groups of kind 0 and 1 over `points` (the first the outer
// contour, the others holes), flattened and rotated by each pass's angle; their scan segments and connections come
// back in the unrotated frame with the pass mark (pass + 1) set. No contour, or a spacing that is not positive,
// gives no passes.
void BuildFillPasses(LineFillContext& context, const DesignPointList& points, const GroupIndexList& groups,
                     const LineFillValues& values, BYTE mode, LineFillPasses& result);

// The values a mode reads, lengths times 10: mode 10 the satin record (spacing; its split length stands for the run
// step and the jump, which this mode does not use), mode 12 the simple towel record (spacing, also the jump, and
// towel length as the run step), other modes the new-towel group of the towel record (row interval, column
// interval, angle, connection step). False when the set has no such record.
bool LineFillValuesOf(const tagStitchParmSet& parameters, BYTE mode, LineFillValues& values);
// The same from the by-value records of a generation block, which always has them.
bool LineFillValuesOf(const tagStitchParamBlock& block, BYTE mode, LineFillValues& values);

// The fill with the values of the object's parameter set (LineFillValuesOf); without the record the output is
// only emptied. Always answers 0.
int FillRegionWithLines(StitchPointList& out, LineFillContext& context, const DesignPointList& points,
                        const GroupIndexList& groups, const tagStitchParmSet& parameters, BYTE mode);

// Empties `out` and fills it with the needle points of the fill: the passes, each finished in turn, and unless
// in mode 10 the long jumps split (a jump below 1 is taken as 1). Always answers 0.
int FillRegionWithLineValues(StitchPointList& out, LineFillContext& context, const DesignPointList& points,
                             const GroupIndexList& groups, const LineFillValues& values, BYTE mode);

}  // namespace kuv
