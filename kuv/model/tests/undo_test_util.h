// A design for the undo tests: line-like objects that copy themselves for back-up, carry a content value that an
// edit changes, report their deletion, and keep the stitch-list flag and spare list of the stitch editor.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/undo.h"

namespace kuv::test {

class UndoObject : public LineObject {
 public:
  UndoObject(INT number, const Points& points, bool* deleted = nullptr)
      : LineObject(number, points), deleted_(deleted) {}
  ~UndoObject() override {
    if (deleted_ != nullptr) *deleted_ = true;
  }

  void TakeBackUpCopy(tagDocEditState& ctx) override { CDrawObject::TakeBackUpCopy(ctx); }
  void CloneForBackUp(tagDocEditState& ctx, CDrawObject*& target) override { CopyInto(ctx, target); }
  void CopyStitchesFrom(tagDocEditState& ctx, CDrawObject*& target) override { CopyInto(ctx, target); }
  bool HasStoredStitches() override { return storedFlag != 0; }
  void SetHasStoredStitches(BYTE stored) override { storedFlag = stored; }
  void TransformStitches(double dx, double dy) override {
    for (tagSTITCH_PT& s : stitches) {
      s.x += dx;
      s.y += dy;
    }
  }
  void SetGenerateMode(BYTE mode) override { generateMode = mode; }
  bool IsStitchEditActive() const override { return editActive; }
  INT IsStitchListChanged() override { return spare && spare->GetCount() != stitches.GetCount() ? 1 : 0; }
  StitchPointList* TakeSpareStitchList() override { return spare.release(); }
  void RestoreStitchList(BYTE stored, StitchPointList* list, StitchPointList*) override {
    StitchPointList mine(10);
    for (const tagSTITCH_PT& s : stitches) mine.AddTail(s);
    stitches.RemoveAll();
    for (const tagSTITCH_PT& s : *list) stitches.AddTail(s);
    list->RemoveAll();
    for (const tagSTITCH_PT& s : mine) list->AddTail(s);
    storedFlag = stored;
  }

  INT content = 0;  // what an edit changes
  BYTE storedFlag = 0;
  BYTE generateMode = 0;
  bool editActive = false;
  std::unique_ptr<StitchPointList> spare;

 private:
  void CopyInto(tagDocEditState& ctx, CDrawObject*& target) {
    if (target == nullptr) target = new UndoObject(ObjectNumber, {});
    auto* copy = dynamic_cast<UndoObject*>(target);
    if (copy == nullptr || copy == this) return;
    copy->ObjectNumber = ObjectNumber;
    copy->Kind = Kind;
    copy->Selected = Selected;
    copy->HasStitchData = HasStitchData;
    copy->DocState = &ctx;
    copy->content = content;
    copy->storedFlag = storedFlag;
    copy->stitches.RemoveAll();
    for (const tagSTITCH_PT& s : stitches) copy->stitches.AddTail(s);
  }

  bool* deleted_;
};

// Walking pNext from the head and pPrev from the tail must meet the same nodes: the numbers, head first.
inline std::vector<INT> ChainOrder(const CDesignContent& canvas) {
  std::vector<INT> forward;
  for (const CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext) forward.push_back(n->pObject->ObjectNumber);
  std::vector<INT> backward;
  for (const CDrawObjectNew* n = canvas.m_pTail; n != nullptr; n = n->pPrev) {
    backward.insert(backward.begin(), n->pObject->ObjectNumber);
  }
  EXPECT_EQ(forward, backward);
  return forward;
}

// The content values in chain order.
inline std::vector<INT> ChainContents(const CDesignContent& canvas) {
  std::vector<INT> contents;
  for (const CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext) {
    contents.push_back(static_cast<const UndoObject*>(n->pObject)->content);
  }
  return contents;
}

struct UndoDesign : LineDesign {
  UndoDesign() { state.m_pBackUp = &store; }
  ~UndoDesign() {
    // The steps go before the chain: nodes and objects out of the design belong to them.
    store.ClearUndoList();
    store.ClearRedoList();
    FreeGroupList(canvas.m_Groups);
  }
  // Objects 1 to n with four stitches each; the next number follows them.
  std::vector<UndoObject*> Build(int count) {
    std::vector<UndoObject*> made;
    for (int n = 1; n <= count; ++n) {
      auto* object = Adopt(new UndoObject(n, Numbered(n, 4)));
      object->content = 10 * n;
      made.push_back(object);
    }
    state.m_nNextNumber = count + 1;
    return made;
  }
  // A new object for a commit.
  UndoObject* Fresh(bool* deleted = nullptr) {
    auto* object = new UndoObject(0, Numbered(9, 4), deleted);
    object->DocState = &state;
    return object;
  }
  // Files a step of one atom.
  void File(INT kind, INT operation, void* payload) {
    auto* atom = new tagUNREDO_ATOM;
    atom->nOperation = operation;
    atom->pPayload = payload;
    store.AddUndoItem(kind, atom, nullptr);
  }

  CEditBackUp store;
};

}  // namespace kuv::test
