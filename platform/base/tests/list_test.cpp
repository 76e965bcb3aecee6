#include "platform/base/list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/cstring.h"

namespace {

template <class T, class A>
std::vector<T> Items(const CList<T, A>& list) {
  std::vector<T> items;
  for (const T& item : list) items.push_back(item);
  return items;
}

// Counts live instances, so construction on insert and destruction on remove can be checked.
struct Counted {
  static inline int live = 0;
  int value = 0;
  Counted(int v = 0) : value(v) { ++live; }
  Counted(const Counted& other) : value(other.value) { ++live; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --live; }
  bool operator==(const Counted& other) const { return value == other.value; }
};

class ListLifetime : public ::testing::Test {
 protected:
  void SetUp() override { Counted::live = 0; }
  void TearDown() override { EXPECT_EQ(Counted::live, 0); }
};

TEST_F(ListLifetime, PositionSurvivesThousandEditsElsewhere) {
  CList<Counted> list(3);  // small blocks: many blocks and much free-list reuse
  for (int i = 0; i < 10; ++i) list.AddTail(i);
  const POSITION tracked = list.FindIndex(5);
  ASSERT_NE(tracked, nullptr);

  for (int i = 0; i < 1000; ++i) {
    switch (i % 5) {
      case 0: list.AddHead(100 + i); break;
      case 1: list.AddTail(100 + i); break;
      case 2: list.InsertAfter(tracked, 100 + i); break;
      case 3: list.InsertBefore(tracked, 100 + i); break;
      case 4:  // remove two elements that are not the tracked one
        list.RemoveAt(list.GetHeadPosition() == tracked ? list.GetTailPosition() : list.GetHeadPosition());
        list.RemoveAt(list.GetTailPosition() == tracked ? list.GetHeadPosition() : list.GetTailPosition());
        break;
    }
    ASSERT_EQ(list.GetAt(tracked).value, 5) << "after edit " << i;
  }
  EXPECT_EQ(list.GetCount(), 10 + 800 - 400);
  EXPECT_EQ(Counted::live, list.GetCount());

  // The tracked position is still linked where its neighbours say it is.
  POSITION before = tracked;
  list.GetPrev(before);
  POSITION after = before;
  list.GetNext(after);
  EXPECT_EQ(after, tracked);

  list.RemoveAll();
  EXPECT_EQ(Counted::live, 0);
  EXPECT_TRUE(list.IsEmpty());
  list.AddTail(7);  // usable after its blocks went back
  EXPECT_EQ(list.GetHead().value, 7);
}

TEST_F(ListLifetime, RemovingDestroysAndDestructorCleansUp) {
  {
    CList<Counted> list;
    for (int i = 0; i < 25; ++i) list.AddTail(i);
    EXPECT_EQ(list.RemoveHead().value, 0);
    EXPECT_EQ(list.RemoveTail().value, 24);
    list.RemoveAt(list.FindIndex(3));
    EXPECT_EQ(Counted::live, 22);
  }
  EXPECT_EQ(Counted::live, 0);
}

TEST(List, NullPositionInsertsAtTheEnds) {
  CList<int> list;
  const POSITION one = list.InsertBefore(nullptr, 1);
  list.InsertAfter(nullptr, 2);
  list.InsertBefore(nullptr, 0);
  list.InsertAfter(nullptr, 3);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 1, 2, 3}));

  const POSITION nine = list.InsertAfter(one, 9);
  const POSITION eight = list.InsertBefore(one, 8);
  EXPECT_EQ(list.GetAt(nine), 9);
  EXPECT_EQ(list.GetAt(eight), 8);
  EXPECT_EQ(Items(list), (std::vector<int>{0, 8, 1, 9, 2, 3}));
}

TEST(List, BadPositionsAndEmptyListThrowAndChangeNothing) {
  CList<int> empty;
  const std::vector<std::function<void()>> onEmpty = {
      [&] { empty.GetHead(); }, [&] { empty.GetTail(); },
      [&] { empty.RemoveHead(); }, [&] { empty.RemoveTail(); },
  };
  for (const auto& call : onEmpty) EXPECT_THROW(call(), CInvalidArgException);

  CList<int> list;
  list.AddTail(1);
  list.AddTail(2);
  POSITION null = nullptr;
  const std::vector<std::function<void()>> withNull = {
      [&] { list.GetAt(null); },        [&] { list.SetAt(null, 5); },
      [&] { list.RemoveAt(null); },     [&] { list.GetNext(null); },
      [&] { list.GetPrev(null); },      [&] { list.SwapElements(null, list.GetHeadPosition()); },
      [&] { list.MoveToHead(null); },   [&] { list.MoveToTail(null); },
      [&] { list.AddTail(static_cast<CList<int>*>(nullptr)); },
      [] { CList<int> bad(0); },
  };
  for (const auto& call : withNull) EXPECT_THROW(call(), CInvalidArgException);
  EXPECT_EQ(Items(list), (std::vector<int>{1, 2}));
}

TEST(List, WalksBothWaysAndWritesThroughReferences) {
  CList<int> list;
  for (int i = 1; i <= 4; ++i) list.AddTail(i);

  POSITION pos = list.GetHeadPosition();
  while (pos) list.GetNext(pos) *= 10;
  EXPECT_EQ(pos, nullptr);

  std::vector<int> backwards;
  for (pos = list.GetTailPosition(); pos;) backwards.push_back(list.GetPrev(pos));
  EXPECT_EQ(backwards, (std::vector<int>{40, 30, 20, 10}));

  list.SetAt(list.GetHeadPosition(), 5);
  EXPECT_EQ(list.GetHead(), 5);
  list.GetTail() = 45;
  EXPECT_EQ(list.GetAt(list.GetTailPosition()), 45);
}

TEST(List, FindAndFindIndex) {
  CList<int> list;
  for (int v : {4, 7, 4, 9, 4}) list.AddTail(v);

  const POSITION first = list.Find(4);
  const POSITION second = list.Find(4, first);
  const POSITION third = list.Find(4, second);
  EXPECT_EQ(first, list.GetHeadPosition());
  EXPECT_EQ(second, list.FindIndex(2));
  EXPECT_EQ(third, list.GetTailPosition());
  EXPECT_EQ(list.Find(4, third), nullptr);
  EXPECT_EQ(list.Find(5), nullptr);

  for (int i = 0; i < 5; ++i) {
    POSITION at = list.FindIndex(i);  // walks from the nearer end
    POSITION walk = list.GetHeadPosition();
    for (int k = 0; k < i; ++k) list.GetNext(walk);
    EXPECT_EQ(at, walk) << i;
  }
  EXPECT_EQ(list.FindIndex(-1), nullptr);
  EXPECT_EQ(list.FindIndex(5), nullptr);
}

TEST(List, SwapAndMoveKeepPositionsOnTheirElements) {
  CList<CString> list;
  const POSITION a = list.AddTail(u"a");
  const POSITION b = list.AddTail(u"b");
  const POSITION c = list.AddTail(u"c");

  list.MoveToHead(c);
  list.MoveToTail(a);
  EXPECT_EQ(Items(list), (std::vector<CString>{u"c", u"b", u"a"}));
  EXPECT_EQ(list.GetAt(a), CString(u"a"));
  EXPECT_EQ(list.GetHeadPosition(), c);
  EXPECT_EQ(list.GetTailPosition(), a);

  list.SwapElements(b, a);  // values change places, nodes stay
  EXPECT_EQ(Items(list), (std::vector<CString>{u"c", u"a", u"b"}));
  EXPECT_EQ(list.GetAt(a), CString(u"b"));

  list.MoveToHead(c);  // already there
  EXPECT_EQ(list.GetCount(), 3);
}

TEST(List, AddsWholeListsIncludingItself) {
  CList<int> list;
  CList<int> other;
  for (int v : {1, 2}) list.AddTail(v);
  for (int v : {8, 9}) other.AddTail(v);

  list.AddHead(&other);
  list.AddTail(&other);
  EXPECT_EQ(Items(list), (std::vector<int>{8, 9, 1, 2, 8, 9}));

  CList<int> self;
  for (int v : {1, 2, 3}) self.AddTail(v);
  self.AddTail(&self);
  self.AddHead(&self);
  EXPECT_EQ(Items(self), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
}

TEST(List, CopiesAreDeepAndMovesTransfer) {
  CList<CString> list(4);
  for (const char16_t* s : {u"x", u"y", u"z"}) list.AddTail(s);

  CList<CString> copy(list);
  EXPECT_EQ(Items(copy), Items(list));
  EXPECT_NE(copy.GetHeadPosition(), list.GetHeadPosition());
  copy.GetHead() = u"changed";
  EXPECT_EQ(list.GetHead(), CString(u"x"));

  CList<CString> assigned;
  assigned.AddTail(u"old");
  assigned = list;
  EXPECT_EQ(Items(assigned), Items(list));
  assigned = assigned;  // self-assignment keeps the elements
  EXPECT_EQ(assigned.GetCount(), 3);

  const POSITION kept = list.GetTailPosition();
  CList<CString> moved(std::move(list));
  EXPECT_EQ(moved.GetAt(kept), CString(u"z"));  // moving keeps the nodes
  EXPECT_TRUE(list.IsEmpty());
  list.AddTail(u"again");  // the moved-from list is still usable
  EXPECT_EQ(list.GetCount(), 1);

  assigned = std::move(moved);
  EXPECT_EQ(assigned.GetAt(kept), CString(u"z"));
  EXPECT_TRUE(moved.IsEmpty());
}

TEST(List, ByValueArgumentsAndPointerElements) {
  int a = 1;
  int b = 2;
  CList<int*, int*> list;
  list.AddTail(&a);
  list.AddHead(&b);
  EXPECT_EQ(list.Find(&a), list.GetTailPosition());
  EXPECT_EQ(*list.RemoveHead(), 2);
  EXPECT_EQ(list.GetSize(), 1);
}

}  // namespace
