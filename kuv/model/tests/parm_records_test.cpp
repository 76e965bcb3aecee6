// Constructor values of the parameter records and the defaults routines that differ from them.
#include <gtest/gtest.h>

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv {
namespace {

// A set of the input style after its built-in defaults, without a document.
tagStitchParmSet DefaultsOf(InputStyle style) {
  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(style);
  LoadStitchParmDefaults(set, nullptr);
  return set;
}

TEST(ParmRecords, NewSatinRecord) {
  const tagSatinParm satin;
  EXPECT_EQ(satin.m_bAutoSpacing, 0);
  EXPECT_EQ(satin.m_dSpacing, 2.0);
  EXPECT_EQ(satin.m_byRepeatCount, 1);
  EXPECT_EQ(satin.m_nCentreUnderlay, 1);
  EXPECT_EQ(satin.m_nNewSatin, 1);
  EXPECT_EQ(satin.m_dWidths[10], 8.0);
  EXPECT_EQ(satin.m_dWidthSpacings[0], 0.54);
  // A changed width table alone makes the records differ.
  tagSatinParm changed;
  changed.m_dWidths[4] = 2.5;
  EXPECT_FALSE(changed == satin);
}

TEST(ParmRecords, NewTatamiRecord) {
  const tagTatamiParm tatami;
  EXPECT_EQ(tatami.m_byOffsetCount, 1);
  EXPECT_EQ(tatami.m_dOffsets[0], 0.0);
  EXPECT_EQ(tatami.m_dSplitAngle, 90.0);
  EXPECT_EQ(tatami.m_dSpacing, 0.4);
  EXPECT_EQ(tatami.m_dLength, 4.0);
}

TEST(ParmRecords, GridSecondLayerIsOnlyInTheDefaults) {
  EXPECT_EQ(tagGridParm().m_bSecondLayer, 0);
  const tagStitchParmSet compound = DefaultsOf(InputStyle::CompoundFill);
  ASSERT_TRUE(compound.m_pGrid);
  EXPECT_EQ(compound.m_pGrid->m_bSecondLayer, 1);
  EXPECT_EQ(compound.m_pGrid->m_dSecondAngle, 90.0);
}

TEST(ParmRecords, ShortStitchRatiosFormTheTriangle) {
  const tagShortStitchParm shortStitch;
  const double rows[5][5] = {
      {0.8}, {0.85, 0.72}, {0.7, 0.9, 0.7}, {0.7, 0.9, 0.8, 0.7}, {0.7, 0.87, 0.65, 0.83, 0.7}};
  int i = 0;
  for (int row = 0; row < 5; ++row) {
    for (int stitch = 0; stitch <= row; ++stitch) EXPECT_EQ(shortStitch.m_dRatios[i++], rows[row][stitch]);
  }
  EXPECT_EQ(shortStitch.m_byMaxCount, 5);
}

TEST(ParmRecords, AutoJumpIsOffWhenNewAndOnAfterDefaults) {
  const tagAutoJumpParm fresh;
  EXPECT_EQ(fresh.m_bOn, 0);
  const tagStitchParmSet star = DefaultsOf(InputStyle::Star);
  ASSERT_TRUE(star.m_pAutoJump);
  const tagAutoJumpParm& jump = *star.m_pAutoJump;
  EXPECT_EQ(jump.m_bOn, 1);
  EXPECT_EQ(jump.m_bFixed, 0);
  EXPECT_EQ(jump.m_dMaxLength, 12.1);
  EXPECT_EQ(jump.m_dJumpLength, 7.0);
  EXPECT_EQ(jump.m_byDirection, 1);
}

TEST(ParmRecords, UnderlayDefaultsTurnOnTheOutlineWithAShortStep) {
  const tagUnderlayParm fresh;
  EXPECT_EQ(fresh.m_bContour, 0);
  EXPECT_EQ(fresh.m_dStep, 2.0);
  const tagStitchParmSet centre = DefaultsOf(InputStyle::CentreLine);
  ASSERT_TRUE(centre.m_pUnderlay);
  EXPECT_EQ(centre.m_pUnderlay->m_bContour, 1);
  EXPECT_EQ(centre.m_pUnderlay->m_dStep, 0.4);
  tagUnderlayParm expected;
  expected.m_bContour = 1;
  expected.m_dStep = 0.4;
  EXPECT_TRUE(*centre.m_pUnderlay == expected);
}

TEST(ParmRecords, ConnectionBlocks) {
  const tagOuterLineParm outer;
  EXPECT_EQ(outer.m_byStyle, 0);  // jump
  EXPECT_EQ(outer.m_byTrimMode, 2);
  EXPECT_EQ(outer.m_dTrimLength, 6.0);
  EXPECT_EQ(outer.m_byStartLockMode, 0);
  EXPECT_EQ(outer.m_byEndLockMode, 0);
  EXPECT_EQ(outer.m_dStartLockLength, 0.6);
  EXPECT_EQ(outer.m_nFilterShort, 1);

  tagOuterLineParm initialised;
  initialised.m_dRunLength = 9.0;
  InitOuterLineParm(initialised);
  EXPECT_EQ(initialised.m_byStartLockMode, 2);
  EXPECT_EQ(initialised.m_byEndLockMode, 2);
  EXPECT_EQ(initialised.m_dRunLength, 3.0);

  const tagInnerLineParm inner;
  EXPECT_EQ(inner.m_byStyle, 1);  // run
  EXPECT_EQ(inner.m_byTrimMode, 0);
  EXPECT_EQ(inner.m_byStartLockMode, 0);
  EXPECT_EQ(inner.m_byEndLockMode, 0);
}

TEST(ParmRecords, OuterLinkFieldsCopyLeavesTheTrailingValues) {
  tagOuterLineParm source;
  source.m_dRunLength = 4.5;
  source.m_nFilterShort = 0;
  source.m_nHorizontal = 7;
  tagOuterLineParm target;
  target.m_nHorizontal = 3;
  CopyOuterLineLinkFields(target, source);
  EXPECT_EQ(target.m_dRunLength, 4.5);
  EXPECT_EQ(target.m_nFilterShort, 1);
  EXPECT_EQ(target.m_nHorizontal, 3);
  CopyOuterLineParm(target, source);
  EXPECT_TRUE(target == source);
}

TEST(ParmRecords, InputStyleRecords) {
  const tagMidlineParm midline;
  EXPECT_EQ(midline.m_dWidth, 3.0);
  EXPECT_EQ(midline.m_dTipAngle, 15.0);
  EXPECT_EQ(midline.m_nUnderlayLine, 1);

  tagInlayParm inlay;
  EXPECT_EQ(inlay.m_byTackFrameOut, 0);
  EXPECT_EQ(inlay.m_byTackStitch, 3);
  InitInlayParm(inlay);
  EXPECT_EQ(inlay.m_byTackFrameOut, 1);  // colour change after the tack-down stitches

  tagTextParm text;
  EXPECT_EQ(text.m_strFont, u"Arial");
  EXPECT_EQ(text.m_nSize, 12);
  EXPECT_EQ(text.m_dLayout[2], 100.0);
  EXPECT_EQ(text.m_dLayout[21], 270.0);
  EXPECT_EQ(text.m_byAlignment, 1);
  text.m_Lines.AddTail(CString(u"first line"));
  text.m_nSize = 30;
  InitTextParm(text);
  EXPECT_TRUE(text.m_Lines.IsEmpty());
  EXPECT_EQ(text.m_nSize, 12);
}

TEST(ParmRecords, EveryTowelFieldIsDefined) {
  const tagTowelParm towel;
  EXPECT_EQ(towel.m_nNewTowel, 0);
  EXPECT_EQ(towel.m_nNewAction, 0);
  EXPECT_EQ(towel.m_dLinkStep, 2.0);
  EXPECT_TRUE(towel == tagTowelParm());
}

}  // namespace
}  // namespace kuv
