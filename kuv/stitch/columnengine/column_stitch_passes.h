// The last passes over a finished tatami or texture column: short stitches are thinned out by what each needle
// point is for, and the plain needle points are marked as sequin drops or rhinestones, the schemes taken in turn.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// Each stitch shorter than `minLength` - 0.01 (measured from the last point kept) loses one of its two points:
// a row end (role 6) outranks a texture crossing (4), which outranks a cut (5), which outranks every other role.
// The later point goes on equal rank; two row ends are both kept.
void RemoveShortStitches(StitchPointList& list, double minLength);

// The plain needle points (role 0), in order, take the effect's sequin schemes in a cycle: kind code 3 and the
// scheme's code. A non-empty list then goes through the sequin tack expansion. Nothing without schemes.
void ApplySequinSchemeCycle(const tagEffectParamBlock& effect, StitchPointList& list);

// As ApplySequinSchemeCycle with the rhinestone schemes and kind code 2; every point of the list also gets
// sub-code 1. No tack expansion follows.
void ApplyRhinestoneSchemeCycle(const tagEffectParamBlock& effect, StitchPointList& list);

}  // namespace kuv::columnengine
