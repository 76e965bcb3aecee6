// Edit commands of the editing state over the selection and its frame: starting a frame operation, setting the
// frame's box, deleting the selection by editing mode, the repaint after an edit, the stitched neighbours of an
// object and the parameter set of the current stitch type.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;
struct tagStitchParmSet;

// Starts the frame operation `code` on the selection: the frame surrounds the selected objects, takes the code
// and the cursor, and every selected object records its start state (those with stitches are marked for a new
// computation). False, changing nothing, for code 1 or without a selection.
bool BeginFrameOperation(tagDocEditState& state, INT code);

// The frame's box becomes `box`.
void SetSelectionFrameBox(tagDocEditState& state, const tagsu_dBOX& box);

// Every selected object of the content's object list leaves it (its stitch order entries first when it is
// stitched) and is deleted; the frame takes the box of what was removed.
void DeleteSelectedFromObjectList(tagDocEditState& state);

// The Delete command: editing modes 0 and 2 delete the selection with undo, mode 3 refreshes the first selected
// object, mode 10 deletes the marked stitches of the design; other modes do nothing.
void DeleteByEditMode(tagDocEditState& state);

// Marks the content for drawing, lets the view refresh its stitch list and repaints the design.
void RepaintAfterEdit(tagDocEditState& state);

// The first finished, stitched object that is not an outline only after (before) `object` in drawing order; null
// when there is none.
CDrawObject* FindNextStitchedObject(tagDocEditState& state, CDrawObject& object);
CDrawObject* FindPreviousStitchedObject(tagDocEditState& state, CDrawObject& object);

// The parameter set of the current stitch type (0 to 14; any other type gives type 1's) from the program's sets
// while ParameterSetSwitch is on, else from the document's defaults; null when the document has none.
tagStitchParmSet* GetCurrentStitchTypeParams(tagDocEditState& state);

}  // namespace kuv
