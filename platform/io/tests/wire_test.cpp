#include "platform/io/wire.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "platform/io/archive.h"
#include "platform/testkit/testkit.h"

using plat::test::Bytes;
using plat::test::ByteVector;

namespace {

// In memory the owner pointer takes 8 bytes and moves the fields after it; on the wire it is a 4-byte slot, as in
// the 32-bit build the record comes from.
struct WireSample {
  INT kind;
  double x;
  char16_t name[4];
  void* owner;
  BYTE flag;
};

struct WireOuter {
  SHORT id;
  WireSample items[2];
};

}  // namespace

template <>
struct plat::WireTraits<WireSample>
    : plat::wire::Layout<WireSample, 32,
                         plat::wire::Field<&WireSample::kind, 0>,
                         plat::wire::Pad<4, 4>,
                         plat::wire::Field<&WireSample::x, 8>,
                         plat::wire::Field<&WireSample::name, 16>,
                         plat::wire::Slot<&WireSample::owner, 24>,
                         plat::wire::Field<&WireSample::flag, 28>,
                         plat::wire::Pad<29, 3>> {};

template <>
struct plat::WireTraits<WireOuter>
    : plat::wire::Layout<WireOuter, 72,
                         plat::wire::Field<&WireOuter::id, 0>,
                         plat::wire::Pad<2, 6>,
                         plat::wire::Field<&WireOuter::items, 8>> {};

static_assert(plat::WireTraits<WireSample>::size == 32);
static_assert(plat::WireTraits<WireOuter>::size == 72);
static_assert(sizeof(WireSample) != 32, "the in-memory record differs from the stored one");

namespace {

const char* const kSampleBytes =
    "03 00 00 00  00 00 00 00  00 00 00 00 00 00 F8 3F"
    "41 00 62 00 2D 4E 00 00  00 00 00 00  07 00 00 00";

WireSample MakeSample() {
  static int someOwner;
  WireSample s{};
  s.kind = 3;
  s.x = 1.5;
  std::memcpy(s.name, u"Ab中", 4 * sizeof(char16_t));
  s.owner = &someOwner;
  s.flag = 7;
  return s;
}

template <class T>
ByteVector Encode(const T& record) {
  ByteVector bytes(plat::WireTraits<T>::size, 0xCC);
  plat::wire::Writer w(bytes);
  plat::WireTraits<T>::Write(w, record);
  EXPECT_EQ(w.Offset(), bytes.size());
  return bytes;
}

void ExpectSameFields(const WireSample& a, const WireSample& b) {
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(std::memcmp(a.name, b.name, sizeof a.name), 0);
  EXPECT_EQ(a.flag, b.flag);
}

TEST(WireLayout, WritesFieldsAtTheirOffsetsWithZeroPaddingAndAnEmptySlot) {
  EXPECT_BYTES_EQ(Encode(MakeSample()), Bytes(kSampleBytes));
}

TEST(WireLayout, ReadingSkipsPaddingAndGivesNullForTheSlot) {
  // Stale padding and a stored pointer value, as old files hold them.
  ByteVector bytes = Bytes(kSampleBytes);
  for (std::size_t i : {4, 5, 6, 7, 29, 30, 31}) bytes[i] = 0xAB;
  bytes[24] = 0x10;
  bytes[27] = 0x08;
  WireSample back{};
  back.owner = &back;
  plat::wire::Reader r(bytes);
  plat::WireTraits<WireSample>::Read(r, back);
  EXPECT_EQ(r.Offset(), 32u);
  ExpectSameFields(back, MakeSample());
  EXPECT_EQ(back.owner, nullptr);
}

TEST(WireLayout, NestedRecordsAndArraysOfThemFollowTheirOwnLayouts) {
  WireOuter outer{};
  outer.id = -2;
  outer.items[0] = MakeSample();
  outer.items[1] = MakeSample();
  outer.items[1].kind = 4;
  const ByteVector bytes = Encode(outer);
  ByteVector second = Bytes(kSampleBytes);
  second[0] = 4;
  EXPECT_BYTES_EQ(bytes, [&] {
    ByteVector expected = Bytes("FE FF 00 00 00 00 00 00");
    const ByteVector first = Bytes(kSampleBytes);
    expected.insert(expected.end(), first.begin(), first.end());
    expected.insert(expected.end(), second.begin(), second.end());
    return expected;
  }());

  WireOuter back{};
  plat::wire::Reader r(bytes);
  plat::WireTraits<WireOuter>::Read(r, back);
  EXPECT_EQ(back.id, -2);
  ExpectSameFields(back.items[0], outer.items[0]);
  ExpectSameFields(back.items[1], outer.items[1]);
}

TEST(WireLayout, SlotsCarryOrdinalsInHandWrittenCodecs) {
  std::array<BYTE, 8> bytes{};
  plat::wire::Writer w(bytes);
  w.Slot(5);
  w.Slot();
  EXPECT_BYTES_EQ(bytes, Bytes("05 00 00 00 00 00 00 00"));
  plat::wire::Reader r(bytes);
  EXPECT_EQ(r.Slot(), 5u);
  EXPECT_EQ(r.Slot(), 0u);
}

TEST(WireLayout, RunningPastTheSpanThrows) {
  std::array<BYTE, 3> bytes{};
  plat::wire::Reader r(bytes);
  try {
    r.Get<INT>();
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
  plat::wire::Writer w(bytes);
  w.Put<WORD>(1);
  try {
    w.Put<WORD>(2);
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::bufferFull);
  }
}

TEST(WireArchive, RecordsGoThroughAnArchiveAsTheirStoredBytes) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    plat::wire::Write(ar, MakeSample());
    ar.Close();
  }
  ByteVector stored(std::size_t(file.GetLength()));
  file.SeekToBegin();
  file.Read(stored.data(), UINT(stored.size()));
  EXPECT_BYTES_EQ(stored, Bytes(kSampleBytes));

  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    WireSample back{};
    plat::wire::Read(ar, back);
    ExpectSameFields(back, MakeSample());
  }

  file.SetLength(31);
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  WireSample back{};
  try {
    plat::wire::Read(ar, back);
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
}

TEST(WireArchive, ElementRunsOfRecordsUseTheLayout) {
  WireSample items[2] = {MakeSample(), MakeSample()};
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    SerializeElements(ar, items, 2);
  }
  EXPECT_EQ(file.GetLength(), 64u);
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  WireSample back[2] = {};
  SerializeElements(ar, back, 2);
  ExpectSameFields(back[0], items[0]);
  ExpectSameFields(back[1], items[1]);
}

}  // namespace
