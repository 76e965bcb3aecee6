// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/colors.h"
#include "kuv/model/content.h"
#include "kuv/model/design_colour_list.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/design_images.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_input_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/object_links.h"
#include "kuv/model/selection.h"
#include "kuv/model/selection_drag.h"
#include "kuv/model/selection_predicates.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/temporary_folder.h"
#include "kuv/model/transform_record.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"

namespace kuv {

// Stand-in until the compound fill object is built: its group outlines stay as they are.
void PrepareGroupOutlines(CDrawObject&) {}

// Stand-in: nothing is hit; the cursor stays where it is.
void HitTestObjectsAtPoint(tagDocEditState&) {}

// Stand-in until the compound fill object is built: no outline is saved, nothing is restored.
bool RestoreSavedOutline(CDrawObject&) { return false; }

// Stand-in: the link records need no update.
void UpdateLinkBookkeeping(CDesignContent&, CDrawObject&) {}

// --- object links ---

// Stand-ins: the links stay as they are.
void RecalcAllObjectLinks(tagDocEditState&) {}
void RebuildAllObjectLinks(tagDocEditState&) {}
void UpdateObjectLinkState(BYTE, CDesignContent&, CDrawObject&) {}
void UpdateLinksAroundObject(tagDocEditState&, CDrawObject&) {}
void TidyAfterStitchRangeEdit(tagDocEditState&) {}

// --- the design content's repaints and edits ---

// Stand-ins: nothing is repainted, announced or changed.
void UpdateContentDisplay(CDesignContent&, tagDocEditState&) {}
void RefreshAffectedDisplay(CDesignContent&, tagDocEditState&) {}
void ApplyViewChange(CDesignContent&) {}
void RefreshObjectStitchCache(CDesignContent&, CDrawObject&) {}
void RunMatrixArcCopy(CDesignContent&, tagDocEditState&) {}
void ResetSequinMarks(CDesignContent&, tagDocEditState&) {}
void RecordInsertedObjectsUndo(CDesignContent&, tagDocEditState&) {}

// Stand-in: the object stays in the design.
void RemoveObjectFromDesign(tagDocEditState&, CDrawObject&) {}

// --- rectangle selections and the stitch editor ---

// Stand-ins: select, mark and change nothing.
void SelectObjectsInRectangle(tagDocEditState&, const tagsu_dBOX&, BYTE) {}
void SelectStitchesInRectangle(tagDocEditState&, const tagsu_dBOX&, BYTE) {}
INT PickStitchAtCursor(tagDocEditState&, BYTE) { return -4; }
void PrepareStitchEdit(tagDocEditState&) {}
void ClearSelectedStitchMarks(tagDocEditState&) {}
bool StitchEditNeedsRecompute(tagDocEditState&) { return false; }
void CommitStitchEdit(tagDocEditState&) {}
void FinishStitchEdit(tagDocEditState&) {}
void DeleteMarkedStitches(tagDocEditState&) {}
void StitchEditorSpaceKey(tagDocEditState&) {}
void MoveStitchCursorToNeighbour(tagDocEditState&) {}
bool PassSearchToNeighbours(tagDocEditState&, CDrawObject&, BYTE, INT&, POSITION&, CDrawObject*&) { return false; }

// --- stretch copy and angle lines ---

// Stand-in: the copy buffer is empty.
bool ArmStretchCopy(tagDocEditState&) { return false; }
void CancelStretchCopy(tagDocEditState&) {}
void CancelAngleLine(tagDocEditState&) {}

// --- services around the input of the drawing tools ---

// Stand-ins: nothing is changed; the stitch edit reports no change; no object holds a special parameter block.
void ApplyTwoPointOperation(tagDocEditState&, const tagsu_dPOINT&, const tagsu_dPOINT&) {}
bool CheckStitchEditFinished(tagDocEditState&) { return false; }
void CopySpecialParamBlock(tagDocEditState&, CDrawObject&) {}
void DropSpecialParamBlock(CDrawObject&) {}
void CheckZoomChange(CDesignContent&, double, double) {}

// --- objects made from path pieces ---

// Stand-in: the object keeps the parameters it was made with.
void AssignGroupParamRecord(CDrawObject&, tagDocEditState&) {}

// --- selection mirror: no owner specifies it ---

// Stand-in: nothing is mirrored.
void MirrorSelectedObjects(tagDocEditState&, const tagsu_dPOINT&, const tagsu_dPOINT&, INT) {}

// --- the temporary folder ---

// Stand-in: the temporary folder keeps its files.
void EmptyTemporaryFolder() {}

}  // namespace kuv
