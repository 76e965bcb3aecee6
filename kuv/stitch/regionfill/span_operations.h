// Stretches of a shared point list: copied with their points, refined by spliced-in crossings, and sorted along
// their rows.
#pragma once

#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv::regionfill {

// For each span (su_CalcSpan) appends copies of its points, first following next through last, to the point
// destination, and a new span over the copies with the source span's flag, index and extra to the span
// destination. Neither destination is emptied.
void AppendSpanPoints(const su_CalcList& spans, su_CalcList& pointDestination, su_CalcList& spanDestination);
// Empties both destinations (elements deleted); 0 when the source point list is empty, else AppendSpanPoints
// of the source spans and 1.
int CopySpanSet(const su_CalcList& sourcePoints, const su_CalcList& sourceSpans, su_CalcList& pointDestination,
                su_CalcList& spanDestination);
// Empties the destination (points deleted) and appends copies of the span's points, first through last.
void CopySpanPoints(const su_CalcSpan& span, su_CalcList& destination);

// Splices a refined span into the shared list. Each crossing of `crossings` (in order; its `position` names the
// refined point it follows) is inserted into `refined` after that point, or after the crossing inserted just
// before it when both follow the same point; its position then counts the crossings inserted before it. The
// shared list's points strictly between span.first and spanLast are deleted, the ends take the refined list's end
// points, and copies of the refined interior are put between them. Every refined point and crossing ends linked
// to its node in the shared list. A crossing whose position names no refined point is passed over: it gets no
// node and its link becomes null. Answers 1.
int ReplaceSpanInterior(su_CalcList& refined, su_CalcList& crossings, const su_CalcSpan& span, su_CalcNode* spanLast,
                        su_CalcList& shared);

// For each row run (su_StitchRun of kind 0) the points strictly between its first and last node are sorted along
// the run's main axis (x when it runs more across than up) in its direction; only x and y move, the other fields
// stay with their nodes, and the ends never move. Answers 0.
int SortSpanPoints(su_CalcList& runs);

}  // namespace kuv::regionfill
