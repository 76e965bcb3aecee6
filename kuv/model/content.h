// The design content: the container of a design's objects. Its object store is a chain of CDrawObjectNew nodes in
// sewing and drawing order, from m_pHead to m_pTail.
#pragma once

#include "kuv/model/drawing/sequin_pictures.h"
#include "kuv/model/stitch_tree.h"  // CStitch, the nodes of the sewing-order trees
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

class CDesignContent {
 public:
  CDrawObjectNew* m_pHead = nullptr;  // first object sewn and drawn; the chain's nodes own their objects
  CDrawObjectNew* m_pTail = nullptr;  // last object sewn, drawn topmost

  // --- The current stitch: where the last stitch search stopped ---
  CDrawObject* m_pCurStitchObj = nullptr;  // the object holding it; null for none
  INT m_nCurStitchAux = 0;                 // cleared with m_pCurStitchObj
  BYTE m_nCurStitchPart = 2;               // 0 the object's entry link, 1 its own stitches, 2 its exit link
  INT m_nCurStitch = 0;                    // the stitch's index in that part's stitch list

  // --- Sequin form pictures ---
  tagSequinFormPicture m_SequinPictures[kMaskedPictureCount];       // one per bit of a stitch's form mask
  tagSequinFormPicture m_FormTablePictures[kNumberedPictureCount];  // one per form number 1 to 8
};

// Brings the design's link records up to date for the host before a lock is added beside it.
void UpdateLinkBookkeeping(CDesignContent& content, CDrawObject& host);

// --- Selection questions ---
// True when any object of the design is selected.
bool IsAnyObjectSelected(const CDesignContent& content);
// Stores as the editing state's clicked object the first object in drawing order that is visible (not hidden) and
// whose bounds, widened by the pick tolerance in pixels divided by the zoom, hold the cursor; null for none.
void RememberClickedObject(CDesignContent& content, tagDocEditState& state);

// --- Repaints and notifications ---
// Repaints the design into the back buffer and invalidates the view, clipped to `rect` (the whole view for null).
void RepaintDesignRect(tagDocEditState& state, const RECT* rect);
// The after-edit notification of the design (status and overview windows, totals).
void OnDesignChanged(tagDocEditState& state);
// Brings the display of the design up to date without recomputing stitches.
void UpdateContentDisplay(CDesignContent& content, tagDocEditState& state);
// After an abandoned edit: recomputes and redraws the objects (and their neighbours) that carry edit marks.
void RefreshAffectedDisplay(CDesignContent& content, tagDocEditState& state);
// Invalidates the view and updates it at once (after a zoom-window change).
void ApplyViewChange(CDesignContent& content);
// The big cross-hair cursor: with `atStored` set drawn again at its stored place (removing it), else at the
// cursor, which it stores.
void DrawCrossHairCursor(BYTE atStored, tagDocEditState& state);

// --- Edits of the selection sub-modes ---
// Performs the pending matrix or arc copy command of sub-modes 4 to 8 on the selection.
void RunMatrixArcCopy(CDesignContent& content, tagDocEditState& state);
// Clears the sequin marks of the design's objects after a sequin pick found nothing.
void ResetSequinMarks(CDesignContent& content, tagDocEditState& state);
// Files an undo item of kind 2 listing the objects just inserted, when there are any.
void RecordInsertedObjectsUndo(CDesignContent& content, tagDocEditState& state);

}  // namespace kuv
