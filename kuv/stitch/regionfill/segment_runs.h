// Writers that turn the straight segments of the integer row fills into needle points: plain runs at a fixed step
// (the boring holes), and runs that drop sequins on their way back (the sequin fill). Segment points are design
// units times 10.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/stitch/regionfill/integer_rows.h"

namespace kuv::regionfill {

// A run along the segment: from its first point towards its second with the flag set, the other way without;
// m = trunc(length / step) equal steps, so the start alone when the segment is shorter than one step. When the
// list already ended somewhere, points every 100 units along the straight travel from there to the run's first
// point are put in between, marked with sub-kind 1. A step that is not positive writes nothing.
void StitchRunSegment(StitchPointList& out, const tagTowelDuan& segment, BYTE flag, double step);

// A block of rows with two segments or more, segment index by segment index, the rows swept forward and backward
// in turn; the flag is negated after every segment (on a copy of its own).
void StitchRunRowBlock(BYTE flag, const TowelDuanRows& rows, StitchPointList& out, size_t first, size_t last,
                       double step);

// A plain run from the start end (the second point with the flag set, the first without) at equal steps near
// `step`, then sequin drops back: at the far end, on every inner run point and at the start end again. A segment
// shorter than one step gets one sequin at its middle; one shorter than two steps but longer than 1.5 gets two
// sequins one step apart about its middle. Sizes come from the sequin list (below). A step that is not positive
// writes nothing.
void StitchSequinSegment(const tagSequinFillDuan& segment, StitchPointList& out, const SequinSchemeList& sizes,
                         BYTE flag, double step);

// A block of rows with two segments or more: for segment index i every row from first to last, taking its segment
// number i with the flag set and its i-th from the end without; the flag never changes.
void StitchSequinRowBlock(const SequinSchemeList& sizes, const SequinFillDuanRows& rows, StitchPointList& out,
                          size_t first, size_t last, BYTE flag, double step);

// The sequin sizes of one segment: the size codes of the sequin list read from its last entry backwards, wrapping
// round to the last after the first. A code outside 1 ... 8191, a missing entry or an empty list gives 1.
class SequinSizeCycle {
 public:
  explicit SequinSizeCycle(const SequinSchemeList& sizes) : m_sizes(sizes), m_next(sizes.GetTailPosition()) {}
  WORD Next();
  WORD Last() const { return m_last; }

 private:
  const SequinSchemeList& m_sizes;
  POSITION m_next;
  WORD m_last = 1;
};

}  // namespace kuv::regionfill
