// One tick of the stitch simulation: the simulation position moves by stitches or by colour blocks, the view
// refreshes its stitch read-outs, the design is drawn for the new position, and the simulation ends once the
// position runs past the design.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// The simulation's own settings beside the state's running byte (m_bSimulationPlaying) and position (m_nSimPos).
struct tagSimulationState {
  INT nMode = 0;          // 0 none, 2 stitch by stitch, 3 colour block by colour block
  INT nShownPos = 0;      // the position after the last step
  INT nBackward = 0;      // non-zero: the simulation runs backwards
  INT nLowerBound = 0;    // a backward stitch-by-stitch run ends below it
  BYTE bRunning2 = 0;     // cleared at the end together with the running byte
};

inline constexpr INT kSimulateStitches = 2;
inline constexpr INT kSimulateColorBlocks = 3;

// Moves the simulation by `step` (0 counts as 1 in stitch mode). A design without stitches changes nothing.
void AdvanceSimulation(INT step, tagDocEditState& state, CDesignContent& canvas, tagSimulationState& sim);

}  // namespace kuv
