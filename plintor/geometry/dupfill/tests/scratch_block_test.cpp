#include <gtest/gtest.h>

#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/geometry/dupfill/tests/dupfill_fixture.h"

namespace plintor::dupfilltest {
namespace {

TEST_F(DupFillTest, EndsMayMeetExactlyButNotPass) {
  Attach(64);
  BYTE* start = Block();
  EXPECT_EQ(RunToExit(k_.m_exitPoint, [&] {
    EXPECT_EQ(k_.AllocHigh(3, 8), start + 40);
    EXPECT_EQ(k_.AllocLow(10, 4), start);
  }),
            0);
  EXPECT_EQ(k_.GetFreeSize(), 0);

  EXPECT_EQ(RunToExit(k_.m_exitPoint, [&] {
    k_.AllocLow(1, 1);
    ADD_FAILURE() << "the request must end the run";
  }),
            DUPFILL_EXIT_LOW);
  EXPECT_EQ(k_.m_nExitCode, DUPFILL_EXIT_LOW);

  k_.SetLow(start + 8);
  EXPECT_EQ(RunToExit(k_.m_exitPoint, [&] { k_.AllocHigh(33, 1); }), DUPFILL_EXIT_HIGH);
  EXPECT_EQ(k_.m_nExitCode, DUPFILL_EXIT_HIGH);
  EXPECT_EQ(k_.m_pHigh, start + 40);  // the high end stays
}

TEST_F(DupFillTest, HighBlocksMoveAndGoBackInOrder) {
  Attach(64);
  BYTE* start = Block();
  BYTE* low = k_.AllocLow(2, 8);
  low[0] = 7;
  BYTE* parked = k_.MoveLowToHigh(low, 16);
  EXPECT_EQ(parked, start + 48);
  EXPECT_EQ(parked[0], 7);
  EXPECT_EQ(k_.GetLow(), start);
  k_.FreeHigh(17);  // past the block end: ignored
  EXPECT_EQ(k_.m_pHigh, start + 48);
  k_.FreeHigh(16);
  EXPECT_EQ(k_.m_pHigh, start + 64);
}

TEST_F(DupFillTest, PlainMotifIsUsedItselfAndReleaseDeletesOnlyTheAlternate) {
  int ownDeleted = 0, altDeleted = 0;
  motif_.m_listObject.AddTail(new TrackedMember(&ownDeleted));
  int count = -1;
  ASSERT_NE(k_.GenerateStitchPoints(&count), nullptr);
  EXPECT_EQ(k_.m_pMotif, &motif_);
  EXPECT_EQ(k_.m_bOwnMotif, 0);
  EXPECT_EQ(k_.m_pMotifAlt, nullptr);

  auto* alternate = new CMotif;
  alternate->m_listObject.AddTail(new TrackedMember(&altDeleted));
  alternate->m_listObject.AddTail(new TrackedMember(&altDeleted));
  k_.m_pMotifAlt = alternate;
  k_.Release();
  EXPECT_EQ(altDeleted, 2);
  EXPECT_EQ(k_.m_pMotifAlt, nullptr);
  EXPECT_EQ(ownDeleted, 0);
  EXPECT_EQ(k_.m_pMotif, &motif_);
}

TEST_F(DupFillTest, ReleaseDeletesTheKernelsOwnCopiesOnce) {
  int deleted = 0;
  auto* copy = new CMotif;
  copy->m_listObject.AddTail(new TrackedMember(&deleted));
  auto* alternate = new CMotif;
  alternate->m_listObject.AddTail(new TrackedMember(&deleted));
  k_.m_pMotif = copy;
  k_.m_bOwnMotif = 1;
  k_.m_pMotifAlt = alternate;
  k_.Release();
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(k_.m_bOwnMotif, 0);
  k_.Release();  // and again by the destructor: nothing left to delete
  EXPECT_EQ(deleted, 2);
}

}  // namespace
}  // namespace plintor::dupfilltest
