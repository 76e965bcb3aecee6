// Equality of parameter records and whole sets.
#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/parm_defaults.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::Pt;

tagStitchParmSet Defaults(InputStyle style) {
  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(style);
  LoadStitchParmDefaults(set, nullptr);
  return set;
}

TEST(IsSameStitchParmSet, ConnectionsCountOnlyWhenAskedFor) {
  const tagStitchParmSet a = Defaults(InputStyle::CentreLine);
  tagStitchParmSet b = Defaults(InputStyle::CentreLine);
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsEqual);
  b.m_OuterLine.m_dRunLength = 3.5;
  EXPECT_EQ(IsSameStitchParmSet(a, b, 0), kParmSetsEqual);
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsDifferInConnections);
  b.m_pSatin->m_dSpacing = 0.3;  // a real difference wins over the connections
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsDiffer);
}

TEST(IsSameStitchParmSet, HeadAndScalarDifferences) {
  const tagStitchParmSet base = Defaults(InputStyle::Star);
  const struct {
    const char* what;
    void (*change)(tagStitchParmSet&);
    BYTE expected;
  } cases[] = {
      {"input style", [](tagStitchParmSet& s) { s.m_byInputStyle = 10; }, kParmSetsDiffer},
      {"start function", [](tagStitchParmSet& s) { s.m_nObjAttr1 = 2; }, kParmSetsDiffer},
      {"end function", [](tagStitchParmSet& s) { s.m_nObjAttr2 = 4; }, kParmSetsDiffer},
      {"object value", [](tagStitchParmSet& s) { s.m_nObjAttr3 = 3; }, kParmSetsDiffer},
      {"stitch type", [](tagStitchParmSet& s) { s.m_byStitchType = 1; }, kParmSetsDiffer},
      {"underlay angle", [](tagStitchParmSet& s) { s.m_dExtB3 = 30.0; }, kParmSetsDiffer},
      {"towel switch", [](tagStitchParmSet& s) { s.m_nExtValue = 1; }, kParmSetsDiffer},
      {"a NaN", [](tagStitchParmSet& s) { s.m_dExtA1 = std::nan(""); }, kParmSetsDiffer},
      {"manual value outside the manual style", [](tagStitchParmSet& s) { s.m_nManualValue = 5; }, kParmSetsEqual},
      {"caller values", [](tagStitchParmSet& s) {
         s.m_nStateValue = 1;
         s.m_nCallerValue = 2;
         s.m_byCallerFlag1 = 1;
         s.m_byCallerFlag2 = 1;
       }, kParmSetsEqual},
  };
  for (const auto& c : cases) {
    tagStitchParmSet changed;
    CopyKindRecord(changed, base);
    c.change(changed);
    EXPECT_EQ(IsSameStitchParmSet(base, changed, 1), c.expected) << c.what;
  }
}

TEST(IsSameStitchParmSet, OnlyTheRecordOfTheStitchTypeCounts) {
  tagStitchParmSet a = Defaults(InputStyle::CentreLine);
  tagStitchParmSet b = Defaults(InputStyle::CentreLine);
  b.m_pTatami->m_dLength = 6.0;
  b.m_pZigzag->m_dSpacing = 1.0;
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsEqual);  // stitch type satin
  a.m_byStitchType = b.m_byStitchType = BYTE(StitchType::Tatami);
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsDiffer);
  a.m_byStitchType = b.m_byStitchType = BYTE(StitchType::Zigzag);
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsDiffer);
  a.m_byStitchType = b.m_byStitchType = BYTE(StitchType::Grid);  // not a centre-line stitch type
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsEqual);
}

TEST(IsSameStitchParmSet, AMissingRecordIsADifferenceOnlyWherePresenceCounts) {
  tagStitchParmSet a = Defaults(InputStyle::CentreLine);
  tagStitchParmSet b = Defaults(InputStyle::CentreLine);
  b.m_pSatin.reset();
  b.m_pAutoJump.reset();
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsEqual);
  b.m_pMidline.reset();
  EXPECT_EQ(IsSameStitchParmSet(a, b, 1), kParmSetsDiffer);
  EXPECT_EQ(IsSameStitchParmSet(b, a, 1), kParmSetsDiffer);

  tagStitchParmSet manualA = Defaults(InputStyle::Manual);
  tagStitchParmSet manualB = Defaults(InputStyle::Manual);
  EXPECT_EQ(IsSameStitchParmSet(manualA, manualB, 1), kParmSetsEqual);
  manualB.m_nManualValue = 2;
  EXPECT_EQ(IsSameStitchParmSet(manualA, manualB, 1), kParmSetsDiffer);
  manualB.m_nManualValue = 1;
  manualB.m_pRhinestoneSchemes.reset();
  EXPECT_EQ(IsSameStitchParmSet(manualA, manualB, 1), kParmSetsDiffer);

  tagStitchParmSet compoundA = Defaults(InputStyle::CompoundFill);
  tagStitchParmSet compoundB = Defaults(InputStyle::CompoundFill);
  compoundA.m_byStitchType = compoundB.m_byStitchType = BYTE(StitchType::CurveTatami);
  compoundB.m_pCurveTatami.reset();
  EXPECT_EQ(IsSameStitchParmSet(compoundA, compoundB, 1), kParmSetsDiffer);
  compoundA.m_byStitchType = compoundB.m_byStitchType = BYTE(StitchType::Tatami);
  EXPECT_EQ(IsSameStitchParmSet(compoundA, compoundB, 1), kParmSetsEqual);
}

TEST(IsSameStitchParmSet, EffectRecordsByStyle) {
  // Smart corners count for centre lines only; flexible split not for compound fills.
  tagStitchParmSet centreA = Defaults(InputStyle::CentreLine);
  tagStitchParmSet centreB = Defaults(InputStyle::CentreLine);
  centreB.m_pAngleEffect->m_dCapAngle = 30.0;
  EXPECT_EQ(IsSameStitchParmSet(centreA, centreB, 0), kParmSetsDiffer);

  tagStitchParmSet compoundA = Defaults(InputStyle::CompoundFill);
  tagStitchParmSet compoundB = Defaults(InputStyle::CompoundFill);
  EnsureRecord(compoundA.m_pTextureEffect).m_bOn = 1;
  EnsureRecord(compoundB.m_pTextureEffect);
  EXPECT_EQ(IsSameStitchParmSet(compoundA, compoundB, 0), kParmSetsEqual);
  *compoundB.m_pComplexFlag = 1;
  EXPECT_EQ(IsSameStitchParmSet(compoundA, compoundB, 0), kParmSetsDiffer);

  tagStitchParmSet textA = Defaults(InputStyle::Text);
  tagStitchParmSet textB = Defaults(InputStyle::Text);
  textB.m_pText->m_Lines.AddTail(CString(u"Hello"));
  EXPECT_EQ(IsSameStitchParmSet(textA, textB, 0), kParmSetsDiffer);

  tagStitchParmSet sequinA = Defaults(InputStyle::Adjust);
  tagStitchParmSet sequinB = Defaults(InputStyle::Adjust);
  sequinB.m_pSequinSchemes->m_Schemes.AppendNew();
  EXPECT_EQ(IsSameStitchParmSet(sequinA, sequinB, 0), kParmSetsDiffer);
  sequinA.m_pSequinSchemes->m_Schemes.AppendNew();
  sequinA.m_pSequinSchemes->m_bySequinValue1 = 9;  // carried, not compared
  EXPECT_EQ(IsSameStitchParmSet(sequinA, sequinB, 0), kParmSetsEqual);
}

TEST(IsSamePointList, CoordinatesWithinATolerance) {
  DesignPointList a;
  DesignPointList b;
  a.AddTail(Pt(10.0, 5.0, 0, 1));
  b.AddTail(Pt(10.0005, 5.0, 4, 1));  // the point kind is not compared
  EXPECT_TRUE(IsSamePointList(a, b));
  b.GetHead().x = 10.002;
  EXPECT_FALSE(IsSamePointList(a, b));
  b.GetHead().x = 10.0;
  b.GetHead().extra = 2;
  EXPECT_FALSE(IsSamePointList(a, b));
  b.GetHead().extra = 1;
  b.AddTail(Pt(0, 0));
  EXPECT_FALSE(IsSamePointList(a, b));
}

TEST(IsSameParmRecord, RecordRules) {
  tagEStitchParm estitchA;
  tagEStitchParm estitchB;
  estitchB.m_byMode = 3;
  EXPECT_TRUE(IsSameParmRecord(estitchA, estitchB));
  estitchB.m_byEValue = 2;
  EXPECT_FALSE(IsSameParmRecord(estitchA, estitchB));

  tagTatamiParm tatamiA;
  tagTatamiParm tatamiB;
  tatamiA.m_byOffsetCount = tatamiB.m_byOffsetCount = 2;
  tatamiB.m_dOffsets[2] = 0.5;  // beyond the offsets in use
  EXPECT_TRUE(IsSameParmRecord(tatamiA, tatamiB));
  tatamiB.m_dOffsets[1] = 0.5;
  EXPECT_FALSE(IsSameParmRecord(tatamiA, tatamiB));

  tagCrossParm crossA;
  tagCrossParm crossB;
  crossA.m_strName = u"Rose";
  crossB.m_strName = u"ROSE";
  crossB.m_byMode = 1;
  EXPECT_TRUE(IsSameParmRecord(crossA, crossB));

  tagMotifParm motifA;
  tagMotifParm motifB;
  motifA.m_Points.AddTail(Pt(1, 1));
  EXPECT_FALSE(IsSameParmRecord(motifA, motifB));
  motifB.m_Points.AddTail(Pt(1, 1));
  EXPECT_TRUE(IsSameParmRecord(motifA, motifB));
  motifB.m_strName = u"motif";
  EXPECT_FALSE(IsSameParmRecord(motifA, motifB));
}

TEST(IsSameParmRecord, TextComparesTheLayoutOfItsBaselineType) {
  tagTextParm a;
  tagTextParm b;
  a.m_byLayoutKind = b.m_byLayoutKind = 2;
  b.m_dLayout[0] = 45.0;  // tilt of baseline type 0
  EXPECT_TRUE(IsSameParmRecord(a, b));
  b.m_dLayout[5] = 20.0;  // Y radius of type 2
  EXPECT_FALSE(IsSameParmRecord(a, b));

  tagTextParm c;
  tagTextParm d;
  d.m_nSize = 20;  // ignored while the first lettering flag is set
  EXPECT_TRUE(IsSameParmRecord(c, d));
  c.m_byTextFlag1 = d.m_byTextFlag1 = 0;
  EXPECT_FALSE(IsSameParmRecord(c, d));
}

TEST(IsSameSequinSchemeList, SchemesThreadsAndForms) {
  SequinSchemeList a;
  SequinSchemeList b;
  a.AppendNew().thread.strName = u"Thread";
  b.AppendNew().thread.strName = u"Thread";
  EXPECT_TRUE(IsSameSequinSchemeList(a, b));
  b.GetHead()->thread.lstValues.AddTail(30.0);
  EXPECT_FALSE(IsSameSequinSchemeList(a, b));
  a.GetHead()->thread.lstValues.AddTail(30.0);
  a.GetHead()->pCustomForm = std::make_unique<tagSequinForm>();
  EXPECT_FALSE(IsSameSequinSchemeList(a, b));
  b.GetHead()->pCustomForm = std::make_unique<tagSequinForm>();
  EXPECT_TRUE(IsSameSequinSchemeList(a, b));
  b.GetHead()->pCustomForm->m_Points.AddTail(Pt(0, 0));
  EXPECT_FALSE(IsSameSequinSchemeList(a, b));
}

}  // namespace
}  // namespace kuv
