// What the core needs of the interface, installed by the application at start; tests install recording ones.
// Without an installed hook the calls do nothing.
#pragma once

#include "platform/base/types.h"

class CWnd;

namespace kuv {

struct tagDocEditState;

// Private messages to the design view.
// 220: lParam 1 while a tool drags with the cursor confined (the view sets its keyboard shortcuts aside), 0 when
// the drag ends (they come back).
inline constexpr UINT kViewMsgInputCapture = 220;
// 217: the view takes the cursor position anew and redraws its cursor.
inline constexpr UINT kViewMsgRetakeCursor = 217;
// 219: the edit focus of the selection changed.
inline constexpr UINT kViewMsgEditFocusChanged = 219;
// 218: a key of entry mode 15 arrived; the view renews its drawing context.
inline constexpr UINT kViewMsgEntryKey = 218;
// 222: the selected objects changed, wParam the caller's code.
inline constexpr UINT kViewMsgSelectionChanged = 222;

// Receives the private messages for the view synchronously, as SendMessage would.
class IViewNotify {
 public:
  virtual ~IViewNotify() = default;
  virtual LRESULT SendToView(CWnd& view, UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // Recomputes the command states of the design shown in the view.
  virtual void UpdateCommandStates(CWnd& view) {}
  // Invalidates and updates the ruler bars of the view's frame that show guide lines of `kind`: the first bar for
  // 0 (horizontal lines), the second for 1, both for 2.
  virtual void RefreshRulerBars(CWnd& view, INT kind) {}
  // The view's object colour pane: code 8 repaints it whole, other codes refill its colour list.
  virtual void UpdateColorListPane(CWnd& view, INT code, INT flag) {}
  // True while the view's stitch list dialog exists with its window and its list control.
  virtual bool HasStitchListDialog(CWnd& view) { return false; }
  // Recomputes the stitch list dialog's colours and redraws it.
  virtual void RefreshStitchListDialog(CWnd& view) {}
  // The view ends its stitch tool state (its fields, its floating dialog) and redraws.
  virtual void EndStitchTool(CWnd& view) {}
  // The view sets the cursor of the current tool.
  virtual void SetToolCursor(CWnd& view, INT flag) {}
  // True while the view's object colour window exists.
  virtual bool HasObjectColorPane(CWnd& view) { return false; }
  // The object colour window refills itself from the editing state's object colour list with `fillMode`; unless
  // `noCommand` is set the frame then hears its follow-up command.
  virtual void RefreshObjectColorList(CWnd& view, INT fillMode, BYTE noCommand) {}
  // True while the view's stitch angle window is open.
  virtual bool HasStitchAngleWindow(CWnd& view) { return false; }
  // Writes an angle into row `row` of the stitch angle window's list.
  virtual void SetStitchAngleRow(CWnd& view, INT row, double angle) {}
  // Invalidates the stitch angle window and updates it at once.
  virtual void RefreshStitchAngleWindow(CWnd& view) {}
  // The layer window shows its list again after the layer table changed under it.
  virtual void RefreshLayerList(CWnd& view) {}
  // --- The drawing tools: the view's tool refresh, edge scrolling and the steps of the stitch-cursor keys ---
  virtual void RefreshViewTool(CWnd& view) {}
  // Scrolls towards the edge of the code (0 low x, 1 high x, 2 low y, 3 high y, 4 to 7 the corners).
  virtual void ScrollViewByEdgeCode(CWnd& view, INT edgeCode) {}
  // The small and the large step of the stitch-cursor keys; false when the view has no step settings.
  virtual bool GetStitchCursorSteps(CWnd& view, INT& small, INT& large) { return false; }
};

// Null removes the sink. The sink is not owned.
void InstallViewNotifySink(IViewNotify* sink);
// Hands the message to the installed sink and answers its result; 0 without a sink.
LRESULT NotifyView(CWnd& view, UINT message, WPARAM wParam, LPARAM lParam);
// The sink's command-state update for the editing state's view; nothing without a view or a sink.
void UpdateCommandStates(tagDocEditState& state);
// The sink's RefreshRulerBars for the editing state's view; nothing without a view or a sink.
void RefreshRulers(tagDocEditState& state, INT kind);
// The sink's view refreshes for the editing state's view; nothing (false) without a view or a sink.
void UpdateColorListPane(tagDocEditState& state, INT code, INT flag);
bool HasStitchListDialog(tagDocEditState& state);
void RefreshStitchListDialog(tagDocEditState& state);
void EndStitchTool(tagDocEditState& state);
void SetToolCursor(tagDocEditState& state, INT flag);
bool HasObjectColorPane(tagDocEditState& state);
// The object colour window's refill, under the wait cursor when `withWaitCursor` is set.
void RefreshObjectColorList(tagDocEditState& state, bool withWaitCursor, INT fillMode, BYTE noCommand);

// The sink's stitch angle window for the editing state's view; nothing (false) without a view or a sink.
bool HasStitchAngleWindow(tagDocEditState& state);
void SetStitchAngleRow(tagDocEditState& state, INT row, double angle);
void RefreshStitchAngleWindow(tagDocEditState& state);
void RefreshLayerList(tagDocEditState& state);

// The drawing tools' view services for the editing state's view; nothing without a view or a sink. Without step
// settings the stitch-cursor keys step by 1 and 10.
void RefreshViewTool(tagDocEditState& state);
void ScrollViewByEdgeCode(tagDocEditState& state, INT edgeCode);
void GetStitchCursorSteps(tagDocEditState& state, INT& small, INT& large);

// The colour bar of the main frame: entries of a colour number (from 1), a shown flag and a used flag.
class IColourBar {
 public:
  virtual ~IColourBar() = default;
  // True when an entry has this colour number and its shown flag set.
  virtual bool IsEntryShown(INT colourNumber) const = 0;
  // Sets the used flag of the entry with this number and repaints the bar at once; nothing without such an entry.
  virtual void MarkEntryUsed(INT colourNumber) = 0;
  // Recomputes every entry's used flag from the objects of the design and repaints the bar.
  virtual void RefreshUsage(tagDocEditState& state) {}
};

// Null removes the bar. The bar is not owned.
void InstallColourBar(IColourBar* bar);
// The installed bar's answer; false without a bar (it has no entries).
bool IsColourBarEntryShown(INT colourNumber);
// The installed bar's MarkEntryUsed; nothing without a bar.
void MarkColourUsedInBarEntry(INT colourNumber);
bool HasColourBar();
// The installed bar's RefreshUsage; nothing without a bar.
void RefreshColorBarUsage(tagDocEditState& state);

// The main frame's switches that the core reads.
class IMainFrameState {
 public:
  virtual ~IMainFrameState() = default;
  // The colour filter of the view is on: objects are picked only in the colours its filter list shows.
  virtual bool IsColourFilterOn() const = 0;
  // The frame keeps the number of the current layer; a layer table just read sets it.
  virtual void SetCurrentLayer(BYTE layer) {}
};

// Null removes the frame. The frame is not owned.
void InstallMainFrameState(IMainFrameState* frame);
// The installed frame's answer; false without a frame.
bool IsMainFrameColourFilterOn();
// The installed frame's SetCurrentLayer; nothing without a frame.
void SetMainFrameCurrentLayer(BYTE layer);

}  // namespace kuv
