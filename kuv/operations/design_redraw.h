// Object operations that draw the design again on the state's current output DC.
#pragma once

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// One pass of the object chain with the repeat preview switched off for the pass; the preview's switch is left as
// it was.
void RedrawWithoutRepeat(CDesignContent& canvas, tagDocEditState& state);

}  // namespace kuv
