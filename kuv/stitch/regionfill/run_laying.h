// The small steps every row-laying stage takes: a run over a stretch of the shared point list, a travel run over
// copies of travel points, copies of a row's points, and a block's rows in visiting order.
#pragma once

#include "kuv/stitch/regionfill/block_refs.h"

namespace kuv::regionfill {

// The run a node of a run list holds.
inline su_StitchRun& RunOf(const su_CalcNode* node) { return *static_cast<su_StitchRun*>(node->data); }

// Appends a run of the kind over first..last with the other fields at their defaults.
su_StitchRun& AppendStitchRun(su_CalcList& runs, su_CalcNode* first, su_CalcNode* last, INT kind);
// Appends copies of the travel points to the point list and a travel run over them.
void AppendTravelRun(const su_CalcList& travel, su_CalcList& points, su_CalcList& runs);
// Appends copies of the row's points, first through last, to the point list; first and last receive their nodes.
void CopyRowPoints(const su_CalcSpan& row, su_CalcList& points, su_CalcNode*& first, su_CalcNode*& last);

// A block's rows from the first to the last when entered at its first row, else from the last to the first.
inline su_CalcNode* FirstVisitedRow(const su_FillBlock& block, bool atFirst) {
  return atFirst ? block.rows.head : block.rows.tail;
}
inline su_CalcNode* NextVisitedRow(const su_CalcNode* row, bool atFirst) { return atFirst ? row->next : row->prev; }

// The point at a share of the way from the row's first point to its last, with the defaults.
inline su_CalcPoint PointAlongRow(const su_CalcSpan& row, double share) {
  const su_CalcPoint& a = RowStart(row);
  const su_CalcPoint& b = RowEnd(row);
  return CalcPointAt(a.x + share * (b.x - a.x), a.y + share * (b.y - a.y));
}

}  // namespace kuv::regionfill
