#include "kuv/model/store/stitch_edit_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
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

struct Design {
  explicit Design(std::vector<Marked*> made) : objects(std::move(made)) {
    for (Marked* object : objects) {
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
  }
  ~Design() { canvas.m_pHead = canvas.m_pTail = nullptr; }
  test::Chain chain{std::vector<INT>{}};
  std::vector<Marked*> objects;
  CDesignContent canvas;
  tagDocEditState state;
};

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

}  // namespace
}  // namespace kuv
