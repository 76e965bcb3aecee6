#include "platform/base/array.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/cstring.h"

namespace {

template <class T, class A>
std::vector<T> Items(const CArray<T, A>& array) {
  return std::vector<T>(array.begin(), array.end());
}

// The sizes at which adding one element at a time moved the storage.
template <class T>
std::vector<INT_PTR> ReallocationSizes(CArray<T>& array, INT_PTR upTo) {
  std::vector<INT_PTR> sizes;
  while (array.GetSize() < upTo) {
    const T* before = array.GetData();
    array.Add(T{});
    if (array.GetData() != before) sizes.push_back(array.GetSize());
  }
  return sizes;
}

TEST(ArrayGrowth, AutomaticGrowByIsAnEighthOfTheSizeAtLeastFour) {
  CArray<int> array;
  // 1, then +4 while size/8 < 4, then +5 (41/8), +5, +6 (51/8), +7 (57/8).
  EXPECT_EQ(ReallocationSizes(array, 60),
            (std::vector<INT_PTR>{1, 2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 47, 52, 58}));
}

TEST(ArrayGrowth, AutomaticGrowByIsAtMost1024) {
  CArray<int> array;
  array.SetSize(10000);  // exactly 10000 of room: the first allocation takes no extra
  const int* data = array.GetData();
  array.Add(1);
  const int* grown = array.GetData();
  EXPECT_NE(grown, data);
  EXPECT_EQ(ReallocationSizes(array, 11025), (std::vector<INT_PTR>{11025}));  // 10000 + 1024 fitted
}

TEST(ArrayGrowth, ExplicitGrowByIsKeptUntilChanged) {
  CArray<int> array;
  array.SetSize(0, 100);
  EXPECT_EQ(ReallocationSizes(array, 250), (std::vector<INT_PTR>{1, 101, 201}));
  array.SetSize(250);  // -1 keeps the grow-by
  EXPECT_EQ(ReallocationSizes(array, 301), (std::vector<INT_PTR>{301}));
}

TEST(ArrayGrowth, FreeExtraGivesBackTheRoom) {
  CArray<int> array;
  array.SetSize(0, 50);
  array.Add(7);
  array.FreeExtra();
  const int* data = array.GetData();
  array.Add(8);
  EXPECT_NE(array.GetData(), data);
  EXPECT_EQ(Items(array), (std::vector<int>{7, 8}));
  array.SetSize(0);
  array.FreeExtra();
  EXPECT_EQ(array.GetData(), nullptr);
}

struct PlainRecord {
  int a;
  double b;
  char c[3];
};

TEST(Array, NewElementsAreZeroedEvenInReusedRoom) {
  CArray<PlainRecord> array;
  array.SetSize(5);
  for (const PlainRecord& r : array) {
    EXPECT_EQ(r.a, 0);
    EXPECT_EQ(r.b, 0.0);
    EXPECT_EQ(r.c[2], 0);
  }
  for (PlainRecord& r : array) r = {7, 1.5, {'x', 'y', 'z'}};
  array.SetSize(2);
  array.SetSize(5);  // same storage, stale bytes underneath
  ASSERT_EQ(array.GetSize(), 5);
  EXPECT_EQ(array[1].a, 7);
  for (INT_PTR i = 2; i < 5; ++i) {
    EXPECT_EQ(array[i].a, 0) << i;
    EXPECT_EQ(array[i].b, 0.0) << i;
    EXPECT_EQ(array[i].c[0], 0) << i;
  }
}

struct Counted {
  static inline int live = 0;
  Counted() { ++live; }
  Counted(const Counted&) { ++live; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --live; }
};

TEST(Array, ShrinkingAndRemovingDestroyTheSurplus) {
  Counted::live = 0;
  {
    CArray<Counted> array;
    array.SetSize(20);
    EXPECT_EQ(Counted::live, 20);
    array.SetSize(12);
    EXPECT_EQ(Counted::live, 12);
    array.RemoveAt(3, 4);
    EXPECT_EQ(Counted::live, 8);
    array.InsertAt(2, Counted(), 3);
    EXPECT_EQ(Counted::live, 11);
  }
  EXPECT_EQ(Counted::live, 0);
}

TEST(Array, BadIndexOrSizeThrowsAndChangesNothing) {
  CArray<int> array;
  for (int v : {1, 2, 3}) array.Add(v);
  const CArray<int>& view = array;
  const std::vector<std::function<void()>> calls = {
      [&] { array.GetAt(-1); },          [&] { array.GetAt(3); },
      [&] { view.GetAt(3); },            [&] { array[3] = 0; },
      [&] { view[-1]; },                 [&] { array.ElementAt(7); },
      [&] { array.SetAt(3, 0); },        [&] { array.SetAtGrow(-1, 0); },
      [&] { array.SetSize(-1); },        [&] { array.InsertAt(-1, 0); },
      [&] { array.InsertAt(1, 0, 0); },  [&] { array.InsertAt(0, nullptr); },
      [&] { array.RemoveAt(-1); },       [&] { array.RemoveAt(3); },
      [&] { array.RemoveAt(2, 2); },     [&] { array.RemoveAt(0, -1); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_THROW(calls[i](), CInvalidArgException) << "call " << i;
  }
  EXPECT_EQ(Items(array), (std::vector<int>{1, 2, 3}));
}

TEST(Array, InsertAndRemove) {
  CArray<int> array;
  for (int v : {1, 2, 3}) array.Add(v);

  array.InsertAt(1, 9, 2);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 9, 9, 2, 3}));
  array.InsertAt(7, 5);  // past the end: grows first, the gap value-initialised
  EXPECT_EQ(Items(array), (std::vector<int>{1, 9, 9, 2, 3, 0, 0, 5}));
  array.RemoveAt(1, 2);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 2, 3, 0, 0, 5}));
  array.RemoveAt(3, 3);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 2, 3}));
  array.RemoveAt(3, 0);  // an empty range at the end is fine
  EXPECT_EQ(array.GetUpperBound(), 2);

  CArray<int> other;
  for (int v : {7, 8}) other.Add(v);
  array.InsertAt(1, &other);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 7, 8, 2, 3}));
  array.InsertAt(5, &other);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 7, 8, 2, 3, 7, 8}));
  array.RemoveAt(1, 6);
  array.InsertAt(0, &array);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 1}));

  array.SetAtGrow(4, 6);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 1, 0, 0, 6}));
  array.RemoveAll();
  EXPECT_TRUE(array.IsEmpty());
}

TEST(Array, ElementsOfTheArrayItselfSurviveGrowth) {
  // Long enough that a dangling read would not look like the original.
  const CString text(u"an element long enough to live on the heap, not inside the string");
  CArray<CString> array;
  array.Add(text);
  for (int i = 0; i < 40; ++i) array.Add(array[0]);  // reallocates several times while reading array[0]
  array.InsertAt(0, array[array.GetUpperBound()], 3);
  array.SetAtGrow(100, array[1]);
  for (INT_PTR i = 0; i < 44; ++i) EXPECT_EQ(array[i], text) << i;
  EXPECT_EQ(array[100], text);
}

TEST(Array, AppendCopyAndValueSemantics) {
  CArray<CString> array;
  for (const char16_t* s : {u"a", u"b"}) array.Add(s);
  EXPECT_EQ(array.Append(array), 2);
  EXPECT_EQ(Items(array), (std::vector<CString>{u"a", u"b", u"a", u"b"}));

  CArray<CString> copy(array);
  copy[0] = CString(u"z");
  EXPECT_EQ(array[0], CString(u"a"));

  CArray<CString> target;
  target.Add(u"old");
  target.Copy(copy);
  EXPECT_EQ(Items(target), Items(copy));
  target = array;
  EXPECT_EQ(Items(target), Items(array));

  const CString* data = array.GetData();
  CArray<CString> moved(std::move(array));
  EXPECT_EQ(moved.GetData(), data);
  EXPECT_TRUE(array.IsEmpty());
  array.Add(u"again");
  EXPECT_EQ(array.GetCount(), 1);
}

}  // namespace
