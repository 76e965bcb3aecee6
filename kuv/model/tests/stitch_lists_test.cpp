// Stitch lists in sewing order (flat, by object run, by colour) and stitch edits addressed by global index or by
// stitch codes, with their undo records.
#include "kuv/model/stitch_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kuv/model/colors.h"
#include "kuv/model/layers.h"
#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/undo.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;
using test::Numbered;

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

std::vector<double> Range(double from, int count) {
  std::vector<double> xs;
  for (int i = 0; i < count; ++i) xs.push_back(from + i);
  return xs;
}

// A line that keeps a spare copy of its stitches as the line classes do, and the hand-edit marks.
class SpareLine : public LineObject {
 public:
  using LineObject::LineObject;
  void SaveStitchListCopy() override { spare = Copy(stitches); }
  StitchPointList* TakeSpareStitchList() override { return spare ? spare.release() : Copy(stitches).release(); }
  bool HasStoredStitches() override { return stored != 0; }
  void SetHasStoredStitches(BYTE value) override { stored = value; }
  void SetStitchEditActive(const BYTE* active) override { editMark = *active; }

  static std::unique_ptr<StitchPointList> Copy(const StitchPointList& list) {
    auto copy = std::make_unique<StitchPointList>(10);
    for (const tagSTITCH_PT& s : list) copy->AddTail(s);
    return copy;
  }

  std::unique_ptr<StitchPointList> spare;
  BYTE stored = 0;
  BYTE editMark = 0;
};

struct EditDesign : LineDesign {
  EditDesign() { state.m_pBackUp = &undo; }
  ~EditDesign() { state.m_pBackUp = nullptr; }

  SpareLine* AddSpare(INT number, const test::Points& points) {
    return Adopt(new SpareLine(number, points, false));
  }
  tagStitchListSwap* LastSwap() {
    if (undo.m_UndoList.IsEmpty()) return nullptr;
    tagUNREDO_ITEM* item = undo.m_UndoList.GetTail();
    EXPECT_EQ(item->nKind, 63);
    EXPECT_EQ(item->Atoms.GetCount(), 1);
    EXPECT_EQ(item->Atoms.GetHead()->nOperation, kUndoStitchListSwap);
    return static_cast<tagStitchListSwap*>(item->Atoms.GetHead()->pPayload);
  }

  CEditBackUp undo;
};

TEST(StitchLists, OnlyAShortLeadInOfTheFirstObjectIsCollected) {
  for (const int leadIn : {10, 11}) {
    LineDesign d;
    LineObject* first = d.Add(1, Numbered(1, 3));
    test::Points link;
    for (int i = 0; i < leadIn; ++i) link.emplace_back(10.0 + i, 0.0);
    LineObject::FillLink(first->entry, link);
    LineObject* second = d.Add(2, Numbered(2, 2));
    LineObject::FillLink(second->entry, {{50, 0}, {51, 0}, {52, 0}, {53, 0}, {54, 0}, {55, 0}, {56, 0}, {57, 0},
                                         {58, 0}, {59, 0}, {60, 0}, {61, 0}});  // not the first: always sewn
    StitchPointList out(10);
    d.canvas.CollectStitchesInOrder(d.canvas.m_pHead, out, &d.state, 0);
    SCOPED_TRACE(leadIn);
    EXPECT_EQ(out.GetHead().x, leadIn <= 10 ? 10.0 : 100.0);
    EXPECT_EQ(INT(out.GetCount()), (leadIn <= 10 ? leadIn : 0) + 3 + 12 + 2);
  }
}

TEST(StitchLists, ObjectsOnLayersLeftOutOfTheStitchesAreDropped) {
  LineDesign d;
  LayerArray layers;
  tagLayerInfo shown, hidden;
  hidden.bStitches = 0;
  layers.Add(&shown);
  layers.Add(&hidden);
  d.state.m_aLayers = &layers;
  d.Add(1, Numbered(1, 2), nullptr, 0, false);
  d.Add(2, Numbered(2, 2), nullptr, 0, false)->Layer = 1;
  d.Add(3, Numbered(3, 2), nullptr, 0, false);
  d.Add(4, Numbered(4, 2), nullptr, 0, false)->Layer = 1;
  StitchPointList out(10);
  d.canvas.CollectStitchesInOrder(d.canvas.m_pHead, out, &d.state, 0);
  EXPECT_EQ(Xs(out), (std::vector<double>{100, 101, 300, 301}));
  d.state.m_aLayers = nullptr;
}

TEST(StitchLists, VisibleAndSelectedCollectorsTreatBranchesAsTheirOwners) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 4), nullptr, 0, false);
  LineObject* branch = d.Add(2, Numbered(2, 2), parent, 1, false);
  d.Add(3, Numbered(3, 1), nullptr, 0, false)->SetObjHidden(true);
  parent->SetObjHidden(true);
  StitchPointList visible(10);
  d.canvas.CollectVisibleStitches(d.canvas.m_pHead, visible);
  EXPECT_EQ(Xs(visible), (std::vector<double>{200, 201}));  // a hidden parent still gives its branches

  parent->SetObjHidden(false);
  branch->SetSelected(true);
  StitchPointList selected(10);
  d.canvas.CollectSelectedStitches(d.canvas.m_pHead, selected);
  EXPECT_TRUE(selected.IsEmpty());  // an unselected parent takes its selected branch along
  parent->SetSelected(true);
  d.canvas.CollectSelectedStitches(d.canvas.m_pHead, selected);
  EXPECT_EQ(Xs(selected), (std::vector<double>{100, 101, 200, 201, 102, 103}));
}

TEST(StitchLists, ObjectRunsSplitAtBranchesAndCountLinksWithoutCopyingThem) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 4));
  LineObject::FillLink(parent->entry, {{1, 0}, {2, 0}});
  d.Add(2, Numbered(2, 2), parent, 1);
  StitchRunArray runs;
  INT counter = 0;
  d.canvas.CollectObjectRuns(d.canvas.m_pHead, runs, counter);
  ASSERT_EQ(runs.GetSize(), 3);
  EXPECT_EQ(Xs(runs[0]->Stitches), (std::vector<double>{100, 101}));
  EXPECT_EQ(Xs(runs[1]->Stitches), (std::vector<double>{200, 201}));
  EXPECT_EQ(Xs(runs[2]->Stitches), (std::vector<double>{102, 103}));
  EXPECT_EQ(counter, 2 + 4 + 2);
  FreeStitchRuns(runs);
}

TEST(StitchLists, ColourRunsSplitAtEachChangeWithTheirShare) {
  LineDesign d;
  d.state.m_pColorSelPals = std::make_unique<ColorSelPalList>();
  for (INT i = 0; i < 8; ++i) {
    tagCOLOR_SELPAL entry;
    entry.m_byPosition = BYTE(i);
    entry.m_byRed = BYTE(10 * i);
    d.state.m_pColorSelPals->AddTail(entry);
  }
  LineObject* object = d.Add(1, test::Points(100, {0.0, 0.0}), nullptr, 0, false);
  object->ColorNumber = 2;
  tagSTITCH_PT& change = object->stitches.GetAt(object->stitches.FindIndex(39));  // stitch number 40
  change.funcCode = 1;
  change.color = 6;  // colour 5
  d.state.m_nStitchCount = 100;
  ColorRunList runs;
  d.canvas.CollectColorRuns(runs, d.state);
  ASSERT_EQ(runs.GetCount(), 2);
  const tagColorRun a = runs.GetHead();
  const tagColorRun b = runs.GetTail();
  EXPECT_EQ(a.nColor, 2);
  EXPECT_EQ(a.nStart, 0);
  EXPECT_EQ(a.nEnd, 40);
  EXPECT_DOUBLE_EQ(a.dFraction, 0.4);
  EXPECT_EQ(a.crColor, RGB(20, 0, 0));
  EXPECT_EQ(b.nColor, 5);
  EXPECT_EQ(b.nStart, 40);
  EXPECT_EQ(b.nEnd, 100);
  EXPECT_DOUBLE_EQ(b.dFraction, 0.6);
  EXPECT_EQ(b.crColor, RGB(50, 0, 0));

  change.funcCode = 0;
  runs.RemoveAll();
  d.canvas.CollectColorRuns(runs, d.state);
  ASSERT_EQ(runs.GetCount(), 1);
  EXPECT_EQ(runs.GetHead().nEnd, 100);

  LineDesign empty;
  runs.RemoveAll();
  empty.canvas.CollectColorRuns(runs, empty.state);
  EXPECT_TRUE(runs.IsEmpty());
}

TEST(StitchEdits, AnIndexOutsideTheDesignRecordsNoUndo) {
  EditDesign d;
  d.AddSpare(1, Numbered(1, 3));
  d.AddSpare(2, Numbered(2, 2));
  tagSTITCH_PT replacement = StitchAtPoint(7, 7);
  EXPECT_FALSE(SetStitchAtIndex(d.state, 0, replacement));
  EXPECT_FALSE(SetStitchAtIndex(d.state, 6, replacement));
  EXPECT_TRUE(d.undo.m_UndoList.IsEmpty());
  EXPECT_EQ(d.SewnX(), (std::vector<double>{100, 101, 102, 200, 201}));
}

TEST(StitchEdits, SettingAStitchKeepsTheListAsItWasForUndo) {
  EditDesign d;
  d.AddSpare(1, Numbered(1, 3));
  SpareLine* second = d.AddSpare(2, Numbered(2, 2));
  // A copy left over from an earlier edit must not stand for the list before this one.
  second->spare = SpareLine::Copy(second->stitches);
  second->spare->GetHead().x = -1;
  ASSERT_TRUE(SetStitchAtIndex(d.state, 5, StitchAtPoint(7, 7)));
  EXPECT_EQ(d.SewnX(), (std::vector<double>{100, 101, 102, 200, 7}));
  tagStitchListSwap* swap = d.LastSwap();
  ASSERT_NE(swap, nullptr);
  ASSERT_EQ(swap->Nodes.GetSize(), 1);
  EXPECT_EQ(swap->Nodes[0], second->ChainEntry);
  EXPECT_EQ(swap->Flags[0], 0);
  EXPECT_EQ(Xs(*swap->Lists[0]), (std::vector<double>{200, 201}));
  EXPECT_EQ(second->stored, 1);
  EXPECT_EQ(second->editMark, 1);
}

TEST(StitchEdits, CodesAreReplacedOnlyWhereFunctionKindAndSubCodeAllMatch) {
  EditDesign d;
  SpareLine* object = d.AddSpare(1, Numbered(1, 4));
  d.AddSpare(2, Numbered(2, 2));
  for (INT i : {1, 3}) {
    tagSTITCH_PT& s = object->stitches.GetAt(object->stitches.FindIndex(i));
    s.funcCode = 9;
    s.kind = 1;
  }
  tagSTITCH_PT oldCodes, newCodes;
  oldCodes.funcCode = 9;  // the kind differs
  newCodes.funcCode = 4;
  newCodes.kind = 7;
  newCodes.subCode = 2;
  newCodes.section = 0x1234;
  EXPECT_EQ(d.canvas.ReplaceStitchCodes(d.state, oldCodes, newCodes), 0);
  EXPECT_TRUE(d.undo.m_UndoList.IsEmpty());
  EXPECT_EQ(object->stitches.GetAt(object->stitches.FindIndex(1)).funcCode, 9);

  oldCodes.kind = 1;
  EXPECT_EQ(d.canvas.ReplaceStitchCodes(d.state, oldCodes, newCodes), 1);
  for (INT i : {1, 3}) {
    const tagSTITCH_PT& s = object->stitches.GetAt(object->stitches.FindIndex(i));
    EXPECT_EQ(s.funcCode, 4);
    EXPECT_EQ(s.kind, 7);
    EXPECT_EQ(s.subCode, 2);
    EXPECT_EQ(s.section, 0x34);
  }
  ASSERT_EQ(d.undo.m_UndoList.GetCount(), 1);
  tagStitchListSwap* swap = d.LastSwap();
  ASSERT_EQ(swap->Nodes.GetSize(), 1);  // two stitches of one object: recorded once
  EXPECT_EQ(swap->Lists[0]->GetAt(swap->Lists[0]->FindIndex(1)).funcCode, 9);
}

TEST(StitchEdits, PickingOnEmptySpaceRefreshesNothing) {
  LineDesign d;
  d.Add(1, Numbered(1, 3));
  EXPECT_FALSE(PickStitchInDesign(d.state, tagsu_dPOINT{}));
  EXPECT_FALSE(HasSelectedStitchedObject(d.canvas.m_pHead));
  d.canvas.m_pHead->pObject->SetSelected(true);
  EXPECT_TRUE(HasSelectedStitchedObject(d.canvas.m_pHead));
}

}  // namespace
}  // namespace kuv
