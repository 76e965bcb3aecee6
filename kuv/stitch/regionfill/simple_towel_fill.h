// The simple towel fill (stitch type 17): vertical rows across the region, each stretch of a row inside it sewn
// as a towel run, either a plain pass up and a marked loop pass back, or a pass of sequin drops down and a plain
// pass up beside it. Marked stretches carry the towel start and end codes that the dispatcher works on later.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/integer_rows.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagSimpleTowelParm;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

enum TowelRunMode : BYTE {
  kTowelSequinRuns = 1,
  kTowelLoopRuns = 2,
};

// The lengths of the fill in design units, from the settings in mm: row pitch from the spacing (below 0.1 it
// becomes 0.01, above 7.5 it becomes 7.5), towel step from the towel length (at least 0.01), loop step from the
// offset as it stands, side shift from the spacing less the offset (held within 0.01 ... 7.5).
struct SimpleTowelSteps {
  double rowPitch = 0;
  double towelStep = 0;
  double loopStep = 0;
  double sideShift = 0;
  BYTE mode = kTowelLoopRuns;
};
SimpleTowelSteps SimpleTowelStepsOf(const tagSimpleTowelParm& parm);

// Appends the towel runs of the whole region, then runs the common post-process over a list that is not empty.
// Settings that are not finite numbers make nothing. Answers 0.
int FillRegionSimpleTowel(const DesignPointList& outline, const tagGroupParamBlock& groups,
                          const tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out);

// A block of rows with two segments or more, segment index by segment index, the rows swept forward and backward
// in turn; the flag is negated after every segment (on a copy of its own).
void StitchTowelRowBlock(BYTE flag, BYTE mode, const TowelDuanRows& rows, StitchPointList& out, size_t first,
                         size_t last, double loopStep, double towelStep, double sideShift);

// One segment (lower point first) as a towel run. Loop mode: a plain pass at the towel step from the lower end up
// (flag set) or from the upper end down (flag clear), then a marked pass at the loop step back again, its first
// point carrying the stretch start code and its last the end code; no marked pass when the loop step gives no
// count. Sequin mode: sequin drops down at the towel step between the two coded ends, then a plain pass up beside
// them at the side shift.
void StitchTowelSegment(BYTE flag, BYTE mode, const tagTowelDuan& segment, StitchPointList& out, double loopStep,
                        double towelStep, double sideShift);

}  // namespace kuv::regionfill
