// The status read-outs of the drawing tools and the view's small questions: the cursor and the measurement from the
// last point entered, prompts and tool states (all through view message 216), edge scrolling and zoom-to-box. The
// messages are sent, so the view has refreshed when a routine returns; without a view nothing is sent.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Message 216; the first parameter is one of the codes below, the second a number.
inline constexpr UINT kViewMsgReadout = 216;
enum ReadoutCode : WPARAM {
  kReadoutStitchTotal = 0,
  kReadoutCoordinates = 1,  // coordinates or measurement changed
  kReadoutPrompt = 2,
  kReadoutToolState = 3,
  kReadoutSimulationOff = 6,
  kReadoutSimulationOn = 7,
};

// Store the point in display units (0.1 of a design unit, from the grid origin less the reference origin) as the
// status cursor point or the measure anchor, and send code 1.
void SetCurrentInputPoint(tagDocEditState& state, double x, double y, BYTE mark, BYTE kind);
void SetMeasureAnchorPoint(tagDocEditState& state, double x, double y, BYTE mark, BYTE kind);
// Length, angle (0 up to 360 from +x) and the x and y distances from the anchor to the status cursor point; sends
// code 1.
void UpdateMeasureValues(tagDocEditState& state);
void NotifyViewPrompt(tagDocEditState& state, INT prompt);
void NotifyViewToolState(tagDocEditState& state, INT toolState);
void NotifySimulationState(tagDocEditState& state, BYTE running);
// The tool state of a tool mode; a tool that starts without an object being entered also sets its start flags.
void NotifyToolStateForMode(INT toolMode, tagDocEditState& state);

// Where the view should scroll for a cursor within 1 to 10 pixels of an edge: 0 low x, 1 high x, 2 low y, 3 high y,
// 4 low x and low y, 5 high x and low y, 6 high x and high y, 7 low x and high y; -1 none. Never out of the design
// area.
INT GetEdgeScrollDirection(tagDocEditState& state);
// Fits the box into the view (zoom clamped to 0.001 up to 500) and keeps the view before as the previous one. A box
// without width or height changes nothing.
void ZoomToBox(const tagsu_dPOINT& boxMin, const tagsu_dPOINT& boxMax, tagDocEditState& state);
// Exchanges the current and the previous view.
void SwapWithPreviousView(tagDocEditState& state);

}  // namespace kuv
