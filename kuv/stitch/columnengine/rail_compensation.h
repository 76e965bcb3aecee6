// Two column effects that move rung points along their rungs before the stitches are made: pull compensation, which
// widens or narrows the column, and short stitches, which shorten the stitches where rung points crowd together on
// the inner side of a curve. Point i of one rail faces point i of the other (a rung); both walks stop at the end of
// the shorter rail. A moved point loses its role and kind bytes.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// Moves the rung ends away from each other by the compensation amount (negative: towards each other) on both
// sides, the first rail or the second rail as the setting's side says; a rung that would turn inside out closes at
// its midpoint instead. Any other side value, or an amount that is not finite, changes nothing.
void CompensateRails(DesignPointList& firstRail, DesignPointList& secondRail, const tagEffectParamBlock& effects);

// Shortens the stitches at crowded rungs, first those ending on railB (against railA), then those ending on railA
// against the moved railB. A point within crowding factor x `spacing` of the last uncrowded point of its rail moves
// towards the facing point by the removal its pattern entry gives (at most 2.1 mm x (1 - keep fraction)); the first
// point and the last point of a rail never move. The pattern entry cycles by the pattern length, or is drawn from
// the shared random generator.
void ShortenCrowdedRungs(DesignPointList& railA, DesignPointList& railB, const tagEffectParamBlock& effects,
                         double spacing);

// The keep-fraction entry (0 to 14) of the n-th shortened point, counted from 0: the pattern length picks a run
// of the table (2: entries 1-2, 3: 3-5, 4: 6-9, 5: 10-14) that the entries cycle through, any other length entry 0;
// with the random flag the entry is drawn from the shared random generator.
int ShortStitchPatternEntry(const tagShortStitchParm& settings, int shortened);

}  // namespace kuv::columnengine
