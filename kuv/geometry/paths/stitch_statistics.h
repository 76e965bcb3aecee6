// The figures of the process sheet, computed from a design's needle points in stitching order: colour changes,
// trims, the longest and shortest stitch, the longest jump, the extents from the first stitch, sequins per device,
// the needles used with their colours and the thread a needle uses. Lengths in the list are design units; every
// length returned is in millimetres.
//
// A consecutive pair of stitches is a sewing stitch when neither of the two is a move (sub-code 1 to 3).
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// A needle the design sews with: its index counted from 0 and its colour (red | green << 8 | blue << 16).
struct tagNeedleColour {
  INT needle = 0;
  COLORREF colour = 0;
};
using NeedleColourList = CList<tagNeedleColour, const tagNeedleColour&>;

// Stitches of kind 5 or 6.
INT CountTrimStitches(const StitchPointList& stitches);
// Stitches whose function code is a colour change.
INT CountColourChanges(const StitchPointList& stitches);

// The sheet builder calls these only for a design with stitches: an empty list raises CInvalidArgException.
// The longest sewing stitch; 0 without one.
double LongestStitch(const StitchPointList& stitches);
// The shortest sewing stitch; 0 without one.
double ShortestStitch(const StitchPointList& stitches);
// The longest pair whose first stitch is a jump (sub-code 1); 0 without one.
double LongestJump(const StitchPointList& stitches);
// How far the design reaches from its first stitch to the right (+x), left, down (-y) and up (+y).
void StitchExtentsFromStart(double& right, const StitchPointList& stitches, double& left, double& down,
                            double& up);
// The last stitch less the first.
void StitchEndOffset(double& yOffset, double& xOffset, const StitchPointList& stitches);

// For each sequin stitch (kind 3), one count per device bit set in its device byte (bit 0 = device A ... bit 7 =
// H); answers the sum of the eight counters.
INT CountSequinsByDevice(INT counters[8], const StitchPointList& stitches);

// The needle of the first stitch, then the needle of each colour change not listed yet, with the design colour of
// the needle (the colour last found when the design lacks it). Answers the number of entries; an empty list leaves
// `entries` as it was and answers 0.
INT CollectNeedleColours(NeedleColourList& entries, const tagDocEditState& state, const StitchPointList& stitches);

// The thread sewn with needle `needle` (counted from 0): the stitches from the start up to the first colour change
// when the first stitch uses that needle, and from every colour change to it up to the next change to another
// needle. `count` receives their number; the answer is count * allowance * 2 plus their path length. A needle
// without stitches gives 0 (and a count of 0). `colour` is not used.
double ColourBlockThreadLength(const StitchPointList& stitches, INT& count, INT needle, COLORREF colour,
                               double allowance);

}  // namespace kuv
