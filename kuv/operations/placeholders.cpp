// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- stitch search ---
#include "kuv/operations/stitch_search.h"

namespace kuv {

// Stand-in: finds nothing and counts nothing.
bool LocateStitchByNumber(CDesignContent&, INT, INT&, tagSTITCH_PT&, POSITION&) { return false; }

}  // namespace kuv

// --- selection operations ---
#include "kuv/operations/selection_ops.h"

namespace kuv {

// Stand-in: nothing to finish or refresh.
void FinishToolAndRefresh(tagDocEditState&, BYTE) {}

// Stand-in: the frame keeps what it holds.
void RefreshCurrentObject(tagDocEditState&) {}
void FitFrameToObjects(tagDocEditState&) {}

// Stand-ins until the objects take part in the selection drag: nothing is started, reset or finished.
void BeginDragSelected(tagDocEditState&, POINT, UINT, tagsu_dPOINT&, tagsu_dPOINT&) {}
void ResetDragSelected(tagDocEditState&) {}
void EndDragSelected(tagDocEditState&) {}

// Stand-in until the selection rotation is built: nothing turns.
void RotateSelectedObjects(tagDocEditState&, double) {}

// Stand-in: no node is hit.
INT PickReshapeNode(tagDocEditState&, BYTE) { return -4; }

// Stand-in: marks no node.
void SelectNodesInRectangle(tagDocEditState&, const tagsu_dBOX&, BYTE) {}

// Stand-in: no point to snap to.
bool SnapCursorToNearbyPoint(tagDocEditState&, double) { return false; }

// Stand-in: the selection stays as it is.
void SelectObjectsInRegion(tagDocEditState&, CRgn&) {}

// Stand-in: divides nothing.
void DivideObjects(tagDocEditState&) {}

// Stand-in: finds no sequin.
bool PickSequinAtCursor(tagDocEditState&, BYTE) { return false; }

}  // namespace kuv

// --- passes over the chain after an edit ---
#include "kuv/operations/sewing_neighbours.h"

namespace kuv {

// Stand-in: the attribute bits stay as they are.
void RunAttributePass(CDesignContent&, CDrawObjectNew*, BYTE, BYTE, BYTE) {}

// Stand-in: the frame keeps its rectangle.
void UpdateDesignFrameFromExtents(tagDocEditState&) {}

}  // namespace kuv

// --- stitch range edits over the chain ---
#include "kuv/operations/stitch_range_edits.h"

namespace kuv {

// Stand-in: applies no edited range.
void EditStitchRangeAll(CDrawObjectNew*, tagDocEditState&) {}

// Stand-in: clears no mark.
void ClearAllStitchMarks(CDrawObjectNew*, tagDocEditState&) {}

}  // namespace kuv

// --- snapping walks and the steps after an input ---
#include "kuv/operations/object_list_snaps.h"

namespace kuv {

// Stand-ins: no snap target is found; nothing moves or refreshes.
INT SnapToObjectPoints(tagDocEditState&) { return 0; }
INT SnapToStitchPoints(tagDocEditState&, BYTE) { return 0; }
INT SnapToSegments(tagDocEditState&) { return 0; }
INT SnapCursorToKeyPoints(tagDocEditState&, BYTE) { return 0; }
bool ListIsCursorOverStitch(tagDocEditState&) { return false; }
void MoveSelectionByDrag(tagDocEditState&, const tagsu_dPOINT&, const tagsu_dPOINT&) {}
void PostEditRefresh(tagDocEditState&) {}

}  // namespace kuv

// --- whole steps handed to the object list ---
#include "kuv/operations/stitch_list_walks.h"

namespace kuv {

// Stand-ins: no object takes the list; nothing is picked and no object agrees to an edit.
bool ListPassStitchListToObjects(tagDocEditState&, StitchPointList&) { return false; }
INT ListCanStartObjectEdit(tagDocEditState&, BYTE& agreed) {
  agreed = 0;
  return 0;
}

}  // namespace kuv
