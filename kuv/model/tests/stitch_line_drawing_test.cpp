#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/stitch_line_test_util.h"
#include "platform/gfx/gdi_constants.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;
using test::Fill;

// Counts the copies drawn, so that the outline drawing can be checked for handing over to them.
class CountingStitchLine : public CStitchLine {
 public:
  using CStitchLine::CStitchLine;
  void DrawCopies(tagDocEditState&) override { ++copiesDrawn; }
  int copiesDrawn = 0;
};

class StitchLineDrawing : public ::testing::Test {
 protected:
  StitchLineDrawing() : line(&view.state) {
    view.state.m_nInputTool = -1;
    view.state.m_clrSelected = RGB(0, 0, 255);
    view.state.m_clrObject = RGB(0, 255, 0);
    view.state.m_clrBackground = RGB(255, 255, 255);
    Fill(line, {{10, 10}, {40, 10}, {40, 30}});
    line.SetSelected(true);
  }
  void TearDown() override { g_nStitchParmSwitch31 = 0; }

  test::RecordingView view;
  CountingStitchLine line;
};

const Calls kOutline = {"MoveTo 10,10", "LineTo 40,10", "MoveTo 40,10", "LineTo 40,30"};

TEST_F(StitchLineDrawing, SelectedObjectDrawsItsReferenceListInvertedWithAThinPen) {
  line.Draw(view.state);
  EXPECT_EQ(view.Calls(), kOutline);
  const plat::DrawRecord* last = view.dc.Last("LineTo");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->rop2, R2_NOT);
  EXPECT_EQ(last->penWidth, 1);
  // (NOT selected colour) XOR object colour, channel by channel.
  EXPECT_EQ(last->penColor, RGB(255, 255, 0) ^ RGB(0, 255, 0));
  EXPECT_EQ(line.copiesDrawn, 0);
  // The previous raster operation comes back.
  view.dc.MoveTo(0, 0);
  EXPECT_NE(view.dc.Last("MoveTo")->rop2, R2_NOT);
}

TEST_F(StitchLineDrawing, NodeEditingTakesTheObjectAndBackgroundColours) {
  line.SetHandleKind(3);
  line.DrawOutlineXor(view.state);
  ASSERT_NE(view.dc.Last("LineTo"), nullptr);
  EXPECT_EQ(view.dc.Last("LineTo")->penColor, RGB(255, 0, 255) ^ RGB(255, 255, 255));
}

TEST_F(StitchLineDrawing, PreviewDrawsTheGivenListOnlyWhileThePreviewByteIsSet) {
  StitchPointList preview;
  tagSTITCH_PT s;
  s.x = 0;
  s.y = 0;
  preview.AddTail(s);
  s.x = 5;
  preview.AddTail(s);
  line.m_Transform.PreviewMode = 1;
  line.DrawOutlineXor(view.state, &preview);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "LineTo 5,0"}));

  view.dc.ClearRecords();
  line.m_Transform.PreviewMode = 0;
  line.DrawOutlineXor(view.state, &preview);
  EXPECT_EQ(view.Calls(), kOutline);
}

TEST_F(StitchLineDrawing, CopiesFollowTheOutlineOnlyInCopyModesWithCopiesBuilt) {
  line.SetHandleKind(4);
  line.DrawOutlineXor(view.state);
  EXPECT_EQ(line.copiesDrawn, 0);
  line.m_bCopiesBuilt = 1;
  for (INT kind : {4, 6, 8}) {
    line.SetHandleKind(kind);
    line.DrawOutlineXor(view.state);
  }
  line.SetHandleKind(9);
  line.DrawOutlineXor(view.state);
  EXPECT_EQ(line.copiesDrawn, 3);
}

TEST_F(StitchLineDrawing, NothingIsDrawnWhenAConditionFails) {
  struct Case {
    const char* name;
    void (*set)(tagDocEditState&, CStitchLine&);
  };
  const Case cases[] = {
      {"hidden", [](tagDocEditState&, CStitchLine& l) { l.Hidden = true; }},
      {"input tool", [](tagDocEditState& s, CStitchLine&) { s.m_nInputTool = 0; }},
      {"gate closed", [](tagDocEditState&, CStitchLine& l) { l.DrawGate = true; }},
      {"reshape", [](tagDocEditState& s, CStitchLine&) { s.m_nSelectSubMode = 3; }},
      {"image divide", [](tagDocEditState& s, CStitchLine&) { s.m_nSelectSubMode = 11; }},
      {"no-draw byte", [](tagDocEditState& s, CStitchLine&) { s.m_bNoDraw = 1; }},
      {"vectors hidden", [](tagDocEditState& s, CStitchLine&) { s.ShowVector = 0; }},
      {"mode refused", [](tagDocEditState& s, CStitchLine& l) {
         s.m_nModeCheck = 1;
         s.m_nSelectSubMode = 0;
         l.SetHandleKind(1);
       }},
  };
  for (const Case& c : cases) {
    test::RecordingView fresh;
    fresh.state.m_nInputTool = -1;
    CStitchLine object(&fresh.state);
    Fill(object, {{10, 10}, {40, 10}});
    object.SetSelected(true);
    c.set(fresh.state, object);
    object.Draw(fresh.state);
    EXPECT_TRUE(fresh.Calls().empty()) << c.name;
  }
}

TEST_F(StitchLineDrawing, OpenGateDrawsWhileTheDrawFlagIsSet) {
  line.DrawGate = true;
  line.DrawFlag = true;
  line.DrawOutlineXor(view.state);
  EXPECT_EQ(view.Calls(), kOutline);
}

TEST_F(StitchLineDrawing, NewObjectMarkDrawsTheLiveStitchesInAThickRedPen) {
  view.state.m_nOpResult = 100;
  line.m_LineData.m_StitchList.GetTail().y = 50;  // the live list differs from the reference list here
  line.Draw(view.state);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 10,10", "LineTo 40,10", "MoveTo 40,10", "LineTo 40,50"}));
  EXPECT_EQ(view.dc.Last("LineTo")->penWidth, 4);
  EXPECT_EQ(view.dc.Last("LineTo")->penColor, RGB(255, 0, 0));
  EXPECT_NE(view.dc.Last("LineTo")->rop2, R2_NOT);

  view.dc.ClearRecords();
  view.state.m_bRealisticView = 1;  // the simulated display hides the plain polyline
  line.Draw(view.state);
  EXPECT_TRUE(view.Calls().empty());
}

TEST_F(StitchLineDrawing, SwitchThirtyOneTurnsTheNewObjectHighlightOff) {
  view.state.m_nOpResult = 100;
  g_nStitchParmSwitch31 = 1;
  line.Draw(view.state);
  EXPECT_EQ(view.Calls(), kOutline);
  EXPECT_EQ(view.dc.Last("LineTo")->rop2, R2_NOT);
}

TEST(CanEnterMode, FollowsTheModeCheck) {
  struct Case {
    INT check, subMode, mode, expected;
  };
  const Case cases[] = {
      {0, 0, 1, 1}, {1, 0, 1, 0}, {1, 4, 6, 0}, {1, 2, 8, 0}, {1, 5, 2, 0},
      {1, 2, 1, 1}, {1, 0, 4, 1}, {1, 3, 5, 1}, {1, 4, 3, 1}, {1, 10, 1, 1},
  };
  for (const Case& c : cases) {
    tagDocEditState state;
    state.m_nModeCheck = c.check;
    state.m_nSelectSubMode = c.subMode;
    EXPECT_EQ(tagDocEditState::CanEnterMode(state, c.mode), c.expected)
        << c.check << " " << c.subMode << " " << c.mode;
  }
}

}  // namespace
}  // namespace kuv
