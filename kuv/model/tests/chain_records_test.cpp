// The object chain records of the design file: round trips, branch numbers, appending, damaged blocks, the move
// of a merged chain and the chain built from the older representation.
#include "kuv/model/chain_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/store.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

constexpr double kCurrent = 8.88;
constexpr INT kCode = 1;  // a code whose own class is not registered in this test program

// A numbered shape that stores its number, its stitch switch and its input points.
class NodeObject : public CDrawObject {
 public:
  explicit NodeObject(INT number = 0, bool stitched = true) {
    ObjType = kCode;
    ObjectNumber = number;
    HasStitchData = stitched;
  }
  DesignPointList* GetOutlineList() override { return &points; }
  void SerializeObject(CArchive& ar, const double* version) override {
    double v = *version;
    BYTE stitched = HasStitchData ? 1 : 0;
    if (ar.IsStoring()) {
      ar << ObjectNumber << stitched;
    } else {
      ar >> ObjectNumber >> stitched;
      HasStitchData = stitched != 0;
    }
    SerializeSuDPointList(&points, ar, v);
  }
  void ApplyNudgeOffset(tagDocEditState& state) override {
    for (tagsu_dPOINT& p : points) {
      p.x += state.m_ptDragPoint.x;
      p.y += state.m_ptDragPoint.y;
    }
  }
  DesignPointList points;
};

CDrawObject* MakeNodeObject(tagDocEditState&) { return new NodeObject; }

struct Design {
  Design() {
    RegisterObjectConstructor(kCode, MakeNodeObject);
    state.m_pCanvas = &canvas;
  }
  ~Design() {
    FreeObjectChain(canvas.m_pHead);
    FreeStitchTreeList(canvas.m_StitchOrder);
    for (CObject* object : canvas.m_Objects) delete object;
    canvas.m_Objects.RemoveAll();
    RegisterObjectConstructor(kCode, nullptr);
  }
  Design(const Design&) = delete;
  Design& operator=(const Design&) = delete;

  // Appends a node; with a parent it is listed in the parent's branches.
  CDrawObjectNew* Add(INT number, bool stitched = true, CDrawObjectNew* parent = nullptr, INT index = 0) {
    auto* node = new CDrawObjectNew;
    node->pObject = new NodeObject(number, stitched);
    node->pObject->ChainEntry = node;
    node->pPrev = canvas.m_pTail;
    if (canvas.m_pTail != nullptr) canvas.m_pTail->pNext = node;
    if (canvas.m_pHead == nullptr) canvas.m_pHead = node;
    canvas.m_pTail = node;
    if (parent != nullptr) {
      if (parent->pBranches == nullptr) parent->pBranches = new NodeList(10);
      parent->pBranches->AddTail(node);
      node->nParentNo = parent->pObject->ObjectNumber;
      node->nInsertIndex = index;
    }
    return node;
  }
  std::vector<INT> Numbers() const {
    std::vector<INT> numbers;
    const CDrawObjectNew* previous = nullptr;
    for (const CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext) {
      EXPECT_EQ(n->pPrev, previous);
      EXPECT_EQ(n->pObject->ChainEntry, n);
      numbers.push_back(n->pObject->ObjectNumber);
      previous = n;
    }
    EXPECT_EQ(canvas.m_pTail, previous);
    return numbers;
  }
  CDrawObjectNew* Node(INT number) const {
    CDrawObjectNew* found = nullptr;
    FindNodeByNumber(canvas.m_pHead, number, &found);
    return found;
  }

  CDesignContent canvas;
  tagDocEditState state;
};

std::vector<INT> BranchNumbers(const CDrawObjectNew* node) {
  std::vector<INT> numbers;
  for (const CDrawObjectNew* b : *node->pBranches) numbers.push_back(b->pObject->ObjectNumber);
  return numbers;
}

// One node record as the writer lays it out, with the given branch numbers.
void WriteNode(CArchive& ar, INT number, const std::vector<INT>& branches, BYTE more, INT code = kCode) {
  const double v = kCurrent;
  double pv = v;
  tagsu_dPOINT insert;
  ar << INT(0);
  SerializeSuDPoint(&insert, ar, pv);
  ar << INT(-1) << code;
  NodeObject object(number);
  object.SerializeObject(ar, &v);
  ar << 0.0 << 0.0 << INT(branches.size());
  for (const INT b : branches) ar << b;
  ar << more;
}

TEST(ChainRecords, AnEmptyChainIsOneZeroByteAndReadsBackEmpty) {
  Design written;
  testing::MemStream stream;
  EXPECT_EQ(stream.Write([&](CArchive& ar) { SerializeObjectChain(ar, written.canvas, written.state, kCurrent); }),
            1u);
  stream.Read([](CArchive& ar) {
    BYTE b = 9;
    ar >> b;
    EXPECT_EQ(b, 0);
  });
  Design read;
  EXPECT_EQ(stream.Read([&](CArchive& ar) { SerializeObjectChain(ar, read.canvas, read.state, kCurrent); }), 0u);
  EXPECT_EQ(read.canvas.m_pHead, nullptr);
  EXPECT_EQ(read.canvas.m_pTail, nullptr);
}

TEST(ChainRecords, BranchesKeepTheirPlacesAndPlacementThroughARoundTrip) {
  for (const double version : {kCurrent, 5.0, 25.0}) {  // with and without the leading byte
    Design written;
    CDrawObjectNew* parent = written.Add(1);
    static_cast<NodeObject*>(parent->pObject)->points.AddTail(tagsu_dPOINT{2, 3});
    parent->pObject->AuxX = 1.5;
    parent->pObject->AuxY = -2.5;
    written.Add(2, true, parent, 4);
    CDrawObjectNew* stitchless = written.Add(3, false, parent, 7);
    stitchless->ptInsert = tagsu_dPOINT{10, 20, 5, 6, 7};
    written.Add(4, true, parent, 9);
    written.Add(5);
    testing::MemStream stream;
    stream.Write([&](CArchive& ar) { SerializeObjectChain(ar, written.canvas, written.state, version); });
    Design read;
    EXPECT_EQ(stream.Read([&](CArchive& ar) { SerializeObjectChain(ar, read.canvas, read.state, version); }), 0u)
        << version;
    EXPECT_EQ(read.Numbers(), (std::vector<INT>{1, 2, 3, 4, 5})) << version;
    EXPECT_EQ(BranchNumbers(read.Node(1)), (std::vector<INT>{2, 3, 4})) << version;
    EXPECT_EQ(read.Node(5)->pBranches, nullptr);
    EXPECT_EQ(read.Node(1)->pObject->AuxX, 1.5);
    EXPECT_EQ(read.Node(1)->pObject->AuxY, -2.5);
    const CDrawObjectNew& branch = *read.Node(3);
    EXPECT_FALSE(branch.pObject->HasStitchData);
    EXPECT_EQ(branch.nParentNo, 1);
    EXPECT_EQ(branch.nInsertIndex, 7);
    EXPECT_EQ(branch.ptInsert.x, 10);
    EXPECT_EQ(branch.ptInsert.y, 20);
    EXPECT_EQ(branch.ptInsert.mark, 5);
    EXPECT_EQ(branch.ptInsert.kind, 6);
    EXPECT_EQ(branch.ptInsert.extra, 0);  // the third attribute byte is not kept
  }
}

TEST(ChainRecords, BranchNumbersNamingNoLaterNodeAreDropped) {
  testing::MemStream stream;
  stream.Write([](CArchive& ar) {
    ar << BYTE(1);
    WriteNode(ar, 1, {}, 1);
    WriteNode(ar, 2, {1, 2, 99, -1}, 1);  // earlier, itself, absent, no object
    WriteNode(ar, 3, {}, 0);
  });
  Design read;
  EXPECT_EQ(stream.Read([&](CArchive& ar) { SerializeObjectChain(ar, read.canvas, read.state, kCurrent); }), 0u);
  EXPECT_EQ(read.Numbers(), (std::vector<INT>{1, 2, 3}));
  const CDrawObjectNew* owner = read.Node(2);
  ASSERT_NE(owner->pBranches, nullptr);
  EXPECT_TRUE(owner->pBranches->IsEmpty());
  EXPECT_EQ(read.Node(1)->nParentNo, -1);
  EXPECT_EQ(read.Node(2)->nParentNo, -1);
}

TEST(ChainRecords, ReadingAppendsToTheChain) {
  Design written;
  CDrawObjectNew* parent = written.Add(1);
  written.Add(2, true, parent, 3);
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) { SerializeObjectChain(ar, written.canvas, written.state, kCurrent); });
  Design read;
  read.Add(7);
  stream.Read([&](CArchive& ar) { SerializeObjectChain(ar, read.canvas, read.state, kCurrent); });
  EXPECT_EQ(read.Numbers(), (std::vector<INT>{7, 1, 2}));
  EXPECT_EQ(BranchNumbers(read.Node(1)), (std::vector<INT>{2}));
}

TEST(ChainRecords, DamagedBlocksEndWithTheNodesReadSoFar) {
  // A branch count beyond the bytes left or the limit fails before anything is allocated for it.
  for (const INT count : {3, 20'000'000, INT(0x7FFFFFFF)}) {
    testing::MemStream stream;
    stream.Write([&](CArchive& ar) {
      ar << BYTE(1);
      WriteNode(ar, 1, {}, 1);
      const double v = kCurrent;
      double pv = v;
      tagsu_dPOINT insert;
      ar << INT(0);
      SerializeSuDPoint(&insert, ar, pv);
      ar << INT(-1) << kCode;
      NodeObject(2).SerializeObject(ar, &v);
      ar << 0.0 << 0.0 << count << INT(1) << INT(1);  // two numbers only
    });
    Design read;
    bool endOfFile = false;
    stream.Read([&](CArchive& ar) {
      try {
        SerializeObjectChain(ar, read.canvas, read.state, kCurrent);
      } catch (CArchiveException& e) {
        endOfFile = e.m_cause == CArchiveException::endOfFile;
      }
    });
    EXPECT_TRUE(endOfFile) << count;
    EXPECT_EQ(read.Numbers(), (std::vector<INT>{1, 2})) << count;
  }
  // A type code without a class ends the chain quietly.
  testing::MemStream stream;
  stream.Write([](CArchive& ar) {
    ar << BYTE(1);
    WriteNode(ar, 1, {2}, 1);
    WriteNode(ar, 2, {}, 1);
    WriteNode(ar, 3, {}, 0, 15);
  });
  Design read;
  stream.Read([&](CArchive& ar) { SerializeObjectChain(ar, read.canvas, read.state, kCurrent); });
  EXPECT_EQ(read.Numbers(), (std::vector<INT>{1, 2}));
  EXPECT_TRUE(read.Node(1)->pBranches->IsEmpty());
}

TEST(ChainRecords, AMergedChainWidensTheBoundsAndMovesWithItsInsertionPoints) {
  Design written;
  static_cast<NodeObject*>(written.Add(1)->pObject)->points.AddTail(tagsu_dPOINT{2, 3});
  auto* second = static_cast<NodeObject*>(written.Add(2)->pObject);
  second->points.AddTail(tagsu_dPOINT{-4, 8});
  second->points.AddTail(tagsu_dPOINT{6, -1});
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) { SerializeObjectChain(ar, written.canvas, written.state, 25.0); });
  Design read;
  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  EXPECT_EQ(stream.Read([&](CArchive& ar) {
    ReadObjectChainWithBounds(ar, read.canvas, read.state, 25.0, first, minX, minY, maxX, maxY);
  }), 0u);
  EXPECT_EQ(first, 0);
  EXPECT_EQ((std::vector<double>{minX, minY, maxX, maxY}), (std::vector<double>{-4, -1, 6, 8}));

  read.Node(2)->ptInsert = tagsu_dPOINT{1, 1};
  OffsetObjectChain(read.canvas.m_pHead, read.state, 10, -5);
  EXPECT_EQ(read.Node(2)->ptInsert.x, 11);
  EXPECT_EQ(read.Node(2)->ptInsert.y, -4);
  const tagsu_dPOINT moved = static_cast<NodeObject*>(read.Node(1)->pObject)->points.GetHead();
  EXPECT_EQ(moved.x, 12);
  EXPECT_EQ(moved.y, -2);
}

// The stitch order record of an object with one insertion point listing `listed`.
CStitch* OrderRecord(INT number, INT index, const std::vector<INT>& listed) {
  auto* record = new CStitch;
  record->nObjectNo = number;
  auto* point = new CStitch;
  point->nInsertIndex = index;
  point->ptInsert.x = 4;
  point->ptInsert.y = 5;
  point->ptInsert.flags[0] = 1;
  point->ptInsert.flags[1] = 2;
  for (const INT n : listed) {
    auto* child = new CStitch;
    child->nObjectNo = n;
    point->Sequence.AddTail(child);
  }
  record->InsertPoints.AddTail(point);
  return record;
}

TEST(ChainRecords, TheOlderRepresentationBecomesAChain) {
  struct Case {
    std::vector<INT> plain;   // object numbers of the plain list, in order
    std::vector<INT> listed;  // what object 1's insertion point lists
    std::vector<INT> branches;  // object 1's branches afterwards; none: no branch list
  };
  const Case cases[] = {
      {{1, 2, 3}, {2, 3}, {2, 3}},
      {{1, 2, 3}, {2, 9}, {2}},
      {{1, 3, 2}, {2}, {}},  // not where the older order puts it
  };
  for (const Case& c : cases) {
    Design design;
    design.Add(8);  // a chain that is replaced
    for (const INT n : c.plain) design.canvas.m_Objects.AddTail(new NodeObject(n));
    design.canvas.m_StitchOrder.AddTail(OrderRecord(1, 6, c.listed));
    BuildChainFromObjectList(design.state);
    EXPECT_EQ(design.Numbers(), c.plain);
    EXPECT_TRUE(design.canvas.m_Objects.IsEmpty());
    EXPECT_TRUE(design.canvas.m_StitchOrder.IsEmpty());
    const CDrawObjectNew* owner = design.Node(1);
    if (c.branches.empty()) {
      EXPECT_EQ(owner->pBranches, nullptr);
      continue;
    }
    ASSERT_NE(owner->pBranches, nullptr);
    EXPECT_EQ(BranchNumbers(owner), c.branches);
    const CDrawObjectNew& branch = *design.Node(2);
    EXPECT_EQ(branch.nParentNo, 1);
    EXPECT_EQ(branch.nInsertIndex, 6);
    EXPECT_EQ(branch.ptInsert.x, 4);
    EXPECT_EQ(branch.ptInsert.kind, 2);
  }
  // A chain is kept when there is no plain list to build from.
  Design design;
  design.Add(8);
  BuildChainFromObjectList(design.state);
  EXPECT_EQ(design.Numbers(), (std::vector<INT>{8}));
}

}  // namespace
}  // namespace kuv
