#include "platform/base/containers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/object.h"

namespace {

struct Shape {
  int id;
};

TEST(TypedPtrList, GivesTypedPointersAndOwnsNothing) {
  Shape a{1}, b{2}, c{3};
  CTypedPtrList<CPtrList, Shape*> list;
  list.AddTail(&a);
  const POSITION posB = list.AddTail(&b);
  list.AddHead(&c);
  list.InsertAfter(posB, &a);

  std::vector<int> ids;
  for (POSITION pos = list.GetHeadPosition(); pos;) ids.push_back(list.GetNext(pos)->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2, 1}));

  ids.clear();
  for (Shape* shape : list) ids.push_back(shape->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2, 1}));

  EXPECT_EQ(list.Find(&b), posB);
  EXPECT_EQ(list.Find(&a, list.Find(&a)), list.GetTailPosition());
  list.SetAt(posB, &c);
  EXPECT_EQ(list.GetAt(posB), &c);
  EXPECT_EQ(list.RemoveHead(), &c);
  EXPECT_EQ(list.RemoveTail(), &a);
  EXPECT_EQ(list.GetHead(), &a);
  EXPECT_EQ(list.GetTail(), &c);

  CTypedPtrList<CPtrList, Shape*> more;
  more.AddTail(&b);
  list.AddTail(&more);
  list.AddHead(&more);
  EXPECT_EQ(list.GetCount(), 4);
  list.RemoveAll();  // the shapes are untouched: the list never owned them
  EXPECT_EQ(a.id + b.id + c.id, 6);

  static_assert(std::is_same_v<decltype(list.GetHead()), Shape*>);
}

// Most typed lists hold objects: the wrapper converts to and from CObject*.
class Stitch : public CObject {
 public:
  explicit Stitch(int n) : number(n) {}
  int number;
};

TEST(TypedPtrList, OverObjectListsConvertsThroughCObject) {
  Stitch first(1), second(2);
  CTypedPtrList<CObList, Stitch*> list;
  list.AddTail(&first);
  list.AddTail(&second);
  CObList& untyped = list;
  EXPECT_EQ(untyped.GetHead(), static_cast<CObject*>(&first));
  EXPECT_EQ(list.GetTail()->number, 2);
  int sum = 0;
  for (Stitch* stitch : list) sum += stitch->number;
  EXPECT_EQ(sum, 3);

  CTypedPtrArray<CObArray, Stitch*> array;
  array.Add(&second);
  EXPECT_EQ(array[0]->number, 2);
}

TEST(TypedPtrArray, IndexesReadAndWriteTypedPointers) {
  Shape a{1}, b{2};
  CTypedPtrArray<CPtrArray, Shape*> array;
  EXPECT_EQ(array.Add(&a), 0);
  EXPECT_EQ(array.Add(&b), 1);
  array[0] = &b;
  array[1] = array[0];
  EXPECT_EQ(array[1]->id, 2);
  array.SetAtGrow(3, &a);
  EXPECT_EQ(array.GetAt(2), nullptr);
  array.InsertAt(0, &a, 2);

  std::vector<Shape*> items;
  for (Shape* shape : array) items.push_back(shape);
  EXPECT_EQ(items, (std::vector<Shape*>{&a, &a, &b, &b, nullptr, &a}));

  const auto& view = array;
  EXPECT_EQ(view[5], &a);
  EXPECT_THROW(view.GetAt(6), CInvalidArgException);

  CTypedPtrArray<CPtrArray, Shape*> copy;
  copy.Copy(array);
  copy.InsertAt(1, &array);
  EXPECT_EQ(copy.GetSize(), 12);
  EXPECT_EQ(copy.Append(array), 12);
}

TEST(StringCollections, TakeLiteralsAndStrings) {
  CStringArray array;
  array.Add(u"one");
  const CString two(u"two");
  array.Add(two);
  array.InsertAt(1, u"between");
  EXPECT_EQ(array.GetSize(), 3);
  EXPECT_EQ(array[1], CString(u"between"));

  CStringList list;
  list.AddTail(u"b");
  list.AddHead(two);
  EXPECT_EQ(list.Find(u"b"), list.GetTailPosition());
  EXPECT_EQ(list.GetHead(), two);
}

TEST(SimpleArrays, ZeroedNumbers) {
  CDWordArray dwords;
  dwords.SetSize(3);
  dwords[1] = 0xDEADBEEFu;
  EXPECT_EQ(dwords[0] + dwords[2], 0u);
  CByteArray bytes;
  bytes.Add(BYTE(255));
  CWordArray words;
  words.InsertAt(2, WORD(7));
  CUIntArray uints;
  uints.SetAtGrow(1, 9u);
  EXPECT_EQ(bytes[0] + words[2] + uints[1], 255u + 7u + 9u);
  EXPECT_EQ(words[0], 0);
}

// A stand-in archive that keeps what is stored as tokens and hands them back when loading.
class FakeArchive {
 public:
  bool IsStoring() const { return m_storing; }
  void StartLoading() {
    m_storing = false;
    m_next = 0;
  }
  bool AllRead() const { return m_next == m_tokens.size(); }

  void WriteCount(INT_PTR n) { Put("count", std::to_string(n)); }
  INT_PTR ReadCount() { return std::stoll(Take("count")); }
  void WriteObject(const CObject* object) { Put("object", std::to_string(reinterpret_cast<std::uintptr_t>(object))); }
  CObject* ReadObject(const void* expectedClass) {
    EXPECT_EQ(expectedClass, nullptr);
    return reinterpret_cast<CObject*>(std::uintptr_t(std::stoull(Take("object"))));
  }
  FakeArchive& operator<<(const CString& text) {
    Put("string", text.ToUtf8());
    return *this;
  }
  FakeArchive& operator>>(CString& text) {
    text = CString::FromUtf8(Take("string"));
    return *this;
  }
  void PutNumber(std::int64_t v) { Put("number", std::to_string(v)); }
  std::int64_t TakeNumber() { return std::stoll(Take("number")); }

 private:
  void Put(const std::string& kind, const std::string& text) {
    EXPECT_TRUE(m_storing);
    m_tokens.push_back(kind + ":" + text);
  }
  std::string Take(const std::string& kind) {
    EXPECT_FALSE(m_storing);
    if (m_next >= m_tokens.size()) throw CArchiveException(CArchiveException::endOfFile);
    const std::string& token = m_tokens[m_next++];
    EXPECT_EQ(token.substr(0, kind.size() + 1), kind + ":");
    return token.substr(kind.size() + 1);
  }

  bool m_storing = true;
  std::vector<std::string> m_tokens;
  std::size_t m_next = 0;
};

// Found by argument-dependent lookup from the collections' Serialize, as the archive module's will be.
template <class T>
  requires std::is_arithmetic_v<T>
void SerializeElements(FakeArchive& ar, T* elements, INT_PTR count) {
  for (INT_PTR i = 0; i < count; ++i) {
    if (ar.IsStoring()) {
      ar.PutNumber(std::int64_t(elements[i]));
    } else {
      elements[i] = T(ar.TakeNumber());
    }
  }
}

CObject* FakeObject(int n) {
  static std::uint64_t slots[4];
  return reinterpret_cast<CObject*>(&slots[n]);
}

TEST(CollectionArchive, ListsAppendAndArraysTakeTheStoredSize) {
  CList<int> numbers;
  for (int v : {5, -6, 7}) numbers.AddTail(v);
  CArray<int> vector;
  for (int v : {1, 2}) vector.Add(v);
  CDWordArray dwords;
  dwords.Add(0xFFFFFFFFu);
  CObList objects;
  objects.AddTail(FakeObject(0));
  objects.AddTail(static_cast<CObject*>(nullptr));
  objects.AddTail(FakeObject(2));
  CObArray objectArray;
  objectArray.Add(FakeObject(3));
  CStringArray strings;
  strings.Add(u"绣花");
  CStringList stringList;
  stringList.AddTail(u"a");
  stringList.AddTail(u"");

  FakeArchive ar;
  numbers.Serialize(ar);
  vector.Serialize(ar);
  dwords.Serialize(ar);
  objects.Serialize(ar);
  objectArray.Serialize(ar);
  strings.Serialize(ar);
  stringList.Serialize(ar);

  ar.StartLoading();
  CList<int> numbersIn;
  numbersIn.AddTail(99);  // loading appends to a list
  numbersIn.Serialize(ar);
  CArray<int> vectorIn;
  vectorIn.Add(99);  // and sets an array's size
  vectorIn.Serialize(ar);
  CDWordArray dwordsIn;
  dwordsIn.Serialize(ar);
  CObList objectsIn;
  objectsIn.Serialize(ar);
  CObArray objectArrayIn;
  objectArrayIn.Serialize(ar);
  CStringArray stringsIn;
  stringsIn.Serialize(ar);
  CStringList stringListIn;
  stringListIn.AddTail(u"first");
  stringListIn.Serialize(ar);
  EXPECT_TRUE(ar.AllRead());

  EXPECT_EQ(std::vector<int>(numbersIn.begin(), numbersIn.end()), (std::vector<int>{99, 5, -6, 7}));
  EXPECT_EQ(std::vector<int>(vectorIn.begin(), vectorIn.end()), (std::vector<int>{1, 2}));
  EXPECT_EQ(dwordsIn[0], 0xFFFFFFFFu);
  EXPECT_EQ(std::vector<CObject*>(objectsIn.begin(), objectsIn.end()),
            (std::vector<CObject*>{FakeObject(0), nullptr, FakeObject(2)}));
  EXPECT_EQ(objectArrayIn[0], FakeObject(3));
  EXPECT_EQ(stringsIn[0], CString(u"绣花"));
  EXPECT_EQ(std::vector<CString>(stringListIn.begin(), stringListIn.end()),
            (std::vector<CString>{u"first", u"a", u""}));
}

TEST(CollectionArchive, ATruncatedListKeepsWhatWasRead) {
  // Five elements announced, two present: the archive runs out midway.
  FakeArchive shortAr;
  shortAr.WriteCount(5);
  shortAr.PutNumber(1);
  shortAr.PutNumber(2);
  shortAr.StartLoading();
  CList<int> in;
  EXPECT_THROW(in.Serialize(shortAr), CArchiveException);
  EXPECT_EQ(std::vector<int>(in.begin(), in.end()), (std::vector<int>{1, 2}));
}

}  // namespace
