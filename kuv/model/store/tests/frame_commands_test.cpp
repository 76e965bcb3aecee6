#include "kuv/model/store/frame_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/store/selection_commands.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {
namespace {

// An object that records what the frame operations ask of it.
class Recorded : public test::ChainObject {
 public:
  using ChainObject::ChainObject;
  void TakeBackUpCopy(tagDocEditState&) override { ++startStates; }
  void SetStitchesOutdated(BYTE outdated) override { outdatedMark = outdated; }
  void GetStitchBoundsChecked(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) override {
    const double x = ObjectNumber * 10;
    if (first) {
      minX = x, minY = 0, maxX = x + 5, maxY = 5;
      first = 0;
      return;
    }
    maxX = x + 5;
  }
  INT startStates = 0;
  BYTE outdatedMark = 0;
};

class Frame : public CDrawBRect {
 public:
  INT FrameHitCode(tagDocEditState&) override { return hit; }
  void SetHandleKind(INT kind) override { code = kind; }
  void StartShape(tagDocEditState&) override { ++started; }
  INT hit = -4;
  INT code = 0;
  INT started = 0;
};

struct Design {
  explicit Design(std::vector<bool> stitched) {
    for (size_t i = 0; i < stitched.size(); ++i) {
      auto* node = new CDrawObjectNew;
      node->pObject = new Recorded(static_cast<INT>(i) + 1, stitched[i]);
      node->pObject->ChainEntry = node;
      node->pPrev = chain.tail;
      if (chain.tail != nullptr) chain.tail->pNext = node;
      if (chain.head == nullptr) chain.head = node;
      chain.tail = node;
      objects.push_back(static_cast<Recorded*>(node->pObject));
    }
    canvas.m_pHead = chain.head;
    canvas.m_pTail = chain.tail;
    state.m_pCanvas = &canvas;
    state.m_pFrameRect = &frame;
  }
  ~Design() { canvas.m_pHead = canvas.m_pTail = nullptr; }

  test::Chain chain{std::vector<INT>{}};
  std::vector<Recorded*> objects;
  CDesignContent canvas;
  Frame frame;
  tagDocEditState state;
};

TEST(FrameCommands, AFrameOperationNeedsASelectionAndACodeOtherThanOne) {
  Design d({true, false});
  EXPECT_FALSE(BeginFrameOperation(d.state, 4));  // nothing selected
  d.objects[0]->SetSelected(true);
  d.objects[1]->SetSelected(true);
  EXPECT_FALSE(BeginFrameOperation(d.state, 1));
  EXPECT_EQ(d.objects[0]->startStates + d.frame.started, 0);
  ASSERT_TRUE(BeginFrameOperation(d.state, 4));
  EXPECT_EQ(d.frame.code, 4);
  EXPECT_EQ(d.frame.started, 1);
  EXPECT_EQ(d.objects[0]->startStates, 1);
  EXPECT_EQ(d.objects[1]->startStates, 1);
  EXPECT_EQ(d.objects[0]->outdatedMark, 1);  // only the stitched one is marked for a new computation
  EXPECT_EQ(d.objects[1]->outdatedMark, 0);
}

TEST(FrameCommands, TheCurrentStitchTypeOutsideTheTableReadsTypeOne) {
  tagDocEditState state;
  EXPECT_EQ(GetCurrentStitchTypeParams(state), nullptr);  // the document has no defaults yet
  state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  tagStitchParmSet* sets = state.m_pDocDefaults->m_Sets;
  struct Case {
    INT type;
    INT record;
  };
  for (const Case& c : {Case{15, 1}, Case{-1, 1}, Case{0, 0}, Case{14, 14}, Case{3, 3}}) {
    state.m_nStitchTypeIndex = c.type;
    EXPECT_EQ(GetCurrentStitchTypeParams(state), &sets[c.record]) << c.type;
  }
  ParameterSetSwitch = 1;
  state.m_nStitchTypeIndex = 15;
  EXPECT_EQ(GetCurrentStitchTypeParams(state), &ProgramParmDefaultTable().m_Sets[1]);
  ParameterSetSwitch = 0;
}

TEST(FrameCommands, StitchedNeighboursSkipUnfinishedAndOutlineObjects) {
  Design d({true, true, false, true, true});
  for (Recorded* object : d.objects) object->SetModified(true);
  d.objects[1]->SetOutlineOnly(true);
  d.objects[3]->SetModified(false);
  EXPECT_EQ(FindNextStitchedObject(d.state, *d.objects[0]), d.objects[4]);
  EXPECT_EQ(FindPreviousStitchedObject(d.state, *d.objects[4]), d.objects[0]);
  EXPECT_EQ(FindPreviousStitchedObject(d.state, *d.objects[0]), nullptr);
  EXPECT_EQ(FindNextStitchedObject(d.state, *d.objects[4]), nullptr);
}

TEST(SelectionCommands, ADragRectangleOfOnePointIsIgnored) {
  tagDocEditState state;
  tagsu_dPOINT a;
  a.x = 10, a.y = 10;
  tagsu_dPOINT b = a;
  b.x += 5e-7, b.y -= 5e-7;
  EXPECT_FALSE(SelectObjectsInDragRect(state, a, b));
  b.x = a.x + 2e-6;
  EXPECT_TRUE(SelectObjectsInDragRect(state, a, b));
}

TEST(SelectionCommands, TheFrameBodyCountsAsAMoveOnlyInModeZero) {
  Design d({});
  struct Case {
    INT mode, hit, expected;
  };
  for (const Case& c : {Case{0, -10, -5}, Case{2, -10, -10}, Case{0, -12, -12}}) {
    d.state.m_nSelectSubMode = c.mode;
    d.frame.hit = c.hit;
    EXPECT_EQ(HitTestSelectionFrame(d.state), c.expected);
  }
  d.state.m_pFrameRect = nullptr;
  EXPECT_EQ(HitTestSelectionFrame(d.state), -4);
}

TEST(SelectionCommands, SelectAllReportsAChangeOnceAndTheBoundsCoverFinishedStitchedObjects) {
  Design d({true, false, true});
  for (Recorded* object : d.objects) object->SetModified(true);
  EXPECT_TRUE(SelectAllObjects(d.state, d.objects[1]));
  EXPECT_TRUE(d.objects[2]->IsSelected());
  EXPECT_TRUE(d.objects[1]->HasEditFocus());
  EXPECT_FALSE(d.objects[0]->HasEditFocus());
  EXPECT_FALSE(SelectAllObjects(d.state, nullptr));
  tagsu_dBOX box{};
  ASSERT_TRUE(GetSelectionBounds(d.state, box));
  EXPECT_DOUBLE_EQ(box.min.x, 10);
  EXPECT_DOUBLE_EQ(box.max.x, 35);
  EXPECT_DOUBLE_EQ(box.centre.x, 22.5);
}

}  // namespace
}  // namespace kuv
