// Stitch editing over the whole design: marking the objects for the stitch editor, deleting the marked stitches
// of every object, and the regeneration of one object that the link recomputation asks for. The stitch marks are
// cleared by ClearDesignStitchMarks and the total recounted by RecountStitchTotal (selection.h).
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Every object that is not an outline only, and each of its links that has stitches, is put into the stitch
// editing mode (10).
void MarkAllObjectsForStitchEdit(tagDocEditState& state);

// Every stitched object that is not an outline only, with its links, deletes its marked stitches (one undo step
// when any did; otherwise the object holding the current stitch deletes its own), then the links are recomputed,
// the stitch total recounted and the view told to refresh its read-outs.
void DeleteMarkedStitchesOfDesign(tagDocEditState& state);

// The stitch-range edit on every stitched object, then the links recomputed, the tidy step and the stitch total.
void ApplyStitchRangeEdit(tagDocEditState& state);

// For the link recomputation: an unfinished, outline-only or closed-off object gives false; one not yet asked to
// regenerate is marked for it (false); otherwise its stitches are generated and its links updated (true).
bool RegenerateMarkedObject(CDrawObject& object, tagDocEditState& state);

// Every object that is not an outline only and whose stitches are being edited refreshes its stitch display, keeps
// its stitches as edited by hand and widens the frame.
void RefreshEditedStitchObjects(tagDocEditState& state);

// The stitch lists the selected objects kept before the edit, filed as one undo step (nothing without any), then
// the links recomputed. True when a step was filed.
bool RecordStitchListUndo(tagDocEditState& state);

// Hands `stitches` to the visible objects (the object list's walk); true when any of them changed.
bool PassStitchListToObjects(tagDocEditState& state, StitchPointList& stitches);

// The first stitched object that holds the stitch cursor marks it; the frame then fits the selection.
void MarkObjectUnderStitchCursor(tagDocEditState& state);

}  // namespace kuv
