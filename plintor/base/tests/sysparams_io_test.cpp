#include <gtest/gtest.h>

#include "plintor/base/sysparams.h"
#include "profile_fixture.h"

namespace plintor {
namespace {

using IoProfile = ProfileTest;

tagSYSPARA_IO IoDefaults() {
  tagSYSPARA_IO para;
  return InitSysParaIO(para);
}

TEST_F(IoProfile, DefaultsWriteThreeSpeedSteps) {
  SaveSysParaIO(m_profile, IoDefaults());
  EXPECT_EQ(Stored(u"SYSPARA_IO", u"dpAutoRpm_iNum"), u"3");
  EXPECT_EQ(Keys(u"SYSPARA_IO", u"dpAutoRpm_iRPM"),
            (std::vector<CString>{u"dpAutoRpm_iRPM[0]", u"dpAutoRpm_iRPM[1]", u"dpAutoRpm_iRPM[2]"}));
  EXPECT_EQ(Stored(u"SYSPARA_IO", u"dpAutoRpm_iRPM[2]"), u"20");
  EXPECT_EQ(Keys(u"SYSPARA_IO", u"dpAutoRpm_dStep").size(), 3u);
  EXPECT_EQ(Stored(u"SYSPARA_IO", u"dpAutoRpm_dStep[0]"), u"9.000000");
  EXPECT_EQ(Stored(u"SYSPARA_IO", u"dpAutoRpm_dStep[2]"), u"4.000000");
  EXPECT_EQ(Stored(u"SYSPARA_IO", u"dLowSpeed_PS_PAT"), u"55.000000");
  // The colour-to-needle table lives with the embroidery keys.
  EXPECT_TRUE(Keys(u"SYSPARA_IO", u"ColorNeedleTable").empty());
  EXPECT_EQ(Stored(u"SYSPARA_EMBROIDER", u"ColorNeedleTable[  0]"), u"0");
  EXPECT_EQ(Stored(u"SYSPARA_EMBROIDER", u"ColorNeedleTable[ 42]"), u"0");
  EXPECT_EQ(Stored(u"SYSPARA_EMBROIDER", u"ColorNeedleTable[199]"), u"3");

  tagSYSPARA_IO back;
  LoadSysParaIO(m_profile, back);
  EXPECT_EQ(back, IoDefaults());
}

TEST_F(IoProfile, StepCountIsKeptWithinTheTable) {
  tagAUTORPM_PARA para;
  InitAutoRpmPara(para);
  Store(u"SYSPARA_IO", u"dpAutoRpm_iNum", u"0");
  Store(u"SYSPARA_IO", u"dpAutoRpm_iRPM[0]", u"99");
  LoadAutoRpmPara(m_profile, para);
  EXPECT_EQ(para.iNum, 0);
  EXPECT_EQ(para.iRPM[0], 60);

  Store(u"SYSPARA_IO", u"dpAutoRpm_iNum", u"30");
  Store(u"SYSPARA_IO", u"dpAutoRpm_iRPM[20]", u"5");
  Store(u"SYSPARA_IO", u"dpAutoRpm_iRPM[21]", u"6");
  LoadAutoRpmPara(m_profile, para);
  EXPECT_EQ(para.iNum, 21);
  EXPECT_EQ(para.iRPM[0], 99);
  EXPECT_EQ(para.iRPM[20], 5);

  plat::ProfileFile::Get(m_path)->WriteString(u"SYSPARA_IO", nullptr, nullptr);  // a fresh section
  para.iNum = 30;
  SaveAutoRpmPara(m_profile, para);
  EXPECT_EQ(Keys(u"SYSPARA_IO", u"dpAutoRpm_iRPM").size(), 21u);
  EXPECT_EQ(Keys(u"SYSPARA_IO", u"dpAutoRpm_dStep").size(), 21u);

  plat::ProfileFile::Get(m_path)->WriteString(u"SYSPARA_IO", nullptr, nullptr);
  para.iNum = -4;
  SaveAutoRpmPara(m_profile, para);
  EXPECT_TRUE(Keys(u"SYSPARA_IO", u"dpAutoRpm_iRPM").empty());
  EXPECT_TRUE(Keys(u"SYSPARA_IO", u"dpAutoRpm_dStep").empty());
}

TEST_F(IoProfile, SequinCodeModesAreBroughtIntoRange) {
  Store(u"SYSPARA_IO", u"iDstSequinCodeMode", u"7");
  Store(u"SYSPARA_IO", u"iPatSequinCodeMode", u"5");
  Store(u"SYSPARA_IO", u"nJumpNumForCut", u"-2");  // no range test
  tagSYSPARA_IO para = IoDefaults();
  LoadSysParaIO(m_profile, para);
  EXPECT_EQ(para.iDstSequinCodeMode, 3);
  EXPECT_EQ(para.iPatSequinCodeMode, 1);
  EXPECT_EQ(para.nJumpNumForCut, -2);
  Store(u"SYSPARA_IO", u"iDstSequinCodeMode", u"-1");
  LoadSysParaIO(m_profile, para);
  EXPECT_EQ(para.iDstSequinCodeMode, 0);
}

}  // namespace
}  // namespace plintor
