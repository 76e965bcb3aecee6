// Group index lists: release, conversions between positions and ordinals, and list copies.
#include <gtest/gtest.h>

#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/list_copies.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::Group;
using testing::Pt;

// Ten points; point 4 is a Bezier control point, which the counts inside a group skip.
class GroupLists : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 10; ++i) m_points.AddTail(Pt(i, 0, i == 4 ? kPointBezierControl : kPointLine));
  }
  void TearDown() override {
    ClearGroupIndexList(&m_groups);
    ClearGroupIndexList(&m_ordinals);
    ClearGroupIndexList(&m_back);
  }
  POSITION At(int i) const { return m_points.FindIndex(i); }
  int IndexOf(POSITION pos) const {
    int i = 0;
    for (POSITION p = m_points.GetHeadPosition(); p; m_points.GetNext(p), ++i) {
      if (p == pos) return i;
    }
    return -1;
  }

  DesignPointList m_points;
  GroupIndexList m_groups;
  GroupIndexList m_ordinals;
  GroupIndexList m_back;
};

TEST_F(GroupLists, PositionsToOrdinalsAndBack) {
  const POSITION g0 = m_groups.AddTail(Group(At(0), At(2), 0, 1, 11));
  const POSITION g1 = m_groups.AddTail(Group(At(3), At(7), 1, 0, 12));
  tagGROUP_INDEX connection = Group(At(8), At(9), kGroupConnection, 0, 13);
  auto* info = new tagDirection_Info;
  info->firstPoint = Pt(1.5, 2.5);
  info->firstGroup = g1;
  info->firstPiece = At(6);  // the fourth point of g1, the third that counts
  info->secondGroup = g0;
  info->secondPiece = At(2);
  info->firstT = 0.25;
  connection.attached = info;
  m_groups.AddTail(connection);
  tagGROUP_INDEX reference = Group(At(5), At(5), kGroupReference);
  reference.attached = new tagGroupPair{g0, At(1)};
  m_groups.AddTail(reference);

  GroupIndexToOrdinals(m_points, m_groups, m_ordinals);
  ASSERT_EQ(m_ordinals.GetCount(), 4);
  EXPECT_EQ(SlotToOrdinal(m_ordinals.GetHead().first), 0);
  EXPECT_EQ(SlotToOrdinal(m_ordinals.GetHead().last), 2);
  EXPECT_EQ(m_ordinals.GetHead().value, 11);
  const auto& ordinalInfo = *static_cast<const tagDirection_Info*>(m_ordinals.GetAt(m_ordinals.FindIndex(2)).attached);
  EXPECT_EQ(SlotToOrdinal(ordinalInfo.firstGroup), 1);
  EXPECT_EQ(SlotToOrdinal(ordinalInfo.firstPiece), 2);
  EXPECT_EQ(SlotToOrdinal(ordinalInfo.secondGroup), 0);
  EXPECT_EQ(SlotToOrdinal(ordinalInfo.secondPiece), 2);
  EXPECT_EQ(ordinalInfo.firstT, 0.25);
  EXPECT_EQ(ordinalInfo.firstPoint.y, 2.5);
  const auto& ordinalPair = *static_cast<const tagGroupPair*>(m_ordinals.GetTail().attached);
  EXPECT_EQ(SlotToOrdinal(ordinalPair.group), 0);
  EXPECT_EQ(SlotToOrdinal(ordinalPair.point), 1);

  GroupIndexToPositions(m_points, m_ordinals, m_back);
  ASSERT_EQ(m_back.GetCount(), 4);
  POSITION original = m_groups.GetHeadPosition();
  for (POSITION pos = m_back.GetHeadPosition(); pos;) {
    const tagGROUP_INDEX& expected = m_groups.GetNext(original);
    const tagGROUP_INDEX& actual = m_back.GetNext(pos);
    EXPECT_EQ(actual.first, expected.first);
    EXPECT_EQ(actual.last, expected.last);
    EXPECT_EQ(actual.flags, expected.flags);
    EXPECT_EQ(actual.value, expected.value);
  }
  const auto& backInfo = *static_cast<const tagDirection_Info*>(m_back.GetAt(m_back.FindIndex(2)).attached);
  EXPECT_EQ(backInfo.firstGroup, m_back.FindIndex(1));
  EXPECT_EQ(IndexOf(backInfo.firstPiece), 6);
  EXPECT_EQ(backInfo.secondGroup, m_back.GetHeadPosition());
  EXPECT_EQ(IndexOf(backInfo.secondPiece), 2);
  const auto& backPair = *static_cast<const tagGroupPair*>(m_back.GetTail().attached);
  EXPECT_EQ(backPair.group, m_back.GetHeadPosition());
  EXPECT_EQ(IndexOf(backPair.point), 1);
}

TEST_F(GroupLists, AConnectionToAGroupThatIsGoneStoresMinusOne) {
  GroupIndexList other;
  const POSITION foreign = other.AddTail(Group(At(0), At(1)));
  tagGROUP_INDEX connection = Group(At(2), At(3), kGroupConnection);
  auto* info = new tagDirection_Info;
  info->firstGroup = foreign;
  info->firstPiece = At(1);
  connection.attached = info;
  m_groups.AddTail(connection);

  GroupIndexToOrdinals(m_points, m_groups, m_ordinals);
  const auto& ordinal = *static_cast<const tagDirection_Info*>(m_ordinals.GetHead().attached);
  EXPECT_EQ(SlotToOrdinal(ordinal.firstGroup), -1);
  EXPECT_EQ(SlotToOrdinal(ordinal.firstPiece), -1);
  EXPECT_EQ(SlotToOrdinal(ordinal.secondGroup), -1);

  GroupIndexToPositions(m_points, m_ordinals, m_back);
  const auto& back = *static_cast<const tagDirection_Info*>(m_back.GetHead().attached);
  EXPECT_EQ(back.firstGroup, nullptr);
  EXPECT_EQ(back.firstPiece, nullptr);
}

TEST_F(GroupLists, OrdinalsOutsideThePointListBecomeNull) {
  m_ordinals.AddTail(Group(OrdinalToSlot(-1), OrdinalToSlot(10)));
  m_ordinals.AddTail(Group(OrdinalToSlot(9), OrdinalToSlot(0)));
  GroupIndexToPositions(m_points, m_ordinals, m_back);
  EXPECT_EQ(m_back.GetHead().first, nullptr);
  EXPECT_EQ(m_back.GetHead().last, nullptr);
  EXPECT_EQ(m_back.GetTail().first, m_points.GetTailPosition());
  // A position that is not in the point list counts every point.
  DesignPointList elsewhere;
  elsewhere.AddTail(Pt(0, 0));
  m_groups.AddTail(Group(elsewhere.GetHeadPosition(), At(3)));
  GroupIndexToOrdinals(m_points, m_groups, m_ordinals);
  EXPECT_EQ(SlotToOrdinal(m_ordinals.GetHead().first), 10);
}

TEST_F(GroupLists, AReferenceToALaterEntryIsResolved) {
  tagGROUP_INDEX reference = Group(OrdinalToSlot(0), OrdinalToSlot(0), kGroupReference);
  reference.attached = new tagGroupPair{OrdinalToSlot(1), OrdinalToSlot(0)};
  m_ordinals.AddTail(reference);
  m_ordinals.AddTail(Group(OrdinalToSlot(7), OrdinalToSlot(9)));
  GroupIndexToPositions(m_points, m_ordinals, m_back);
  const auto& pair = *static_cast<const tagGroupPair*>(m_back.GetHead().attached);
  EXPECT_EQ(pair.group, m_back.GetTailPosition());
  EXPECT_EQ(IndexOf(pair.point), 7);
}

TEST_F(GroupLists, QuiltListKeepsPositionsAndCarriesTheAttachedPointer) {
  tagGROUP_INDEX entry = Group(OrdinalToSlot(2), OrdinalToSlot(12), 1, 1, 7);
  m_ordinals.AddTail(entry);
  QuiltGroupIndexList quilt;
  GroupIndexToQuiltList(m_ordinals, m_points, quilt);
  ASSERT_EQ(quilt.GetCount(), 1);
  EXPECT_EQ(quilt.GetHead().first, At(2));
  EXPECT_EQ(quilt.GetHead().last, nullptr);
  EXPECT_EQ(quilt.GetHead().flags, 0x0101u);
  EXPECT_EQ(quilt.GetHead().value, 7);
  EXPECT_EQ(quilt.GetHead().attached, nullptr);
}

TEST_F(GroupLists, ClearingFreesPayloadsOfKindsTwoAndThree) {
  m_groups.AddTail(Group(At(0), At(1), kGroupFromShaping));
  tagGROUP_INDEX connection = Group(At(0), At(1), kGroupConnection);
  connection.attached = new tagDirection_Info;
  m_groups.AddTail(connection);
  ClearGroupIndexList(&m_groups);
  EXPECT_TRUE(m_groups.IsEmpty());
  ClearGroupIndexList(nullptr);
}

// --- List copies ---

TEST_F(GroupLists, LinkedCopyRefersToTheCopysEntries) {
  m_groups.AddTail(Group(At(0), At(1)));
  m_groups.AddTail(Group(At(2), At(3)));
  const POSITION third = m_groups.AddTail(Group(At(5), At(6)));
  tagGROUP_INDEX shape = Group(At(7), At(9), kGroupConnection);
  auto* payload = new tagGroupShapePayload;
  payload->firstGroup = third;
  payload->firstPiece = At(6);
  GroupIndexList unrelated;
  payload->secondGroup = unrelated.AddTail(Group(nullptr, nullptr));
  shape.attached = payload;
  m_groups.AddTail(shape);

  CopyGroupIndexListLinked(m_back, m_groups);
  ASSERT_EQ(m_back.GetCount(), 4);
  const auto& copied = *static_cast<const tagGroupShapePayload*>(m_back.GetTail().attached);
  EXPECT_NE(&copied, payload);
  EXPECT_EQ(copied.firstGroup, m_back.FindIndex(2));
  EXPECT_EQ(copied.secondGroup, nullptr);
  EXPECT_EQ(copied.firstPiece, At(6));

  CopyGroupIndexList(m_ordinals, m_groups);  // the plain copy keeps the references as they are
  EXPECT_EQ(static_cast<const tagGroupShapePayload*>(m_ordinals.GetTail().attached)->firstGroup, third);
}

TEST_F(GroupLists, EntryCopyReplacesThePayload) {
  tagGROUP_INDEX source = Group(At(1), At(2), kGroupReference, 0, 5);
  tagGroupPair pair{At(1), At(2)};
  source.attached = &pair;
  tagGROUP_INDEX target = Group(nullptr, nullptr, kGroupConnection);
  target.attached = new tagDirection_Info;
  CopyGroupIndexEntry(target, source);
  ASSERT_NE(target.attached, nullptr);
  EXPECT_NE(target.attached, &pair);
  EXPECT_EQ(static_cast<tagGroupPair*>(target.attached)->point, At(2));
  EXPECT_EQ(target.value, 5);
  DeleteGroupPayload(GroupKindOf(target), target.attached);
}

TEST(ListCopies, CopiesReplaceTheTarget) {
  RhinestoneSchemeList source;
  source.AppendNew().iType = 2;
  RhinestoneSchemeList target;
  for (int i = 0; i < 5; ++i) target.AppendNew().iType = 9;
  CopyRhinestoneEntries(target, source);
  ASSERT_EQ(target.GetCount(), 1);
  EXPECT_EQ(target.GetHead()->iType, 2);
  EXPECT_NE(target.GetHead(), source.GetHead());

  DesignPointList points;
  DesignPointList emptyPoints;
  points.AddTail(Pt(1, 2));
  CopyPointList(points, emptyPoints);
  EXPECT_TRUE(points.IsEmpty());

  CStringList strings;
  strings.AddTail(CString(u"a"));
  CopyStringList(strings, strings);  // onto itself: unchanged
  EXPECT_EQ(strings.GetCount(), 1);

  StitchPointList stitches;
  StitchPointList stitchSource;
  tagSTITCH_PT stitch;
  stitch.angle = 12.0;
  stitch.sequinNumber = 3;
  stitchSource.AddTail(stitch);
  CopyStitchList(stitches, stitchSource);
  EXPECT_EQ(stitches.GetHead().angle, 12.0);
  EXPECT_EQ(stitches.GetHead().sequinNumber, 3);

  GroupIndexList groups;
  tagGROUP_INDEX withPayload;
  withPayload.flags = WORD(kGroupReference) << 8;
  withPayload.attached = new tagGroupPair{};
  groups.AddTail(withPayload);
  CopyGroupIndexList(groups, GroupIndexList());
  EXPECT_TRUE(groups.IsEmpty());
}

}  // namespace
}  // namespace kuv
