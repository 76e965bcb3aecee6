// Cutting vector motif blocks down to one group, directly and through the library read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kuv/geometry/points/byte_scrambling.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/archive.h"
#include "kuv/resources/motif_group_extraction.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "kuv/resources/vector_motif_library.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr double kVersion = 8.9;

struct GroupSpec {
  INT first, last;
  BYTE kind, low;
  INT value;
};

// A scrambled motif block (a C allocation) of `count` points at x = 0, 1, ... and the given groups; kind-3 groups
// carry a pair record (group 0, point 1).
std::vector<BYTE> MakeBlock(int count, const std::vector<GroupSpec>& specs, double version = kVersion) {
  DesignPointList points;
  for (int i = 0; i < count; ++i) points.AddTail(tagsu_dPOINT{double(i), 0.5});
  GroupIndexList groups;
  for (const GroupSpec& s : specs) {
    tagGROUP_INDEX g;
    g.first = OrdinalToSlot(s.first);
    g.last = OrdinalToSlot(s.last);
    g.flags = WORD(s.low | (WORD(s.kind) << 8));
    g.value = s.value;
    if (s.kind == kGroupReference) g.attached = new tagGroupPair{OrdinalToSlot(0), OrdinalToSlot(1)};
    groups.AddTail(g);
  }
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << version;
    SerializeSuDPointList(&points, ar, version);
    SerializeGroupIndexList(&groups, ar, version);
    ar.Close();
  }
  ClearGroupIndexList(&groups);
  std::vector<BYTE> bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), UINT(bytes.size()));
  ScrambleBuffer(bytes.data(), INT(bytes.size()));
  return bytes;
}

BYTE* Allocated(const std::vector<BYTE>& bytes) {
  auto* block = static_cast<BYTE*>(std::malloc(bytes.size()));
  std::memcpy(block, bytes.data(), bytes.size());
  return block;
}

struct Motif {
  double version = 0;
  std::vector<double> xs;
  GroupIndexList groups;
  ~Motif() { ClearGroupIndexList(&groups); }
};

// Reads a scrambled block back.
void Decode(const BYTE* block, INT length, Motif& motif) {
  std::vector<BYTE> plain(block, block + length);
  UnscrambleBuffer(plain.data(), length);
  CMemFile file(plain.data(), UINT(length));
  CArchive ar(&file, CArchive::load);
  ar >> motif.version;
  DesignPointList points;
  SerializeSuDPointList(&points, ar, motif.version);
  SerializeGroupIndexList(&motif.groups, ar, motif.version);
  for (const tagsu_dPOINT& p : points) motif.xs.push_back(p.x);
}

class MotifGroups : public ::testing::Test {
 protected:
  void Extract(const std::vector<BYTE>& source, INT group, Motif& result) {
    BYTE* block = Allocated(source);
    INT length = INT(source.size());
    ExtractVectorMotifGroup(block, length, group);
    Decode(block, length, result);
    std::free(block);
  }
  const std::vector<BYTE> twoGroups_ = MakeBlock(10, {{0, 4, 0, 1, 11}, {5, 9, kGroupReference, 0, 22}});
};

TEST_F(MotifGroups, AGroupKeepsItsPointsAndItsRecord) {
  Motif m;
  Extract(twoGroups_, 1, m);
  EXPECT_EQ(m.version, kVersion);
  EXPECT_EQ(m.xs, (std::vector<double>{5, 6, 7, 8, 9}));
  ASSERT_EQ(m.groups.GetCount(), 1);
  const tagGROUP_INDEX& g = m.groups.GetHead();
  EXPECT_EQ(SlotToOrdinal(g.first), 0);
  EXPECT_EQ(SlotToOrdinal(g.last), 4);
  EXPECT_EQ(GroupKindOf(g), kGroupReference);
  EXPECT_EQ(g.value, 22);
  ASSERT_NE(g.attached, nullptr);
  EXPECT_EQ(SlotToOrdinal(static_cast<tagGroupPair*>(g.attached)->point), 1);
}

TEST_F(MotifGroups, ANumberOutsideTheListTakesTheFirstGroup) {
  for (INT group : {7, -1}) {
    Motif m;
    Extract(twoGroups_, group, m);
    EXPECT_EQ(m.xs, (std::vector<double>{0, 1, 2, 3, 4})) << group;
    EXPECT_EQ(m.groups.GetHead().value, 11);
  }
}

TEST_F(MotifGroups, AGroupBeyondThePointsLeavesNone) {
  Motif m;
  Extract(MakeBlock(4, {{2, 6, 0, 1, 5}}), 0, m);
  EXPECT_TRUE(m.xs.empty());
  ASSERT_EQ(m.groups.GetCount(), 1);
  EXPECT_EQ(SlotToOrdinal(m.groups.GetHead().last), -1);
}

TEST_F(MotifGroups, BadBlocksThrowAndLeaveTheCallersBlock) {
  const std::vector<BYTE> noGroups = MakeBlock(3, {});
  BYTE* block = Allocated(noGroups);
  INT length = INT(noGroups.size());
  EXPECT_THROW(ExtractVectorMotifGroup(block, length, 0), CInvalidArgException);
  EXPECT_EQ(std::vector<BYTE>(block, block + length), noGroups);  // still scrambled, still whole
  std::free(block);

  block = Allocated(twoGroups_);
  length = 12;  // cut short
  EXPECT_THROW(ExtractVectorMotifGroup(block, length, 0), CArchiveException);
  std::free(block);
}

TEST_F(MotifGroups, AFailedWriteLeavesTheCallersBlockValid) {
  BYTE* block = Allocated(twoGroups_);
  BYTE* const original = block;
  INT length = INT(twoGroups_.size());
  BYTE tooSmall[16];
  CMemFile scratch(tooSmall, sizeof tooSmall);  // cannot grow: the write fails
  scratch.SetLength(0);
  EXPECT_THROW(ExtractVectorMotifGroup(block, length, 1, scratch), CFileException);
  EXPECT_EQ(block, original);
  EXPECT_EQ(std::vector<BYTE>(block, block + length), twoGroups_);
  std::free(block);
}

TEST(MotifLibrary, AMarkedNameReadsOneGroup) {
  plat::test::TempProgramFolder program;
  ASSERT_EQ(CreateVectorMotifIndex(u"Vector"), 0);
  const std::vector<BYTE> leaf = MakeBlock(9, {{0, 2, 0, 1, 0}, {3, 5, 0, 1, 1}, {6, 8, 0, 1, 2}});
  ASSERT_EQ(AddVectorMotif(u"Vector", u"Leaf", INT(leaf.size()), leaf.data()), 0);
  BYTE* block = nullptr;
  INT length = 0;
  ASSERT_EQ(ReadVectorMotif(u"Vector", u"Leaf_#2", block, length), 0);
  Motif m;
  Decode(block, length, m);
  std::free(block);
  EXPECT_EQ(m.xs, (std::vector<double>{6, 7, 8}));
  EXPECT_EQ(m.groups.GetHead().value, 2);

  ASSERT_EQ(ReadVectorMotif(u"Vector", u"Leaf", block, length), 0);
  EXPECT_EQ(std::vector<BYTE>(block, block + length), leaf);
  std::free(block);
}

}  // namespace
}  // namespace kuv
