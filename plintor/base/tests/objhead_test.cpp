#include "plintor/base/objhead.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/testkit/archive_bytes.h"
#include "platform/testkit/golden.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

Bytes StoredHead(tagOBJ_HEAD head) {
  return Stored([&](CArchive& ar) { SerializeObjectHead(ar, head); });
}

Bytes StoredAttr(tagOBJ_ATTR attr) {
  return Stored([&](CArchive& ar) { SerializeObjectAttr(ar, attr); });
}

tagOBJ_HEAD SampleHead() {
  tagOBJ_HEAD head;
  head.m_nKind = 200;
  head.m_nExtra1 = 0x11223344;
  head.m_dCenterX = 12.5;
  head.m_dCenterY = -3.25;
  head.m_rcBound = RECT{-10, 5, 35, 8};
  head.m_ptCenter = POINT{12, 6};
  head.m_byState[HEAD_PRINTED] = 0;
  head.m_byState[HEAD_STATE4] = 7;
  head.m_nExtra2 = -99;
  return head;
}

TEST(ObjectHead, StoredAndLoadedByteForByteWithTheIntsTheResetKeeps) {
  const tagOBJ_HEAD head = SampleHead();
  const Bytes bytes = StoredHead(head);
  ASSERT_EQ(bytes.size(), 4u + 56u);
  EXPECT_EQ(At<int32_t>(bytes, 0), 0);  // version
  EXPECT_EQ(At<int32_t>(bytes, 4 + 0), 200);
  EXPECT_EQ(At<int32_t>(bytes, 4 + 4), 0x11223344);
  EXPECT_EQ(At<double>(bytes, 4 + 16), -3.25);
  EXPECT_EQ(At<int32_t>(bytes, 4 + 24), -10);
  EXPECT_EQ(At<int32_t>(bytes, 4 + 44), 6);
  EXPECT_EQ(bytes[4 + 49], 0);
  EXPECT_EQ(bytes[4 + 51], 7);
  EXPECT_EQ(At<int32_t>(bytes, 4 + 52), -99);

  tagOBJ_HEAD back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeObjectHead(ar, back); }), bytes.size());
  EXPECT_BYTES_EQ(StoredHead(back), bytes);

  // The reset leaves exactly the two extra ints alone.
  ResetObjectHead(&back);
  Bytes reset = StoredHead(tagOBJ_HEAD{});
  Put<int32_t>(reset, 4 + 4, 0x11223344);
  Put<int32_t>(reset, 4 + 52, -99);
  EXPECT_BYTES_EQ(StoredHead(back), reset);
}

TEST(ObjectHead, UnknownVersionStopsTheLoadAndKeepsTheHead) {
  Bytes bytes = StoredHead(SampleHead());
  Put<int32_t>(bytes, 0, 1);
  tagOBJ_HEAD kept;
  kept.m_nKind = 4;
  const Bytes before = StoredHead(kept);
  ExpectUnknownVersion(
      bytes, [&](CArchive& ar) { SerializeObjectHead(ar, kept); }, u"tagOBJ_HEAD", 1);
  EXPECT_EQ(StoredHead(kept), before);
  // A file ending inside the image keeps the head as well.
  Put<int32_t>(bytes, 0, 0);
  EXPECT_THROW(Loaded(Bytes(bytes.begin(), bytes.begin() + 30), [&](CArchive& ar) { SerializeObjectHead(ar, kept); }),
               CArchiveException);
  EXPECT_EQ(StoredHead(kept), before);
}

TEST(ObjectHead, FlagTestsSetsAndCopies) {
  tagOBJ_HEAD head;
  ResetObjectHead(&head);
  EXPECT_EQ(TestObjectHeadFlags(&head, 1, 15), 15);
  EXPECT_EQ(TestObjectHeadFlags(&head, 0, 15), 0);
  EXPECT_EQ(TestObjectHeadFlags(nullptr, 1, 15), 0);

  SetObjectHeadFlags(&head, 0, 2 | 8);
  EXPECT_EQ(head.m_byState[HEAD_PRINTED], 0);
  EXPECT_EQ(head.m_byState[HEAD_STATE4], 1);
  EXPECT_EQ(TestObjectHeadFlags(&head, 1, 15), 1 | 4);
  EXPECT_EQ(TestObjectHeadFlags(&head, 0, 15), 2 | 8);
  head.m_byState[HEAD_SHOWN] = 2;  // neither on nor cleared by "off"
  SetObjectHeadFlags(&head, 0, 1);
  EXPECT_EQ(head.m_byState[HEAD_SHOWN], 2);
  SetObjectHeadFlags(&head, 1, 15);
  EXPECT_EQ(TestObjectHeadFlags(&head, 1, 15), 15);

  // The copy maps mask 8, 4, 2 to the first three state bytes.
  const tagHEAD_FLAG_SOURCE source{5, {0, 0, 9}};
  CopyObjectHeadFlags(&head, &source, 8 | 2);
  EXPECT_EQ(head.m_byState[HEAD_SHOWN], 0);
  EXPECT_EQ(head.m_byState[HEAD_PRINTED], 1);
  EXPECT_EQ(head.m_byState[HEAD_SELECTABLE], 9);
}

TEST(ObjectHead, OffsetMovesAnEmptyRectangleAndBothCentres) {
  tagOBJ_HEAD head;
  ResetObjectHead(&head);
  OffsetObjectHead(&head, 7, -3);
  EXPECT_EQ(head.m_rcBound.left, 7);
  EXPECT_EQ(head.m_rcBound.top, -3);
  EXPECT_EQ(head.m_rcBound.right, 7);
  EXPECT_EQ(head.m_rcBound.bottom, -3);
  EXPECT_EQ(head.m_dCenterX, 7.0);
  EXPECT_EQ(head.m_dCenterY, -3.0);
  EXPECT_EQ(head.m_ptCenter, CPoint(7, -3));
  OffsetObjectHead(nullptr, 1, 1);

  head.m_rcBound = RECT{0, 0, 3, -5};
  SetObjectHeadCenter(&head, 0);
  EXPECT_EQ(head.m_dCenterX, 1.5);
  EXPECT_EQ(head.m_dCenterY, -2.5);
  EXPECT_EQ(head.m_ptCenter, CPoint(7, -3));
  SetObjectHeadCenter(&head, 1);
  EXPECT_EQ(head.m_ptCenter, CPoint(1, -2));
}

tagOBJ_ATTR SampleAttr() {
  tagOBJ_ATTR attr;
  attr.m_nRole = 13;
  attr.m_pOwner = &attr;
  attr.m_nAttr3 = 4;
  attr.m_byAttr4 = 5;
  attr.m_dFactor = 0.75;
  attr.m_crLine = 0x00123456;
  attr.m_nColorIndex = 199;
  attr.m_nAttr8 = 8;
  attr.m_byAttr9 = 0;
  attr.m_byAttr10 = 10;
  attr.m_nSubRecord[0] = 11;
  attr.m_nSubRecord[1] = 12;
  return attr;
}

// Offsets of the part versions in the version-1 block.
constexpr std::size_t kPartVersionAt[3] = {4, 17, 43};

TEST(ObjectAttr, VersionOneStoresThreePartsAndLoadsBackWithoutTheOwner) {
  const Bytes bytes = StoredAttr(SampleAttr());
  ASSERT_EQ(bytes.size(), 55u);
  EXPECT_EQ(At<int32_t>(bytes, 0), 1);
  for (std::size_t at : kPartVersionAt) EXPECT_EQ(At<int32_t>(bytes, at), 0) << at;
  EXPECT_EQ(At<int32_t>(bytes, 8), 13);
  EXPECT_EQ(bytes[16], 5);
  EXPECT_EQ(At<double>(bytes, 21), 0.75);
  EXPECT_EQ(At<uint32_t>(bytes, 29), 0x00123456u);
  EXPECT_EQ(bytes[42], 10);
  EXPECT_EQ(At<int32_t>(bytes, 51), 12);

  tagOBJ_ATTR back;
  back.m_pOwner = &back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeObjectAttr(ar, back); }), bytes.size());
  EXPECT_EQ(back.m_pOwner, nullptr);
  EXPECT_BYTES_EQ(StoredAttr(back), bytes);
}

TEST(ObjectAttr, UnknownBlockOrPartVersionStopsTheLoadAndKeepsTheBlock) {
  const Bytes good = StoredAttr(SampleAttr());
  struct Case {
    std::size_t at;
    const char16_t* record;
  };
  const Case cases[] = {{0, u"tagOBJ_ATTR"},
                        {kPartVersionAt[0], u"tagOBJ_ATTR part 1"},
                        {kPartVersionAt[1], u"tagOBJ_ATTR part 2"},
                        {kPartVersionAt[2], u"tagOBJ_ATTR part 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    Bytes bytes = good;
    Put<int32_t>(bytes, c.at, c.at == 0 ? 2 : 1);
    tagOBJ_ATTR kept;
    kept.m_pOwner = &kept;
    ExpectUnknownVersion(
        bytes, [&](CArchive& ar) { SerializeObjectAttr(ar, kept); }, c.record, c.at == 0 ? 2 : 1);
    EXPECT_EQ(StoredAttr(kept), StoredAttr(tagOBJ_ATTR{}));
    EXPECT_EQ(kept.m_pOwner, &kept);
  }
}

TEST(ObjectAttr, VersionZeroFillsTheFirstTenFieldsAndKeepsTheSubRecord) {
  Bytes bytes(4 + 40, 0xEE);  // filler bytes are ignored
  Put<int32_t>(bytes, 0, 0);
  Put<int32_t>(bytes, 4 + 0, 14);
  Put<int32_t>(bytes, 4 + 4, 0x12345678);  // the old owner slot: never a pointer
  Put<int32_t>(bytes, 4 + 8, -7);
  bytes[4 + 12] = 3;
  Put<double>(bytes, 4 + 16, 2.5);
  Put<uint32_t>(bytes, 4 + 24, 0xFF);
  Put<int32_t>(bytes, 4 + 28, 42);
  Put<int32_t>(bytes, 4 + 32, 6);
  bytes[4 + 36] = 0;
  bytes[4 + 37] = 1;
  tagOBJ_ATTR attr = SampleAttr();
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeObjectAttr(ar, attr); }), bytes.size());
  EXPECT_EQ(attr.m_nRole, 14);
  EXPECT_EQ(attr.m_pOwner, nullptr);
  EXPECT_EQ(attr.m_nAttr3, -7);
  EXPECT_EQ(attr.m_byAttr4, 3);
  EXPECT_EQ(attr.m_dFactor, 2.5);
  EXPECT_EQ(attr.m_crLine, 0xFFu);
  EXPECT_EQ(attr.m_nColorIndex, 42);
  EXPECT_EQ(attr.m_nAttr8, 6);
  EXPECT_EQ(attr.m_byAttr9, 0);
  EXPECT_EQ(attr.m_byAttr10, 1);
  EXPECT_EQ(attr.m_nSubRecord[0], 11);
  EXPECT_EQ(attr.m_nSubRecord[1], 12);
}

TEST(ObjectAttr, InitAndStyleCopy) {
  tagOBJ_ATTR attr = SampleAttr();
  InitObjectAttr(&attr);
  EXPECT_EQ(StoredAttr(attr), StoredAttr(tagOBJ_ATTR{}));
  EXPECT_EQ(attr.m_pOwner, nullptr);

  tagOBJ_ATTR dst;
  const tagOBJ_ATTR src = SampleAttr();
  EXPECT_EQ(CopyObjectAttrStyle(&dst, &src), 1);
  EXPECT_EQ(dst.m_dFactor, 0.75);
  EXPECT_EQ(dst.m_crLine, 0x00123456u);
  EXPECT_EQ(dst.m_nColorIndex, 199);
  EXPECT_EQ(dst.m_nSubRecord[1], 12);
  EXPECT_EQ(dst.m_nRole, 0);  // the role is no style
  ClearAttrSubRecord(&dst);
  EXPECT_EQ(dst.m_nSubRecord[0], 0);
  EXPECT_EQ(dst.m_nSubRecord[1], 0);
}

TEST(ObjectRecords, MatrixIsNineDoublesRowByRow) {
  tagMATRIX3 m{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9.5}}};
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeMatrix3(ar, m); });
  ASSERT_EQ(bytes.size(), 72u);
  EXPECT_EQ(At<double>(bytes, 8), 2.0);
  EXPECT_EQ(At<double>(bytes, 24), 4.0);
  tagMATRIX3 back{};
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeMatrix3(ar, back); }), 72u);
  EXPECT_EQ(std::memcmp(&back, &m, sizeof m), 0);
}

TEST(ObjectRecords, ModifyRequestDefaultsAndOperationScopes) {
  tagMODIFY_REQ request;
  request.m_nOperation = 5;
  request.m_nCount = 3;
  request.m_pParam = &request;
  request.m_rect = RECT{1, 2, 3, 4};
  request.m_list.AddTail(static_cast<CObject*>(nullptr));
  InitModifyRequest(&request);
  EXPECT_EQ(request.m_nOperation, -1);
  EXPECT_EQ(request.m_nCount, 1);
  EXPECT_EQ(request.m_pParam, nullptr);
  EXPECT_TRUE(CRect(request.m_rect).IsRectNull());
  EXPECT_TRUE(request.m_list.IsEmpty());

  const struct {
    int op;
    int scope;
  } cases[] = {{0, 5},   {3, 5},   {100, 5}, {103, 5}, {200, 5}, {300, 5}, {201, 4}, {202, 4}, {400, 2},
               {401, 2}, {402, 3}, {403, 1}, {404, 1}, {7, 0},   {4, 0},   {203, 0}, {405, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(GetModifyOpScope(c.op), c.scope) << c.op;
}

}  // namespace
}  // namespace plintor
