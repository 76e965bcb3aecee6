// Atoms that change objects in place, applied through the undo store: each hands its payload to the inverse so that
// applying the step twice gives back the first state.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kuv/model/layer_window.h"
#include "kuv/model/saved_stitch_lists.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/undo_content_records.h"
#include "platform/base/exceptions.h"
#include "platform/gfx/dib.h"
#include "platform/io/file.h"
#include "platform/testkit/temp_folder.h"

namespace kuv {
namespace {

using test::UndoDesign;
using test::UndoObject;

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

StitchPointList* ListAt(std::vector<double> xs) {
  auto* list = new StitchPointList(10);
  for (double x : xs) list->AddTail(StitchPointAt(x, 0));
  return list;
}

TEST(UndoContentAtoms, AnOffsetAppliedTwiceMovesTheObjectsBack) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  auto* record = new tagObjectOffsetRecord;
  record->Numbers.SetAt(1, 0);
  record->Numbers.SetAt(3, 0);
  record->dx = 5;
  record->dy = -2;
  d.File(0, kUndoObjectOffset, record);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(objects[0]->stitches.GetHead().x, 105);
  EXPECT_EQ(objects[0]->stitches.GetHead().y, -1);
  EXPECT_EQ(objects[1]->stitches.GetHead().x, 200);
  EXPECT_EQ(objects[2]->stitches.GetHead().x, 305);
  EXPECT_EQ(objects[2]->generateMode, 1);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(objects[0]->stitches.GetHead().x, 100);
  EXPECT_EQ(objects[0]->stitches.GetHead().y, 1);
  EXPECT_EQ(objects[2]->stitches.GetHead().x, 300);
}

TEST(UndoContentAtoms, CopyPairsAppliedTwiceRestoreTheFirstState) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(2);
  auto* pairs = new CopyPairArray;
  auto* before = new UndoObject(2, {});
  before->content = 7;
  auto* after = new UndoObject(2, {});
  after->content = 20;
  pairs->Add(before);
  pairs->Add(after);
  d.File(0, kUndoCopyPairs, pairs);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(objects[1]->content, 7);
  EXPECT_EQ(objects[0]->content, 10);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(objects[1]->content, 20);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(objects[1]->content, 7);
}

TEST(UndoContentAtoms, MovedStitchRecordsReplaceOnlyPositionsAndSkipObjectsWhoseCountChanged) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(2);
  for (tagSTITCH_PT& s : objects[0]->stitches) {
    s.kind = 7;
    s.funcCode = 3;
    s.angle = 45;
  }
  auto* records = new StitchMoveInfoArray;
  records->Add(new tagStitchMoveInfo{1, ListAt({1, 2, 3, 4})});
  records->Add(new tagStitchMoveInfo{2, ListAt({1, 2, 3})});  // object 2 holds four stitches
  d.File(kEditKindStitchPositions, kUndoStitchRecords, records);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{1, 2, 3, 4}));
  for (const tagSTITCH_PT& s : objects[0]->stitches) {
    EXPECT_EQ(s.y, 0);
    EXPECT_EQ(s.kind, 7);
    EXPECT_EQ(s.funcCode, 3);
    EXPECT_EQ(s.angle, 45);
  }
  EXPECT_EQ(Xs(objects[1]->stitches), (std::vector<double>{200, 201, 202, 203}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{100, 101, 102, 103}));
  EXPECT_EQ(objects[0]->stitches.GetHead().y, 1);
}

TEST(UndoContentAtoms, StitchRecordsOfOtherKindsReplaceTheListAndCountTheDifference) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(1);
  d.state.m_nStitchCount = 4;
  auto* records = new StitchMoveInfoArray;
  records->Add(new tagStitchMoveInfo{1, ListAt({5, 6})});
  d.File(51, kUndoStitchRecords, records);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{5, 6}));
  EXPECT_EQ(d.state.m_nStitchCount, 2);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{100, 101, 102, 103}));
  EXPECT_EQ(d.state.m_nStitchCount, 4);
}

TEST(UndoContentAtoms, AColumnSubtypeOfAnObjectWhoseSubKindDoesNotMatchChangesNothingButFlipsTheFlag) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(1);
  objects[0]->Kind = 7;
  objects[0]->StyleCode = 35;  // the double edge's sub-kind, not the opposite edge's
  tagUNREDO_ATOM atom;
  atom.nOperation = kUndoColumnSubtype;
  atom.pPayload = new tagColumnSubtypeRecord{1, 1, 4, 9};
  tagUNREDO_ITEM inverse;
  ASSERT_TRUE(ApplyContentAtom(atom, inverse, d.state, kApplyUndo, 0));
  EXPECT_EQ(atom.pPayload, nullptr);
  ASSERT_EQ(inverse.Atoms.GetCount(), 1);
  tagUNREDO_ATOM* made = inverse.Atoms.GetHead();
  EXPECT_EQ(made->nOperation, kUndoColumnSubtype);
  EXPECT_EQ(static_cast<tagColumnSubtypeRecord*>(made->pPayload)->bUndo, 0);
  EXPECT_EQ(d.state.m_byOppositeSubtype, 0);
  EXPECT_EQ(objects[0]->generated, 0);
  inverse.FreeAtoms(&d.store, false);
}

TEST(UndoContentAtoms, StitchListsAndFlagsByNumberExchangeAndComeBack) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(2);
  auto* record = new tagStitchListFlagsRecord;
  record->Keys.Add(2);
  record->Flags.Add(1);
  record->Lists.Add(ListAt({9}));
  record->Keys.Add(8);  // no such object
  record->Flags.Add(1);
  record->Lists.Add(ListAt({8}));
  d.File(0, kUndoStitchListFlagsByNumber, record);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(Xs(objects[1]->stitches), std::vector<double>{9});
  EXPECT_EQ(objects[1]->storedFlag, 1);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(Xs(objects[1]->stitches), (std::vector<double>{200, 201, 202, 203}));
  EXPECT_EQ(objects[1]->storedFlag, 0);
}

TEST(UndoContentAtoms, StitchListsByPositionAndByMapAreExchangedAndComeBack) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(2);
  auto* flags = new tagStitchListFlagsRecord;
  flags->Keys.Add(0);
  flags->Flags.Add(1);
  flags->Lists.Add(ListAt({7, 8}));
  d.File(0, kUndoStitchListFlags, flags);
  auto* lists = new StitchListMap;
  lists->SetAt(2, ListAt({5}));
  lists->SetAt(9, ListAt({6}));  // no such object: its list goes with the step
  d.File(0, kUndoStitchListMap, lists);

  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(Xs(objects[1]->stitches), std::vector<double>{5});
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{7, 8}));
  EXPECT_EQ(objects[0]->storedFlag, 1);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{100, 101, 102, 103}));
  EXPECT_EQ(objects[0]->storedFlag, 0);
  EXPECT_EQ(Xs(objects[1]->stitches), (std::vector<double>{200, 201, 202, 203}));
}

TEST(UndoContentAtoms, SavedStitchListsAreWrittenBackByPositionAndMissingObjectsAreSkipped) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(2);
  d.state.m_nStitchCount = 8;
  auto* entries = new SavedStitchListArray;
  for (INT position : {1, 5}) {
    auto* entry = new tagSavedStitchLists;
    entry->pUndo = ListAt({1, 2});
    entry->pRedo = ListAt({200, 201, 202, 203});
    entry->nPosition = position;
    entries->Add(entry);
  }
  RestoreObjectStitchLists(d.state, *entries, 1);
  EXPECT_EQ(Xs(objects[1]->stitches), (std::vector<double>{1, 2}));
  EXPECT_EQ(d.state.m_nStitchCount, 6);
  EXPECT_EQ(d.state.m_nLockStitchChange, 11);
  RestoreObjectStitchLists(d.state, *entries, 0);
  EXPECT_EQ(d.state.m_nStitchCount, 8);

  d.File(0, kUndoSavedStitchLists, entries);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(Xs(objects[1]->stitches), (std::vector<double>{1, 2}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(Xs(objects[1]->stitches), (std::vector<double>{200, 201, 202, 203}));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{100, 101, 102, 103}));
}

TEST(UndoContentAtoms, SwapsByPositionExchangeContentWithTheStoredCopies) {
  for (const INT code : {kUndoObjectCopies23, kUndoObjectsWithOrder}) {
    UndoDesign d;
    std::vector<UndoObject*> objects = d.Build(2);
    auto* atom = new tagUNREDO_ATOM;
    atom->nOperation = code;
    auto* copy = new UndoObject(2, {});
    copy->content = 5;
    atom->Objects.AddTail(copy);
    atom->Numbers.AddTail(1);
    d.store.AddUndoItem(0, atom, nullptr);
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_EQ(objects[1]->content, 5);
    ASSERT_TRUE(d.store.Redo(d.state, false));
    EXPECT_EQ(objects[1]->content, 20);
  }
}

// A 2 x 1 bitmap of 8 bits per pixel with a two-colour palette, its pixels set to `value`.
plat::Dib SmallBitmap(BYTE value) {
  plat::Dib dib(2, 1, 8, std::vector<RGBQUAD>(2));
  for (BYTE& b : dib.Bits()) b = value;
  return dib;
}

TEST(UndoContentAtoms, APictureFileIsWrittenFromTheRecordAndItsFormerBytesComeBackOnRedo) {
  plat::test::TempFolder folder;
  const CString path = folder / CString("picture.bmp");
  SmallBitmap(1).WriteBmpFile(path);
  const std::vector<BYTE> first = SmallBitmap(1).ToBmpBytes();
  const std::vector<BYTE> second = SmallBitmap(7).ToBmpBytes();

  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(1);
  objects[0]->Kind = 9;
  auto* record = new tagPictureFileRecord;
  std::vector<BYTE> whole;
  {
    plat::test::TempFolder other;
    const CString otherPath = other / CString("other.bmp");
    SmallBitmap(7).WriteBmpFile(otherPath);
    ReadPictureFile(otherPath, *record, whole);
  }
  EXPECT_EQ(whole, second);
  EXPECT_EQ(record->Header.size(), 14u);
  EXPECT_EQ(record->Info.size(), 40u + 2 * 4);
  record->nObject = 1;
  record->strPath = path;
  d.File(0, kUndoPictureFile, record);

  auto fileBytes = [&path] {
    CFile file(path, CFile::modeRead);
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
  };
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(fileBytes(), second);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(fileBytes(), first);
}

TEST(UndoContentAtoms, AFileTooShortForABitmapIsRefused) {
  plat::test::TempFolder folder;
  const CString path = folder / CString("short.bmp");
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    const BYTE bytes[20] = {'B', 'M'};
    file.Write(bytes, sizeof bytes);
  }
  tagPictureFileRecord record;
  std::vector<BYTE> whole;
  EXPECT_THROW(ReadPictureFile(path, record, whole), CFileException);
}

struct NamingLayerWindow : ILayerWindow {
  NamingLayerWindow() { InstallLayerWindow(this); }
  ~NamingLayerWindow() override { InstallLayerWindow(nullptr); }
  void AddLayerEntry(tagDocEditState&, BYTE) override { ++added; }
  void RemoveLastLayerEntry(tagDocEditState&) override { ++removed; }
  void Redraw() override { ++redraws; }
  int added = 0;
  int removed = 0;
  int redraws = 0;
};

TEST(UndoContentAtoms, ALayerWithItsObjectsComesBackOnUndoAndLeavesAgainOnRedo) {
  struct RebuildingWindow : ILayerWindow {
    RebuildingWindow() { InstallLayerWindow(this); }
    ~RebuildingWindow() override { InstallLayerWindow(nullptr); }
    void RebuildLayerTable(tagDocEditState&, const tagLayerNamesRecord& record) override {
      names = record.Names.GetSize();
    }
    INT_PTR names = -1;
  } window;
  UndoDesign d;
  d.Build(2);
  LayerArray layers;
  d.state.m_aLayers = &layers;
  bool deleted = false;
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoLayerObjects;
  atom->Objects.AddTail(new UndoObject(3, {}, &deleted));
  atom->Numbers.AddTail(1);
  auto* record = new tagLayerObjectsRecord;
  record->Layers.Names.Add(CString("one"));
  record->bObjectsOut = 1;
  atom->pPayload = record;
  d.store.AddUndoItem(0, atom, nullptr);

  auto order = [&d] {
    std::vector<INT> numbers;
    for (CObject* item : d.canvas.m_Objects) numbers.push_back(static_cast<CDrawObject*>(item)->ObjectNumber);
    return numbers;
  };
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(order(), (std::vector<INT>{1, 3, 2}));
  EXPECT_EQ(window.names, 1);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(order(), (std::vector<INT>{1, 2}));
  EXPECT_FALSE(deleted);  // the undo side holds it again
  d.store.ClearUndoList();
  EXPECT_TRUE(deleted);
  d.state.m_aLayers = nullptr;
}

TEST(UndoContentAtoms, LayerEntriesAndNamesGoThroughTheLayerWindow) {
  NamingLayerWindow window;
  UndoDesign d;
  d.Build(1);
  LayerArray layers;
  auto* layer = new tagLayerInfo;
  layer->strName = "new";
  layers.Add(layer);
  d.state.m_aLayers = &layers;
  d.File(0, kUndoLayerEntry, nullptr);
  auto* name = new tagLayerNameRecord;
  name->strUndo = "old";
  name->strRedo = "new";
  name->nLayer = 0;
  d.File(0, kUndoLayerName, name);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(layers[0]->strName, CString("old"));
  EXPECT_EQ(window.redraws, 1);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(window.removed, 1);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(window.added, 1);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(layers[0]->strName, CString("new"));
  delete layer;
  d.state.m_aLayers = nullptr;
}

}  // namespace
}  // namespace kuv
