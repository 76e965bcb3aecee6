// Design points, stitch points and group index lists through the archive.
#include <gtest/gtest.h>

#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

using testing::MemStream;

TEST(PointArchive, DesignPointSizeFollowsVersion) {
  for (auto [version, size] : {std::pair{8.88, 19u}, {8.85, 18u}, {20.0, 18u}}) {
    tagsu_dPOINT p{1.5, -2.5, 1, 4, 7};
    double v = version;
    MemStream s;
    EXPECT_EQ(s.Write([&](CArchive& ar) { SerializeSuDPoint(&p, ar, v); }), size) << version;
    tagsu_dPOINT q;
    EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeSuDPoint(&q, ar, v); }), 0u);
    EXPECT_EQ(q.x, 1.5);
    EXPECT_EQ(q.mark, 1);
    EXPECT_EQ(q.kind, 4);
    EXPECT_EQ(q.extra, size == 19u ? 7 : 0);
  }
}

TEST(PointArchive, ReadingThreePointsIntoTenLeavesThree) {
  DesignPointList source, target;
  for (int i = 0; i < 3; ++i) source.AddTail(tagsu_dPOINT{double(i), 0});
  for (int i = 0; i < 10; ++i) target.AddTail(tagsu_dPOINT{99, 99});
  double v = 8.88;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeSuDPointList(&source, ar, v); });
  s.Read([&](CArchive& ar) { SerializeSuDPointList(&target, ar, v); });
  ASSERT_EQ(target.GetCount(), 3);
  EXPECT_EQ(target.GetTail().x, 2.0);
}

TEST(PointArchive, StitchPointFrom40TakesSectionFromItsByte) {
  tagSTITCH_PT p;
  p.alternation = 0xFF;
  p.section = 7;
  double v = 4.0;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeStitchPt(&p, ar, v); });
  tagSTITCH_PT q;
  s.Read([&](CArchive& ar) { SerializeStitchPt(&q, ar, v); });
  EXPECT_EQ(q.alternation, 0xFF);
  EXPECT_EQ(q.section, 0xFFFF);
}

TEST(PointArchive, StitchPointFrom25HasIntCoordinates) {
  double v = 2.5;
  MemStream s;
  s.Write([&](CArchive& ar) {
    ar << INT(12) << INT(-7);                           // x, y
    ar << BYTE(0) << BYTE(0) << BYTE(0) << BYTE(3);     // first four bytes
    ar << BYTE(1) << BYTE(2) << BYTE(0x34) << BYTE(5);  // fifth, sixth, form mask byte, alternation
  });
  tagSTITCH_PT q;
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeStitchPt(&q, ar, v); }), 0u);
  EXPECT_EQ(q.x, 12.0);
  EXPECT_EQ(q.y, -7.0);
  EXPECT_EQ(q.kind, 3);
  EXPECT_EQ(q.formMask, 0x34);
  EXPECT_EQ(q.alternation, 5);
}

TEST(PointArchive, StitchPointRoundTripCurrentForm) {
  tagSTITCH_PT p{1, 2, 1, 1, 2, 3, 1, 4, 0x1234, 6, 150, 9, -5, 45.0};
  double v = 8.88;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeStitchPt(&p, ar, v); });
  tagSTITCH_PT q;
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeStitchPt(&q, ar, v); }), 0u);
  EXPECT_EQ(q.formMask, 0x1234);
  EXPECT_EQ(q.section, 150);
  EXPECT_EQ(q.sequinNumber, 9);
  EXPECT_EQ(q.value, -5);
  EXPECT_EQ(q.angle, 45.0);
}

GroupIndexList MakeGroups() {
  GroupIndexList groups;
  tagGROUP_INDEX plain;
  plain.first = OrdinalToSlot(0);
  plain.last = OrdinalToSlot(3);
  plain.flags = 1;
  plain.value = 41;
  groups.AddTail(plain);
  tagGROUP_INDEX ref = plain;
  ref.flags = WORD(kGroupReference << 8);
  ref.value = 42;
  ref.attached = new tagGroupPair{OrdinalToSlot(5), OrdinalToSlot(6)};
  groups.AddTail(ref);
  return groups;
}

TEST(PointArchive, GroupListRoundTripKeepsValuesAndNewPair) {
  for (double version : {7.2, 8.88, 50.0}) {
    GroupIndexList groups = MakeGroups();
    GroupIndexList read;
    double v = version;
    MemStream s;
    s.Write([&](CArchive& ar) { SerializeGroupIndexList(&groups, ar, v); });
    EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeGroupIndexList(&read, ar, v); }), 0u);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetHead().value, 41);
    EXPECT_EQ(read.GetTail().value, 42);
    EXPECT_EQ(GroupKindOf(read.GetTail()), kGroupReference);
    auto* pair = static_cast<tagGroupPair*>(read.GetTail().attached);
    ASSERT_NE(pair, nullptr);
    EXPECT_NE(pair, groups.GetTail().attached);
    EXPECT_EQ(SlotToOrdinal(pair->group), 5);
    EXPECT_EQ(SlotToOrdinal(pair->point), 6);
    ClearGroupIndexList(&groups);
    ClearGroupIndexList(&read);
  }
}

TEST(PointArchive, TruncatedListKeepsWhatWasRead) {
  DesignPointList source, target;
  for (int i = 0; i < 3; ++i) source.AddTail(tagsu_dPOINT{double(i), 0});
  double v = 8.88;
  MemStream s;
  s.Write([&](CArchive& ar) {
    ar << INT(5);
    for (tagsu_dPOINT& p : source) SerializeSuDPoint(&p, ar, v);
  });
  EXPECT_THROW(s.Read([&](CArchive& ar) { SerializeSuDPointList(&target, ar, v); }), CArchiveException);
  EXPECT_EQ(target.GetCount(), 3);
}

// Streams below 1.55 carry the pair or the connection record in every entry; a stream ending in or after it
// leaves the record with the entry, of the kind that frees it.
TEST(PointArchive, TruncatedOldGroupEntryKeepsItsRecordOwned) {
  const struct {
    const char* name;
    BYTE kind;
    BYTE loadedKind;
  } cases[] = {{"pair", kGroupPlain, kGroupReference}, {"connection", kGroupConnection, kGroupConnection}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemStream s;
    s.Write([&](CArchive& ar) {
      ar << INT(1) << INT(0) << INT(3) << BYTE(0) << c.kind << INT(5) << INT(6);
      if (c.kind == kGroupConnection) ar << 0.25;  // the connection record breaks off
    });
    GroupIndexList read;
    double v = 1.5;
    EXPECT_THROW(s.Read([&](CArchive& ar) { SerializeGroupIndexList(&read, ar, v); }), CArchiveException);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(GroupKindOf(read.GetHead()), c.loadedKind);
    EXPECT_NE(read.GetHead().attached, nullptr);
    ClearGroupIndexList(&read);
  }
}

}  // namespace
}  // namespace kuv
