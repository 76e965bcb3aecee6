// The design file's content block: round trips, the layout of the older versions, the chain taking every object,
// an unknown object type and cut-short blocks.
#include "kuv/model/content_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/model/chain_records.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/layers.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/side_blocks.h"
#include "kuv/model/store.h"
#include "kuv/model/tests/archive_test_util.h"
#include "kuv/model/tests/live_allocations.h"

namespace kuv {
namespace {

constexpr INT kShapeCode = INT(ObjectType::Text);  // no class registered for it in this test program
constexpr INT kPictureCode = INT(ObjectType::Picture);
constexpr INT kNoClassCode = 15;

// A numbered object that stores its number, its stitch switch and its input points.
class TestObject : public CDrawObject {
 public:
  explicit TestObject(INT code = kShapeCode, INT number = 0, bool stitched = false) : stitched_(stitched) {
    ObjType = code;
    Kind = INT(code == kPictureCode ? ObjectKind::Picture : ObjectKind::Text);
    ObjectNumber = number;
  }
  StitchPointList* GetStitchList() override { return stitched_ ? &stitches : nullptr; }
  DesignPointList* GetOutlineList() override { return &points; }
  void SerializeObject(CArchive& ar, const double* version) override {
    double v = *version;
    BYTE stitched = stitched_ ? 1 : 0;
    if (ar.IsStoring()) {
      ar << ObjectNumber << stitched;
    } else {
      ar >> ObjectNumber >> stitched;
      stitched_ = stitched != 0;
    }
    SerializeSuDPointList(&points, ar, v);
  }
  void ApplyNudgeOffset(tagDocEditState& state) override {
    for (tagsu_dPOINT& p : points) {
      p.x += state.m_ptDragPoint.x;
      p.y += state.m_ptDragPoint.y;
    }
  }
  StitchPointList stitches;
  DesignPointList points;

 private:
  bool stitched_;
};

CDrawObject* MakeShape(tagDocEditState&) { return new TestObject(kShapeCode); }
CDrawObject* MakePicture(tagDocEditState&) { return new TestObject(kPictureCode); }

// Sets the version the block is written at and puts the program's back afterwards.
struct WrittenAt {
  explicit WrittenAt(double version) { g_dDesignFileVersion = version; }
  ~WrittenAt() { g_dDesignFileVersion = kCurrentDesignFileVersion; }
};

struct Design {
  Design() {
    RegisterObjectConstructor(kShapeCode, MakeShape);
    RegisterObjectConstructor(kPictureCode, MakePicture);
    state.m_pCanvas = &canvas;
    state.m_strProgramFolder = u"/program";
    state.m_pParmTable = std::make_unique<tagSequinFormTable>();
    state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  }
  ~Design() {
    FreeObjectChain(canvas.m_pHead);
    FreeStitchTreeList(canvas.m_StitchOrder);
    FreeGroupList(canvas.m_Groups);
    for (CObject* object : canvas.m_Objects) delete object;
    canvas.m_Objects.RemoveAll();
    FreeLayerTable(state.m_aLayers);
    RegisterObjectConstructor(kShapeCode, nullptr);
    RegisterObjectConstructor(kPictureCode, nullptr);
  }
  Design(const Design&) = delete;
  Design& operator=(const Design&) = delete;

  CDrawObjectNew* Add(INT number, INT code = kShapeCode, bool stitched = false, CDrawObjectNew* parent = nullptr) {
    auto* node = new CDrawObjectNew;
    auto* object = new TestObject(code, number, stitched);
    object->points.AddTail(tagsu_dPOINT{double(number), double(10 * number)});
    node->pObject = object;
    object->ChainEntry = node;
    node->pPrev = canvas.m_pTail;
    if (canvas.m_pTail != nullptr) canvas.m_pTail->pNext = node;
    if (canvas.m_pHead == nullptr) canvas.m_pHead = node;
    canvas.m_pTail = node;
    if (parent != nullptr) {
      if (parent->pBranches == nullptr) parent->pBranches = new NodeList(10);
      parent->pBranches->AddTail(node);
      node->nParentNo = parent->pObject->ObjectNumber;
      node->nInsertIndex = 3;
    }
    return node;
  }
  // Everything of the state the block carries besides the objects, set to values no default has.
  void FillSettings(double mark) {
    state.m_pParmTable->m_dFormValue = mark;
    state.m_pDocDefaults->m_SequinForms.m_dFormValue = mark;
    state.m_nStartEndOption = INT(mark);
    state.m_nStartMode = 2;
    state.m_nEndMode = -1;
    state.m_aStartEndPts[3] = tagsu_dPOINT{mark, -mark};
    state.m_nNextNumber = 40;
    state.m_FramePlacement.fWidth = float(mark);
    state.m_FramePlacement.nMode = 2;
    state.m_FramePlacement.ptAnchor = POINT{5, -6};
    state.m_FramePlacement.dMaxY = mark * 2;
    state.m_FramePlacement.bFlag4 = 1;
  }
  void ExpectSettings(double mark) const {
    EXPECT_EQ(state.m_pParmTable->m_dFormValue, mark);
    EXPECT_EQ(state.m_pDocDefaults->m_SequinForms.m_dFormValue, mark);
    EXPECT_EQ(state.m_nStartEndOption, INT(mark));
    EXPECT_EQ(state.m_aStartEndPts[3].x, mark);
    EXPECT_EQ(state.m_aStartEndPts[3].y, -mark);
    EXPECT_EQ(state.m_FramePlacement.fWidth, float(mark));
    EXPECT_EQ(state.m_FramePlacement.dMaxY, mark * 2);
  }
  void AddLayer(const char16_t* name) {
    if (state.m_aLayers == nullptr) state.m_aLayers = new LayerArray;
    auto* layer = new tagLayerInfo;
    layer->strName = name;
    state.m_aLayers->Add(layer);
  }
  std::vector<INT> ChainNumbers() const {
    std::vector<INT> numbers;
    for (const CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext)
      numbers.push_back(n->pObject->ObjectNumber);
    return numbers;
  }
  CDrawObjectNew* Node(INT number) const {
    for (CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext) {
      if (n->pObject->ObjectNumber == number) return n;
    }
    return nullptr;
  }

  CDesignContent canvas;
  tagDocEditState state;
};

std::vector<INT> Numbers(CObList& list) {
  std::vector<INT> numbers;
  for (CObject* o : list) numbers.push_back(static_cast<CDrawObject*>(o)->ObjectNumber);
  return numbers;
}

void FreeObjects(CObList& list) {
  for (CObject* o : list) delete o;
  list.RemoveAll();
}

// Loads the block, answering the cause of the archive exception it raised (none when it raised nothing).
int LoadBlock(testing::MemStream& stream, Design& design, ULONGLONG* left = nullptr) {
  int cause = CArchiveException::none;
  const ULONGLONG unread = stream.Read([&](CArchive& ar) {
    try {
      SerializeDesignContent(ar, &design.state);
    } catch (CArchiveException& e) {
      cause = e.m_cause;
    }
  });
  if (left != nullptr) *left = unread;
  return cause;
}

TEST(ContentBlock, RoundTripKeepsObjectsChainAndSettings) {
  for (const double version : {8.88, 5.0}) {
    WrittenAt at(version);
    Design written;
    CDrawObjectNew* parent = written.Add(1);
    written.Add(2, kShapeCode, false, parent);
    written.Add(3, kPictureCode);
    written.Node(3)->pObject->AuxX = 2.5;
    written.FillSettings(7);
    auto* group = new CCombine;
    group->Members.AddTail(1);
    group->Members.AddTail(3);
    written.canvas.m_Groups.AddTail(group);
    written.canvas.m_GuideLine.m_Lines.AddTail(tagsu_dPOINT{12, 34});
    written.AddLayer(u"top");
    written.AddLayer(u"under");
    testing::MemStream stream;
    stream.Write([&](CArchive& ar) { SerializeDesignContent(ar, &written.state); });

    Design read;
    ULONGLONG left = 1;
    EXPECT_EQ(LoadBlock(stream, read, &left), CArchiveException::none) << version;
    EXPECT_EQ(left, 0u) << version;
    EXPECT_EQ(read.ChainNumbers(), (std::vector<INT>{1, 2, 3})) << version;
    EXPECT_TRUE(read.canvas.m_Objects.IsEmpty());
    ASSERT_NE(read.Node(1)->pBranches, nullptr);
    EXPECT_EQ(read.Node(1)->pBranches->GetHead(), read.Node(2));
    EXPECT_EQ(read.Node(3)->pObject->AuxX, 2.5);
    read.ExpectSettings(7);
    EXPECT_EQ(read.state.m_nNextNumber, 40);
    EXPECT_EQ(read.state.m_FramePlacement.ptAnchor.y, -6);
    EXPECT_EQ(read.state.m_FramePlacement.bFlag4, 1);
    ASSERT_EQ(read.canvas.m_Groups.GetCount(), 1);
    EXPECT_EQ(read.canvas.m_Groups.GetHead()->Members.GetTail(), 3);
    ASSERT_EQ(read.canvas.m_GuideLine.m_Lines.GetCount(), 1);
    EXPECT_EQ(read.canvas.m_GuideLine.m_Lines.GetHead().y, 34);
    ASSERT_NE(read.state.m_aLayers, nullptr);
    ASSERT_EQ(read.state.m_aLayers->GetSize(), 2);
    EXPECT_EQ(read.state.m_aLayers->GetAt(1)->strName, CString(u"under"));
  }
}

TEST(ContentBlock, OldFormatWritesPicturesSecondAndTheTreeFromTheChain) {
  WrittenAt at(2.2);
  Design written;
  written.Add(1, kShapeCode, true);
  written.Add(2, kPictureCode);
  written.Add(3, kShapeCode, true);
  written.Add(4, kPictureCode);
  written.Add(5, kShapeCode, false);
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) { SerializeDesignContent(ar, &written.state); });

  // The layout: two lists, then the form table, the start and end settings, the number and the tree.
  stream.Read([&](CArchive& ar) {
    Design scratch;
    double v = 0;
    ar >> v;
    EXPECT_EQ(v, 2.2);
    CObList first(10), second(10);
    EXPECT_EQ(SerializeObjectList(ar, &scratch.state, &first, &v), 1);
    EXPECT_EQ(SerializeObjectList(ar, &scratch.state, &second, &v), 1);
    EXPECT_EQ(Numbers(first), (std::vector<INT>{1, 3, 5}));
    EXPECT_EQ(Numbers(second), (std::vector<INT>{2, 4}));
    FreeObjects(first);
    FreeObjects(second);
    tagSequinFormTable table;
    SerializeSequinFormTable(&table, ar, v);
    INT ints[3];
    ar >> ints[0] >> ints[1] >> ints[2];
    for (int i = 0; i < 4; ++i) {
      tagsu_dPOINT p;
      SerializeSuDPoint(&p, ar, v);
    }
    INT next = 0;
    ar >> next;
    StitchOrderList order(10);
    SerializeStitchOrder(ar, order, v);
    std::vector<INT> listed;
    for (const CStitch* record : order) listed.push_back(record->nObjectNo);
    EXPECT_EQ(listed, (std::vector<INT>{1, 3}));  // the objects that have stitch lists
    FreeStitchTreeList(order);
  });

  Design read;
  EXPECT_EQ(LoadBlock(stream, read), CArchiveException::none);
  EXPECT_EQ(read.ChainNumbers(), (std::vector<INT>{2, 4, 1, 3, 5}));
  EXPECT_TRUE(read.canvas.m_Objects.IsEmpty());
}

TEST(ContentBlock, LayerBlocksInTheListsAndFramePlacementComeWith4_22) {
  for (const double version : {4.0, 4.22}) {
    const bool newer = version >= 4.22;
    WrittenAt at(version);
    Design written;
    written.canvas.m_Objects.AddTail(new TestObject(kShapeCode, 8));
    written.FillSettings(7);
    written.AddLayer(u"only");
    testing::MemStream stream;
    stream.Write([&](CArchive& ar) { SerializeDesignContent(ar, &written.state); });

    stream.Read([&](CArchive& ar) {
      Design scratch;
      double v = 0;
      ar >> v;
      if (newer) {
        SerializeLayerTable(ar, scratch.state);
        ASSERT_NE(scratch.state.m_aLayers, nullptr);
        EXPECT_EQ(scratch.state.m_aLayers->GetAt(0)->strName, CString(u"only"));
      }
      INT count = 0;
      ar >> count;
      EXPECT_EQ(count, 1) << version;
    });

    Design read;
    read.FillSettings(3);
    ULONGLONG left = 1;
    EXPECT_EQ(LoadBlock(stream, read, &left), CArchiveException::none) << version;
    EXPECT_EQ(left, 0u) << version;
    EXPECT_EQ(read.ChainNumbers(), (std::vector<INT>{8})) << version;
    EXPECT_EQ(read.state.m_pParmTable->m_dFormValue, 7) << version;
    EXPECT_EQ(read.state.m_FramePlacement.fWidth, newer ? 7.0f : 3.0f) << version;
    ASSERT_NE(read.state.m_aLayers, nullptr);
    EXPECT_EQ(read.state.m_aLayers->GetSize(), 1);
  }
}

TEST(ContentBlock, AnUnknownTypeCodeStopsTheBodyAndKeepsTheSettings) {
  Design written;
  written.canvas.m_Objects.AddTail(new TestObject(kShapeCode, 1));
  written.canvas.m_Objects.AddTail(new TestObject(kNoClassCode, 2));
  written.canvas.m_Objects.AddTail(new TestObject(kShapeCode, 3));
  written.Add(9);
  written.FillSettings(7);
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) { SerializeDesignContent(ar, &written.state); });

  Design read;
  read.FillSettings(3);
  EXPECT_EQ(LoadBlock(stream, read), CArchiveException::badClass);
  EXPECT_EQ(Numbers(read.canvas.m_Objects), (std::vector<INT>{1}));
  EXPECT_EQ(read.canvas.m_pHead, nullptr);
  read.ExpectSettings(3);
}

TEST(ContentBlock, CutShortBlocksEndAtTheEndOfFileKeepingWhatWasReadAndLeakNothing) {
  // The objects in the chain, and in the plain lists of a version without a chain.
  for (const double version : {8.88, 4.22}) {
    WrittenAt at(version);
    Design written;
    if (version >= 5.0) {
      CDrawObjectNew* parent = written.Add(1);
      written.Add(2, kShapeCode, false, parent);
      written.Add(3, kPictureCode);
    } else {
      for (const INT number : {1, 2, 3}) written.canvas.m_Objects.AddTail(new TestObject(kShapeCode, number));
    }
    written.FillSettings(7);
    auto* group = new CCombine;
    group->Members.AddTail(2);
    written.canvas.m_Groups.AddTail(group);
    written.AddLayer(u"layer");
    testing::MemStream full;
    const ULONGLONG length = full.Write([&](CArchive& ar) { SerializeDesignContent(ar, &written.state); });
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    full.Read([&](CArchive& ar) { ar.Read(bytes.data(), UINT(length)); });

    for (ULONGLONG cut = 0; cut < length; ++cut) {
      testing::MemStream stream;
      stream.Write([&](CArchive& ar) { ar.Write(bytes.data(), UINT(cut)); });
      const long long before = test::LiveAllocations();
      {
        Design read;
        read.FillSettings(3);
        EXPECT_EQ(LoadBlock(stream, read), CArchiveException::endOfFile) << version << " " << cut;
        if (cut == length - 1) {
          // Only the frame placement is missing: the objects and the settings read are kept, the placement is not.
          EXPECT_EQ(read.ChainNumbers(), (std::vector<INT>{1, 2, 3})) << version;
          EXPECT_EQ(read.state.m_pParmTable->m_dFormValue, 7) << version;
          EXPECT_EQ(read.state.m_FramePlacement.fWidth, 3.0f) << version;
        }
      }
      EXPECT_EQ(test::LiveAllocations(), before) << version << " " << cut;
    }
  }
}

TEST(ContentBlock, ImpossibleObjectCountsFailBeforeAnythingIsRead) {
  // A first load makes what the program keeps for its whole run, so that the counts below see only the loads.
  testing::MemStream empty;
  empty.Write([](CArchive& ar) { ar << 8.88; });
  Design warm;
  LoadBlock(empty, warm);
  for (const INT count : {-1, 3, 20'000'000, INT(0x7FFFFFFF)}) {
    testing::MemStream stream;
    stream.Write([&](CArchive& ar) {
      ar << 8.88 << BYTE(0) << count << INT(kShapeCode) << INT(kShapeCode);
    });
    const long long before = test::LiveAllocations();
    {
      Design read;
      read.FillSettings(3);
      EXPECT_EQ(LoadBlock(stream, read), CArchiveException::endOfFile) << count;
      EXPECT_EQ(read.canvas.m_pHead, nullptr) << count;
      EXPECT_EQ(read.state.m_FramePlacement.fWidth, 3.0f) << count;
    }
    EXPECT_EQ(test::LiveAllocations(), before) << count;
  }
}

TEST(ContentBlock, TheCentringReadMovesTheDesignOntoTheMiddleOfTheArea) {
  WrittenAt at(2.5);  // lists without layer blocks and no chain: the form a centring read takes
  Design written;
  auto* a = new TestObject(kShapeCode, 1);
  a->points.AddTail(tagsu_dPOINT{100, 100});
  auto* b = new TestObject(kShapeCode, 2);
  b->points.AddTail(tagsu_dPOINT{300, 200});
  written.canvas.m_Objects.AddTail(a);
  written.canvas.m_Objects.AddTail(b);
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) { SerializeDesignContent(ar, &written.state); });

  Design read;
  g_bCentreOnOpen = 1;
  EXPECT_EQ(LoadBlock(stream, read), CArchiveException::none);
  EXPECT_EQ(g_bCentreOnOpen, 0);
  ASSERT_EQ(read.ChainNumbers(), (std::vector<INT>{1, 2}));
  const auto& first = static_cast<TestObject*>(read.Node(1)->pObject)->points.GetHead();
  EXPECT_DOUBLE_EQ(first.x, 100 + 34800);
  EXPECT_DOUBLE_EQ(first.y, 100 + 34850);
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

// A save that fails says how far it got: the numbers follow the block's stages in the order they are written.
TEST(ContentBlock, AFailedSaveLeavesTheStageItReached) {
  const std::vector<INT> stages{11, 21, 28, 29, 22, 23, 24, 25, 26, 27, 12, 13};
  Design written;
  written.Add(1, kShapeCode, true);
  written.FillSettings(7);
  written.AddLayer(u"layer");
  testing::MemStream full;
  const ULONGLONG length = full.Write([&](CArchive& ar) { SerializeDesignContent(ar, &written.state); });
  EXPECT_EQ(g_nDesignFileProgress, 13);

  size_t reached = 0;
  for (ULONGLONG room = 0; room < length; room += 4) {
    std::vector<BYTE> buffer(static_cast<size_t>(room) + 1);
    CMemFile file(buffer.data(), UINT(room));  // a file that cannot grow: the write past `room` fails
    g_nDesignFileProgress = 0;
    bool failed = false;
    try {
      CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete, 8);
      SerializeDesignContent(ar, &written.state);
      ar.Close();
    } catch (CException&) {
      failed = true;
    }
    EXPECT_TRUE(failed) << room;
    const auto at = std::find(stages.begin(), stages.end(), g_nDesignFileProgress);
    ASSERT_NE(at, stages.end()) << room << " " << g_nDesignFileProgress;
    const size_t stage = size_t(at - stages.begin());
    EXPECT_GE(stage, reached) << room;  // more room never reports an earlier stage
    reached = stage;
  }
  EXPECT_GE(reached, size_t(7)) << "the last failures come late in the block";
}

}  // namespace
}  // namespace kuv
