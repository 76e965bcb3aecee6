#include "kuv/stitch/regionfill/engine_records.h"

#include <gtest/gtest.h>

#include "platform/testkit/archive_bytes.h"

namespace kuv::regionfill {
namespace {

using plat::test::Bytes;
using plat::test::ByteVector;
using plat::test::Loaded;
using plat::test::Stored;

TEST(PtsInfoList, StoresTheCountAndFortyRawBytesAndLoadsBackEqual) {
  PtsInfoList vertices;
  vertices.AddTail(_tagPtsInfo{1, 2, 3, 4.0, 5.0, 7, 6});
  const ByteVector bytes = Stored([&](CArchive& ar) { SerializePtsInfoList(ar, vertices); });
  EXPECT_BYTES_EQ(bytes, Bytes("01 00"
                               "01 00 00 00  02 00 00 00  03 00 00 00  00 00 00 00"
                               "00 00 00 00 00 00 10 40  00 00 00 00 00 00 14 40"
                               "07 06 00 00 00 00 00 00"));
  PtsInfoList loaded;
  loaded.AddTail(_tagPtsInfo{});  // loading appends
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializePtsInfoList(ar, loaded); }), bytes.size());
  ASSERT_EQ(loaded.GetCount(), 2);
  EXPECT_EQ(loaded.GetTail(), vertices.GetHead());
}

TEST(DuanArrays, RoundTripAndZeroedGrowth) {
  TowelDuanArray towel;
  towel.SetSize(2);
  EXPECT_EQ(towel[1].x1, 0);
  EXPECT_EQ(towel[1].flag, 0);
  towel[0] = {10, 20, 30, 40, 1};
  towel[1] = {-1, -2, -3, -4, 0};
  const ByteVector bytes = Stored([&](CArchive& ar) { SerializeDuanArray(ar, towel); });
  ASSERT_EQ(bytes.size(), 2u + 40u);
  EXPECT_BYTES_EQ(ByteVector(bytes.begin(), bytes.begin() + 22),
                  Bytes("02 00  0A 00 00 00  14 00 00 00  1E 00 00 00  28 00 00 00  01 00 00 00"));
  TowelDuanArray loaded;
  Loaded(bytes, [&](CArchive& ar) { SerializeDuanArray(ar, loaded); });
  ASSERT_EQ(loaded.GetSize(), 2);
  EXPECT_EQ(loaded[1].y2, -4);
  EXPECT_EQ(loaded[0].flag, 1);

  SequinFillDuanArray sequins;
  sequins.Add({1, 2, 3, 4, 9});
  SequinFillDuanArray sequinsLoaded;
  Loaded(Stored([&](CArchive& ar) { SerializeDuanArray(ar, sequins); }),
         [&](CArchive& ar) { SerializeDuanArray(ar, sequinsLoaded); });
  ASSERT_EQ(sequinsLoaded.GetSize(), 1);
  EXPECT_EQ(sequinsLoaded[0].row, 9);

  EXPECT_THROW(towel.SetSize(-1), CInvalidArgException);
}

TEST(DuanArrays, ACountOfZeroLeavesNoBuffer) {
  TowelDuanArray loaded;
  loaded.SetSize(3);
  Loaded(Bytes("00 00"), [&](CArchive& ar) { SerializeDuanArray(ar, loaded); });
  EXPECT_EQ(loaded.GetSize(), 0);
  EXPECT_EQ(loaded.GetData(), nullptr);
}

TEST(DuanArrays, CountsTheArchiveCannotHoldRaiseEndOfFileBeforeAllocating) {
  // 50 000 records announced, 28 bytes behind the count.
  ByteVector bytes = Bytes("50 C3");
  bytes.resize(30);
  TowelDuanArray towel;
  int cause = -1;
  try {
    Loaded(bytes, [&](CArchive& ar) { SerializeDuanArray(ar, towel); });
  } catch (const CArchiveException& e) {
    cause = e.m_cause;
  }
  EXPECT_EQ(cause, CArchiveException::endOfFile);
  EXPECT_EQ(towel.GetData(), nullptr);
  PtsInfoList vertices;
  EXPECT_THROW(Loaded(bytes, [&](CArchive& ar) { SerializePtsInfoList(ar, vertices); }), CArchiveException);
  EXPECT_TRUE(vertices.IsEmpty());

  // One record announced, 19 bytes given: the count fits no record either.
  ByteVector truncated = Bytes("01 00");
  truncated.resize(2 + 19);
  EXPECT_THROW(Loaded(truncated, [&](CArchive& ar) { SerializeDuanArray(ar, towel); }), CArchiveException);
}

TEST(RawElements, NullBuffersWithACountAreRefusedAndShortReadsEndTheFile) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  tagTowelDuan* none = nullptr;
  EXPECT_THROW(SerializeElements20(none, 1, ar), CInvalidArgException);
  SerializeElements20(none, 0, ar);  // nothing to move
  _tagPtsInfo* noRecord = nullptr;
  EXPECT_THROW(ArchiveRaw40ByteElement(noRecord, ar), CInvalidArgException);
  ar.Close();

  tagSequinFillDuan records[2];
  EXPECT_THROW(Loaded(Bytes("01 02 03"), [&](CArchive& in) { SerializeElements20(records, 2, in); }),
               CArchiveException);
  _tagPtsInfo vertex;
  EXPECT_THROW(Loaded(ByteVector(39), [&](CArchive& in) { ArchiveRaw40ByteElement(&vertex, in); }), CArchiveException);
}

}  // namespace
}  // namespace kuv::regionfill
