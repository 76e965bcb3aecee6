#include "kuv/model/simulation_step.h"

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store/view_notices.h"
#include "kuv/operations/design_redraw.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {

namespace {

// The read-out code that makes the view refresh its stitch read-outs.
constexpr WPARAM kStitchReadouts = 6;

// Moves the position by colour blocks; true when it ran past the design.
bool StepColorBlock(tagDocEditState& state, CDesignContent& canvas, const tagSimulationState& sim) {
  const INT old = state.m_nSimPos;
  const INT colour = canvas.GetCurrentStitchColor();
  INT target = 0;
  if (sim.nBackward == 0) {
    INT newColour = 0;
    // Past the last change there is no further block: the run is over.
    if (!canvas.FindNextColorChange(old, colour, target, newColour)) target = state.m_nStitchCount + 1;
    state.m_nSimPos = target;
    return target > state.m_nStitchCount;
  }
  if (!canvas.FindPreviousColorChange(old, colour, target) || target < 1) target = 1;
  state.m_nSimPos = target;
  return false;
}

}  // namespace

void AdvanceSimulation(INT step, tagDocEditState& state, CDesignContent& canvas, tagSimulationState& sim) {
  if (state.m_nStitchCount < 1) return;
  bool finished = false;
  if (sim.nMode == kSimulateStitches) {
    const INT by = step != 0 ? step : 1;
    if (sim.nBackward == 0) {
      state.m_nSimPos += by;
      finished = state.m_nSimPos > state.m_nStitchCount;
    } else {
      state.m_nSimPos -= by;
      if (state.m_nSimPos < sim.nLowerBound) {
        state.m_nSimPos = state.m_nStitchCount + 1;
        finished = true;
      }
    }
  } else if (sim.nMode == kSimulateColorBlocks) {
    finished = StepColorBlock(state, canvas, sim);
  }

  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgReadout, kStitchReadouts, 0);
  RedrawWithoutRepeat(canvas, state);
  sim.nShownPos = state.m_nSimPos;
  if (finished) {
    sim.nMode = 0;
    state.m_bSimulationPlaying = 0;
    sim.bRunning2 = 0;
  }
}

}  // namespace kuv
