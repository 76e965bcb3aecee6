#include "kuv/model/store/stitch_cursor.h"

#include "kuv/model/content.h"
#include "kuv/model/design_stitch_numbers.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/selection.h"
#include "kuv/model/store.h"
#include "kuv/model/store/view_notices.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {

namespace {

constexpr INT kPromptStitchCursor = 4;

bool CountsStitches(const CDrawObject* object) {
  return object != nullptr && object->HasStitches() && !object->IsOutlineOnly();
}

// The stitched objects show whether they hold the cursor; the first that does ends the walk.
void ShowCursorOwner(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (CountsStitches(node->pObject) && node->pObject->FillStatusInfo(state)) break;
  }
}

bool FinishStep(tagDocEditState& state, INT before, bool alwaysRepaint) {
  ShowCursorOwner(state);
  NotifyViewPrompt(state, kPromptStitchCursor);
  const bool changed = state.m_nCurStitch != before;
  if (changed || alwaysRepaint) RepaintWholeDesign(state);
  return changed;
}

// The content draws nothing while the cursor moves.
bool Step(tagDocEditState& state, INT delta) {
  const INT before = state.m_nCurStitch;
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas != nullptr) canvas->m_bDrawEnabled = 0;
  MoveStitchCursor(state, delta);
  if (canvas != nullptr) canvas->m_bDrawEnabled = 1;
  return FinishStep(state, before, false);
}

}  // namespace

bool StepStitchCursorBack(tagDocEditState& state, INT count) { return Step(state, -count); }

bool StepStitchCursorForward(tagDocEditState& state, INT count) { return Step(state, count); }

bool JumpStitchCursor(tagDocEditState& state, StitchJump jump) {
  const INT before = state.m_nCurStitch;
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas != nullptr) {
    canvas->m_bDrawEnabled = 0;
    tagDocEditState::MoveCurrentStitch(state, *canvas, static_cast<INT>(jump));
    canvas->m_bDrawEnabled = 1;
  }
  const bool colourJump = jump == StitchJump::NextColour || jump == StitchJump::PreviousColour;
  return FinishStep(state, before, colourJump);
}

void RecountStitchTotal(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  INT counter = 1;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (!CountsStitches(object)) continue;
    if (CLinkLine* link = object->GetEntryLink(); link != nullptr && link->HasStitches()) link->NumberStitches(counter);
    object->NumberStitches(counter);
    if (CLinkLine* link = object->GetExitLink(); link != nullptr && link->HasStitches()) link->NumberStitches(counter);
  }
  state.m_nStitchCount = counter - 1;
  if (state.m_nCurStitch > state.m_nStitchCount) state.m_nCurStitch = state.m_nStitchCount;
}

}  // namespace kuv
