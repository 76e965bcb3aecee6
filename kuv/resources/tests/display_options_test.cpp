// systemPara.opt: the display options record and the process-wide settings beside it.
#include <gtest/gtest.h>

#include "kuv/resources/option_files.h"
#include "kuv/resources/options.h"
#include "kuv/resources/shared_lock.h"
#include "kuv/resources/tests/resources_test_util.h"

namespace kuv {
namespace {

using testing::ProgramFolderWithOptions;
using testing::Stored;
using testing::WriteFile;

class DisplayOptions : public ::testing::Test {
 protected:
  void Store(const char16_t* section, const char16_t* key, const char16_t* value) {
    WriteProfileText(section, key, path_, value);
  }
  tagDisplayOptions Load() {
    tagDisplayOptions options;
    EXPECT_EQ(LoadDisplayOptions(options), 0);
    return options;
  }

  ProgramFolderWithOptions program_;
  CString path_ = program_.Option(u"systemPara.opt");
};

TEST_F(DisplayOptions, StoredValuesBecomeFields) {
  WriteFile(program_, u"Option/systemPara.opt",
            "[clrBKColor]\r\nr=300\r\ng=-1\r\nb=1\r\n"
            "[FenZhong]\r\nnFenZhong=0\r\n"
            "[Object]\r\nPasteFlag=5\r\nMouseCenter=0\r\nMoveValueDo=2\r\nObjectInOk=1\r\nSnapToGrid=2\r\n"
            "ZhenPointSize=258\r\nAngleShow=-1\r\n");
  const tagDisplayOptions o = Load();
  EXPECT_EQ(o.m_clrBackground, RGB(44, 255, 1));
  EXPECT_EQ(o.m_nSaveMinutes, 10);
  EXPECT_EQ(o.m_byPasteMode, 3);  // no "PasteFlag_Type"
  EXPECT_EQ(o.m_bCentredScrolling, 1);
  EXPECT_EQ(o.m_bPrecisionMove, 1);
  EXPECT_EQ(o.m_bWheelEndsInput, 0);
  EXPECT_EQ(o.m_bSnapToGrid, 0);  // only a stored 1 is on
  EXPECT_EQ(o.m_byStitchPointSize, 2);
  EXPECT_EQ(o.m_nRulerAngle, 255);

  Store(u"Object", u"PasteFlag_Type", u"1");
  EXPECT_EQ(Load().m_byPasteMode, 5);
}

TEST_F(DisplayOptions, InvertedFlagsAreSavedBackAsStored) {
  WriteFile(program_, u"Option/systemPara.opt", "[Object]\r\nMouseCenter=0\r\nMoveValueDo=2\r\n");
  tagDisplayOptions o = Load();
  o.m_bShowVector = 0;
  ASSERT_EQ(SaveDisplayOptions(o), 0);
  EXPECT_EQ(Stored(path_, u"Object", u"MouseCenter"), u"0");
  EXPECT_EQ(Stored(path_, u"Object", u"MoveValueDo"), u"0");
  EXPECT_EQ(Stored(path_, u"Object", u"PasteFlag_Type"), u"1");
  EXPECT_EQ(Load().m_bShowVector, 1);  // outlines always come back on
}

TEST_F(DisplayOptions, RealisticSettingsAreBroughtIntoRange) {
  WriteFile(program_, u"Option/systemPara.opt", "[Object]\r\n");
  struct Case {
    const char16_t* key;
    const char16_t* stored;
    double expected;
  };
  const Case cases[] = {
      {u"Stitch3D4", u"-5", 0.0},  {u"Stitch3D4", u"725.5", 5.5}, {u"Stitch3D4", u"360", 360.0},
      {u"Stitch3D5", u"0.5", 1.0}, {u"Stitch3D5", u"7", 3.0},     {u"Stitch3D2", u"-20", -10.0},
      {u"Stitch3D3", u"11", 10.0},
  };
  for (const Case& c : cases) {
    Store(u"Object", c.key, c.stored);
    Load();
    const double loaded = CString(c.key) == u"Stitch3D4"   ? g_d3DLightAngle
                          : CString(c.key) == u"Stitch3D5" ? g_d3DThreadWidth
                          : CString(c.key) == u"Stitch3D2" ? double(g_n3DContrast)
                                                           : double(g_n3DBrightness);
    EXPECT_DOUBLE_EQ(loaded, c.expected) << CString(c.key) << " = " << CString(c.stored);
  }
}

TEST_F(DisplayOptions, ProgramSettingsHaveTheirOwnDefaults) {
  WriteFile(program_, u"Option/systemPara.opt", "[Object]\r\nParmsave=0\r\nFontSet=1\r\n");
  Load();
  EXPECT_EQ(g_byHandInputUse, 1);
  EXPECT_EQ(g_byHandInput, 5);
  EXPECT_EQ(g_bUseProgramParmDefaults, 1);
  EXPECT_EQ(g_nFontSet, 0);
}

TEST_F(DisplayOptions, DefaultsSurviveASaveAndALoad) {
  ASSERT_EQ(CreateOptionFile(kDisplayOptionFile), 0);
  tagDisplayOptions defaults;
  SetDefaultDisplayOptions(defaults);
  ASSERT_EQ(SaveDisplayOptions(defaults), 0);
  EXPECT_EQ(Stored(path_, u"ShowVector", u"i"), u"1");
  EXPECT_EQ(Stored(path_, u"PixelRatio", u"dRatio"), u"96.000000");
  const tagDisplayOptions o = Load();
  EXPECT_EQ(o.m_clrBackground, RGB(192, 192, 192));
  EXPECT_EQ(o.m_clrControlPointFill, RGB(0, 128, 0));
  EXPECT_EQ(o.m_nPixelDistance, 18);
  EXPECT_DOUBLE_EQ(o.m_dCopyOffsetH, 0.1);
  EXPECT_EQ(o.m_bCentredScrolling, 1);
  EXPECT_EQ(o.m_nNewObjectColor, INT(RGB(255, 0, 0)));
  EXPECT_EQ(o.m_bPrecisionMove, 1);
  EXPECT_EQ(o.m_bWheelEndsInput, 1);
  EXPECT_EQ(o.m_nDivisionCount, 2);
  EXPECT_EQ(o.m_byPasteMode, 3);
  EXPECT_DOUBLE_EQ(o.m_dGridY, 10.0);
  EXPECT_EQ(o.m_bShowStartEnd, 1);
}

}  // namespace
}  // namespace kuv
