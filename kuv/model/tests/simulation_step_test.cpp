// The stitch simulation's tick: stitch and colour block steps, its end, the read-out message and the redraw.
#include "kuv/model/simulation_step.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/stitch_codes.h"
#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::Numbered;

struct MessageSink : IViewNotify {
  LRESULT SendToView(CWnd&, UINT message, WPARAM wParam, LPARAM) override {
    messages.emplace_back(message, wParam);
    return 0;
  }
  std::vector<std::pair<UINT, WPARAM>> messages;
};

// One object of five stitches; stitch 4 changes to colour 2 when `colourChange` is set.
struct SimulatedDesign : LineDesign {
  explicit SimulatedDesign(bool colourChange = false) {
    test::LineObject* object = Add(1, Numbered(1, 5));
    if (colourChange) {
      tagSTITCH_PT& s = object->stitches.GetAt(object->stitches.FindIndex(3));
      SetStitchFuncCode(&s, 3);
      s.color = 3;
    }
    state.m_nStitchCount = canvas.CountDesignStitches();
    state.m_pView = &view;
    state.m_bSimulationPlaying = 1;
    sim.bRunning2 = 1;
    InstallViewNotifySink(&sink);
  }
  ~SimulatedDesign() { InstallViewNotifySink(nullptr); }
  CWnd view;
  MessageSink sink;
  tagSimulationState sim;
};

TEST(SimulationStep, StitchAndColourStepsMoveThePositionAndEndPastTheDesign) {
  struct Case {
    const char* name;
    INT mode;
    INT backward;
    INT lowerBound;
    INT position;
    INT step;
    bool colourChange;
    INT expected;
    bool ends;
  };
  const Case cases[] = {
      {"forward past the last stitch is not clamped", kSimulateStitches, 0, 0, 5, 2, false, 7, true},
      {"forward to the last stitch keeps running", kSimulateStitches, 0, 0, 3, 2, false, 5, false},
      {"step 0 counts as 1", kSimulateStitches, 0, 0, 2, 0, false, 3, false},
      {"backward below the lower bound jumps past the end", kSimulateStitches, 1, 3, 3, 1, false, 6, true},
      {"backward at the lower bound keeps running", kSimulateStitches, 1, 2, 3, 1, false, 2, false},
      {"backward colour at the first block stays at 1", kSimulateColorBlocks, 1, 0, 3, 1, false, 1, false},
      {"forward colour goes to the next change", kSimulateColorBlocks, 0, 0, 1, 1, true, 4, false},
      {"forward colour after the last change ends", kSimulateColorBlocks, 0, 0, 4, 1, true, 6, true},
      {"another mode keeps the position", 1, 0, 0, 3, 2, false, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedDesign d(c.colourChange);
    d.sim.nMode = c.mode;
    d.sim.nBackward = c.backward;
    d.sim.nLowerBound = c.lowerBound;
    d.state.m_nSimPos = c.position;
    AdvanceSimulation(c.step, d.state, d.canvas, d.sim);
    EXPECT_EQ(d.state.m_nSimPos, c.expected);
    EXPECT_EQ(d.sim.nShownPos, c.expected);
    EXPECT_EQ(d.sim.nMode, c.ends ? 0 : c.mode);
    EXPECT_EQ(d.state.m_bSimulationPlaying, c.ends ? 0 : 1);
    EXPECT_EQ(d.sim.bRunning2, c.ends ? 0 : 1);
    EXPECT_EQ(d.sink.messages, (std::vector<std::pair<UINT, WPARAM>>{{216u, WPARAM(6)}}));
  }
}

TEST(SimulationStep, ADesignWithoutStitchesChangesNothingAndSendsNothing) {
  SimulatedDesign d;
  d.state.m_nStitchCount = 0;
  d.sim.nMode = kSimulateStitches;
  d.state.m_nSimPos = 4;
  d.sim.nShownPos = 2;
  AdvanceSimulation(3, d.state, d.canvas, d.sim);
  EXPECT_EQ(d.state.m_nSimPos, 4);
  EXPECT_EQ(d.sim.nShownPos, 2);
  EXPECT_EQ(d.sim.nMode, kSimulateStitches);
  EXPECT_EQ(d.state.m_bSimulationPlaying, 1);
  EXPECT_TRUE(d.sink.messages.empty());
}

TEST(SimulationStep, TheRedrawLeavesTheRepeatPreviewSwitchAsItWas) {
  for (BYTE on : {BYTE(0), BYTE(1)}) {
    SimulatedDesign d;
    d.sim.nMode = kSimulateStitches;
    d.state.m_RepeatPreview.bOn = on;
    AdvanceSimulation(1, d.state, d.canvas, d.sim);
    EXPECT_EQ(d.state.m_RepeatPreview.bOn, on);
  }
}

}  // namespace
}  // namespace kuv
