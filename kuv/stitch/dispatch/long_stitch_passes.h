// The passes that keep generated stitches within the lengths a machine sews: splits of over-long stitches,
// their subdivision into jumps, and the regulation of stitch lengths between a minimum and a maximum. Each is one
// walk over the list with insertions in place; points inserted are never revisited.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

// How SubdivideLongStitches marks the points it inserts.
enum class SubdivisionMarks : int {
  Ordinary = 0,  // jumps
  Grid = 1,      // as Ordinary
  Tatami = 4,    // ordinary stitches
};

// A stitch longer than `length` by more than 0.35 `length` gets trunc(d / length) fresh points at the multiples of
// `length` from its start (an exact multiple puts the last on the stitch's end). Nothing for a length that is not
// positive and finite.
void SplitStitchesAtLength(StitchPointList& list, double length);

// A stitch longer than M (the settings' maximum stitch length, divided by the square root of 2 when the per-axis
// flag is 0) gets trunc(d / M) points at the multiples of M from its start, all jumps when `sameCount`, otherwise
// all but the one nearest the stitch's end.
void SplitLongStitchesInList(const tagEffectParamBlock& settings, StitchPointList& list, bool sameCount);

// A stitch reaching farther than A (the maximum stitch length as above) in x or in y is divided evenly with about
// the subdivision length, the points marked by `marks`; between two column turning stitches (role 6) they stay
// ordinary while the settings' mark mode is 0. Nothing when A or the subdivision length is not usable.
void SubdivideLongStitches(StitchPointList& list, const tagEffectParamBlock& settings, SubdivisionMarks marks);
// The same for satin regions: every inserted point an ordinary stitch.
void SubdivideLongSatinStitches(StitchPointList& list, const tagEffectParamBlock& settings);
// Appends `first` and `second` to `list`, then subdivides the whole list as ordinary stitches.
void SubdivideStitchSegment(const tagSTITCH_PT& first, StitchPointList& list, const tagSTITCH_PT& second,
                            const tagEffectParamBlock& settings);

// Removes stitches shorter than `minLength` (unless they end on a jump, empty-needle or empty-jump mark) and
// splits those longer than `maxLength` with jumps, in one walk. Answers 1.
INT RegulateStitchLengths(StitchPointList& list, double minLength, double maxLength);

}  // namespace kuv
