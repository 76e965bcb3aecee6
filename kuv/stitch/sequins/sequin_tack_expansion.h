// The sequin tack expansion: every sequin drop of a finished stitch list becomes the needle path that holds the
// sequin, by the sequin schemes of the effect block.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/sequins/sequin_edge_tables.h"

namespace kuv {

inline constexpr BYTE kSequinDropKind = 3;

// Numbers the sequin drops (stitch kind 3) of a non-empty list 1, 2, 3 ... and expands them in place. Without
// schemes the list stays as it is.
void PostProcessStitchList(StitchPointList& stitches, const tagEffectParamBlock& settings);

// The expansion without the numbering, on tables built from the same scheme set: the lead-in of a list that
// starts with a drop, the tacks of every drop with the runs between them, and the removal of points that
// coincide with a drop.
void ExpandSequinDrops(StitchPointList& stitches, const tagSequinSchemeSet& schemes, const SequinEdgeTables& tables);

// Appends a copy of `from`, the points dividing the segment into floor(L / step + 0.5) equal parts, and a copy of
// `to`. A step that is not positive and finite, or one that would divide into millions of parts, adds no point
// between the ends.
void AppendStepRun(const tagSTITCH_PT& from, const tagSTITCH_PT& to, double step, StitchPointList& list);

}  // namespace kuv
