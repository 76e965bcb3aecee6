// Mouse and key events of the work area, as the view hands them to the editing state after it set the cursor:
// each reaches the tool dispatcher, the guide-line tool or the object being entered.
#pragma once

#include "kuv/model/tool_dispatch.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The dispatchers the routing hands events to; the defaults are the input tools' own.
struct tagToolDispatchers {
  INT (*PrimaryDown)(tagDocEditState&) = OnToolButtonDown;
  INT (*SecondaryDown)(tagDocEditState&) = OnToolSecondButtonDown;
  INT (*PrimaryUp)(tagDocEditState&) = OnToolButtonUp;
  INT (*SecondaryUp)(tagDocEditState&) = OnToolSecondButtonUp;
  INT (*CursorMove)(tagDocEditState&) = OnToolMouseMove;
  INT (*KeyDown)(tagDocEditState&) = OnToolKeyDown;
};

// Presses closer than this to the last one, in design units, are a bounce of the same press while an object is
// entered.
inline constexpr double kSamePressDistance = 1e-6;

void OnPrimaryButtonDown(tagDocEditState& state, const tagToolDispatchers& tools = {});
void OnSecondaryButtonDown(tagDocEditState& state, const tagToolDispatchers& tools = {});
void OnSecondaryButtonUp(tagDocEditState& state, const tagToolDispatchers& tools = {});
// -1 when the move was handled here, else the move dispatcher's result.
INT OnCursorMove(tagDocEditState& state, const tagToolDispatchers& tools = {});
INT OnKeyDown(tagDocEditState& state, const tagToolDispatchers& tools = {});
void OnKeyUp(tagDocEditState& state);

}  // namespace kuv
