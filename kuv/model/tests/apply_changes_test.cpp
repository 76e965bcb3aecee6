// Carrying a parameter dialog's changes into the sets of the selected objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/record_slots.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::CountRecords;

std::unique_ptr<tagStitchParmSet> Defaults(InputStyle style) {
  auto set = std::make_unique<tagStitchParmSet>();
  set->m_byInputStyle = BYTE(style);
  LoadStitchParmDefaults(*set, nullptr);
  return set;
}

std::unique_ptr<tagStitchParmSet> CopyOf(const tagStitchParmSet& source) {
  auto set = std::make_unique<tagStitchParmSet>();
  CopyKindRecord(*set, source);
  return set;
}

// A dialog opened on `current`: the editing state holds the set it edits and the copy from before.
struct DialogEdit {
  explicit DialogEdit(const tagStitchParmSet& current) {
    state.m_pEditedParm = CopyOf(current);
    state.m_pParmBeforeEdit = CopyOf(current);
  }
  tagStitchParmSet& Edited() { return *state.m_pEditedParm; }
  BYTE ApplyTo(tagStitchParmSet& target, ObjectKind kind, INT mode = 0) {
    return target.ApplyChanges(state, INT(kind), mode);
  }
  tagDocEditState state;
};

TEST(ApplyChanges, AnEditedSatinValueReachesEverySelectedSatinObject) {
  const auto current = Defaults(InputStyle::OppositeEdge);
  DialogEdit dialog(*current);
  dialog.Edited().m_pSatin->m_dSpacing = 2.5;

  for (const double own : {1.0, 1.5, 2.2}) {
    auto target = CopyOf(*current);
    target->m_pSatin->m_dSpacing = own;
    target->m_pSatin->m_dRandom = own / 10;
    EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsChanged);
    EXPECT_EQ(target->m_pSatin->m_dSpacing, 2.5);
    EXPECT_EQ(target->m_pSatin->m_dRandom, own / 10);
  }

  // An object sewn as tatami becomes satin with the whole edited record, which alone is no change.
  auto tatami = CopyOf(*current);
  tatami->m_byStitchType = BYTE(StitchType::Tatami);
  tatami->m_pSatin.reset();
  EXPECT_EQ(dialog.ApplyTo(*tatami, ObjectKind::OppositeEdge), kParmsUnchanged);
  EXPECT_EQ(tatami->m_byStitchType, BYTE(StitchType::Satin));
  ASSERT_TRUE(tatami->m_pSatin);
  EXPECT_TRUE(*tatami->m_pSatin == *dialog.Edited().m_pSatin);
}

TEST(ApplyChanges, ClosingWithoutChangesChangesNothing) {
  for (const auto& [style, kind] : {std::pair{InputStyle::OppositeEdge, ObjectKind::OppositeEdge},
                                    std::pair{InputStyle::CompoundFill, ObjectKind::CompoundFill},
                                    std::pair{InputStyle::Adjust, ObjectKind::Adjust}}) {
    const auto current = Defaults(style);
    DialogEdit dialog(*current);
    auto target = CopyOf(*current);
    target->m_OuterLine.m_dJumpLength = 3.0;
    const int records = CountRecords(*target);
    EXPECT_EQ(dialog.ApplyTo(*target, kind), kParmsUnchanged);
    EXPECT_EQ(CountRecords(*target), records);
    EXPECT_EQ(target->m_OuterLine.m_dJumpLength, 3.0);
  }
}

TEST(ApplyChanges, DoublesCountOnlyWhenTheyChangedExactly) {
  const auto current = Defaults(InputStyle::OppositeEdge);
  current->m_pSatin->m_dSpacing = 0.3;
  DialogEdit dialog(*current);
  auto target = CopyOf(*current);
  dialog.Edited().m_pSatin->m_dSpacing = 0.3;  // retyped: the same number
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsUnchanged);
  dialog.Edited().m_pSatin->m_dSpacing = std::nextafter(0.3, 1.0);
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsChanged);
  EXPECT_EQ(target->m_pSatin->m_dSpacing, std::nextafter(0.3, 1.0));
}

TEST(ApplyChanges, ANewStitchTypeIsCopiedWithItsRecord) {
  const auto current = Defaults(InputStyle::OppositeEdge);
  DialogEdit dialog(*current);
  dialog.Edited().m_byStitchType = BYTE(StitchType::Tatami);
  dialog.Edited().m_pTatami->m_dLength = 6.0;
  auto target = CopyOf(*current);
  target->m_pSatin->m_dSpacing = 1.0;
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsStitchTypeChanged);
  EXPECT_EQ(target->m_byStitchType, BYTE(StitchType::Tatami));
  EXPECT_EQ(target->m_pTatami->m_dLength, 6.0);
  EXPECT_EQ(target->m_pSatin->m_dSpacing, 1.0);

  // Zigzag takes its own record and leaves the tatami record alone.
  dialog.Edited().m_byStitchType = BYTE(StitchType::Zigzag);
  EnsureRecord(dialog.Edited().m_pZigzag).m_dSpacing = 0.7;
  target->m_pTatami->m_dLength = 5.0;
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsStitchTypeChanged);
  EXPECT_EQ(target->m_pZigzag->m_dSpacing, 0.7);
  EXPECT_EQ(target->m_pTatami->m_dLength, 5.0);

  // Manual single stitches have no record: the targets keep their stitch types.
  dialog.Edited().m_byStitchType = BYTE(StitchType::ManualSingle);
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsStitchTypeChanged);
  EXPECT_EQ(target->m_byStitchType, BYTE(StitchType::Zigzag));
}

TEST(ApplyChanges, RunningStitchIsCarriedOnlyForItsOwnStyles) {
  auto current = Defaults(InputStyle::OppositeEdge);
  current->m_byStitchType = BYTE(StitchType::Running);
  DialogEdit dialog(*current);
  dialog.Edited().m_pRun->m_dLength = 4.0;
  auto target = Defaults(InputStyle::OppositeEdge);
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsUnchanged);
  EXPECT_EQ(target->m_byStitchType, BYTE(StitchType::Satin));
  EXPECT_EQ(target->m_pRun->m_dLength, 2.5);

  // Chosen anew it is not copied either.
  DialogEdit switched(*Defaults(InputStyle::OppositeEdge));
  switched.Edited().m_byStitchType = BYTE(StitchType::Running);
  switched.Edited().m_pRun->m_dLength = 4.0;
  EXPECT_EQ(switched.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsStitchTypeChanged);
  EXPECT_EQ(target->m_byStitchType, BYTE(StitchType::Satin));
  EXPECT_EQ(target->m_pRun->m_dLength, 2.5);

  // An adjust line carries it.
  auto adjust = Defaults(InputStyle::Adjust);
  DialogEdit adjustDialog(*adjust);
  adjustDialog.Edited().m_pRun->m_dLength = 4.0;
  EXPECT_EQ(adjustDialog.ApplyTo(*adjust, ObjectKind::Adjust), kParmsChanged);
  EXPECT_EQ(adjust->m_pRun->m_dLength, 4.0);
}

TEST(ApplyChanges, ConnectionChangesAreChanges) {
  const auto opposite = Defaults(InputStyle::OppositeEdge);
  DialogEdit dialog(*opposite);
  dialog.Edited().m_OuterLine.m_dTrimLength = 2.0;
  auto target = CopyOf(*opposite);
  EXPECT_GE(dialog.ApplyTo(*target, ObjectKind::OppositeEdge), kParmsChanged);
  EXPECT_EQ(target->m_OuterLine.m_dTrimLength, 2.0);

  const auto adjust = Defaults(InputStyle::Adjust);
  DialogEdit adjustDialog(*adjust);
  adjustDialog.Edited().m_InnerLine.m_byStyle = 0;
  auto adjustTarget = CopyOf(*adjust);
  EXPECT_EQ(adjustDialog.ApplyTo(*adjustTarget, ObjectKind::Adjust), kParmsStitchTypeChanged);

  // Mode 100 copies both blocks whole and answers 0.
  auto other = CopyOf(*opposite);
  other->m_InnerLine.m_dRunLength = 9.0;
  EXPECT_EQ(dialog.ApplyTo(*other, ObjectKind::OppositeEdge, kApplyConnectionsOnly), kParmsUnchanged);
  EXPECT_TRUE(other->m_OuterLine == dialog.Edited().m_OuterLine);
  EXPECT_EQ(other->m_InnerLine.m_dRunLength, dialog.Edited().m_InnerLine.m_dRunLength);
}

TEST(ApplyChanges, EffectRecordsByObjectKind) {
  const auto centre = Defaults(InputStyle::CentreLine);
  // A centre-line object always ends with smart corners, taken from the edited set when it has them.
  for (const bool editedHasCorners : {false, true}) {
    DialogEdit dialog(*centre);
    if (editedHasCorners) {
      EnsureRecord(dialog.Edited().m_pAngleEffect).m_dCapAngle = 30.0;
    } else {
      dialog.Edited().m_pAngleEffect.reset();
    }
    auto target = CopyOf(*centre);
    target->m_pAngleEffect.reset();
    dialog.ApplyTo(*target, ObjectKind::CentreLine);
    ASSERT_TRUE(target->m_pAngleEffect);
    EXPECT_EQ(target->m_pAngleEffect->m_dCapAngle, editedHasCorners ? 30.0 : 45.0);
  }

  // An auto-jump change does not lower a stitch-type change; any other effect change answers 1.
  DialogEdit dialog(*centre);
  dialog.Edited().m_byStitchType = BYTE(StitchType::Tatami);
  dialog.Edited().m_pAutoJump->m_dMaxLength = 9.0;
  auto target = CopyOf(*centre);
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::CentreLine), kParmsStitchTypeChanged);
  dialog.Edited().m_pDegrade->m_dMaxSpacing = 3.0;
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::CentreLine), kParmsChanged);
  // Combined objects leave the sequins alone.
  const auto combined = Defaults(InputStyle::Combined);
  DialogEdit combinedDialog(*combined);
  EnsureRecord(combinedDialog.Edited().m_pSequinSchemes).m_nKeep = 2;
  EnsureRecord(combinedDialog.state.m_pParmBeforeEdit->m_pSequinSchemes);
  auto combinedTarget = CopyOf(*combined);
  EnsureRecord(combinedTarget->m_pSequinSchemes);
  EXPECT_EQ(combinedDialog.ApplyTo(*combinedTarget, ObjectKind::Combined), kParmsUnchanged);
  EXPECT_EQ(combinedTarget->m_pSequinSchemes->m_nKeep, 0);
}

TEST(ApplyChanges, RecordsOfTheObjectKind) {
  const auto compound = Defaults(InputStyle::CompoundFill);
  DialogEdit dialog(*compound);
  *dialog.Edited().m_pComplexFlag = 1;
  auto target = CopyOf(*compound);
  EXPECT_EQ(dialog.ApplyTo(*target, ObjectKind::CompoundFill), kParmsChanged);
  EXPECT_EQ(*target->m_pComplexFlag, 1);

  const auto centre = Defaults(InputStyle::CentreLine);
  DialogEdit centreDialog(*centre);
  centreDialog.Edited().m_pMidline->m_dWidth = 4.0;
  auto withoutMidline = CopyOf(*centre);
  withoutMidline->m_pMidline.reset();
  EXPECT_EQ(centreDialog.ApplyTo(*withoutMidline, ObjectKind::CentreLine), kParmsUnchanged);
  EXPECT_FALSE(withoutMidline->m_pMidline);
  auto withMidline = CopyOf(*centre);
  EXPECT_EQ(centreDialog.ApplyTo(*withMidline, ObjectKind::CentreLine), kParmsChanged);
  EXPECT_EQ(withMidline->m_pMidline->m_dWidth, 4.0);

  const auto inlay = Defaults(InputStyle::Inlay);
  DialogEdit inlayDialog(*inlay);
  inlayDialog.Edited().m_pInlay->m_dCoverWidth = 5.0;
  auto inlayTarget = CopyOf(*inlay);
  EXPECT_EQ(inlayDialog.ApplyTo(*inlayTarget, ObjectKind::Inlay), kParmsChanged);
  EXPECT_EQ(inlayTarget->m_pInlay->m_dCoverWidth, 5.0);
}

}  // namespace
}  // namespace kuv
