// Small services of the editing state that the view's commands call: selection notifications, the frame box, the
// selection's rotation and mirror, a whole-design repaint, the realistic display switch, clipboard and selection
// questions, and storing the current parameters as defaults.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagStitchParmSet;
struct tagTransformRecord;

// Hands the press to BeginSelectionDrag unchanged.
void BeginSelectionDragAt(tagDocEditState& state, POINT point, UINT flags);
// Copies x and y of the design frame's box (minimum, maximum, centre) into the three points; their bytes stay.
void GetFrameBox(tagDocEditState& state, tagsu_dPOINT box[3]);
// Repaints the whole design when there is a view; 0 otherwise.
INT RepaintWholeDesign(tagDocEditState& state);
// Refreshes the current object, then the frame takes its own bounds as its box and repaints the change.
void RefreshCurrentObjectAndFrame(tagDocEditState& state);
void RotateSelection(tagDocEditState& state, double degrees);
void MirrorSelection(tagDocEditState& state, const tagsu_dPOINT& axisA, const tagsu_dPOINT& axisB, INT value);
// True when the clipboard holds the content's private format; false also when the clipboard cannot be opened.
bool ClipboardHasDesignObjects(tagDocEditState& state);
bool HasSelection(tagDocEditState& state);
bool HasSelectedGroup(tagDocEditState& state);
// Switching the realistic display off drops the renderers' thread images; the design is repainted.
void SetRealisticDisplay(tagDocEditState* state, bool on);
// The first call after the guard was cleared only arms it (0). With a selection the current parameters go into
// it (10 when a step was filed, else 1); otherwise the current set becomes the default of the input kind (0).
INT StoreCurrentParmsAsDefault(tagDocEditState& state, bool selectedOnly, BYTE mode, tagStitchParmSet* given);
// With a selection the current line effect goes into it (true); otherwise the current set becomes the document's
// default of the input kind (false).
bool StoreCurrentLineParmsAsDefault(tagDocEditState& state);
// Applies a confirmed transform of the selection when one waits; 0 otherwise.
INT ApplyPendingTransform(tagDocEditState& state, const tagTransformRecord& record);
void RecountStitches(tagDocEditState& state, BYTE withLayers);
// Spreads the selection over groups and tells the view: message 222 with the code, or 219 for code 0.
INT OnSelectionChanged(tagDocEditState* state, BYTE code);
// The same with message 219 and lParam 50, for a refresh the view may defer.
void OnSelectionChangedLater(tagDocEditState* state);

// The default set (0 to 14) of an input kind; -1 for the kinds without one.
INT DefaultSetOfInputKind(INT kind);

}  // namespace kuv
