// Steps the selection tool's mouse and key handlers share.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawBRect;
struct tagDocEditState;

// Whether Ctrl or Shift is held (the keyboard state of the current message).
bool IsCtrlHeld();
bool IsShiftHeld();

// Clips the cursor to the view's client area, or releases the clip, without telling the view.
void ClipCursorToViewDirectly(tagDocEditState& state);
void ReleaseCursorClipDirectly(tagDocEditState& state);

// Any old rubber band goes; a new one starts at the cursor.
void StartRubberBand(tagDocEditState& state);

// Back to the plain selection tool (sub-mode 0, nothing dragged, the cursor released, frame handle kind 1).
void ReturnToPlainSelectionTool(tagDocEditState& state);

// Sub-modes 4 to 8: performs the pending copy command, returns to the plain selection tool and repaints.
void PlaceMatrixArcCopy(tagDocEditState& state);

// Invalidates (and erases) the view's client area; nothing without a view.
void InvalidateView(tagDocEditState& state);

// The frame's handle kind from the sub-mode; nothing without a frame.
void SetFrameHandleKindFromSubMode(tagDocEditState& state);

}  // namespace kuv
