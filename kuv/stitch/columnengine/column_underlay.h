// The underlay of a column, sewn before its top stitches: the rails pulled in from the column's edges and ends,
// then the edge run, tatami, zigzag, cross-line and grid underlays in their order, each starting where the one
// before ended, joined to what the output already holds.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/satin_entry_exit.h"

namespace kuv::columnengine {

// Copies the rails pulled in by the side margin: every rung shortened by the margin at both ends (a shorter rung
// closes at its midpoint), then the column shortened by margin x 10 at both ends, end rungs dropped while a whole
// rung spacing fits and the last ones moved by the rest. Rails of two rungs or fewer are not shortened.
void PullInColumnRails(const tagUnderlayParm& underlay, const DesignPointList& firstRail,
                       const DesignPointList& secondRail, double rungSpacing, DesignPointList& first,
                       DesignPointList& second);

// A column built from one path and a width. The entry and exit leg positions only choose the direction; a non-empty
// output is joined by a copy of its last stitch moved to the underlay's start. `rungSpacing` is the distance the
// caller put between rail points. Nothing for empty rails or a rung spacing that is not positive and finite.
void GenerateColumnUnderlay(const tagEffectParamBlock& effects, const DesignPointList& firstRail,
                            const DesignPointList& secondRail, const SatinEntryExit& entryExit, StitchPointList& out,
                            double rungSpacing);

// A two-rail column (or one part of a column in several parts), entered at the rung nearest the geometry's start
// point. With `autoJoin` the travel run from the entry rung (travel stitches) and a travel stitch at the
// underlay's start come first; without it nothing joins. The zigzag-first switch puts the zigzag before the edge
// run; after the tatami underlay the single zigzag returns along the rung midpoints.
void GenerateTwoRailColumnUnderlay(const tagEffectParamBlock& effects, const tagGroupParamBlock& geometry,
                                   const DesignPointList& firstRail, const DesignPointList& secondRail,
                                   const tagStitchParamBlock& param, StitchPointList& out, BYTE autoJoin,
                                   double rungSpacing);

}  // namespace kuv::columnengine
