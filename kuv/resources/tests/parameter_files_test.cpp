// The program-wide parameter files: the StitchParm section with its gates, PublicParm.opt with its range rules,
// Info.opt's print and cursor options, ObjectParm.opt's archive, and the execution log that goes with them.
#include <gtest/gtest.h>

#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/style_records.h"
#include "kuv/resources/execution_log.h"
#include "kuv/resources/parameter_files.h"
#include "kuv/resources/print_sheet_options.h"
#include "kuv/resources/stitch_parm_settings.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "platform/testkit/fake_clock.h"

namespace kuv {
namespace {

using testing::ProgramFolderWithOptions;
using testing::ReadFile;
using testing::Stored;
using testing::WriteFile;

// A program folder whose settings records start from their built-in values and are put back afterwards.
class ParameterFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    g_StitchParm = {};
    g_PublicParm = {};
    g_PrintSheetOptions = {};
    InitTextParm(g_DefaultTextParm);
  }
  void TearDown() override {
    g_StitchParm = {};
    g_PublicParm = {};
    g_PrintSheetOptions = {};
    g_nMarkEnlargement = enlargement_;
    InitTextParm(g_DefaultTextParm);
  }
  CString SystemOptions() const { return program_.Option(u"systemPara.opt"); }

  ProgramFolderWithOptions program_;

 private:
  INT enlargement_ = g_nMarkEnlargement;
};

TEST_F(ParameterFiles, WithoutSystemParaNothingIsReadWrittenOrLogged) {
  WriteFile(program_, u"Option/ExeInfo.opt", "");
  g_StitchParm.m_dParm1 = 7.5;
  SerializeStitchParm(true);
  SerializeStitchParm(false);
  EXPECT_EQ(g_StitchParm.m_dParm1, 7.5);
  EXPECT_EQ(g_StitchParm.m_nParm33, 1);
  EXPECT_FALSE(plat::FileExists(SystemOptions()));
  EXPECT_EQ(ReadFile(program_, u"Option/ExeInfo.opt"), "");
}

TEST_F(ParameterFiles, TheSetGateKeepsParm1To35AndTheMachineValuesAreAlwaysReadAndWrittenBack) {
  WriteFile(program_, u"Option/systemPara.opt",
            "[StitchParm]\r\nSet=0\r\nparm1=9.5\r\nparm33=5\r\nparm36=0\r\nparm37=7\r\nparm38=12.5\r\nparm39=1\r\n");
  SerializeStitchParm(true);
  EXPECT_EQ(g_StitchParm.m_dParm1, 4.0);
  EXPECT_EQ(g_StitchParm.m_nParm33, 0);
  EXPECT_EQ(g_StitchParm.m_nParm34, 0);
  EXPECT_EQ(g_StitchParm.m_nParm35, 0);
  EXPECT_EQ(g_StitchParm.m_nParm36, 3);  // below 1
  EXPECT_EQ(g_StitchParm.m_byParm37, 7);
  EXPECT_EQ(g_StitchParm.m_dParm38, 12.5);
  EXPECT_EQ(g_StitchParm.m_byParm39, 1);
  EXPECT_EQ(Stored(SystemOptions(), u"StitchParm", u"parm36"), u"3");
  EXPECT_EQ(Stored(SystemOptions(), u"StitchParm", u"Set"), u"0");  // the rest waits for the exit
}

TEST_F(ParameterFiles, GatesPart1AndPart2ChooseTheBlocksAndParm33To35AreNeverTakenBack) {
  WriteFile(program_, u"Option/systemPara.opt",
            "[StitchParm]\r\nSet=1\r\nparm1=9.5\r\nparm2=200\r\nparm23=16711680\r\nPart1=256\r\nparm28=1\r\n"
            "Part2=1\r\nparm30=3.5\r\nparm31=2\r\nparm33=5\r\nparm36=4\r\n");
  SerializeStitchParm(true);
  EXPECT_EQ(g_StitchParm.m_dParm1, 9.5);
  EXPECT_EQ(g_StitchParm.m_byParm2, 200);
  EXPECT_EQ(g_StitchParm.m_dwSequenceNumberColor, 0xFF0000u);
  EXPECT_EQ(g_StitchParm.m_byParm4, 0);              // missing keys read 0
  EXPECT_EQ(g_StitchParm.m_nBigCursor, 0);           // Part1's low byte is 0
  EXPECT_EQ(g_StitchParm.m_nBigCursorColor, 0xFFFFFF);
  EXPECT_EQ(g_StitchParm.m_dParm30, 3.5);
  EXPECT_EQ(g_StitchParm.m_nParm31, 2);
  EXPECT_EQ(g_StitchParm.m_nParm33, 0);
  EXPECT_EQ(g_StitchParm.m_nParm36, 4);
}

TEST_F(ParameterFiles, AStoreWritesEveryKeyAndALoadGivesTheValuesBack) {
  WriteFile(program_, u"Option/systemPara.opt", "[Main]\r\nSoftType=0\r\n");
  g_StitchParm.m_dParm1 = 2.25;
  g_StitchParm.m_byParm9 = 255;
  g_StitchParm.m_wParm18 = 40000;
  g_StitchParm.m_nBigCursor = 1;
  g_StitchParm.m_nBigCursorColor = 0x123456;
  g_StitchParm.m_dParm30 = 8.0;
  g_StitchParm.m_nParm36 = 6;
  SerializeStitchParm(false);
  EXPECT_EQ(Stored(SystemOptions(), u"StitchParm", u"Set"), u"1");
  EXPECT_EQ(Stored(SystemOptions(), u"StitchParm", u"parm1"), u"2.250000");
  EXPECT_EQ(Stored(SystemOptions(), u"StitchParm", u"parm9"), u"255");
  EXPECT_EQ(Stored(SystemOptions(), u"StitchParm", u"parm35"), u"1");
  const StitchParmSettings stored = g_StitchParm;
  g_StitchParm = {};
  SerializeStitchParm(true);
  EXPECT_EQ(g_StitchParm.m_dParm1, stored.m_dParm1);
  EXPECT_EQ(g_StitchParm.m_byParm9, stored.m_byParm9);
  EXPECT_EQ(g_StitchParm.m_wParm18, stored.m_wParm18);
  EXPECT_EQ(g_StitchParm.m_nBigCursor, 1);
  EXPECT_EQ(g_StitchParm.m_nBigCursorColor, 0x123456);
  EXPECT_EQ(g_StitchParm.m_dParm30, 8.0);
  EXPECT_EQ(g_StitchParm.m_nParm36, 6);
}

TEST_F(ParameterFiles, PublicParmGateAndRangeRules) {
  struct Case {
    const char* file;
    INT reshapeLine;
    BYTE outlineLine;
    INT enlargement;
    double remark;
  };
  const Case cases[] = {
      // Part1 = 0: parm1, parm2 and parm5 keep their values; parm3 is read all the same.
      {"[Part]\r\nPart1=0\r\n[PublicParm]\r\nparm1=9\r\nparm2=9\r\nparm5=9\r\nparm3=0.1\r\n", 5, 2, 4, 2.5},
      {"[Part]\r\nPart1=1\r\n[PublicParm]\r\nparm1=7\r\nparm2=3\r\nparm5=21\r\nparm3=3.5\r\n", 7, 3, 4, 3.5},
      {"[Part]\r\nPart1=1\r\n[PublicParm]\r\nparm5=-1\r\nparm3=0.2\r\n", 0, 0, 0, 0.2},
      {"[Part]\r\nPart1=1\r\n[PublicParm]\r\nparm5=20\r\n", 0, 0, 20, 2.5},
  };
  for (const Case& c : cases) {
    g_PublicParm = {};
    g_nMarkEnlargement = 4;
    WriteFile(program_, u"Parm/PublicParm.opt", c.file);
    SerializePublicParm(true);
    EXPECT_EQ(g_PublicParm.m_nReshapeLineSize, c.reshapeLine) << c.file;
    EXPECT_EQ(g_PublicParm.m_byOutlineLineSize, c.outlineLine) << c.file;
    EXPECT_EQ(g_nMarkEnlargement, c.enlargement) << c.file;
    EXPECT_EQ(g_PublicParm.m_dRemarkSize, c.remark) << c.file;
  }
}

TEST_F(ParameterFiles, PublicParmIsMadeWhenMissingAndStoredWithItsGate) {
  plat::CreateFolder(program_ / u"Parm");
  SerializePublicParm(true);
  EXPECT_TRUE(plat::FileExists(program_ / u"Parm/PublicParm.opt"));
  EXPECT_EQ(g_PublicParm.m_dRemarkSize, 2.5);  // 0 in an empty file is below 0.2
  g_nMarkEnlargement = 6;
  SerializePublicParm(false);
  const CString path = program_ / u"Parm/PublicParm.opt";
  EXPECT_EQ(Stored(path, u"Part", u"Part1"), u"1");
  EXPECT_EQ(Stored(path, u"PublicParm", u"parm5"), u"6");
  EXPECT_EQ(Stored(path, u"PublicParm", u"parm3"), u"2.500000");
}

TEST_F(ParameterFiles, InfoWithoutValueInitKeepsTheCursorOfSystemPara) {
  WriteFile(program_, u"Option/systemPara.opt", "[StitchParm]\r\nSet=1\r\nPart1=1\r\nparm28=1\r\nparm29=255\r\n");
  WriteFile(program_, u"Option/Info.opt",
            "[Print]\r\nValueInit=0\r\nbZhenCount=1\r\n[Other]\r\nBigCursor=0\r\nBigCursorColor=7\r\n");
  SerializeStitchParm(true);
  LoadPrintOptions();
  EXPECT_EQ(g_StitchParm.m_nBigCursor, 1);
  EXPECT_EQ(g_StitchParm.m_nBigCursorColor, 255);
  EXPECT_EQ(g_PrintSheetOptions.m_bStitchCount, 0);
  EXPECT_EQ(g_PrintSheetOptions.m_strTitle, u"电脑绣花花样设计单");
}

TEST_F(ParameterFiles, InfoWithValueInitFillsThePrintOptionsWithBlanksAroundKeysIgnored) {
  g_CurrentLanguageId = 1033;
  WriteFile(program_, u"Option/Info.opt",
            "[Print]\r\nValueInit=1\r\nbZhenCount=1\r\nbUpDown = 1\r\nstrUseName=Mara\r\nbiSizeType=2\r\n"
            "fBiLi=0.1\r\ndfOffsetB=2.5\r\n[Other]\r\nBigCursor=1\r\nBigCursorColor=65280\r\n");
  LoadPrintOptions();
  EXPECT_EQ(g_PrintSheetOptions.m_bStitchCount, 1);
  EXPECT_EQ(g_PrintSheetOptions.m_bUpDown, 1);
  EXPECT_EQ(g_PrintSheetOptions.m_strUserName, u"Mara");
  EXPECT_EQ(g_PrintSheetOptions.m_bySizeType, 2);
  EXPECT_EQ(g_PrintSheetOptions.m_fRatio, 0.1f);
  EXPECT_EQ(g_PrintSheetOptions.m_fMarginBottom, 2.5f);
  EXPECT_EQ(g_PrintSheetOptions.m_strTitle, u"");  // the file holds none
  EXPECT_EQ(g_StitchParm.m_nBigCursor, 1);
  EXPECT_EQ(g_StitchParm.m_nBigCursorColor, 65280);
}

TEST_F(ParameterFiles, InfoIsMadeWhenMissingAndTakesTheCursorSettings) {
  g_CurrentLanguageId = 1033;
  LoadPrintOptions();
  EXPECT_EQ(g_PrintSheetOptions.m_strTitle, u"Technical Data Sheet");
  const CString path = program_.Option(u"Info.opt");
  EXPECT_TRUE(plat::FileExists(path));
  g_StitchParm.m_nBigCursor = 1;
  g_StitchParm.m_nBigCursorColor = 0xFF;
  SaveCursorOptions();
  EXPECT_EQ(Stored(path, u"Other", u"BigCursor"), u"1");
  EXPECT_EQ(Stored(path, u"Other", u"BigCursorColor"), u"255");
}

TEST_F(ParameterFiles, ObjectParmRoundTripsAndAnEmptyOrShortFileKeepsTheDefaults) {
  // Missing file and folder: the folder is made and the empty file keeps the defaults.
  SerializeObjectParm(true);
  EXPECT_TRUE(plat::FileExists(program_ / u"Parm/ObjectParm.opt"));
  EXPECT_EQ(g_DefaultTextParm.m_strFont, u"Arial");
  EXPECT_EQ(g_DefaultTextParm.m_nSize, 12);

  g_DefaultTextParm.m_strFont = u"DejaVu Sans";
  g_DefaultTextParm.m_nSize = 30;
  g_DefaultTextParm.m_dLineSpacing = 75.0;
  SerializeObjectParm(false);
  const tagTextParm stored = g_DefaultTextParm;
  const std::string bytes = ReadFile(program_, u"Parm/ObjectParm.opt");
  ASSERT_GT(bytes.size(), 12u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x0a\xd7\xa3\x3f", 4));  // 1.28f
  InitTextParm(g_DefaultTextParm);
  SerializeObjectParm(true);
  EXPECT_TRUE(IsSameParmRecord(g_DefaultTextParm, stored));

  // A file cut short changes nothing, not even the members that were read before the end.
  InitTextParm(g_DefaultTextParm);
  WriteFile(program_, u"Parm/ObjectParm.opt", bytes.substr(0, bytes.size() / 2));
  SerializeObjectParm(true);
  EXPECT_EQ(g_DefaultTextParm.m_strFont, u"Arial");
  EXPECT_EQ(g_DefaultTextParm.m_nSize, 12);
}

TEST(ExecutionLog, StartAndExitLinesShareTheRunNumberAndStamp) {
  ProgramFolderWithOptions program;
  plat::test::FakeClock clock;
  clock.SetTime(1718618825);  // 2024-06-17 10:07:05 UTC
  const CString path = program.Option(u"ExeInfo.opt");

  WriteExecutionLog(kLogStart);
  EXPECT_FALSE(plat::FileExists(path));  // never made by the log

  WriteFile(program, u"Option/ExeInfo.opt", "");
  WriteExecutionLog(kLogStart);
  EXPECT_EQ(Stored(path, u"ExeInPut", u"Count:"), u"1");
  EXPECT_EQ(Stored(path, u"ExeInPut", u"Index[In  ]1"), u"[2024-6-17]:[10: 7: 5][ 425][0:1.0.0.01]");
  clock.Advance(3000);
  WriteExecutionLog(kLogExit);
  EXPECT_EQ(Stored(path, u"ExeInPut", u"Index[Exit]1"), u"[2024-6-17]:[10: 7: 8][ 425]");
  WriteExecutionLog(7);
  EXPECT_EQ(Stored(path, u"ExeInPut", u"Count:"), u"1");
}

}  // namespace
}  // namespace kuv
