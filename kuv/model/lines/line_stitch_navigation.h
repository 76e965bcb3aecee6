// Marking and walking the needle points of a line object in stitch editing: marks at the cursor and in a box,
// searches for plain needle points across the sewing unit (entry link, object, exit link), the status of the
// current stitch, and the connection to the next object of the design.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;
struct tagLineObjData;

// A stitch with no mapped function code and no jump, empty-needle or empty-jump byte.
bool IsPlainNeedlePoint(const tagSTITCH_PT& stitch);

// The stitch keys: with a box marks the stitches inside it (Ctrl toggles), else the picked stitch at `node`; in
// stitch editing the saved copy is renewed first and the cursor moves to a picked stitch. With a box: whether any
// stitch lay inside; otherwise 0.
INT MarkLineStitchesAtCursor(tagLineObjData& data, tagDocEditState& ctx, const tagsu_dPOINT* boxMin,
                             const tagsu_dPOINT* boxMax, POSITION node, INT index, BYTE pick);
// Sets the last byte (the tail value) of the stitch just before the cursor stitch; whether that stitch exists.
bool MarkCursorStitch(tagLineObjData& data, tagDocEditState& ctx);
// From the stitch after (forward) or before `start` (null: the first or the last), the first plain needle point
// (a jump of stitch kind 1 counts too): 0 with its node and a copy of it, -1 when there is none.
INT FindStitchNodeFrom(POSITION start, tagLineObjData& data, POSITION& node, tagSTITCH_PT& stitch, BYTE forward);
// Across the sewing unit of the owner (its link host for a link line), from `node` (or its end), the first plain
// needle point, counting the stitches passed. Node and object out are set when one is found.
bool FindPlainNeedlePoint(tagLineObjData& data, BYTE backward, INT& counter, POSITION& node, CDrawObject*& found);
// Marks the needle points around a link: the last plain one before it a trim (4), the first after it kind 2; both
// plain again when fewer than four stitches lie between. False when either end is missing.
bool MarkLinkEndStitches(POSITION node, tagDocEditState& ctx, tagLineObjData& data);
// One step of the walk over the design to the wanted stitch: copies it (and the one after it) and fills the
// editing state's status values; m_nStitchNoOffset then grows by the stitch count.
void ReadLineStitchStatus(tagLineObjData& data, tagSTITCH_PT& current, tagSTITCH_PT& next, tagDocEditState& ctx,
                          BYTE& wantCurrent, BYTE& wantNext);
// Stores the first stitch of the next stitched, modified and unlocked object as the run's end stitch; whether one
// was stored.
bool FetchSuccessorFirstStitch(tagLineObjData& data, tagDocEditState& ctx);
// Joins the owner's end to the next object's start at the nearest points of their outlines; the next object's
// SetStartPoint result (0 without an owner).
INT ConnectToSuccessor(tagLineObjData& data, CDrawObject& next);

}  // namespace kuv
