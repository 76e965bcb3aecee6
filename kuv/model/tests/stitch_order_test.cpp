// The stitch order tree: where objects enter at the current stitch, how removal and re-anchoring keep the tree
// whole, and the searches over it.
#include "kuv/model/stitch_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;
using test::Numbered;

CStitch* ObjectNode(INT number) {
  auto* node = new CStitch;
  node->nObjectNo = number;
  return node;
}

std::vector<INT> Numbers(const StitchNodeList& list) {
  std::vector<INT> numbers;
  for (const CStitch* node : list) numbers.push_back(node->nObjectNo);
  return numbers;
}

// The insertion indexes of a node's insertion points with the numbers sewn at each.
std::vector<std::pair<INT, std::vector<INT>>> InsertPoints(const CStitch& node) {
  std::vector<std::pair<INT, std::vector<INT>>> points;
  for (const CStitch* point : node.InsertPoints) points.emplace_back(point->nInsertIndex, Numbers(point->Sequence));
  return points;
}

void SetCurrent(CDesignContent& canvas, CDrawObject* object, BYTE part, INT index) {
  canvas.m_pCurStitchObj = object;
  canvas.m_nCurStitchPart = part;
  canvas.m_nCurStitch = index;
}

TEST(StitchOrderTree, WithoutACurrentStitchObjectTheNodeIsAppended) {
  LineDesign d;
  d.Add(1, Numbered(1, 5));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  SetCurrent(d.canvas, nullptr, kPartOwn, 0);
  EXPECT_EQ(d.canvas.InsertInStitchOrder(d.canvas.m_StitchOrder, ObjectNode(2)), 1);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{1, 2}));
}

TEST(StitchOrderTree, TheCurrentStitchDecidesBeforeAfterOrNested) {
  const struct {
    BYTE part;
    INT index;
    std::vector<INT> order;
    bool nested;
  } cases[] = {
      {kPartOwn, 0, {2, 1}, false},    // first own stitch: before the object
      {kPartOwn, 4, {1, 2}, false},    // last stitch: after it
      {kPartOwn, 3, {1, 2}, false},    // next-to-last: after it
      {kPartOwn, 2, {1}, true},        // inside: nested at that stitch
      {kPartLeadIn, 1, {2, 1}, false},
      {kPartLeadOut, 0, {1, 2}, false},
  };
  for (const auto& c : cases) {
    LineDesign d;
    LineObject* target = d.Add(1, Numbered(1, 5));
    d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
    SetCurrent(d.canvas, target, c.part, c.index);
    EXPECT_EQ(d.canvas.InsertInStitchOrder(d.canvas.m_StitchOrder, ObjectNode(2)), 1);
    EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), c.order) << int(c.part) << " " << c.index;
    const CStitch& node = *d.canvas.m_StitchOrder.GetHead();
    if (c.nested) {
      EXPECT_EQ(InsertPoints(node), (std::vector<std::pair<INT, std::vector<INT>>>{{2, {2}}}));
    } else {
      EXPECT_TRUE(node.InsertPoints.IsEmpty());
    }
  }
}

TEST(StitchOrderTree, TwoObjectsAddedAtOneStitchKeepTheirOrder) {
  LineDesign d;
  LineObject* target = d.Add(1, Numbered(1, 6));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  d.canvas.m_ptCurStitch.x = 102;
  SetCurrent(d.canvas, target, kPartOwn, 2);
  d.canvas.InsertInStitchOrder(d.canvas.m_StitchOrder, ObjectNode(2));
  d.canvas.InsertInStitchOrder(d.canvas.m_StitchOrder, ObjectNode(3));
  const CStitch& node = *d.canvas.m_StitchOrder.GetHead();
  EXPECT_EQ(InsertPoints(node), (std::vector<std::pair<INT, std::vector<INT>>>{{2, {2}}, {2, {3}}}));
  EXPECT_EQ(node.InsertPoints.GetHead()->ptInsert.x, 102);
}

TEST(StitchOrderTree, FlatOrderPutsTheObjectAfterTheTargetOnce) {
  LineDesign d;
  d.state.m_bFlatOrder = 1;
  LineObject* target = d.Add(1, Numbered(1, 6));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  SetCurrent(d.canvas, target, kPartOwn, 2);
  d.canvas.InsertInStitchOrder(d.canvas.m_StitchOrder, ObjectNode(2));
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{1, 2}));
  EXPECT_EQ(d.canvas.m_pCurStitchObj, nullptr);
}

TEST(StitchOrderTree, AnInsertionWhoseTargetIsMissingLeavesTheNodeWithTheCaller) {
  LineDesign d;
  d.Add(1, Numbered(1, 5));
  LineObject* outside = d.Add(9, Numbered(9, 5));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  SetCurrent(d.canvas, outside, kPartOwn, 2);
  CStitch* node = ObjectNode(2);
  EXPECT_EQ(d.canvas.InsertInStitchOrder(d.canvas.m_StitchOrder, node), 0);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{1}));
  delete node;
}

TEST(StitchOrderTree, SeveralNodesEnterTogether) {
  LineDesign d;
  LineObject* target = d.Add(1, Numbered(1, 6));
  StitchNodeList nodes;
  nodes.AddTail(ObjectNode(2));
  nodes.AddTail(ObjectNode(3));
  // An empty tree takes copies; the nodes stay with the caller.
  SetCurrent(d.canvas, target, kPartOwn, 2);
  EXPECT_EQ(d.canvas.InsertListInStitchOrder(d.canvas.m_StitchOrder, nodes, 0), 0);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{2, 3}));
  EXPECT_EQ(nodes.GetCount(), 2);
  FreeStitchOrder(d.canvas.m_StitchOrder);

  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  EXPECT_EQ(d.canvas.InsertListInStitchOrder(d.canvas.m_StitchOrder, nodes, 0), 1);
  EXPECT_TRUE(nodes.IsEmpty());
  EXPECT_EQ(InsertPoints(*d.canvas.m_StitchOrder.GetHead()),
            (std::vector<std::pair<INT, std::vector<INT>>>{{2, {2, 3}}}));

  nodes.AddTail(ObjectNode(4));
  nodes.AddTail(ObjectNode(5));
  SetCurrent(d.canvas, target, kPartLeadOut, 0);
  d.canvas.InsertListInStitchOrder(d.canvas.m_StitchOrder, nodes, 0);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{1, 4, 5}));

  EXPECT_EQ(d.canvas.InsertBesideObject(d.canvas.m_StitchOrder, ObjectNode(6), *target, 1), 1);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{6, 1, 4, 5}));
}

// Tree 1, 2 (with 3 and 4 sewn at its stitch 2), 5.
void BuildNested(LineDesign& d) {
  for (INT n = 1; n <= 5; ++n) d.Add(n, Numbered(n, 6));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  CStitch* parent = ObjectNode(2);
  auto* point = new CStitch;
  point->nObjectNo = 3;
  point->nInsertIndex = 2;
  point->Sequence.AddTail(ObjectNode(3));
  point->Sequence.AddTail(ObjectNode(4));
  parent->InsertPoints.AddTail(point);
  d.canvas.m_StitchOrder.AddTail(parent);
  d.canvas.m_StitchOrder.AddTail(ObjectNode(5));
}

LineObject* Object(LineDesign& d, INT number) {
  CDrawObject* object = nullptr;
  FindObjectByNumber(number, d.canvas, object);
  return static_cast<LineObject*>(object);
}

TEST(StitchOrderTree, RemovingAnObjectPutsItsInsertedObjectsInItsPlaceAndMarksTheLinksAround) {
  LineDesign d;
  BuildNested(d);
  EXPECT_EQ(d.canvas.RemoveFromStitchOrder(d.canvas.m_StitchOrder, 2), 1);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{1, 3, 4, 5}));
  EXPECT_TRUE(Object(d, 1)->IsExitLinkOutdated());
  EXPECT_TRUE(Object(d, 5)->IsEntryLinkOutdated());
  EXPECT_TRUE(Object(d, 3)->IsEntryLinkOutdated());
  EXPECT_FALSE(Object(d, 3)->IsExitLinkOutdated());
  EXPECT_TRUE(Object(d, 4)->IsExitLinkOutdated());
  EXPECT_EQ(d.canvas.RemoveFromStitchOrder(d.canvas.m_StitchOrder, 2), 0);
}

TEST(StitchOrderTree, RemovingTheOnlyObjectOfAnInsertionPointDeletesIt) {
  LineDesign d;
  BuildNested(d);
  d.canvas.RemoveFromStitchOrder(d.canvas.m_StitchOrder, 3);
  const CStitch& parent = *d.canvas.m_StitchOrder.GetAt(d.canvas.m_StitchOrder.FindIndex(1));
  EXPECT_EQ(InsertPoints(parent), (std::vector<std::pair<INT, std::vector<INT>>>{{2, {4}}}));
  d.canvas.RemoveFromStitchOrder(d.canvas.m_StitchOrder, 4);
  EXPECT_TRUE(parent.InsertPoints.IsEmpty());
}

TEST(StitchOrderTree, ReanchoringTakesTheNearestStitchAndTheFirstOnTies) {
  LineDesign d;
  LineObject* parent = d.Add(1, {{0, 0}, {10, 0}, {20, 0}, {10, 0}, {40, 0}});
  CStitch* node = ObjectNode(1);
  const struct {
    double x;
    INT oldIndex;
  } points[] = {{38, 4}, {11, 0}, {9, 3}};  // nearest: 4, then 1 and 1 (10 occurs twice: the first wins)
  for (const auto& p : points) {
    auto* point = new CStitch;
    point->nInsertIndex = p.oldIndex;
    point->ptInsert.x = p.x;
    point->Sequence.AddTail(ObjectNode(INT(p.x)));
    node->InsertPoints.AddTail(point);
  }
  d.canvas.m_StitchOrder.AddTail(node);
  EXPECT_EQ(d.canvas.ReanchorInsertPoints(d.canvas.m_StitchOrder, *parent), 1);
  // Sorted by index; the two points on stitch 1 keep their previous order.
  EXPECT_EQ(InsertPoints(*node), (std::vector<std::pair<INT, std::vector<INT>>>{{1, {11}}, {1, {9}}, {4, {38}}}));
}

TEST(StitchOrderTree, CopiesAreDeepAndFreeingReleasesEverything) {
  LineDesign d;
  BuildNested(d);
  StitchNodeList copy;
  copy.AddTail(ObjectNode(77));  // replaced by the copy
  CopyStitchOrder(d.canvas.m_StitchOrder, copy);
  EXPECT_EQ(Numbers(copy), (std::vector<INT>{1, 2, 5}));
  const CStitch& parent = *copy.GetAt(copy.FindIndex(1));
  EXPECT_NE(&parent, d.canvas.m_StitchOrder.GetAt(d.canvas.m_StitchOrder.FindIndex(1)));
  EXPECT_EQ(InsertPoints(parent), (std::vector<std::pair<INT, std::vector<INT>>>{{2, {3, 4}}}));
  FreeStitchOrder(copy);
  EXPECT_TRUE(copy.IsEmpty());
}

TEST(StitchOrderTree, LoadingPutsBasicShapesInOrOutByTheFlatOrder) {
  LineDesign d;
  LineObject* shape = d.Add(1, Numbered(1, 3));
  shape->SetObjType(2);
  d.Add(2, Numbered(2, 3));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(2));
  EXPECT_EQ(d.canvas.SyncShapesWithStitchOrder(d.state), 1);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{2}));
  EXPECT_TRUE(shape->IsOutlineOnly());
  EXPECT_FALSE(shape->HasStitches());

  d.state.m_bFlatOrder = 1;
  EXPECT_EQ(d.canvas.SyncShapesWithStitchOrder(d.state), 1);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{2, 1}));
  EXPECT_FALSE(shape->IsOutlineOnly());
  EXPECT_EQ(d.canvas.SyncShapesWithStitchOrder(d.state), 0);
}

class RecordingBar : public IColourBar {
 public:
  bool IsEntryShown(INT) const override { return true; }
  void MarkEntryUsed(INT colourNumber) override { marked.push_back(colourNumber); }
  std::vector<INT> marked;
};

TEST(StitchOrderTree, AddingAnObjectNumbersListsAndFilesIt) {
  LineDesign d;
  CEditBackUp store;
  d.state.m_pBackUp = &store;
  d.state.m_nNextNumber = 7;
  RecordingBar bar;
  InstallColourBar(&bar);
  auto* object = new LineObject(0, Numbered(1, 3));
  object->ColorNumber = 4;
  tagDocEditState* state = &d.state;
  tagUNREDO_ATOM* atom = nullptr;
  AddToDesign(*object, d.canvas, &state, &atom, 1);
  InstallColourBar(nullptr);

  EXPECT_EQ(object->ObjectNumber, 7);
  EXPECT_EQ(d.state.m_nNextNumber, 8);
  EXPECT_EQ(Numbers(d.canvas.m_StitchOrder), (std::vector<INT>{7}));
  EXPECT_EQ(d.canvas.m_Objects.GetTail(), object);
  EXPECT_EQ(d.canvas.m_pLastAdded, object);
  EXPECT_EQ(d.canvas.m_bOrderDirty, 1);
  ASSERT_EQ(store.m_UndoList.GetCount(), 1);
  EXPECT_EQ(atom, nullptr);  // the store took it
  EXPECT_EQ(bar.marked, (std::vector<INT>{1}));  // the parameter colour (0) plus 1
  d.canvas.m_Objects.RemoveAll();
  store.ClearUndoList();
  delete object;
}

// --- searches ---

TEST(StitchOrderQueries, AnObjectSewnInsideAParentWithNothingAfterItLeadsBackToTheParent) {
  LineDesign d;
  d.Add(1, Numbered(1, 20));
  d.Add(2, Numbered(2, 3));
  d.Add(3, {});  // a later sibling without stitches
  CStitch* parent = ObjectNode(1);
  auto* point = new CStitch;
  point->nInsertIndex = 10;
  point->Sequence.AddTail(ObjectNode(2));
  point->Sequence.AddTail(ObjectNode(3));
  parent->InsertPoints.AddTail(point);
  d.canvas.m_StitchOrder.AddTail(parent);

  BYTE state = 0;
  CStitch found;
  found.nInsertIndex = -1;
  CDrawObject* neighbour = nullptr;
  d.canvas.FindStitchedAfter(d.canvas.m_StitchOrder, 2, state, found, &neighbour);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(found.nObjectNo, 1);
  EXPECT_EQ(found.nInsertIndex, 10);
  EXPECT_EQ(neighbour, Object(d, 1));

  state = 0;
  found.nObjectNo = 0;
  found.nInsertIndex = -1;
  d.canvas.FindStitchedBefore(d.canvas.m_StitchOrder, 2, state, found, &neighbour);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(found.nInsertIndex, 10);

  state = 0;
  d.canvas.FindStitchedAfter(d.canvas.m_StitchOrder, 1, state, found, &neighbour);
  EXPECT_EQ(state, 1);  // nothing stitched follows the parent
}

TEST(StitchOrderQueries, SetStitchAtIndexWritesInSewingOrderAndNothingPastTheEnd) {
  LineDesign d;
  LineObject* first = d.Add(1, Numbered(1, 3));
  LineObject* second = d.Add(2, Numbered(2, 3));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(2));
  tagSTITCH_PT replacement = StitchAtPoint(-5, -5);

  INT target = 7;
  INT counter = 0;
  EXPECT_EQ(d.canvas.SetStitchAtIndex(d.canvas.m_StitchOrder, replacement, &target, &counter), nullptr);
  EXPECT_EQ(d.SewnX(), (std::vector<double>{100, 101, 102, 200, 201, 202}));

  target = 5;
  counter = 0;
  EXPECT_EQ(d.canvas.SetStitchAtIndex(d.canvas.m_StitchOrder, replacement, &target, &counter), second);
  EXPECT_EQ(d.SewnX(), (std::vector<double>{100, 101, 102, 200, -5, 202}));
  EXPECT_EQ(first->stitches.GetHead().x, 100);
}

TEST(StitchOrderQueries, SewingListOfObjectsOutOfTheOrderFollowsTheObjectList) {
  LineDesign d;
  for (INT n : {4, 2, 9}) d.Add(n, Numbered(n, 2))->SetOutlineOnly(true);
  CList<CDrawObject*, CDrawObject*> out;
  d.canvas.BuildSewingList(out);
  std::vector<INT> numbers;
  for (CDrawObject* object : out) numbers.push_back(object->ObjectNumber);
  EXPECT_EQ(numbers, (std::vector<INT>{4, 2, 9}));
}

TEST(StitchOrderQueries, SewingListPutsObjectsOutOfTheOrderBeforeTheirFollowers) {
  LineDesign d;
  d.Add(1, Numbered(1, 2));
  d.Add(2, Numbered(2, 2))->SetOutlineOnly(true);
  d.Add(3, Numbered(3, 2));
  d.Add(4, Numbered(4, 2));
  d.Add(5, Numbered(5, 2))->SetOutlineOnly(true);
  CStitch* first = ObjectNode(1);
  auto* point = new CStitch;
  point->nInsertIndex = 0;
  point->Sequence.AddTail(ObjectNode(4));
  first->InsertPoints.AddTail(point);
  d.canvas.m_StitchOrder.AddTail(first);
  d.canvas.m_StitchOrder.AddTail(ObjectNode(3));
  CList<CDrawObject*, CDrawObject*> out;
  d.canvas.BuildSewingList(out);
  std::vector<INT> numbers;
  for (CDrawObject* object : out) numbers.push_back(object->ObjectNumber);
  EXPECT_EQ(numbers, (std::vector<INT>{1, 4, 1, 2, 3, 5}));
}

TEST(StitchOrderQueries, NeighbourEndStitchesOfASiblingOnOnePlaceFindNoDirection) {
  LineDesign d;
  LineObject* object = d.Add(1, Numbered(1, 3));
  d.Add(2, {{5, 5}, {5, 5}, {5, 5}});
  d.canvas.m_StitchOrder.AddTail(ObjectNode(1));
  d.canvas.m_StitchOrder.AddTail(ObjectNode(2));
  tagSTITCH_PT a, b, c;
  EXPECT_EQ(d.canvas.GetNeighbourEndStitches(a, b, c, *object, 0), 0);
  EXPECT_EQ(b.x, a.x);

  static_cast<LineObject*>(Object(d, 2))->stitches.GetTail() = StitchAtPoint(8, 5);
  EXPECT_EQ(d.canvas.GetNeighbourEndStitches(a, b, c, *object, 0), 1);
  EXPECT_EQ(b.x, 8);
  EXPECT_EQ(d.canvas.GetNeighbourEndStitches(a, b, c, *object, 1), 0);  // nothing before the first object
}

}  // namespace
}  // namespace kuv
