// The program-wide objects: what exists before the application object, what it loads and writes back, and the
// order in which everything goes.
#include <gtest/gtest.h>

#include "kuv/app/tests/app_test_util.h"
#include "kuv/model/parm/style_records.h"
#include "kuv/model/program_pens.h"
#include "kuv/resources/parameter_files.h"
#include "kuv/resources/stitch_parm_settings.h"

namespace kuv {
namespace {

TEST(ProgramObjects, PensAndBrushesLiveFromBeforeTheApplicationToTheEnd) {
  std::vector<std::string> steps;
  SetStartupRecorder(&steps);
  {
    plat::test::TempProgramFolder program;
    EXPECT_EQ(ProgramPens::Pen(1), nullptr);
    auto objects = std::make_unique<ProgramObjects>();
    const COLORREF pens[16] = {0x00FFFF, 0xFF,     0xB4,   0xFF00FF, 0,        0xFFFF00, 0xFF0000, 0xFF00,
                               0,        0,        0xFF0000, 0xFF00, 0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFF};
    for (int i = 1; i <= 16; ++i) {
      ASSERT_NE(ProgramPens::Pen(i), nullptr) << i;
      LOGPEN pen{};
      ProgramPens::Pen(i)->GetLogPen(&pen);
      EXPECT_EQ(pen.lopnColor, pens[i - 1]) << i;
      EXPECT_EQ(pen.lopnWidth.x, 1) << i;
    }
    const COLORREF brushes[6] = {0xFF0000, 0xFA, 0xFF, 0xFF00FF, 0xFFFFFF, 0x00FFFF};
    for (int i = 1; i <= 6; ++i) {
      LOGBRUSH brush{};
      ASSERT_NE(ProgramPens::Brush(i), nullptr) << i;
      ProgramPens::Brush(i)->GetLogBrush(&brush);
      EXPECT_EQ(brush.lbColor, brushes[i - 1]) << i;
    }
    EXPECT_EQ(ProgramPens::Pen(17), nullptr);
    EXPECT_EQ(g_DefaultTextParm.m_strFont, u"Arial");
    { CTarvellonApp app; }
    EXPECT_NE(ProgramPens::Pen(16), nullptr);
    objects.reset();
    EXPECT_EQ(ProgramPens::Pen(1), nullptr);
  }
  SetStartupRecorder(nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"classes", "backup object", "default parameters", "pens and brushes",
                                             "default text parameters", "folders", "settings", "application",
                                             "~application", "~settings", "~pens and brushes", "~backup object"}));
}

TEST(ProgramObjects, TheApplicationLoadsTheParameterFilesAndWritesThemBack) {
  testing::Sandbox sandbox;
  sandbox.WriteFile(u"Option/systemPara.opt", "[StitchParm]\r\nSet=1\r\nparm1=6.5\r\n");
  sandbox.WriteFile(u"Option/ExeInfo.opt", "");
  CTarvellonApp& app = sandbox.App();
  EXPECT_EQ(g_StitchParm.m_dParm1, 6.5);
  EXPECT_EQ(sandbox.Stored(u"Option/ExeInfo.opt", u"ExeInPut", u"Count:"), u"1");
  EXPECT_EQ(g_BitmapInfoBuffer[44], 0xFF);  // colour entry 1 is white
  EXPECT_EQ(g_BitmapInfoBuffer[40], 0x00);
  g_StitchParm.m_dParm1 = 5.5;
  g_DefaultTextParm.m_nSize = 40;
  (void)app;
  sandbox.Close();
  EXPECT_EQ(g_BitmapInfoBuffer, nullptr);
  EXPECT_EQ(sandbox.Stored(u"Option/systemPara.opt", u"StitchParm", u"parm1"), u"5.500000");
  EXPECT_NE(sandbox.Stored(u"Option/ExeInfo.opt", u"ExeInPut", u"Index[Exit]1"), u"<missing>");
  EXPECT_TRUE(plat::FileExists(sandbox.m_program / u"Parm/PublicParm.opt"));
  InitTextParm(g_DefaultTextParm);
  SerializeObjectParm(true);
  EXPECT_EQ(g_DefaultTextParm.m_nSize, 40);
  InitTextParm(g_DefaultTextParm);
}

}  // namespace
}  // namespace kuv
