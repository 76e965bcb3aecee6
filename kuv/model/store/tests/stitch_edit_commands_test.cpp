#include "kuv/model/store/stitch_edit_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/selection.h"
#include "kuv/model/undo.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

// A stitched object with `count` stitches whose marked-stitch deletion answers `deletes`.
class Marked : public test::ChainObject {
 public:
  Marked(INT number, INT count, INT deletes) : ChainObject(number, count > 0), count_(count), deletes_(deletes) {}
  INT DeleteMarkedStitches(tagDocEditState&) override {
    ++deleteCalls;
    return deletes_;
  }
  void NumberStitches(INT& counter) override { counter += count_; }
  INT deleteCalls = 0;

 private:
  INT count_;
  INT deletes_;
};

struct StatusSink : IViewNotify {
  LRESULT SendToView(CWnd&, UINT message, WPARAM wParam, LPARAM) override {
    messages.emplace_back(message, wParam);
    return 0;
  }
  std::vector<std::pair<UINT, WPARAM>> messages;
};

// A chain of the given test objects (owned by the chain) in a design; `undo` takes the steps filed.
template <class Object>
struct DesignOf {
  explicit DesignOf(std::vector<Object*> made) : objects(std::move(made)) {
    for (Object* object : objects) {
      auto* node = new CDrawObjectNew;
      node->pObject = object;
      object->ChainEntry = node;
      node->pPrev = chain.tail;
      if (chain.tail != nullptr) chain.tail->pNext = node;
      if (chain.head == nullptr) chain.head = node;
      chain.tail = node;
    }
    canvas.m_pHead = chain.head;
    canvas.m_pTail = chain.tail;
    state.m_pCanvas = &canvas;
    state.m_pBackUp = &undo;
  }
  ~DesignOf() { canvas.m_pHead = canvas.m_pTail = nullptr; }
  test::Chain chain{std::vector<INT>{}};
  std::vector<Object*> objects;
  CDesignContent canvas;
  CEditBackUp undo;
  tagDocEditState state;
};
using Design = DesignOf<Marked>;

TEST(StitchEditCommands, TheCurrentStitchObjectDeletesOnlyWhenNoOtherObjectDid) {
  StatusSink sink;
  InstallViewNotifySink(&sink);
  CWnd view;
  for (const INT deletes : {0, 1}) {
    Marked* outline = new Marked(3, 4, 1);
    Design d({new Marked(1, 6, deletes), new Marked(2, 0, 1), outline});
    outline->SetOutlineOnly(true);
    Marked& holder = *d.objects[0];
    d.canvas.m_pCurStitchObj = &holder;
    d.state.m_pView = &view;
    d.state.m_nCurStitch = 9;
    sink.messages.clear();
    DeleteMarkedStitchesOfDesign(d.state);
    EXPECT_EQ(holder.deleteCalls, deletes ? 1 : 2) << deletes;  // once in the walk, once as the current one
    EXPECT_EQ(d.objects[1]->deleteCalls, 0);                    // no stitches
    EXPECT_EQ(outline->deleteCalls, 0);                         // outline only
    EXPECT_EQ(d.state.m_nStitchCount, 6);
    EXPECT_EQ(d.state.m_nCurStitch, 6);
    EXPECT_EQ(sink.messages, (std::vector<std::pair<UINT, WPARAM>>{{216, 0}}));
    d.canvas.m_pCurStitchObj = nullptr;
  }
  InstallViewNotifySink(nullptr);
}

TEST(StitchEditCommands, EveryObjectButOutlinesEntersStitchEditing) {
  Marked* outline = new Marked(2, 3, 0);
  Design d({new Marked(1, 3, 0), outline, new Marked(3, 0, 0)});
  outline->SetOutlineOnly(true);
  MarkAllObjectsForStitchEdit(d.state);
  EXPECT_EQ(d.objects[0]->GetHandleKind(), 10);
  EXPECT_EQ(outline->GetHandleKind(), 0);
  EXPECT_EQ(d.objects[2]->GetHandleKind(), 10);
}

TEST(StitchEditCommands, OnlyAClosedFinishedObjectAskedToRegenerateIsGenerated) {
  class Generated : public test::ChainObject {
   public:
    using ChainObject::ChainObject;
    void SetStitchesOutdated(BYTE outdated) override { outdated_ = outdated; }
    bool AreStitchesOutdated() override { return outdated_ != 0; }
    void GenerateStitches(tagDocEditState&) override { ++generated; }
    INT generated = 0;

   private:
    BYTE outdated_ = 0;
  };
  tagDocEditState state;
  Generated object(1, true);
  object.SetModified(true);
  EXPECT_FALSE(RegenerateMarkedObject(object, state));  // open
  object.SetClosed(true);
  EXPECT_FALSE(RegenerateMarkedObject(object, state));  // only marked now
  EXPECT_TRUE(object.AreStitchesOutdated());
  EXPECT_EQ(object.generated, 0);
  EXPECT_TRUE(RegenerateMarkedObject(object, state));
  EXPECT_EQ(object.generated, 1);
  object.SetOutlineOnly(true);
  EXPECT_FALSE(RegenerateMarkedObject(object, state));
}


// An object whose stitch edit state, changed list and spare list the test sets; it records the refreshes.
class Edited : public test::ChainObject {
 public:
  Edited(INT number, bool editing, bool changed) : ChainObject(number, true), editing_(editing), changed_(changed) {}
  bool IsStitchEditActive() const override { return editing_; }
  INT IsStitchListChanged() override { return changed_ ? 1 : 0; }
  void RefreshStitchDisplay() override { ++refreshes; }
  bool HasStoredStitches() override { return stored != 0; }
  void SetHasStoredStitches(BYTE value) override { stored = value; }
  void SetStitchesOutdated(BYTE value) override { outdated = value; }
  StitchPointList* TakeSpareStitchList() override {
    if (!spare) return nullptr;
    auto* list = new StitchPointList(10);
    list->AddTail(tagSTITCH_PT{});
    return list;
  }
  bool MarkStitchAtCursor(tagDocEditState&) override {
    ++claimAsks;
    return claims;
  }

  INT refreshes = 0;
  BYTE stored = 0;
  BYTE outdated = 0;
  bool spare = false;
  bool claims = false;
  INT claimAsks = 0;

 private:
  bool editing_;
  bool changed_;
};

using EditedDesign = DesignOf<Edited>;

TEST(StitchEditCommands, OnlyEditedStitchesThatDifferFromTheSavedCopyAreTakenAsEditedByHand) {
  struct Case {
    bool editing, changed, outlineOnly, taken;
  };
  for (const Case c : {Case{true, true, false, true}, Case{true, false, false, false}, Case{false, true, false, false},
                       Case{true, true, true, false}}) {
    Edited* object = new Edited(1, c.editing, c.changed);
    object->SetOutlineOnly(c.outlineOnly);
    EditedDesign d({object});
    SCOPED_TRACE(testing::Message() << c.editing << c.changed << c.outlineOnly);
    EXPECT_EQ(FindFirstUnstitchedSelection(d.state), c.taken);
    EXPECT_EQ(object->refreshes, c.taken ? 1 : 0);
    EXPECT_EQ(object->stored, c.taken ? 1 : 0);
  }
}

TEST(StitchEditCommands, SelectedObjectsFileTheirSpareStitchListsAsOneUndoStep) {
  Edited* first = new Edited(1, false, false);
  Edited* unselected = new Edited(2, false, false);
  Edited* third = new Edited(3, false, false);
  EditedDesign d({first, unselected, third});
  EXPECT_FALSE(RecordStitchListUndo(d.state));  // no spare lists yet
  EXPECT_TRUE(d.undo.m_UndoList.IsEmpty());
  for (Edited* object : {first, unselected, third}) object->spare = true;
  first->SetSelected(true);
  third->SetSelected(true);
  third->stored = 1;
  ASSERT_TRUE(RecordStitchListUndo(d.state));
  ASSERT_EQ(d.undo.m_UndoList.GetCount(), 1);
  tagUNREDO_ITEM* item = d.undo.m_UndoList.GetTail();
  EXPECT_EQ(item->nKind, 63);
  ASSERT_EQ(item->Atoms.GetCount(), 1);
  EXPECT_EQ(item->Atoms.GetHead()->nOperation, kUndoStitchListSwapLinked);
  const auto* swap = static_cast<tagStitchListSwap*>(item->Atoms.GetHead()->pPayload);
  ASSERT_EQ(swap->Nodes.GetSize(), 2);
  EXPECT_EQ(swap->Nodes[0], first->ChainEntry);
  EXPECT_EQ(swap->Nodes[1], third->ChainEntry);
  EXPECT_EQ(swap->Flags[0], 0);
  EXPECT_EQ(swap->Flags[1], 1);
}

TEST(StitchEditCommands, ObjectsUnderEditRefreshAndTheFirstClaimOfTheCursorEndsTheWalk) {
  Edited* idle = new Edited(1, false, false);
  Edited* editing = new Edited(2, true, false);
  Edited* claimant = new Edited(3, true, false);
  Edited* later = new Edited(4, true, false);
  EditedDesign d({idle, editing, claimant, later});
  RefreshEditedStitchObjects(d.state);
  EXPECT_EQ(idle->refreshes, 0);
  for (Edited* object : {editing, claimant, later}) {
    EXPECT_EQ(object->refreshes, 1);
    EXPECT_EQ(object->stored, 1);
  }
  claimant->claims = later->claims = true;
  MarkObjectUnderStitchCursor(d.state);
  EXPECT_EQ(idle->claimAsks + editing->claimAsks + claimant->claimAsks, 3);
  EXPECT_EQ(later->claimAsks, 0);
}

}  // namespace
}  // namespace kuv
