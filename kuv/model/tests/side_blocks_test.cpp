// The stored forms of the layer table, the stitch order tree and the groups, and their refusal of short blocks.
#include "kuv/model/side_blocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/tests/archive_test_util.h"
#include "kuv/model/tests/live_allocations.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {
namespace {

constexpr double kVersion = 8.88;

class RecordingFrame : public IMainFrameState {
 public:
  RecordingFrame() { InstallMainFrameState(this); }
  ~RecordingFrame() override { InstallMainFrameState(nullptr); }
  bool IsColourFilterOn() const override { return false; }
  void SetCurrentLayer(BYTE layer) override { currentLayer = layer; }
  int currentLayer = -1;
};

tagLayerInfo* Layer(const char16_t* name, BYTE current, COLORREF colour = 0) {
  auto* layer = new tagLayerInfo;
  layer->strName = name;
  layer->bCurrent = current;
  layer->crColor = colour;
  return layer;
}

std::vector<BYTE> CurrentBytes(const LayerArray& layers) {
  std::vector<BYTE> bytes;
  for (INT i = 0; i < layers.GetSize(); ++i) bytes.push_back(layers.GetAt(i)->bCurrent);
  return bytes;
}

// Runs `read` over the written bytes, expecting it to end in the archive's end of file.
void ExpectEndOfFile(testing::MemStream& stream, const std::function<void(CArchive&)>& read) {
  stream.Read([&](CArchive& ar) {
    try {
      read(ar);
      ADD_FAILURE() << "the short block went unnoticed";
    } catch (CArchiveException& error) {
      EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
    }
  });
}

TEST(LayerTable, LoadingLeavesExactlyOneLayerCurrent) {
  struct Case {
    std::vector<BYTE> stored;
    std::vector<BYTE> loaded;
    int frameLayer;
  };
  const Case cases[] = {
      {{0, 1, 1}, {0, 1, 0}, 1},  // two marked: the first stays
      {{0, 0, 0}, {1, 0, 0}, 0},  // none marked: the first becomes current
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    RecordingFrame frame;
    tagDocEditState written;
    written.m_aLayers = new LayerArray;
    for (const BYTE current : c.stored) written.m_aLayers->Add(Layer(u"Layer", current, 0x123456));
    testing::MemStream stream;
    stream.Write([&](CArchive& ar) { EXPECT_TRUE(SerializeLayerTable(ar, written)); });
    tagDocEditState loaded;
    loaded.m_aLayers = new LayerArray;
    loaded.m_aLayers->Add(Layer(u"old", 1));
    EXPECT_EQ(stream.Read([&](CArchive& ar) { EXPECT_TRUE(SerializeLayerTable(ar, loaded)); }), 0u);
    ASSERT_NE(loaded.m_aLayers, nullptr);
    EXPECT_EQ(CurrentBytes(*loaded.m_aLayers), c.loaded);
    EXPECT_EQ(frame.currentLayer, c.frameLayer);
    if (!c.stored.empty()) {
      EXPECT_EQ(loaded.m_aLayers->GetAt(0)->strName, CString(u"Layer"));
      EXPECT_EQ(loaded.m_aLayers->GetAt(0)->crColor, COLORREF(0x123456));
    }
    FreeLayerTable(written.m_aLayers);
    FreeLayerTable(loaded.m_aLayers);
  }
}

TEST(LayerTable, NoTableIsTheSingleByteZeroAndLoadingItRemovesTheTable) {
  tagDocEditState written;
  testing::MemStream stream;
  EXPECT_EQ(stream.Write([&](CArchive& ar) { SerializeLayerTable(ar, written); }), 1u);
  tagDocEditState loaded;
  loaded.m_aLayers = new LayerArray;
  loaded.m_aLayers->Add(Layer(u"old", 1));
  const long long live = test::LiveAllocations();
  stream.Read([&](CArchive& ar) { EXPECT_TRUE(SerializeLayerTable(ar, loaded)); });
  EXPECT_EQ(loaded.m_aLayers, nullptr);
  EXPECT_LT(test::LiveAllocations(), live);
}

TEST(StitchOrderBlock, TheTreeComesBackWithItsInsertionPoints) {
  StitchOrderList tree;
  auto* outer = new CStitch;
  outer->nObjectNo = 4;
  auto* point = new CStitch;
  point->nInsertIndex = 7;
  point->ptInsert.x = 1.5;
  point->ptInsert.y = -2;
  point->ptInsert.flags[0] = 1;
  point->ptInsert.flags[1] = 6;
  auto* inner = new CStitch;
  inner->nObjectNo = 9;
  point->Sequence.AddTail(inner);
  outer->InsertPoints.AddTail(point);
  tree.AddTail(outer);
  auto* last = new CStitch;
  last->nObjectNo = 2;
  tree.AddTail(last);

  testing::MemStream stream;
  stream.Write([&](CArchive& ar) { SerializeStitchOrder(ar, tree, kVersion); });
  StitchOrderList loaded;
  EXPECT_EQ(stream.Read([&](CArchive& ar) { SerializeStitchOrder(ar, loaded, kVersion); }), 0u);
  ASSERT_EQ(loaded.GetCount(), 2);
  const CStitch& a = *loaded.GetHead();
  EXPECT_EQ(a.nObjectNo, 4);
  ASSERT_EQ(a.InsertPoints.GetCount(), 1);
  const CStitch& p = *a.InsertPoints.GetHead();
  EXPECT_EQ(p.nInsertIndex, 7);
  EXPECT_EQ(p.nObjectNo, 0);
  EXPECT_EQ(p.ptInsert.x, 1.5);
  EXPECT_EQ(p.ptInsert.y, -2);
  EXPECT_EQ(p.ptInsert.flags[0], 1);
  EXPECT_EQ(p.ptInsert.flags[1], 6);
  ASSERT_EQ(p.Sequence.GetCount(), 1);
  EXPECT_EQ(p.Sequence.GetHead()->nObjectNo, 9);
  EXPECT_EQ(loaded.GetTail()->nObjectNo, 2);
  FreeStitchTreeList(tree);
  FreeStitchTreeList(loaded);
}

TEST(GroupBlock, GroupsWithoutMembersAreNeitherWrittenNorKept) {
  GroupList groups;
  for (const std::vector<long>& members : {std::vector<long>{3, 1}, std::vector<long>{}, std::vector<long>{5}}) {
    auto* group = new CCombine;
    group->bSelected = 1;
    for (long m : members) group->Members.AddTail(m);
    groups.AddTail(group);
  }
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) { SerializeGroupList(groups, ar); });
  stream.Read([&](CArchive& ar) {
    INT count = 0;
    ar >> count;
    EXPECT_EQ(count, 2);
  });

  // A stored group of no members (or a negative count) is dropped; a selected byte other than 0 reads as 1.
  testing::MemStream stored;
  stored.Write([](CArchive& ar) {
    ar << INT(3) << BYTE(7) << INT(2) << INT(3) << INT(1) << BYTE(1) << INT(0) << BYTE(0) << INT(-4);
  });
  GroupList loaded;
  EXPECT_EQ(stored.Read([&](CArchive& ar) { SerializeGroupList(loaded, ar); }), 0u);
  ASSERT_EQ(loaded.GetCount(), 1);
  const CCombine& group = *loaded.GetHead();
  EXPECT_EQ(group.bSelected, 1);
  EXPECT_EQ(std::vector<long>(group.Members.begin(), group.Members.end()), (std::vector<long>{3, 1}));
  FreeGroupList(groups);
  FreeGroupList(loaded);
}

// Each block claims far more than it holds: the reader refuses the count before allocating for it, keeps what it
// read completely and frees the element it was reading.
TEST(SideBlocks, ABlockCutShortEndsInEndOfFileWithWhatWasRead) {
  const long long live = test::LiveAllocations();
  {
    testing::MemStream stream;
    stream.Write([](CArchive& ar) { ar << BYTE(1) << INT(0x7FFFFFFF) << CString(u"a") << INT(0) << INT(0); });
    tagDocEditState state;
    ExpectEndOfFile(stream, [&](CArchive& ar) { SerializeLayerTable(ar, state); });
    ASSERT_NE(state.m_aLayers, nullptr);
    EXPECT_EQ(state.m_aLayers->GetSize(), 0);
    FreeLayerTable(state.m_aLayers);
  }
  {
    testing::MemStream stream;
    stream.Write([](CArchive& ar) {
      ar << INT(3) << INT(1) << INT(0);               // a whole node
      ar << INT(2) << INT(1) << INT(5);               // a node with one insertion point ...
      ar << 1.0 << 2.0 << BYTE(0) << BYTE(0) << BYTE(0);
      ar << INT(1'000'000) << INT(8) << INT(0);       // ... whose sequence claims a million nodes
    });
    StitchOrderList loaded;
    ExpectEndOfFile(stream, [&](CArchive& ar) { SerializeStitchOrder(ar, loaded, kVersion); });
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetHead()->nObjectNo, 1);
    FreeStitchTreeList(loaded);
  }
  {
    testing::MemStream stream;
    stream.Write([](CArchive& ar) {
      ar << INT(2) << BYTE(0) << INT(1) << INT(4);     // a whole group
      ar << BYTE(1) << INT(500'000'000) << INT(6);     // members claimed, one there
    });
    GroupList loaded;
    ExpectEndOfFile(stream, [&](CArchive& ar) { SerializeGroupList(loaded, ar); });
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.GetHead()->Members.GetHead(), 4);
    FreeGroupList(loaded);
  }
  {
    // Nesting deeper than any design: each level one node with one insertion point.
    testing::MemStream stream;
    stream.Write([](CArchive& ar) {
      for (int level = 0; level < 5000; ++level) {
        ar << INT(1) << INT(level + 1) << INT(1) << INT(0) << 0.0 << 0.0 << BYTE(0) << BYTE(0) << BYTE(0);
      }
    });
    StitchOrderList loaded;
    ExpectEndOfFile(stream, [&](CArchive& ar) { SerializeStitchOrder(ar, loaded, kVersion); });
    EXPECT_TRUE(loaded.IsEmpty());
  }
  EXPECT_EQ(test::LiveAllocations(), live);
}

}  // namespace
}  // namespace kuv
