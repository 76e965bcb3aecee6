#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/ptr_collections.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/geometry/dupfill/tests/dupfill_fixture.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/group.h"
#include "plintor/stitch/objects/run.h"

namespace plintor::dupfilltest {
namespace {

using K = CDupFillKernel;

void DeleteCurves(CCurveList* list) {
  if (!list) return;
  while (!list->IsEmpty()) delete list->RemoveHead();
  delete list;
}

// Runs every entry on the record; true when all four gave their failure value.
bool AllEntriesRefuse(CDupFillKernel& k) {
  int points = -1, records = -1;
  CGroup group;
  const bool refused = k.GenerateStitchPoints(&points) == nullptr && points == 0 &&
                       k.GenerateStitchRecords(&records) == nullptr && records == 0 &&
                       k.GenerateObjectGroup(&group) == 0;
  CCurveList* curves = k.GenerateOutlineCurves();
  DeleteCurves(curves);
  return refused && curves == nullptr;
}

TEST_F(DupFillTest, EntriesRefuseAnIncompleteRecord) {
  const std::vector<std::pair<std::string, std::function<void(CDupFillKernel&)>>> cases = {
      {"not ready", [](CDupFillKernel& k) { k.m_nState = 1; }},
      {"no motif", [](CDupFillKernel& k) { k.m_pMotif = nullptr; }},
      {"no outline", [](CDupFillKernel& k) { k.m_pOutlinePts = nullptr; }},
      {"no outline points", [](CDupFillKernel& k) { k.m_nOutlinePts = 0; }},
      {"lengths below a unit",
       [](CDupFillKernel& k) {
         k.m_dCopyLen = 0.99;
         k.m_dPitch = 0.5;
       }},
  };
  for (const auto& [name, spoil] : cases) {
    CDupFillKernel k;
    MakeReady(k);
    spoil(k);
    EXPECT_TRUE(AllEntriesRefuse(k)) << name;
    EXPECT_EQ(k.m_nSlots, 0) << name;
  }
}

TEST_F(DupFillTest, OutlineCurvesServeOnceWithOneBoxPerCopy) {
  CCurveList* curves = k_.GenerateOutlineCurves();
  ASSERT_NE(curves, nullptr);
  EXPECT_EQ(curves->GetCount(), k_.m_nSlots / 2);
  EXPECT_EQ(k_.m_nSlots, 8);
  EXPECT_EQ(k_.m_nState, 0);
  EXPECT_EQ(k_.m_pMotifBox, nullptr);
  EXPECT_EQ(k_.GenerateOutlineCurves(), nullptr);
  DeleteCurves(curves);
}

TEST_F(DupFillTest, EntriesWriteTheFirstSlotAsTheHandleLine) {
  int count = -1;
  ASSERT_NE(k_.GenerateStitchPoints(&count), nullptr);
  EXPECT_EQ(object_.m_para.ptRefStart, CPoint(0, 0));
  EXPECT_EQ(object_.m_para.ptRefEnd, CPoint(100, 0));

  // Along the chain the handle ends at the chain point found, before the copy's end is straightened.
  CDupFillKernel k;
  SetOutline({P(0, 0), P(100, 0), P(100, 400)});
  MakeReady(k);
  k.m_nMethod = DUPFILL_METHOD_CHAIN;
  k.m_nFitMode = DUPFILL_FIT_KEEP;
  k.m_dCopyLen = 150;
  k.m_dPitch = 200;
  CGroup group;
  ASSERT_EQ(k.GenerateObjectGroup(&group), 1);
  EXPECT_EQ(object_.m_para.ptRefEnd, CPoint(100, 0));  // the group leaves the handle line alone
  ASSERT_NE(k.GenerateStitchRecords(&count), nullptr);
  EXPECT_EQ(object_.m_para.ptRefStart, CPoint(0, 0));
  EXPECT_EQ(object_.m_para.ptRefEnd, CPoint(100, 50));
}

TEST_F(DupFillTest, WithoutACopyLengthCopiesAreOnlyMoved) {
  k_.m_dCopyLen = 0;
  k_.m_ptBaseA = POINT{10, 20};
  k_.m_ptBaseB = POINT{110, 20};
  int count = -1;
  ASSERT_NE(k_.GenerateStitchPoints(&count), nullptr);
  ASSERT_GE(k_.m_nSlots, 4);
  const POINT start = k_.m_pSlots[k_.m_nSlots - 2];
  EXPECT_GT(start.x, 0);
  const tagMATRIX3& m = k_.m_mPlace;
  EXPECT_EQ(m.m[0][0], 1);
  EXPECT_EQ(m.m[1][1], 1);
  EXPECT_EQ(m.m[0][1], 0);
  EXPECT_EQ(m.m[1][0], 0);
  POINT a = k_.m_ptBaseA;
  K::TransformPoint(a, m);
  EXPECT_EQ(a.x, start.x);
  EXPECT_EQ(a.y, start.y);
}

TEST_F(DupFillTest, SingleSlotKeepsTheMotifsSize) {
  k_.m_dCopyLen = 2000;
  k_.m_dPitch = 3000;
  int count = -1;
  ASSERT_NE(k_.GenerateStitchPoints(&count), nullptr);
  EXPECT_EQ(Slots(), (XYs{{0, 0}, {100, 0}}));  // pulled onto the circle of radius |AB|
  POINT b = k_.m_ptBaseB;
  K::TransformPoint(b, k_.m_mPlace);
  EXPECT_EQ(b.x, 100);

  // The preview boxes are not adjusted.
  CDupFillKernel k;
  MakeReady(k);
  k.m_dCopyLen = 2000;
  k.m_dPitch = 3000;
  DeleteCurves(k.GenerateOutlineCurves());
  EXPECT_EQ(k.m_pSlots[1].x, 1000);
}

TEST_F(DupFillTest, MirrorModesChooseTheCopyPerSlot) {
  CMotif plain;
  k_.m_pMotifAlt = &plain;
  const auto order = [&](int mode, int copies) {
    k_.m_nMirror = mode;
    std::string out;
    for (int c = 0; c < copies; ++c) out += k_.CopyFor(c) == &plain ? 'p' : 'm';
    return out;
  };
  EXPECT_EQ(order(DUPFILL_MIRROR_ALL, 4), "mmmm");
  EXPECT_EQ(order(DUPFILL_MIRROR_ODD, 4), "pmpm");
  EXPECT_EQ(order(DUPFILL_MIRROR_EVEN, 4), "mpmp");
  k_.m_pMotifAlt = nullptr;  // no unmirrored variant: every copy mirrored
  EXPECT_EQ(order(DUPFILL_MIRROR_ODD, 3), "mmm");
  EXPECT_EQ(order(DUPFILL_MIRROR_EVEN, 3), "mmm");
}

TEST_F(DupFillTest, StitchEntriesGiveTwelveByteRecordsInEveryMirrorMode) {
  static_assert(sizeof(tagCEED_POINT) == 12 && sizeof(tagNEEDLE_REC) == 12);
  for (int mode = 0; mode <= 3; ++mode) {
    CDupFillKernel k;
    MakeReady(k);
    k.m_nMirror = mode;
    int count = -1;
    const tagCEED_POINT* points = k.GenerateStitchPoints(&count);
    ASSERT_NE(points, nullptr) << "mode " << mode;
    EXPECT_EQ(count, 0);  // the motif's gatherers give nothing yet
    EXPECT_EQ(reinterpret_cast<const BYTE*>(points), Block() + k.m_nSlots * sizeof(POINT));
    // Modes 2 and 3 keep an unmirrored copy beside the mirrored one; every transformed copy is the kernel's.
    EXPECT_EQ(k.m_pMotifAlt != nullptr, mode >= 2) << "mode " << mode;
    EXPECT_EQ(k.m_bOwnMotif, mode != 0 ? 1 : 0) << "mode " << mode;
    if (mode != 0) {
      tagMATRIX3 mirror;
      K::MakeMirrorY(mirror, 0);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(k.m_mBase.m[r][c], mirror.m[r][c]);
    }
    k.Release();
    EXPECT_EQ(k.m_pMotifAlt, nullptr);
    EXPECT_EQ(k.m_bOwnMotif, 0);
  }
}

TEST_F(DupFillTest, ScratchExhaustionGivesTheFailureValueAndKeepsCopiesForTheRelease) {
  int count = -1;
  Attach(0);
  EXPECT_EQ(k_.GenerateStitchPoints(&count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(k_.m_nExitCode, DUPFILL_EXIT_LOW);
  // Room for the path, none for the walk's working copy at the high end.
  Attach(24);
  EXPECT_EQ(k_.GenerateStitchRecords(&count), nullptr);
  EXPECT_EQ(k_.m_nExitCode, DUPFILL_EXIT_HIGH);
  // The preview's list and box curve go with the failure.
  Attach(0);
  EXPECT_EQ(k_.GenerateOutlineCurves(), nullptr);
  EXPECT_EQ(k_.m_pCurveList, nullptr);
  EXPECT_EQ(k_.m_pMotifBox, nullptr);

  // Copies made by a run stay with the record when a later run fails, and the release deletes them.
  CDupFillKernel k;
  int deleted = 0;
  MakeReady(k);
  k.m_nMirror = DUPFILL_MIRROR_ODD;
  ASSERT_NE(k.GenerateStitchPoints(&count), nullptr);
  k.m_pMotif->m_listObject.AddTail(new TrackedMember(&deleted));
  k.m_pMotifAlt->m_listObject.AddTail(new TrackedMember(&deleted));
  k.AttachBlock(Block(), 0);
  EXPECT_EQ(k.GenerateStitchPoints(&count), nullptr);
  EXPECT_EQ(k.m_nExitCode, DUPFILL_EXIT_LOW);
  k.Release();
  EXPECT_EQ(deleted, 2);
}

TEST_F(DupFillTest, CopiesOfAMotifWithoutStitchesAddNothing) {
  int deleted = 0;
  motif_.m_listObject.AddTail(new TrackedMember(&deleted));
  tagMATRIX3 m;
  K::MakeTranslation(m, 10, 10);

  int count = 5;
  BYTE* low = k_.GetLow();
  k_.AppendCopyPoints(count, &motif_, m);
  k_.AppendCopyRecords(count, &motif_, m);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(k_.GetLow(), low);

  CMotif* copy = k_.MakePointCopy(&motif_, m);
  ASSERT_EQ(copy->m_listObject.GetCount(), 1);
  auto* run = dynamic_cast<CRun*>(copy->m_listObject.GetHead());
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->m_stitch.m_listNeedle.IsEmpty());
  K::ReleaseCopies(copy);

  // A member that cannot be cloned is left out; the motif's own members stay.
  CGroup group;
  k_.AddCopyToGroup(&group, &motif_, m);
  EXPECT_TRUE(group.m_members.IsEmpty());
  EXPECT_EQ(deleted, 0);
}

}  // namespace
}  // namespace plintor::dupfilltest
