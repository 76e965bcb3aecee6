// Mouse and key events reach the right dispatcher; the small services answer by the editing state.
#include "kuv/model/input_routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/resources/options.h"
#include "platform/ui/clipboard.h"

namespace kuv {
namespace {

std::vector<std::string> g_calls;
// What the next primary press does to the object under input: 0 nothing, 1 starts one, 2 ends it.
int g_pressEffect = 0;
CDrawObject* g_started = nullptr;

INT Record(tagDocEditState& state, const char* name) {
  g_calls.push_back(name);
  return 7;
}
const tagToolDispatchers kRecording{
    [](tagDocEditState& s) {
      if (g_pressEffect == 1) s.m_pCurObject = g_started;
      if (g_pressEffect == 2) s.m_pCurObject = nullptr;
      return Record(s, "primary-down");
    },
    [](tagDocEditState& s) { return Record(s, "secondary-down"); },
    [](tagDocEditState& s) { return Record(s, "primary-up"); },
    [](tagDocEditState& s) { return Record(s, "secondary-up"); },
    [](tagDocEditState& s) { return Record(s, "move"); },
    [](tagDocEditState& s) { return Record(s, "key"); },
};

struct Routing : ::testing::Test {
  Routing() {
    g_calls.clear();
    g_pressEffect = 0;
    g_started = &object;
    state.m_pCanvas = &canvas;
  }
  void CursorAt(double x, double y) {
    state.m_ptCursor.x = x;
    state.m_ptCursor.y = y;
  }
  CDrawObject object;
  CDesignContent canvas;
  tagDocEditState state;
};

TEST_F(Routing, ASecondPressAtTheSamePointIsABounce) {
  CursorAt(10, 20);
  state.m_ptCursor.kind = 3;
  g_pressEffect = 1;
  OnPrimaryButtonDown(state, kRecording);  // starts the object: the press is remembered
  EXPECT_EQ(state.m_ptLastPress.kind, 3);
  g_pressEffect = 0;
  CursorAt(10 + 1e-7, 20);
  OnPrimaryButtonDown(state, kRecording);
  EXPECT_EQ(g_calls.size(), 1u);
  CursorAt(10.001, 20);
  OnPrimaryButtonDown(state, kRecording);
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(state.m_ptLastPress.x, 10.001);
}

TEST_F(Routing, SwappedButtonsActOnlyWhileAnObjectIsEntered) {
  state.m_bSwapButtons = 1;
  OnPrimaryButtonDown(state, kRecording);  // idle: still the primary action
  state.m_pCurObject = &object;
  CursorAt(5, 5);
  OnPrimaryButtonDown(state, kRecording);
  CursorAt(6, 5);
  OnSecondaryButtonDown(state, kRecording);
  OnSecondaryButtonUp(state, kRecording);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"primary-down", "secondary-down", "primary-down", "primary-up"}));
}

TEST_F(Routing, APressThatEndsTheInputEnablesDrawing) {
  state.m_pCurObject = &object;
  canvas.m_bDrawEnabled = 0;
  CursorAt(1, 1);
  g_pressEffect = 2;
  OnPrimaryButtonDown(state, kRecording);
  EXPECT_EQ(canvas.m_bDrawEnabled, 1);
}

TEST_F(Routing, IdleRightReleasesReachOnlyTheToolsThatTakeThem) {
  struct Case {
    INT tool;
    bool reaches;
  };
  for (const Case c : {Case{7, false}, Case{14, true}, Case{-1, true}, Case{-8, false}, Case{4, true}, Case{5, false}}) {
    g_calls.clear();
    state.m_nInputTool = c.tool;
    OnSecondaryButtonUp(state, kRecording);
    EXPECT_EQ(g_calls, c.reaches ? std::vector<std::string>{"primary-up"} : std::vector<std::string>{}) << c.tool;
  }
}

TEST_F(Routing, AHiddenCrosshairKeepsMovesFromTheTool) {
  state.m_bCrossHairCursor = 1;
  state.m_bCursorInView = 0;
  EXPECT_EQ(OnCursorMove(state, kRecording), -1);
  EXPECT_TRUE(g_calls.empty());
  state.m_bCursorInView = 1;
  EXPECT_EQ(OnCursorMove(state, kRecording), 7);
  state.m_bCrossHairCursor = 0;
  EXPECT_EQ(OnCursorMove(state, kRecording), 7);
  state.m_nInputTool = -8;
  EXPECT_EQ(OnCursorMove(state, kRecording), -1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"move", "move"}));
}

TEST_F(Routing, KeyReleasesReachTheSelectionToolAndTheObject) {
  struct KeyObject : CDrawObject {
    void OnToolKeyUp(tagDocEditState&) override { ++releases; }
    int releases = 0;
  } entered;
  state.m_pCurObject = &entered;
  OnKeyUp(state);
  EXPECT_EQ(entered.releases, 1);
  EXPECT_EQ(OnKeyDown(state, kRecording), 7);
}

TEST(ColorLookup, TheNumberIsTakenModuloTheListSize) {
  tagDocEditState state;
  COLORREF colour = 123;
  EXPECT_FALSE(LookupColorByNumber(state, 0, colour));
  state.m_pColorSelPals = std::make_unique<ColorSelPalList>();
  EXPECT_FALSE(LookupColorByNumber(state, 0, colour));
  for (INT i = 0; i < 16; ++i) {
    tagCOLOR_SELPAL entry;
    entry.m_byPosition = BYTE(i);
    entry.m_byRed = BYTE(i);
    entry.m_byBlue = 200;
    state.m_pColorSelPals->AddTail(entry);
  }
  EXPECT_TRUE(LookupColorByNumber(state, 37, colour));  // 37 mod 16 = 5
  EXPECT_EQ(colour, RGB(5, 0, 200));
  colour = 123;
  EXPECT_FALSE(LookupColorByNumber(state, -3, colour));  // stays negative: no entry carries it
  EXPECT_EQ(colour, 123u);
}

struct Defaults : ::testing::Test {
  Defaults() {
    state.m_pCanvas = &canvas;
    state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
    current.m_byStitchType = 42;
    state.m_pCurParmSet = &current;
    g_bUseProgramParmDefaults = 0;
  }
  ~Defaults() override { g_bUseProgramParmDefaults = saved; }
  BYTE saved = g_bUseProgramParmDefaults;
  CDesignContent canvas;
  tagStitchParmSet current;
  tagDocEditState state;
};

TEST_F(Defaults, TheFirstCallArmsAndKindsWithoutASetStoreNothing) {
  state.m_nInputTool = 9;
  EXPECT_EQ(StoreCurrentParmsAsDefault(state, true, 0, nullptr), 0);
  EXPECT_EQ(state.m_bDefaultsArmed, 1);
  EXPECT_NE(state.m_pDocDefaults->m_Sets[10].m_byStitchType, 42);  // only armed

  state.m_nInputTool = 15;
  EXPECT_EQ(StoreCurrentParmsAsDefault(state, true, 0, nullptr), 0);
  for (const tagStitchParmSet& set : state.m_pDocDefaults->m_Sets) EXPECT_NE(set.m_byStitchType, 42);

  state.m_nInputTool = 9;
  EXPECT_EQ(StoreCurrentParmsAsDefault(state, true, 0, nullptr), 0);
  EXPECT_EQ(state.m_pDocDefaults->m_Sets[10].m_byStitchType, 42);
}

TEST_F(Defaults, WithASelectionTheParametersGoIntoIt) {
  test::Chain chain({1});
  canvas.m_pHead = chain.head;
  chain.head->pObject->SetSelected(true);
  state.m_bDefaultsArmed = 1;
  state.m_nInputTool = 9;
  EXPECT_EQ(StoreCurrentParmsAsDefault(state, true, 0, nullptr), 1);  // nothing recorded yet
  EXPECT_NE(state.m_pDocDefaults->m_Sets[10].m_byStitchType, 42);
  EXPECT_TRUE(StoreCurrentLineParmsAsDefault(state));
  canvas.m_pHead = nullptr;
}

TEST(EditStateServices, TheClipboardAnswersForTheContentsFormat) {
  plat::ScopedClipboard clipboard;
  CDesignContent canvas;
  tagDocEditState state;
  state.m_pCanvas = &canvas;
  canvas.m_nClipFormat = RegisterClipboardFormat(u"CF_Ulk_SOFT");
  EXPECT_FALSE(ClipboardHasDesignObjects(state));
  clipboard.Put(canvas.m_nClipFormat, {1, 2});
  EXPECT_TRUE(ClipboardHasDesignObjects(state));
}

TEST(EditStateServices, SelectionQuestionsAndNotificationsWithoutAView) {
  CDesignContent canvas;
  tagDocEditState state;
  state.m_pCanvas = &canvas;
  EXPECT_FALSE(HasSelection(state));
  EXPECT_FALSE(HasSelectedGroup(state));
  auto* group = new CCombine;
  canvas.m_Groups.AddTail(group);
  group->bSelected = 1;
  EXPECT_TRUE(HasSelectedGroup(state));
  EXPECT_EQ(OnSelectionChanged(nullptr, 1), 0);
  EXPECT_EQ(OnSelectionChanged(&state, 1), 0);
  EXPECT_EQ(RepaintWholeDesign(state), 0);
  FreeGroupList(canvas.m_Groups);
}

}  // namespace
}  // namespace kuv
