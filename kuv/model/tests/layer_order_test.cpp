// Layer order operations: swapping, merging and moving keep the object list and the stitch order tree grouped by
// layer, and each files one step that undoes and redoes exactly.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kuv/model/layer_order.h"
#include "kuv/model/layer_window.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/undo_apply.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

using test::UndoDesign;
using test::UndoObject;

struct LayerDesign : UndoDesign {
  // Objects 1.. on the given layers, in list order; with `tree` every object gets a top-level tree entry.
  LayerDesign(const std::vector<BYTE>& layers, bool tree) {
    objects = Build(int(layers.size()));
    for (size_t i = 0; i < layers.size(); ++i) {
      objects[i]->Layer = layers[i];
      if (!tree) continue;
      auto* node = new CStitch;
      node->nObjectNo = objects[i]->ObjectNumber;
      node->pObject = objects[i];
      canvas.m_StitchOrder.AddTail(node);
    }
    canvas.m_bDrawEnabled = 0;  // set again only by a layer refresh
  }
  std::vector<INT> ListOrder() {
    std::vector<INT> numbers;
    for (CObject* item : canvas.m_Objects) numbers.push_back(static_cast<CDrawObject*>(item)->ObjectNumber);
    return numbers;
  }
  std::vector<BYTE> ListLayers() {
    std::vector<BYTE> layers;
    for (CObject* item : canvas.m_Objects) layers.push_back(static_cast<CDrawObject*>(item)->Layer);
    return layers;
  }
  std::vector<INT> TreeOrder() {
    std::vector<INT> numbers;
    for (CStitch* node : canvas.m_StitchOrder) numbers.push_back(node->nObjectNo);
    return numbers;
  }
  INT StepKind() { return store.m_UndoList.IsEmpty() ? -1 : store.m_UndoList.GetTail()->nKind; }
  template <class Record>
  Record& FiledRecord() {
    return *static_cast<Record*>(store.m_UndoList.GetTail()->Atoms.GetTail()->pPayload);
  }
  std::vector<UndoObject*> objects;
};

TEST(LayerOrder, SwappingWithAnEmptyFirstLayerOnlyChangesLayerBytes) {
  LayerDesign d({1, 1, 2}, true);
  SwapLayerObjects(d.canvas, d.state, 0, 1, 0);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 0, 2}));
  EXPECT_EQ(d.StepKind(), kEditKindLayerSwap);
  EXPECT_EQ(d.FiledRecord<tagLayerSwapRecord>().bDone, 0);
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 0);  // nothing was repainted
}

TEST(LayerOrder, SwappingTwoLayersPutsTheFormerSecondLayerFirstInListAndTreeAndUndoes) {
  LayerDesign d({0, 0, 1, 1, 2}, true);
  SwapLayerObjects(d.canvas, d.state, 0, 1, 0);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{3, 4, 1, 2, 5}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 0, 1, 1, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{3, 4, 1, 2, 5}));
  EXPECT_EQ(d.FiledRecord<tagLayerSwapRecord>().bDone, 1);
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
  EXPECT_EQ(d.objects[2]->generateMode, 1);  // a moved entry's object keeps its stitches at the next generation

  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4, 5}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 0, 1, 1, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{3, 4, 1, 2, 5}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{3, 4, 1, 2, 5}));
}

TEST(LayerOrder, AMergeWithoutATreeAnchorChangesOnlyTheListAndItsUndoSkipsTheLinks) {
  LayerDesign d({0, 0, 1, 2, 3}, false);
  LayerSet merged(10);
  merged.SetAt(2, 0);
  merged.SetAt(3, 0);
  auto* table = new LayerArray;
  table->Add(new tagLayerInfo);
  MergeLayerObjects(d.canvas, d.state, table, d.canvas.m_Objects.GetHeadPosition(), 0, merged);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 4, 5, 3}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 0, 0, 0, 1}));
  EXPECT_EQ(d.StepKind(), kEditKindLayerMerge);

  tagLayerMergeRecord& record = d.FiledRecord<tagLayerMergeRecord>();
  EXPECT_EQ(record.aTreeNumbers.GetSize(), 0);
  d.state.m_nStitchCount = -7;  // a link recalculation would recount
  ApplyLayerMergeRecord(d.canvas, d.state, record);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4, 5}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 0, 1, 2, 3}));
  EXPECT_EQ(d.state.m_nStitchCount, -7);
  // The record now holds the merged state.
  ApplyLayerMergeRecord(d.canvas, d.state, record);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 4, 5, 3}));
}

TEST(LayerOrder, AMergeMovesTreeEntriesBehindTheAnchorAndTheUndoStepRestoresBoth) {
  LayerDesign d({0, 1, 2, 2}, true);
  LayerSet merged(10);
  merged.SetAt(2, 0);
  MergeLayerObjects(d.canvas, d.state, nullptr, d.canvas.m_Objects.GetHeadPosition(), 0, merged);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 3, 4, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 3, 4, 2}));
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 1, 2, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3, 4}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 3, 4, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 3, 4, 2}));
}

TEST(LayerOrder, AMergeWithoutAnObjectOfTheTargetLayerIsRefused) {
  LayerDesign d({1, 2}, false);
  LayerSet merged(10);
  merged.SetAt(2, 0);
  EXPECT_THROW(MergeLayerObjects(d.canvas, d.state, nullptr, d.canvas.m_Objects.GetHeadPosition(), 0, merged),
               CInvalidArgException);
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
}

TEST(LayerOrder, MovingToALayerWithoutObjectsDoesNothing) {
  LayerDesign d({0, 0, 1}, true);
  MoveObjectToLayer(d.canvas, d.state, 0, 4, 2, 0, -1, 0);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 0, 1}));
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
}

TEST(LayerOrder, UndoingAMoveOfTheFirstObjectPutsItBackAtTheFront) {
  LayerDesign d({0, 0, 1, 2}, true);
  MoveObjectToLayer(d.canvas, d.state, 0, 1, 1, 0, -1, 0);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{2, 3, 1, 4}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{2, 3, 1, 4}));
  EXPECT_EQ(d.StepKind(), kEditKindLayerMove);
  EXPECT_EQ(d.FiledRecord<tagLayerMoveRecord>().nPrevObject, -1);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 0, 1, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3, 4}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{2, 3, 1, 4}));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 1, 1, 2}));
}

TEST(LayerOrder, UndoingAMoveFromTheMiddlePutsItBehindItsFormerPredecessor) {
  LayerDesign d({0, 0, 0, 1}, true);
  MoveObjectToLayer(d.canvas, d.state, 0, 1, 2, 0, -1, 0);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 3, 4, 2}));
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3, 4}));
}

// Records what the layer window is asked.
struct RecordingLayerWindow : ILayerWindow {
  RecordingLayerWindow() { InstallLayerWindow(this); }
  ~RecordingLayerWindow() override { InstallLayerWindow(nullptr); }
  void ExchangeLayerList(tagDocEditState& state, LayerArray& layers) override {
    ++exchanges;
    LayerArray mine;
    mine.Copy(*state.m_aLayers);
    state.m_aLayers->Copy(layers);
    layers.Copy(mine);
  }
  void AddLayerEntry(tagDocEditState&, BYTE) override { ++added; }
  void RemoveLastLayerEntry(tagDocEditState&) override { ++removed; }
  void Redraw() override { ++redraws; }
  int exchanges = 0;
  int added = 0;
  int removed = 0;
  int redraws = 0;
};

TEST(LayerOrder, TheMergeStepExchangesTheLayerTableThroughTheLayerWindow) {
  RecordingLayerWindow window;
  LayerDesign d({0, 1}, false);
  LayerArray layers;
  auto* merged = new tagLayerInfo;
  merged->strName = "merged";
  layers.Add(merged);
  d.state.m_aLayers = &layers;
  auto* before = new LayerArray;
  for (const char* name : {"a", "b"}) {
    auto* layer = new tagLayerInfo;
    layer->strName = name;
    before->Add(layer);
  }
  LayerSet set(10);
  set.SetAt(1, 0);
  MergeLayerObjects(d.canvas, d.state, before, d.canvas.m_Objects.GetHeadPosition(), 0, set);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(window.exchanges, 1);
  ASSERT_EQ(layers.GetSize(), 2);
  EXPECT_EQ(layers[1]->strName, CString("b"));
  EXPECT_EQ(d.ListLayers(), (std::vector<BYTE>{0, 1}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  ASSERT_EQ(layers.GetSize(), 1);
  EXPECT_EQ(layers[0]->strName, CString("merged"));
  // The store frees the table the step holds; the one in use is the test's.
  delete layers[0];
  layers.RemoveAll();
  d.state.m_aLayers = nullptr;
}

}  // namespace
}  // namespace kuv
