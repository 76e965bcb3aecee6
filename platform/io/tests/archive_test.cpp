#include "platform/io/archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/io/archive_text.h"
#include "platform/testkit/testkit.h"

using plat::test::Bytes;
using plat::test::ByteVector;

// ---- serial classes of the tests (stored names differ from the C++ names: names are file data) ----

class CArcNode : public CObject {
  PLAT_DECLARE_SERIAL(CArcNode)
 public:
  CArcNode() = default;
  explicit CArcNode(INT v) : value(v) {}
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << value << next;
    } else {
      loadedSchema = ar.GetObjectSchema();
      ar >> value >> next;
    }
  }
  INT value = 0;
  CArcNode* next = nullptr;
  UINT loadedSchema = 0;
};
PLAT_IMPLEMENT_SERIAL(CArcNode, "CNode", CObject, 1)

// Versionable; holds any object, to see the schema of a nested load come and go.
class CArcShape : public CObject {
  PLAT_DECLARE_SERIAL(CArcShape)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << child;
    } else {
      schemaBeforeChild = ar.GetObjectSchema();
      ar >> child;
      schemaAfterChild = ar.GetObjectSchema();
    }
  }
  CObject* child = nullptr;
  UINT schemaBeforeChild = 0;
  UINT schemaAfterChild = 0;
};
PLAT_IMPLEMENT_SERIAL(CArcShape, "CShape", CObject, VERSIONABLE_SCHEMA)

class CArcOther : public CObject {
  PLAT_DECLARE_SERIAL(CArcOther)
};
PLAT_IMPLEMENT_SERIAL(CArcOther, "COther", CObject, 1)

class CArcPlain : public CObject {
  PLAT_DECLARE_DYNCREATE(CArcPlain)
};
PLAT_IMPLEMENT_DYNCREATE(CArcPlain, CObject)

namespace {

void RegisterTestClasses() {
  plat::RegisterClass(RUNTIME_CLASS(CArcNode));
  plat::RegisterClass(RUNTIME_CLASS(CArcShape));
  plat::RegisterClass(RUNTIME_CLASS(CArcOther));
  plat::RegisterClass(RUNTIME_CLASS(CArcPlain));
}

ByteVector ContentsOf(CFile& file) {
  ByteVector bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

ByteVector Stored(const std::function<void(CArchive&)>& store, int bufferSize = 4096) {
  CMemFile file;
  CArchive ar(&file, CArchive::store, bufferSize);
  store(ar);
  ar.Close();
  return ContentsOf(file);
}

ByteVector Concat(std::initializer_list<ByteVector> parts) {
  ByteVector all;
  for (const ByteVector& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

ByteVector Ascii(const std::string& text) { return ByteVector(text.begin(), text.end()); }

// A loading archive over given bytes.
struct Loading {
  explicit Loading(const ByteVector& bytes, int bufferSize = 4096) : ar(&file, CArchive::load, bufferSize) {
    if (!bytes.empty()) file.Write(bytes.data(), UINT(bytes.size()));
    file.SeekToBegin();
  }
  CMemFile file;
  CArchive ar;
};

// The archive exception's cause, or -1 when nothing was thrown.
int ArchiveCause(const std::function<void()>& action) {
  try {
    action();
  } catch (const CArchiveException& e) {
    return e.m_cause;
  }
  return -1;
}

CString TextOfLength(int length) {
  CString text;
  text.Preallocate(length);
  for (int i = 0; i < length; ++i) text.AppendChar(i % 7 == 6 ? u'中' : char16_t(u'a' + i % 26));
  return text;
}

// ---- scalars ----

TEST(ArchiveScalars, StoreLittleEndianFixedWidthsAndReadBack) {
  const ByteVector bytes = Stored([](CArchive& ar) {
    ar << BYTE(0x12) << 'A' << static_cast<signed char>(-1) << WORD(0x1234) << SHORT(-2) << INT(-2)
       << DWORD(0x89ABCDEF) << 0x0102030405060708LL << 0xFFFFFFFFFFFFFFFFULL << 1.0f << -2.5 << true << false
       << u'中';
  });
  EXPECT_BYTES_EQ(bytes, Bytes("12 41 FF 34 12 FE FF FE FF FF FF EF CD AB 89"
                               "08 07 06 05 04 03 02 01 FF FF FF FF FF FF FF FF"
                               "00 00 80 3F 00 00 00 00 00 00 04 C0 01 00 2D 4E"));

  Loading in(bytes);
  BYTE b;
  char c;
  signed char sc;
  WORD w;
  SHORT s;
  INT i;
  DWORD d;
  long long ll;
  unsigned long long ull;
  float f;
  double db;
  bool t, u;
  char16_t ch;
  in.ar >> b >> c >> sc >> w >> s >> i >> d >> ll >> ull >> f >> db >> t >> u >> ch;
  EXPECT_EQ(b, 0x12);
  EXPECT_EQ(c, 'A');
  EXPECT_EQ(sc, -1);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(d, 0x89ABCDEFu);
  EXPECT_EQ(ll, 0x0102030405060708LL);
  EXPECT_EQ(ull, 0xFFFFFFFFFFFFFFFFULL);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(db, -2.5);
  EXPECT_TRUE(t);
  EXPECT_FALSE(u);
  EXPECT_EQ(ch, u'中');
}

TEST(ArchiveScalars, AnyNonZeroByteReadsAsTrue) {
  Loading in(Bytes("00 01 02 FF"));
  bool v[4];
  in.ar >> v[0] >> v[1] >> v[2] >> v[3];
  EXPECT_FALSE(v[0]);
  EXPECT_TRUE(v[1]);
  EXPECT_TRUE(v[2]);
  EXPECT_TRUE(v[3]);
}

TEST(ArchiveScalars, WritingToALoadingArchiveAndReadingFromAStoringOneAreRefused) {
  Loading in(Bytes("01 00 00 00"));
  EXPECT_EQ(ArchiveCause([&] { in.ar << INT(1); }), CArchiveException::readOnly);
  EXPECT_EQ(ArchiveCause([&] { in.ar.WriteObject(nullptr); }), CArchiveException::readOnly);

  CMemFile file;
  CArchive out(&file, CArchive::store);
  INT v;
  EXPECT_EQ(ArchiveCause([&] { out >> v; }), CArchiveException::writeOnly);
  EXPECT_EQ(ArchiveCause([&] { out.ReadObject(nullptr); }), CArchiveException::writeOnly);
}

// ---- counts ----

TEST(ArchiveCounts, WordBelowFFFFElseMarkerAndDword) {
  const struct {
    DWORD_PTR count;
    const char* bytes;
  } cases[] = {
      {0, "00 00"},
      {5, "05 00"},
      {0xFFFE, "FE FF"},
      {0xFFFF, "FF FF FF FF 00 00"},
      {0x12345, "FF FF 45 23 01 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const ByteVector bytes = Stored([&](CArchive& ar) { ar.WriteCount(c.count); });
    EXPECT_BYTES_EQ(bytes, Bytes(c.bytes));
    Loading in(bytes);
    EXPECT_EQ(in.ar.ReadCount(), c.count);
  }
}

TEST(ArchiveCounts, CountsBeyond32BitsAreRefused) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  EXPECT_NE(ArchiveCause([&] { ar.WriteCount(DWORD_PTR(1) << 32); }), -1);
}

// ---- strings ----

TEST(ArchiveStrings, WideFormGolden) {
  EXPECT_BYTES_EQ(Stored([](CArchive& ar) { ar << CString(u"ab"); }), Bytes("FF FE FF 02 61 00 62 00"));
  EXPECT_BYTES_EQ(Stored([](CArchive& ar) { ar << CString(); }), Bytes("FF FE FF 00"));
  EXPECT_BYTES_EQ(Stored([](CArchive& ar) { ar << CString(u"中"); }), Bytes("FF FE FF 01 2D 4E"));
}

TEST(ArchiveStrings, LengthPrefixOnItsBoundariesRoundTrips) {
  const struct {
    int length;
    const char* header;
  } cases[] = {
      {0, "FF FE FF 00"},
      {254, "FF FE FF FE"},
      {255, "FF FE FF FF FF 00"},
      {300, "FF FE FF FF 2C 01"},
      {65533, "FF FE FF FF FD FF"},
      {65534, "FF FE FF FF FF FF FE FF 00 00"},
      {65535, "FF FE FF FF FF FF FF FF 00 00"},
      {70000, "FF FE FF FF FF FF 70 11 01 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const CString text = TextOfLength(c.length);
    const ByteVector bytes = Stored([&](CArchive& ar) { ar << text; });
    const ByteVector header = Bytes(c.header);
    ASSERT_EQ(bytes.size(), header.size() + 2 * std::size_t(c.length));
    EXPECT_BYTES_EQ(ByteVector(bytes.begin(), bytes.begin() + std::ptrdiff_t(header.size())), header);
    if (c.length > 6) {  // units little-endian: 'a', then the seventh is 中
      EXPECT_EQ(bytes[header.size()], 0x61);
      EXPECT_EQ(bytes[header.size() + 1], 0x00);
      EXPECT_EQ(bytes[header.size() + 12], 0x2D);
      EXPECT_EQ(bytes[header.size() + 13], 0x4E);
    }
    Loading in(bytes);
    CString back;
    in.ar >> back;
    EXPECT_TRUE(back == text);
  }
}

TEST(ArchiveStrings, NarrowFormReadsThroughTheAnsiCodePage) {
  const struct {
    ByteVector bytes;
    CString text;
  } cases[] = {
      {Bytes("02 61 62"), u"ab"},
      {Bytes("00"), u""},
      {Bytes("02 D6 D0"), u"中"},  // GBK
      {Concat({Bytes("FF 2C 01"), ByteVector(300, 'x')}), CString(u'x', 300)},
      {Concat({Bytes("FF FF FF 05 00 00 00"), Ascii("hello")}), u"hello"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.ToUtf8());
    Loading in(c.bytes);
    CString back = u"previous";
    in.ar >> back;
    EXPECT_TRUE(back == c.text);
    BYTE extra;
    EXPECT_EQ(in.ar.Read(&extra, 1), 0u);  // everything consumed
  }
}

TEST(ArchiveStrings, NarrowTextInAFixedCodePageRoundTrips) {
  const struct {
    CString text;
    const char* bytes;
  } cases[] = {
      {u"ab", "02 61 62"},
      {u"", "00"},
      {u"花版", "04 BB A8 B0 E6"},  // GBK
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.ToUtf8());
    const ByteVector bytes = Stored([&](CArchive& ar) { plat::WriteNarrowText(ar, c.text, 936); });
    EXPECT_BYTES_EQ(bytes, Bytes(c.bytes));
    Loading in(bytes);
    CString back;
    plat::ReadText(in.ar, back, 936);
    EXPECT_TRUE(back == c.text);
  }
  const ByteVector longText = Stored([](CArchive& ar) { plat::WriteNarrowText(ar, CString(u'x', 300), 936); });
  EXPECT_BYTES_EQ(ByteVector(longText.begin(), longText.begin() + 3), Bytes("FF 2C 01"));
  EXPECT_EQ(longText.size(), 303u);
  // The wide form is read whatever the code page.
  Loading wide(Bytes("FF FE FF 01 2D 4E"));
  CString back;
  plat::ReadText(wide.ar, back, 936);
  EXPECT_TRUE(back == u"中");
}

TEST(ArchiveStrings, ATruncatedStringLeavesTheTargetAlone) {
  Loading in(Bytes("FF FE FF 03 61 00 62 00"));
  CString text = u"keep";
  EXPECT_EQ(ArchiveCause([&] { in.ar >> text; }), CArchiveException::endOfFile);
  EXPECT_TRUE(text == u"keep");
}

// A damaged length never becomes one allocation of its size: the read runs into the end of the file.
TEST(ArchiveStrings, ALengthOf2To31Minus1EndsAtTheEndOfTheFile) {
  for (const char* bytes : {"FF FF FF FF FF FF 7F 61 62", "FF FE FF FF FF FF FF FF FF 7F 61 00"}) {
    SCOPED_TRACE(bytes);
    Loading in(Bytes(bytes));
    CString text = u"keep";
    EXPECT_EQ(ArchiveCause([&] { in.ar >> text; }), CArchiveException::endOfFile);
    EXPECT_TRUE(text == u"keep");
  }
}

// ---- running out of bytes ----

TEST(ArchiveEndOfFile, EveryTypedReadThrowsWhenTheBytesRunOut) {
  RegisterTestClasses();
  const struct {
    const char* name;
    std::function<void(CArchive&)> store;
    std::function<void(CArchive&)> load;
  } cases[] = {
      {"BYTE", [](CArchive& ar) { ar << BYTE(1); }, [](CArchive& ar) { BYTE v; ar >> v; }},
      {"char", [](CArchive& ar) { ar << 'c'; }, [](CArchive& ar) { char v; ar >> v; }},
      {"WORD", [](CArchive& ar) { ar << WORD(1); }, [](CArchive& ar) { WORD v; ar >> v; }},
      {"SHORT", [](CArchive& ar) { ar << SHORT(1); }, [](CArchive& ar) { SHORT v; ar >> v; }},
      {"INT", [](CArchive& ar) { ar << INT(1); }, [](CArchive& ar) { INT v; ar >> v; }},
      {"DWORD", [](CArchive& ar) { ar << DWORD(1); }, [](CArchive& ar) { DWORD v; ar >> v; }},
      {"int64", [](CArchive& ar) { ar << 1LL; }, [](CArchive& ar) { long long v; ar >> v; }},
      {"uint64", [](CArchive& ar) { ar << 1ULL; }, [](CArchive& ar) { unsigned long long v; ar >> v; }},
      {"float", [](CArchive& ar) { ar << 1.0f; }, [](CArchive& ar) { float v; ar >> v; }},
      {"double", [](CArchive& ar) { ar << 1.0; }, [](CArchive& ar) { double v; ar >> v; }},
      {"bool", [](CArchive& ar) { ar << true; }, [](CArchive& ar) { bool v; ar >> v; }},
      {"char16_t", [](CArchive& ar) { ar << u'x'; }, [](CArchive& ar) { char16_t v; ar >> v; }},
      {"string", [](CArchive& ar) { ar << CString(u"abc"); }, [](CArchive& ar) { CString v; ar >> v; }},
      {"long string", [](CArchive& ar) { ar << TextOfLength(300); }, [](CArchive& ar) { CString v; ar >> v; }},
      {"count", [](CArchive& ar) { ar.WriteCount(0x10000); }, [](CArchive& ar) { ar.ReadCount(); }},
      {"point", [](CArchive& ar) { ar << CPoint(1, 2); }, [](CArchive& ar) { CPoint v; ar >> v; }},
      {"rect", [](CArchive& ar) { ar << CRect(1, 2, 3, 4); }, [](CArchive& ar) { CRect v; ar >> v; }},
      {"raw", [](CArchive& ar) { ar.Write("12345", 5); }, [](CArchive& ar) { char v[5]; ar.EnsureRead(v, 5); }},
      {"object",
       [](CArchive& ar) {
         CArcNode node(5);
         ar << &node;
       },
       [](CArchive& ar) {
         std::unique_ptr<CObject> node(ar.ReadObject(nullptr));
       }},
      {"class", [](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(CArcNode)); },
       [](CArchive& ar) { ar.ReadClass(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ByteVector full = Stored(c.store);
    {
      Loading in(full);
      EXPECT_NO_THROW(c.load(in.ar));
    }
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
      Loading in(ByteVector(full.begin(), full.begin() + std::ptrdiff_t(cut)));
      EXPECT_EQ(ArchiveCause([&] { c.load(in.ar); }), CArchiveException::endOfFile) << "after " << cut << " bytes";
    }
  }
}

// ---- raw runs and the buffer ----

TEST(ArchiveRaw, ReadAnswersWhatThereIsAndEnsureReadThrows) {
  Loading in(Bytes("01 02 03"));
  BYTE buffer[8] = {};
  EXPECT_EQ(in.ar.Read(buffer, 2), 2u);
  EXPECT_EQ(in.ar.Read(buffer, 8), 1u);
  EXPECT_EQ(buffer[0], 3);
  EXPECT_EQ(in.ar.Read(buffer, 8), 0u);

  Loading again(Bytes("01 02 03"));
  EXPECT_EQ(ArchiveCause([&] { again.ar.EnsureRead(buffer, 4); }), CArchiveException::endOfFile);
}

TEST(ArchiveRaw, MixedSmallValuesAndBigRunsCrossTheBufferIntact) {
  std::vector<BYTE> big(1000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = BYTE(i * 7);
  auto store = [&](CArchive& ar) {
    for (int round = 0; round < 20; ++round) {
      ar << INT(round) << 0.5 * round << BYTE(round);
      ar.Write(big.data(), UINT(round * 37 % 1000));
    }
  };
  const ByteVector small = Stored(store, 128);
  EXPECT_BYTES_EQ(small, Stored(store, 1 << 16));

  Loading in(small, 128);
  for (int round = 0; round < 20; ++round) {
    INT i;
    double d;
    BYTE b;
    in.ar >> i >> d >> b;
    ASSERT_EQ(i, round);
    ASSERT_EQ(d, 0.5 * round);
    ASSERT_EQ(b, round);
    std::vector<BYTE> run(std::size_t(round * 37 % 1000));
    in.ar.EnsureRead(run.data(), UINT(run.size()));
    ASSERT_TRUE(std::equal(run.begin(), run.end(), big.begin()));
  }
}

TEST(ArchiveRaw, FlushWhileLoadingHandsTheFileBackAtTheArchivesPosition) {
  Loading in(Bytes("01 00 00 00 02 00 00 00 03 00 00 00"));
  INT first;
  in.ar >> first;
  in.ar.Flush();
  EXPECT_EQ(in.file.GetPosition(), 4u);
  INT second = 0;
  in.file.Read(&second, 4);
  EXPECT_EQ(second, 2);
  INT third;
  in.ar >> third;
  EXPECT_EQ(third, 3);
}

TEST(ArchiveRaw, DestroyingAStoringArchiveWritesWhatIsPending) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << INT(5);
  }
  EXPECT_BYTES_EQ(ContentsOf(file), Bytes("05 00 00 00"));
}

TEST(ArchiveRaw, WorksOnADiskFile) {
  plat::test::TempFolder folder;
  const CString path = folder / u"design.bin";
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << CString(u"绣花") << 3.25;
    ar.Close();
  }
  CFile file(path, CFile::modeRead);
  CArchive ar(&file, CArchive::load);
  CString text;
  double d;
  ar >> text >> d;
  EXPECT_TRUE(text == u"绣花");
  EXPECT_EQ(d, 3.25);
}

// ---- geometry and element runs ----

TEST(ArchiveGeometry, PointsSizesAndRectsAreInt32Pairs) {
  const ByteVector bytes = Stored([](CArchive& ar) { ar << CPoint(1, -2) << CSize(3, 4) << CRect(5, 6, 7, 8); });
  EXPECT_BYTES_EQ(bytes, Bytes("01 00 00 00 FE FF FF FF 03 00 00 00 04 00 00 00"
                               "05 00 00 00 06 00 00 00 07 00 00 00 08 00 00 00"));
  Loading in(bytes);
  CPoint p;
  CSize s;
  CRect r;
  in.ar >> p >> s >> r;
  EXPECT_EQ(p, CPoint(1, -2));
  EXPECT_EQ(s, CSize(3, 4));
  EXPECT_EQ(r, CRect(5, 6, 7, 8));
}

TEST(ArchiveElements, ContainersStoreTheirElementsInTheirArchiveForms) {
  CArray<INT, INT> numbers;
  numbers.Add(1);
  numbers.Add(-1);
  CArray<CPoint, CPoint> points;
  points.Add(CPoint(2, 3));
  CList<CString, const CString&> names;
  names.AddTail(CString(u"a"));
  CArray<bool, bool> flags;
  flags.Add(true);
  flags.Add(false);

  const ByteVector bytes = Stored([&](CArchive& ar) {
    numbers.Serialize(ar);
    points.Serialize(ar);
    names.Serialize(ar);
    flags.Serialize(ar);
  });
  EXPECT_BYTES_EQ(bytes, Bytes("02 00 01 00 00 00 FF FF FF FF"
                               "01 00 02 00 00 00 03 00 00 00"
                               "01 00 FF FE FF 01 61 00"
                               "02 00 01 00"));

  Loading in(bytes);
  CArray<INT, INT> numbers2;
  CArray<CPoint, CPoint> points2;
  CList<CString, const CString&> names2;
  CArray<bool, bool> flags2;
  numbers2.Serialize(in.ar);
  points2.Serialize(in.ar);
  names2.Serialize(in.ar);
  flags2.Serialize(in.ar);
  ASSERT_EQ(numbers2.GetSize(), 2);
  EXPECT_EQ(numbers2[0], 1);
  EXPECT_EQ(numbers2[1], -1);
  ASSERT_EQ(points2.GetSize(), 1);
  EXPECT_EQ(points2[0], CPoint(2, 3));
  ASSERT_EQ(names2.GetCount(), 1);
  EXPECT_TRUE(names2.GetHead() == u"a");
  ASSERT_EQ(flags2.GetSize(), 2);
  EXPECT_TRUE(flags2[0]);
  EXPECT_FALSE(flags2[1]);
}

TEST(ArchiveElements, DoublesGoAsOneLittleEndianRun) {
  double values[2] = {1.0, -2.5};
  const ByteVector bytes = Stored([&](CArchive& ar) { SerializeElements(ar, values, 2); });
  EXPECT_BYTES_EQ(bytes, Bytes("00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 04 C0"));
  double back[2] = {};
  Loading in(bytes);
  SerializeElements(in.ar, back, 2);
  EXPECT_EQ(back[0], 1.0);
  EXPECT_EQ(back[1], -2.5);
}

// ---- objects and class tags ----

TEST(ArchiveObjects, ARepeatedObjectIsStoredOnceThenByIndex) {
  RegisterTestClasses();
  CArcNode a(7), b(9);
  const ByteVector bytes = Stored([&](CArchive& ar) { ar << &a << &b << &a; });
  // New class (index 1) with schema 1 and name, object a (index 2) with its body (value, null next); then a class
  // reference 0x8001 and b's body (index 3); then a by its index.
  EXPECT_BYTES_EQ(bytes, Concat({Bytes("FF FF 01 00 05 00"), Ascii("CNode"), Bytes("07 00 00 00 00 00"),
                                 Bytes("01 80 09 00 00 00 00 00"), Bytes("02 00")}));

  Loading in(bytes);
  CArcNode *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
  in.ar >> p1 >> p2 >> p3;
  std::unique_ptr<CArcNode> own1(p1), own2(p2);
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(p2, nullptr);
  EXPECT_NE(p1, p2);
  EXPECT_EQ(p3, p1);
  EXPECT_EQ(p1->value, 7);
  EXPECT_EQ(p2->value, 9);
  EXPECT_EQ(p1->loadedSchema, 1u);
}

TEST(ArchiveObjects, ACycleLoadsAsTheSameGraph) {
  RegisterTestClasses();
  CArcNode a(1), b(2);
  a.next = &b;
  b.next = &a;
  const ByteVector bytes = Stored([&](CArchive& ar) { ar << &a; });
  EXPECT_BYTES_EQ(bytes, Concat({Bytes("FF FF 01 00 05 00"), Ascii("CNode"), Bytes("01 00 00 00"),
                                 Bytes("01 80 02 00 00 00"), Bytes("02 00")}));
  Loading in(bytes);
  CArcNode* p = nullptr;
  in.ar >> p;
  ASSERT_NE(p, nullptr);
  std::unique_ptr<CArcNode> own1(p), own2(p->next);
  ASSERT_NE(p->next, nullptr);
  EXPECT_EQ(p->next->value, 2);
  EXPECT_EQ(p->next->next, p);
}

TEST(ArchiveObjects, NullIsATagOfZero) {
  const ByteVector bytes = Stored([](CArchive& ar) { ar << static_cast<const CObject*>(nullptr); });
  EXPECT_BYTES_EQ(bytes, Bytes("00 00"));
  Loading in(bytes);
  EXPECT_EQ(in.ar.ReadObject(RUNTIME_CLASS(CArcNode)), nullptr);
}

TEST(ArchiveObjects, VersionableClassesStoreSchemaZeroAndLoadersSeeTheStoredSchema) {
  RegisterTestClasses();
  CArcShape shape;
  EXPECT_BYTES_EQ(Stored([&](CArchive& ar) { ar << &shape; }),
                  Concat({Bytes("FF FF 00 00 06 00"), Ascii("CShape"), Bytes("00 00")}));

  // A shape stored with schema 3 holding a node (schema 1): the node sees 1, the shape 3 before and after it.
  const ByteVector bytes = Concat({Bytes("FF FF 03 00 06 00"), Ascii("CShape"), Bytes("FF FF 01 00 05 00"),
                                   Ascii("CNode"), Bytes("04 00 00 00 00 00")});
  Loading in(bytes);
  EXPECT_EQ(in.ar.GetObjectSchema(), UINT(-1));
  std::unique_ptr<CObject> object(in.ar.ReadObject(RUNTIME_CLASS(CArcShape)));
  auto* loaded = DYNAMIC_DOWNCAST(CArcShape, object.get());
  ASSERT_NE(loaded, nullptr);
  std::unique_ptr<CObject> child(loaded->child);
  EXPECT_EQ(loaded->schemaBeforeChild, 3u);
  EXPECT_EQ(loaded->schemaAfterChild, 3u);
  auto* node = DYNAMIC_DOWNCAST(CArcNode, loaded->child);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->loadedSchema, 1u);
  EXPECT_EQ(node->value, 4);
  EXPECT_EQ(in.ar.GetObjectSchema(), UINT(-1));
}

TEST(ArchiveObjects, MalformedObjectStreamsRaiseTheirCauses) {
  RegisterTestClasses();
  const struct {
    const char* name;
    ByteVector bytes;
    int cause;
  } cases[] = {
      {"fixed schema stored with another", Concat({Bytes("FF FF 02 00 05 00"), Ascii("CNode"), Bytes("00 00 00 00 00 00")}),
       CArchiveException::badSchema},
      {"unknown class name", Concat({Bytes("FF FF 01 00 07 00"), Ascii("CNobody")}), CArchiveException::badClass},
      {"class that is not serial", Concat({Bytes("FF FF FF FF 09 00"), Ascii("CArcPlain")}),
       CArchiveException::badClass},
      {"object of another class", Concat({Bytes("FF FF 01 00 06 00"), Ascii("COther")}), CArchiveException::badClass},
      {"reference to nothing", Bytes("05 00"), CArchiveException::badIndex},
      {"class reference to nothing", Bytes("03 80"), CArchiveException::badIndex},
      {"big reference to nothing", Bytes("FF 7F 00 90 00 00"), CArchiveException::badIndex},
      {"object reference naming a class", Concat({Bytes("FF FF 01 00 05 00"), Ascii("CNode"),
                                                  Bytes("00 00 00 00 01 00 01 00")}),
       CArchiveException::badIndex},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Loading in(c.bytes);
    std::vector<std::unique_ptr<CObject>> loaded;
    EXPECT_EQ(ArchiveCause([&] {
                for (;;) loaded.emplace_back(in.ar.ReadObject(RUNTIME_CLASS(CArcNode)));
              }),
              c.cause);
  }
}

TEST(ArchiveObjects, AReferenceToAnObjectOfAnotherClassIsABadClass) {
  RegisterTestClasses();
  CArcOther other;
  const ByteVector bytes = Stored([&](CArchive& ar) { ar << &other << &other; });
  Loading in(bytes);
  std::unique_ptr<CObject> first(in.ar.ReadObject(nullptr));
  CArcNode* node = nullptr;
  EXPECT_EQ(ArchiveCause([&] { in.ar >> node; }), CArchiveException::badClass);
  EXPECT_EQ(node, nullptr);
}

TEST(ArchiveObjects, AnOwnedObjectMustBeNewNotAReference) {
  RegisterTestClasses();
  CArcOther other;
  const ByteVector bytes =
      Stored([&](CArchive& ar) { ar << &other << &other << static_cast<const CObject*>(nullptr) << &other; });
  Loading in(bytes);
  std::unique_ptr<CObject> first(in.ar.ReadOwnedObject(RUNTIME_CLASS(CArcOther)));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(in.ar.ReadObject(nullptr), first.get());
  EXPECT_EQ(in.ar.ReadOwnedObject(nullptr), nullptr);
  EXPECT_EQ(ArchiveCause([&] { in.ar.ReadOwnedObject(nullptr); }), CArchiveException::badIndex);
}

TEST(ArchiveObjects, IndicesFrom7FFFOnTakeTheBigForm) {
  RegisterTestClasses();
  // Class COther is index 1, its objects 2 .. 0x8001.
  std::vector<std::unique_ptr<CArcOther>> others;
  for (int i = 0; i < 0x8000; ++i) others.push_back(std::make_unique<CArcOther>());
  CArcNode n1(1), n2(2);
  const ByteVector bytes = Stored([&](CArchive& ar) {
    for (const auto& o : others) ar << o.get();
    ar << others[0x7FFC].get() << others[0x7FFD].get() << others.back().get() << others[0].get();
    ar << &n1 << &n2;  // class CNode takes index 0x8002, n1 0x8003, n2 0x8004
  });
  const ByteVector tail = Concat({Bytes("FE 7F"), Bytes("FF 7F FF 7F 00 00"), Bytes("FF 7F 01 80 00 00"), Bytes("02 00"),
                                  Bytes("FF FF 01 00 05 00"), Ascii("CNode"), Bytes("01 00 00 00 00 00"),
                                  Bytes("FF 7F 02 80 00 80 02 00 00 00 00 00")});
  const std::size_t head = 6 + 6 + 2 * (0x8000 - 1);
  ASSERT_EQ(bytes.size(), head + tail.size());
  EXPECT_BYTES_EQ(ByteVector(bytes.begin() + std::ptrdiff_t(head), bytes.end()), tail);

  Loading in(bytes);
  std::vector<std::unique_ptr<CObject>> loaded;
  for (int i = 0; i < 0x8000; ++i) loaded.emplace_back(in.ar.ReadObject(RUNTIME_CLASS(CArcOther)));
  EXPECT_EQ(in.ar.ReadObject(nullptr), loaded[0x7FFC].get());
  EXPECT_EQ(in.ar.ReadObject(nullptr), loaded[0x7FFD].get());
  EXPECT_EQ(in.ar.ReadObject(nullptr), loaded.back().get());
  EXPECT_EQ(in.ar.ReadObject(nullptr), loaded[0].get());
  CArcNode *m1 = nullptr, *m2 = nullptr;
  in.ar >> m1 >> m2;
  std::unique_ptr<CArcNode> own1(m1), own2(m2);
  ASSERT_NE(m2, nullptr);
  EXPECT_EQ(m1->value, 1);
  EXPECT_EQ(m2->value, 2);
}

TEST(ArchiveObjects, ClassTagsAloneRoundTrip) {
  RegisterTestClasses();
  const ByteVector bytes = Stored([](CArchive& ar) {
    ar.WriteClass(RUNTIME_CLASS(CArcNode));
    ar.WriteClass(RUNTIME_CLASS(CArcNode));
  });
  EXPECT_BYTES_EQ(bytes, Concat({Bytes("FF FF 01 00 05 00"), Ascii("CNode"), Bytes("01 80")}));
  Loading in(bytes);
  UINT schema = 0;
  EXPECT_EQ(in.ar.ReadClass(RUNTIME_CLASS(CObject), &schema), RUNTIME_CLASS(CArcNode));
  EXPECT_EQ(schema, 1u);
  EXPECT_EQ(in.ar.ReadClass(), RUNTIME_CLASS(CArcNode));
}

TEST(ArchiveObjects, NewClassRecordsStandAloneAndLeaveTheNumberingAlone) {
  RegisterTestClasses();
  CArcNode a(3), b(4);
  const ByteVector bytes = Stored([&](CArchive& ar) {
    ar.WriteNewClassRecord(RUNTIME_CLASS(CArcNode));
    ar.WriteNewClassRecord(RUNTIME_CLASS(CArcNode));
    ar << &a << &b;
  });
  const ByteVector record = Concat({Bytes("FF FF 01 00 05 00"), Ascii("CNode")});
  EXPECT_BYTES_EQ(bytes,
                  Concat({record, record, record, Bytes("03 00 00 00 00 00"), Bytes("01 80 04 00 00 00 00 00")}));

  Loading in(bytes);
  UINT schema = 0;
  EXPECT_EQ(in.ar.ReadNewClassRecord(RUNTIME_CLASS(CArcNode), &schema), RUNTIME_CLASS(CArcNode));
  EXPECT_EQ(schema, 1u);
  EXPECT_EQ(in.ar.ReadNewClassRecord(), RUNTIME_CLASS(CArcNode));
  CArcNode *p1 = nullptr, *p2 = nullptr;
  in.ar >> p1 >> p2;
  std::unique_ptr<CArcNode> own1(p1), own2(p2);
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(p2->value, 4);

  Loading wrongClass(bytes);
  EXPECT_EQ(ArchiveCause([&] { wrongClass.ar.ReadNewClassRecord(RUNTIME_CLASS(CArcOther)); }),
            CArchiveException::badClass);
  Loading notARecord(Bytes("01 80"));
  EXPECT_EQ(ArchiveCause([&] { notARecord.ar.ReadNewClassRecord(); }), CArchiveException::badClass);
}

TEST(ArchiveObjects, ObjectsWithoutASerialClassCannotBeStored) {
  CArcPlain plain;
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  EXPECT_THROW(ar << &plain, CNotSupportedException);
}

}  // namespace
