// The selection tool: the tool object through which the view's mouse and keyboard input reaches the design while
// the selection tool is active. It keeps no state of its own: everything lives in the editing state, a state
// machine over the selection sub-mode (0 pick and move or scale, 1 zoom window, 2 rotate and skew, 3 reshape, 4 to
// 8 matrix and arc copies, 9 stretch copy, 10 stitch editing, 11 image division, 13 angle lines, 15 to 17 pick
// operations, 19 guide-line drag, 20 sequin editing).
//
// The selection frame's operations it uses, by slot: HitTestFrame (the pick), StartShape (a drag starts at the
// cursor), DragStep (the frame follows the cursor), AddPoint (the frame ends its drag), RecomputeFrameHandles (the
// frame resets), SetMoveBox(null) (the frame records its bounds), SetStitchBox(null) (its stitch extents
// refresh), the click flag, Draw (the inverted preview), RedrawFrameArea (the frame's area repaints),
// RemoveLastPoint (stretch copy's back step), DeleteMarkedNodes and OnOutlineChanged (delete and finish of the
// pick operations) and SetFrameFlag(0) (their state reset).
#pragma once

#include "kuv/model/drawobject.h"

namespace kuv {

class CDrawSelect : public CDrawObject {
  PLAT_DECLARE_DYNAMIC(CDrawSelect)

 public:
  void OnToolLButtonDown(tagDocEditState& ctx) override;
  void OnToolLButtonUp(tagDocEditState& ctx) override;
  // The view calls it only in sub-modes 3 and 10.
  void OnToolRButtonDown(tagDocEditState& ctx) override;
  void OnToolMouseMove(tagDocEditState& ctx) override;
  // KeyCode 15 comes from commands that replace the tool: the pending step of the sub-mode is confirmed or closed.
  void OnToolKeyDown(tagDocEditState& ctx) override;
  void OnToolKeyUp(tagDocEditState& ctx) override;
};

// Ends a move or scale of sub-mode 0: the frame is refitted, the undo step recorded (kind 86, 87 or 2) and the
// links and the display brought up to date.
void FinishSelectionDrag(tagDocEditState& state);
// The press of sub-mode 3 (reshape), also with the right button.
void BeginReshapePress(tagDocEditState& state, BYTE rightButton);
// Applies the stitch editor's pending stitch offset to the stitch display of the selected objects.
void FlushStitchMoveOffset(tagDocEditState& state);
// Records and finishes a move made with the arrow keys (only while a nudge is open).
void CommitKeyboardNudge(tagDocEditState& state);
// Ends an arrow-key move in reshape: the nudge closes, the cursor is released, and the marked nodes of the
// selected objects move by the reshape move offset.
void FinishReshapeNudge(tagDocEditState& state);

}  // namespace kuv
