// Two routines the replay of undo steps calls by name: the stitch order tree brought into the order of a replayed
// range of the object list, and the view refreshed through a DC of its own after stitch lists were exchanged.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;
struct tagRangeOrderRecord;

// The tree entries named by the record's undo part (`undo` set) or redo part, last to first, move directly after
// the entry of the object before the range; without one (first position 0, or no top-level entry) they move to
// the front. Numbers without a top-level entry are skipped. Either way they end in the part's order.
void ReplayRangeStitchOrder(tagRangeOrderRecord& record, CDesignContent* content, BYTE undo);

// Nothing without a design view. Otherwise, on a DC of the view window: the stitches are counted into the total,
// the view hears message 216 and the design is repainted whole, twice.
void RefreshAfterStitchListMap(tagDocEditState* state, CDesignContent* content);

// The same refresh with its choices: `relink` first recalculates the object links and afterwards moves the
// current stitch to the last stitch; `repaint` clear leaves out the two repaints.
void RefreshThroughViewDC(tagDocEditState& state, CDesignContent& content, bool relink, bool repaint);

}  // namespace kuv
