// What every edit ends with: the stitch counters of the editing state are brought up to date, the view's status
// read-outs, colour pane and stitch list dialog are refreshed, and the design is repainted.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// Notification codes.
inline constexpr BYTE kDesignEdited = 0;           // an ordinary edit; the colour pane refreshes as a whole
inline constexpr BYTE kDesignColorsChanged = 3;    // object colours or the object list changed
inline constexpr BYTE kDesignKeepCurrentStitch = 10;  // a stitch edit: the current stitch stays on its stitch
inline constexpr BYTE kDesignNoRecount = 11;       // the stitches are not counted again

// The colour pane code a plain edit refreshes with: the whole pane.
inline constexpr INT kColorPaneWhole = 8;

// The full notification: counters, read-outs (message 216), colour pane, stitch list dialog and a repaint of the
// whole design. Without a view only the counters change.
void OnDesignChanged(BYTE code, CDesignContent& content, tagDocEditState& state);
// The same without the repaint; the current stitch always becomes the design's last.
void OnDesignChangedNoRepaint(BYTE code, tagDocEditState& state, CDesignContent& content);
// Recounts the stitches, puts the current stitch on the last one and refreshes the read-outs.
void ResetCurrentStitchToEnd(tagDocEditState& state, CDesignContent& content);
// Enables drawing and repaints the whole design.
void EnableDrawingAndRepaint(CDesignContent& content, tagDocEditState& state);
// Invalidates the view's window without erasing and updates it at once; nothing without a view.
void RefreshViewWindow(tagDocEditState& state);
// The view ends its stitch tool state; nothing without a view.
void CloseStitchToolState(tagDocEditState& state);
// The view sets the cursor of the current tool; nothing without a view.
void RestoreToolCursor(tagDocEditState& state);
// Recomputes the links of the visible selected objects and repaints; false, changing nothing, when no such object
// exists.
bool RecalcSelectedObjectLinks(tagDocEditState& state);

}  // namespace kuv
