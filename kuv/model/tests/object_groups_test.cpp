// Groups spread a selection over their members; ungroup is one undo step; copies of group lists stand alone.
#include "kuv/model/object_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/model/undo.h"

namespace kuv {
namespace {

using test::Chain;

CCombine* Group(GroupList& groups, std::vector<long> members) {
  auto* group = new CCombine;
  for (long m : members) group->Members.AddTail(m);
  groups.AddTail(group);
  return group;
}

std::vector<long> MembersOf(const CCombine& group) { return {group.Members.begin(), group.Members.end()}; }

struct Groups : ::testing::Test {
  Groups() : chain({1, 2, 3, 4, 5, 6}) {
    canvas.m_pHead = chain.head;
    canvas.m_pTail = chain.tail;
    state.m_pCanvas = &canvas;
  }
  ~Groups() override {
    canvas.m_pHead = canvas.m_pTail = nullptr;
    FreeGroupList(canvas.m_Groups);
  }
  CDrawObject& Object(INT number) { return *chain.nodes[number - 1]->pObject; }
  std::vector<INT> Selected() {
    std::vector<INT> numbers;
    for (INT n = 1; n <= 6; ++n) {
      if (Object(n).IsSelected()) numbers.push_back(n);
    }
    return numbers;
  }

  Chain chain;
  CDesignContent canvas;
  tagDocEditState state;
};

TEST_F(Groups, OneSelectedMemberSelectsTheWholeGroup) {
  CCombine* picked = Group(canvas.m_Groups, {1, 3, 5});
  CCombine* other = Group(canvas.m_Groups, {2, 99, 4});  // 99 names no object
  other->bSelected = 1;
  Object(3).SetSelected(true);
  EXPECT_EQ(canvas.PropagateGroupSelection(state), 0);
  EXPECT_EQ(Selected(), (std::vector<INT>{1, 3, 5}));
  EXPECT_EQ(picked->bSelected, 1);
  EXPECT_EQ(other->bSelected, 0);  // none of its members is selected any more
  EXPECT_EQ(canvas.IsInSelectedGroup(5), 1);
  EXPECT_EQ(canvas.IsInSelectedGroup(4), 0);

  // Reshaping and sub-mode 13 leave the groups alone.
  Object(2).SetSelected(true);
  for (const INT mode : {3, 13}) {
    state.m_nSelectSubMode = mode;
    EXPECT_EQ(canvas.PropagateGroupSelection(state), mode);
    EXPECT_EQ(other->bSelected, 0);
  }
}

TEST_F(Groups, LockedMembersAreTakenForTheFirstSelectedGroupOnly) {
  Group(canvas.m_Groups, {1, 2});
  Group(canvas.m_Groups, {3, 4});
  Object(2).SetLocked(true);
  Object(4).SetLocked(true);
  Object(1).SetSelected(true);
  Object(3).SetSelected(true);
  state.m_bSelectHiddenMembers = 1;
  canvas.PropagateGroupSelection(state);
  EXPECT_EQ(Selected(), (std::vector<INT>{1, 2, 3}));
  EXPECT_TRUE(Object(2).IsLocked());  // selected, still locked
  EXPECT_EQ(state.m_bSelectHiddenMembers, 0);
}

TEST_F(Groups, UngroupFilesOneStepHoldingTheWholeList) {
  CEditBackUp store;
  state.m_pBackUp = &store;
  Group(canvas.m_Groups, {1, 2});
  Group(canvas.m_Groups, {3});
  Group(canvas.m_Groups, {4, 5});
  Object(1).SetSelected(true);
  Object(4).SetSelected(true);
  canvas.PropagateGroupSelection(state);

  UngroupCommand(canvas, state);
  ASSERT_EQ(canvas.m_Groups.GetCount(), 1);
  EXPECT_EQ(MembersOf(*canvas.m_Groups.GetHead()), (std::vector<long>{3}));
  ASSERT_EQ(store.m_UndoList.GetCount(), 1);
  const tagUNREDO_ITEM& step = *store.m_UndoList.GetHead();
  EXPECT_EQ(step.nKind, 11);
  ASSERT_EQ(step.Atoms.GetCount(), 1);
  const tagUNREDO_ATOM& atom = *step.Atoms.GetHead();
  EXPECT_EQ(atom.nOperation, 5);
  std::vector<std::vector<long>> kept;
  for (const CCombine* g : atom.Groups) kept.push_back(MembersOf(*g));
  EXPECT_EQ(kept, (std::vector<std::vector<long>>{{1, 2}, {3}, {4, 5}}));

  // Without a selection nothing is filed.
  for (INT n = 1; n <= 6; ++n) Object(n).SetSelected(false);
  UngroupCommand(canvas, state);
  EXPECT_EQ(store.m_UndoList.GetCount(), 1);
  EXPECT_EQ(canvas.m_Groups.GetCount(), 1);
}

TEST(GroupCopies, ACopiedListSharesNoMemberLists) {
  GroupList source, copy;
  Group(source, {1, 2})->bSelected = 1;
  Group(source, {7});
  Group(copy, {9});  // replaced
  source.GetHead()->Lookup.SetAt(1, nullptr);
  CopyGroupList(source, copy);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_NE(copy.GetHead(), source.GetHead());
  EXPECT_EQ(copy.GetHead()->bSelected, 1);
  EXPECT_EQ(MembersOf(*copy.GetHead()), (std::vector<long>{1, 2}));
  EXPECT_TRUE(copy.GetHead()->Lookup.IsEmpty());
  copy.GetHead()->Members.AddTail(3);
  EXPECT_EQ(MembersOf(*source.GetHead()), (std::vector<long>{1, 2}));
  FreeGroupList(source);
  FreeGroupList(copy);
}

}  // namespace
}  // namespace kuv
