#include "kuv/model/store_walks.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

class StoreObject : public CDrawObject {
 public:
  tagsu_dBOX* GetLineExtents() override { return hasExtents ? &extents : nullptr; }
  void ComputeStitchExtent() override { hasExtents = computable; }
  StitchPointList* GetStitchList() override { return hasList ? &stitches : nullptr; }
  bool HitTestStitches(tagDocEditState&) override { return underCursor; }
  INT GetColorNumber() override { return colour; }

  tagsu_dBOX extents;
  bool hasExtents = false;
  bool computable = false;
  bool hasList = false;
  bool underCursor = false;
  INT colour = 0;
  StitchPointList stitches;
};

tagsu_dBOX Box(double x1, double y1, double x2, double y2) {
  tagsu_dBOX box;
  box.min.x = x1;
  box.min.y = y1;
  box.max.x = x2;
  box.max.y = y2;
  return box;
}

// A hand-built chain of n entries, head first.
template <std::size_t N>
struct Store {
  Store() {
    for (std::size_t i = 0; i < N; ++i) {
      entries[i].pObject = &objects[i];
      if (i > 0) entries[i].pPrev = &entries[i - 1];
      if (i + 1 < N) entries[i].pNext = &entries[i + 1];
    }
    head = &entries[0];
    tail = &entries[N - 1];
  }
  std::vector<CDrawObject*> Order() const {
    std::vector<CDrawObject*> order;
    for (const CDrawObjectNew* e = head; e != nullptr; e = e->pNext) order.push_back(e->pObject);
    return order;
  }
  std::vector<CDrawObject*> ReverseOrder() const {
    std::vector<CDrawObject*> order;
    for (const CDrawObjectNew* e = tail; e != nullptr; e = e->pPrev) order.insert(order.begin(), e->pObject);
    return order;
  }
  std::array<StoreObject, N> objects;
  std::array<CDrawObjectNew, N> entries;
  CDrawObjectNew* head;
  CDrawObjectNew* tail;
};

TEST(ExtendBoxByObjectExtents, UnitesExtentsAndSkipsObjectsWithoutThem) {
  StoreObject a, b, c, none;
  a.extents = Box(0, 0, 10, 10);
  a.hasExtents = true;
  b.extents = Box(-5, 2, 3, 4);
  b.computable = true;  // missing until computed
  c.extents = Box(1, 1, 4, 20);
  c.hasExtents = true;
  BYTE first = 1;
  double minX = 99, minY = 99, maxX = -99, maxY = -99;
  for (StoreObject* o : {&none, &a, &b, &c, &none}) ExtendBoxByObjectExtents(first, *o, minX, minY, maxX, maxY);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(minX, -5);
  EXPECT_EQ(minY, 0);
  EXPECT_EQ(maxX, 10);
  EXPECT_EQ(maxY, 20);
}

TEST(SwapObjectsInStore, ExchangesPlacesAndKeepsTheEnds) {
  {
    Store<2> s;
    tagStoreEntryPair pair{s.head, s.tail};
    SwapObjectsInStore(pair, s.head, s.tail);
    EXPECT_EQ(s.Order(), (std::vector<CDrawObject*>{&s.objects[1], &s.objects[0]}));
    EXPECT_EQ(s.ReverseOrder(), s.Order());
    EXPECT_EQ(pair.first, &s.entries[1]);
  }
  struct Case {
    int a, b;
    std::vector<int> order;
  } cases[] = {{0, 3, {3, 1, 2, 0}}, {2, 1, {0, 2, 1, 3}}, {1, 3, {0, 3, 2, 1}}, {3, 2, {0, 1, 3, 2}}};
  for (const Case& c : cases) {
    Store<4> s;
    tagStoreEntryPair pair{&s.entries[c.a], &s.entries[c.b]};
    SwapObjectsInStore(pair, s.head, s.tail);
    std::vector<CDrawObject*> expected;
    for (int i : c.order) expected.push_back(&s.objects[i]);
    EXPECT_EQ(s.Order(), expected) << c.a << " " << c.b;
    EXPECT_EQ(s.ReverseOrder(), expected) << c.a << " " << c.b;
  }
  Store<2> s;
  s.entries[1].pObject = nullptr;
  tagStoreEntryPair empty{s.head, s.tail};
  SwapObjectsInStore(empty, s.head, s.tail);
  EXPECT_EQ(s.head, &s.entries[0]);
}

TEST(FindTopmostPickableObject, TakesTheTopmostVisibleObjectUnderTheCursor) {
  Store<4> s;
  tagDocEditState state;
  for (StoreObject& o : s.objects) o.underCursor = true;
  s.objects[3].Hidden = true;
  s.objects[2].Locked = true;
  EXPECT_EQ(FindTopmostPickableObject(s.tail, state), &s.entries[1]);
  s.objects[1].underCursor = false;
  EXPECT_EQ(FindTopmostPickableObject(s.tail, state), &s.entries[0]);
  s.objects[0].Kind = INT(ObjectKind::Polyline);  // a basic shape only when the state allows it
  EXPECT_EQ(FindTopmostPickableObject(s.tail, state), nullptr);
  state.m_bPickShapes = 1;
  EXPECT_EQ(FindTopmostPickableObject(s.tail, state), &s.entries[0]);
}

TEST(StitchedNeighbours, TheFirstStitchedObjectAndTheNeighboursALinkConnectsTo) {
  Store<5> s;
  CDesignContent content;
  content.m_pHead = s.head;
  content.m_pTail = s.tail;
  tagDocEditState state;
  state.m_pCanvas = &content;
  for (size_t i = 0; i < s.objects.size(); ++i) {
    StoreObject& o = s.objects[i];
    o.ObjectNumber = INT(i) + 1;
    o.HasStitchData = true;
    o.Modified = true;
  }
  s.objects[0].hasList = true;  // an empty list does not count
  s.objects[1].hasList = true;
  s.objects[1].stitches.AddTail(tagSTITCH_PT());
  EXPECT_FALSE(IsFirstStitchedObject(s.objects[0], state));
  EXPECT_TRUE(IsFirstStitchedObject(s.objects[1], state));

  s.objects[1].Locked = true;  // passed over, like an object without stitches or one not yet entered
  s.objects[3].HasStitchData = false;
  s.objects[4].Modified = false;
  CDrawObject* found = nullptr;
  EXPECT_TRUE(FindStitchedPredecessor(state, s.objects[2], found));
  EXPECT_EQ(found, &s.objects[0]);
  EXPECT_FALSE(FindStitchedSuccessor(state, s.objects[2], found));
  EXPECT_EQ(found, &s.objects[0]);
  EXPECT_TRUE(FindStitchedSuccessor(state, s.objects[0], found));
  EXPECT_EQ(found, &s.objects[2]);
  EXPECT_FALSE(FindStitchedPredecessor(state, s.objects[0], found));

  state.m_pCanvas = nullptr;
  EXPECT_FALSE(IsFirstStitchedObject(s.objects[1], state));
  EXPECT_FALSE(FindStitchedSuccessor(state, s.objects[0], found));
}

TEST(NeighbourWithStitches, SkipsObjectsWithoutStitchesAndEndsAtTheChainEnds) {
  Store<4> s;
  for (StoreObject& o : s.objects) {
    o.HasStitchData = true;
    o.hasList = true;
  }
  s.objects[2].hasList = false;
  s.objects[1].HasStitchData = false;
  EXPECT_EQ(NextObjectWithStitches(s.tail), nullptr);
  EXPECT_EQ(PrevObjectWithStitches(s.head), nullptr);
  EXPECT_EQ(NextObjectWithStitches(s.head), &s.entries[3]);
  EXPECT_EQ(PrevObjectWithStitches(s.tail), &s.entries[0]);
}

TEST(SequenceNeighbours, NeighboursColoursAndThePlaceAmongTheStitchedObjects) {
  Store<5> s;
  CDesignContent content;
  content.m_pHead = s.head;
  content.m_pTail = s.tail;
  tagDocEditState state;
  for (size_t i = 0; i < s.objects.size(); ++i) {
    StoreObject& o = s.objects[i];
    o.ObjectNumber = INT(i) + 1;
    o.colour = INT(i) * 10;
    o.HasStitchData = true;
    o.hasList = true;
    o.stitches.AddTail(tagSTITCH_PT());
  }
  s.objects[2].stitches.RemoveAll();  // not stitched
  s.objects[1].ChainEntry = &s.entries[3];  // a stale cache is not trusted

  EXPECT_EQ(GetPrevObject(s.objects[1], content), &s.objects[0]);
  EXPECT_EQ(GetNextObject(s.objects[1], content), &s.objects[2]);
  EXPECT_EQ(GetPrevObject(s.objects[0], content), nullptr);
  EXPECT_EQ(GetNextObject(s.objects[4], content), nullptr);
  StoreObject stranger;
  EXPECT_EQ(GetNextObject(stranger, content), nullptr);

  EXPECT_EQ(NextObjectColor(&content, state, s.objects[1]), 30);  // past the unstitched one
  EXPECT_EQ(PrevObjectColor(&content, state, s.objects[3]), 10);
  EXPECT_EQ(NextObjectColor(&content, state, s.objects[4]), -1);
  EXPECT_EQ(PrevObjectColor(nullptr, state, s.objects[3]), -1);

  EXPECT_EQ(GetObjectSequencePosition(&content, state, s.objects[0]), SequencePosition::First);
  EXPECT_EQ(GetObjectSequencePosition(&content, state, s.objects[4]), SequencePosition::Last);
  EXPECT_EQ(GetObjectSequencePosition(&content, state, s.objects[3]), SequencePosition::Between);
  for (StoreObject* o : {&s.objects[0], &s.objects[1], &s.objects[4]}) o->stitches.RemoveAll();
  EXPECT_EQ(GetObjectSequencePosition(&content, state, s.objects[3]), SequencePosition::Only);
  EXPECT_EQ(GetObjectSequencePosition(nullptr, state, s.objects[3]), SequencePosition::Only);
}

TEST(SelectFirstForPointEdit, GivesTheFirstSelectedObjectNodeEditing) {
  Store<3> s;
  s.objects[1].Selected = true;
  s.objects[2].Selected = true;
  tagDocEditState state;
  SelectFirstForPointEdit(state, s.head);
  EXPECT_EQ(s.objects[1].HandleKind, 0);  // not in selection sub-mode 3
  state.m_nSelectSubMode = 3;
  SelectFirstForPointEdit(state, s.head);
  EXPECT_EQ(s.objects[1].HandleKind, 3);
  EXPECT_EQ(s.objects[2].HandleKind, 0);
}

}  // namespace
}  // namespace kuv
