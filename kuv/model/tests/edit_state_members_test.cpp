#include <gtest/gtest.h>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/realistic/true_view.h"
#include "kuv/model/tests/live_allocations.h"
#include "kuv/model/tools/grid_line.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/ui/clipboard.h"

namespace kuv {
namespace {

// An object that reports its own deletion.
class TrackedObject : public CDrawObject {
 public:
  explicit TrackedObject(bool* deleted) : deleted_(deleted) {}
  ~TrackedObject() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

struct NewState {
  NewState() { state.m_rcDesign = RECT{0, 0, 35000, 35000}; }
  tagDocEditState state;
};

TEST(EditStateMembers, CreateBuildsEveryMemberAndTiesTheStateToTheContent) {
  EXPECT_EQ(tagDocEditState::CreateMembers(nullptr), 0);

  NewState s;
  tagDocEditState& state = s.state;
  ASSERT_EQ(tagDocEditState::CreateMembers(&state), 1);
  ASSERT_NE(state.m_pCanvas, nullptr);
  EXPECT_EQ(state.m_nNextNumber, 1);
  EXPECT_EQ(state.m_pCanvas->m_ptCurStitch.x, 35000.0);
  EXPECT_EQ(state.m_pCanvas->m_ptCurStitch.y, 35000.0);
  EXPECT_EQ(state.m_pObjects, &state.m_pCanvas->m_Objects);
  EXPECT_EQ(state.m_pCanvasGuide, &state.m_pCanvas->m_GuideLine);
  EXPECT_EQ(state.m_pStitchPts, &state.m_pCanvas->m_StitchPts);
  EXPECT_EQ(state.m_pCanvas->m_nClipFormat, RegisterClipboardFormat(u"CF_Ulk_SOFT"));
  EXPECT_NE(state.m_pCanvas->m_nClipFormat, 0u);
  EXPECT_EQ(state.m_pCanvas->m_RefStitch.x, -1000.0);

  ASSERT_NE(state.m_pFrameRect, nullptr);
  EXPECT_TRUE(state.m_pFrameRect->IsObjHidden());
  for (const void* member :
       {static_cast<const void*>(state.m_pSelectTool), static_cast<const void*>(state.m_pBackUp),
        static_cast<const void*>(state.m_pEditObjList), static_cast<const void*>(state.m_pEditTypeExch),
        static_cast<const void*>(state.m_pTrueViewColors), static_cast<const void*>(state.m_pCurParmSet),
        static_cast<const void*>(state.m_pColorSelPals.get()), static_cast<const void*>(state.m_pSequinSchemes.get()),
        static_cast<const void*>(state.m_pRhinestoneSchemes.get()),
        static_cast<const void*>(state.m_pCustomShape1.get()), static_cast<const void*>(state.m_pCustomShape2.get()),
        static_cast<const void*>(state.m_pCustomShape3.get()), static_cast<const void*>(state.m_pCustomShape4.get()),
        static_cast<const void*>(state.m_pObjectSchemes.get()), static_cast<const void*>(state.m_pParmTable.get()),
        static_cast<const void*>(state.m_pDocDefaults.get())}) {
    EXPECT_NE(member, nullptr);
  }
  EXPECT_EQ(state.m_pBackUp->m_nNextId, 1);
  EXPECT_EQ(state.m_pBackUp->m_nEditCount, 0);
  EXPECT_EQ(state.m_pTrueViewColors->m_nValue1, 1);
  ASSERT_NE(state.m_pGridLine, nullptr);
  EXPECT_EQ(state.m_pGridLine->m_bVisible, 1);
  ASSERT_NE(state.m_pTrueView, nullptr);
  EXPECT_NEAR(state.m_pTrueView->m_Sin[900], 1.0, 1e-9);  // 90.0 degrees
  EXPECT_NEAR(state.m_pTrueView->m_Cos[0], 1.0, 1e-12);
  EXPECT_EQ(state.m_pDocDefaults->m_nInitialized, 0u);
  EXPECT_EQ(state.m_pCurObject, nullptr);
  EXPECT_EQ(state.m_pFileInfo, nullptr);

  tagDocEditState::ReleaseMembers(&state);
}

TEST(EditStateMembers, ReleaseRightAfterCreateGivesEverythingBackAndClearsEveryPointer) {
  {
    // A first round fills the process-wide tables (the clipboard formats among them), which are not the state's.
    NewState warmUp;
    tagDocEditState::CreateMembers(&warmUp.state);
    tagDocEditState::ReleaseMembers(&warmUp.state);
  }
  NewState s;
  tagDocEditState& state = s.state;
  const long long before = test::LiveAllocations();
  ASSERT_EQ(tagDocEditState::CreateMembers(&state), 1);
  state.m_mapOwnedBlocks[7] = new BYTE[16];
  tagDocEditState::ReleaseMembers(&state);
  EXPECT_EQ(test::LiveAllocations(), before);

  EXPECT_EQ(state.m_pFrameRect, nullptr);
  EXPECT_EQ(state.m_pSelectTool, nullptr);
  EXPECT_EQ(state.m_pCanvas, nullptr);
  EXPECT_EQ(state.m_pObjects, nullptr);
  EXPECT_EQ(state.m_pCanvasGuide, nullptr);
  EXPECT_EQ(state.m_pStitchPts, nullptr);
  EXPECT_EQ(state.m_pBackUp, nullptr);
  EXPECT_EQ(state.m_pEditObjList, nullptr);
  EXPECT_EQ(state.m_pEditTypeExch, nullptr);
  EXPECT_EQ(state.m_pTrueView, nullptr);
  EXPECT_EQ(state.m_pTrueViewColors, nullptr);
  EXPECT_EQ(state.m_pGridLine, nullptr);
  EXPECT_EQ(state.m_pColorSelPals, nullptr);
  EXPECT_EQ(state.m_pSequinSchemes, nullptr);
  EXPECT_EQ(state.m_pRhinestoneSchemes, nullptr);
  EXPECT_EQ(state.m_pCustomShape1, nullptr);
  EXPECT_EQ(state.m_pCustomShape4, nullptr);
  EXPECT_EQ(state.m_pObjectSchemes, nullptr);
  EXPECT_EQ(state.m_pParmTable, nullptr);
  EXPECT_EQ(state.m_pDocDefaults, nullptr);
  EXPECT_EQ(state.m_pCurParmSet, nullptr);
  EXPECT_TRUE(state.m_mapOwnedBlocks.empty());

  tagDocEditState::ReleaseMembers(&state);  // a second release finds nothing
  tagDocEditState::ReleaseMembers(nullptr);
}

TEST(EditStateMembers, TheCurrentObjectSurvivesOnlyWhenItBelongsToTheList) {
  for (const bool inList : {true, false}) {
    NewState s;
    ASSERT_EQ(tagDocEditState::CreateMembers(&s.state), 1);
    bool deleted = false;
    auto* object = new TrackedObject(&deleted);
    object->SetModified(inList);
    s.state.m_pCurObject = object;
    tagDocEditState::ReleaseMembers(&s.state);
    EXPECT_EQ(deleted, !inList) << "in list " << inList;
    EXPECT_EQ(s.state.m_pCurObject, nullptr);
    if (inList) delete object;
  }
}

}  // namespace
}  // namespace kuv
