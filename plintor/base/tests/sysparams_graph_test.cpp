#include <gtest/gtest.h>

#include <cmath>

#include "plintor/base/drawing_colors.h"
#include "plintor/base/sysparams.h"
#include "profile_fixture.h"

namespace plintor {
namespace {

using GraphProfile = ProfileTest;

tagSYSPARA_GRAPH GraphDefaults() {
  tagSYSPARA_GRAPH para;
  return InitSysParaGraph(para);
}

TEST_F(GraphProfile, WithoutAnyCurveKindTheLineIsEnabled) {
  tagSYSPARA_GRAPH para = GraphDefaults();
  para.bLine = para.bSpline = para.bArc = para.bQBezier = para.bTBezier = 0;
  SaveSysParaGraph(m_profile, para);
  EXPECT_EQ(para.bLine, 1);
  EXPECT_EQ(Stored(u"SYSPARA_GRAPH", u"bLine"), u"1");

  Store(u"SYSPARA_GRAPH", u"bLine", u"0");
  for (const char16_t* key : {u"bSpline", u"bArc", u"bQBezier", u"bTBezier"}) Store(u"SYSPARA_GRAPH", key, u"0");
  tagSYSPARA_GRAPH loaded = GraphDefaults();
  LoadSysParaGraph(m_profile, loaded);
  EXPECT_EQ(loaded.bLine, 1);
  EXPECT_EQ(loaded.bArc, 0);
}

TEST_F(GraphProfile, PlotterOptionsDecideTheImportKeys) {
  tagSYSPARA_GRAPH para = GraphDefaults();
  para.rwPara.importOptions = {7, 8};
  para.rwPara.plt.PLT_ir_mvori = 0;
  para.rwPara.plt.PLT_ir_zmmax = 3;
  para.rwPara.plt.PLT_dw_xPage = 1234.5;
  SaveSysParaGraph(m_profile, para);
  EXPECT_EQ(Stored(u"SYSPARA_GRAPH", u"PLT_ir_mvori"), u"0");
  EXPECT_EQ(Stored(u"SYSPARA_GRAPH", u"PLT_ir_zmmax"), u"3");
  EXPECT_EQ(Stored(u"SYSPARA_GRAPH", u"PLT_dw_xPage"), u"1234.500000");
  tagSYSPARA_GRAPH back = GraphDefaults();
  LoadSysParaGraph(m_profile, back);
  EXPECT_EQ(back.rwPara.importOptions, (tagIMPORT_OPTION_PAIR{0, 3}));
  EXPECT_EQ(back.rwPara.plt, para.rwPara.plt);
}

TEST(RwPara, PartsResetTheirShare) {
  tagRW_PARA para;
  InitRwPara(para, 0);
  EXPECT_EQ(para.nFileType, 202);
  EXPECT_EQ(para.plt.PLT_iw_unit, 1016);
  para.bClose = 1;
  para.importOptions.ir_zmmax = 0;
  InitRwPara(para, 2);
  EXPECT_EQ(para.bClose, 1);
  EXPECT_EQ(para.importOptions.ir_zmmax, 1);
  para.importOptions.ir_zmmax = 0;
  InitRwPara(para, 1);
  EXPECT_EQ(para.bClose, 0);
  EXPECT_EQ(para.importOptions.ir_zmmax, 0);
}

TEST_F(GraphProfile, StartUpRecordAndItsByteKeys) {
  const COLORREF savedBack = m_sysBackColor;
  m_sysBackColor = 0xFFFFFF;
  tagSYSPARA_INIT para;
  InitSysParaInit(para);
  m_sysBackColor = savedBack;
  EXPECT_EQ(para.nOperationNum, 2);
  EXPECT_EQ(para.page.PageType, 4);
  EXPECT_DOUBLE_EQ(para.page.PageW, 457.2);
  EXPECT_DOUBLE_EQ(para.page.PageH, 304.8);
  EXPECT_EQ(para.page.PageUnit, 1);
  EXPECT_EQ(para.window, (tagWINDOW_SETUP{0xFFFFFF, 1, 1, 1}));
  EXPECT_EQ(para.bDocCfgObj, 1);

  SaveSysParaInit(m_profile, para);
  tagSYSPARA_INIT back{};
  LoadSysParaInit(m_profile, back);
  EXPECT_EQ(back.window, para.window);
  EXPECT_EQ(back.page.PageType, 4);
  EXPECT_NEAR(back.page.PageW, 457.2, 1e-6);

  Store(u"SYSPARA_INIT", u"PageType", u"300");
  Store(u"SYSPARA_INIT", u"WindowThwart", u"-1");
  LoadSysParaInit(m_profile, back);
  EXPECT_EQ(back.page.PageType, 44);
  EXPECT_EQ(back.window.WindowThwart, -1);
}

TEST(StartUpOperation, NumbersMapToTheViewsOperations) {
  const int saved = g_SysParaInit.nOperationNum;
  const struct {
    int num, code;
  } cases[] = {{0, 1}, {1, 1}, {2, 38}, {3, 6}, {4, 23}, {5, 28}, {6, 22}, {7, 33}, {8, 32}, {9, 38}};
  for (const auto& c : cases) {
    g_SysParaInit.nOperationNum = c.num;
    EXPECT_EQ(GetStartupOperationCode(), c.code) << c.num;
    if (c.num >= 1 && c.num <= 8) {
      EXPECT_EQ(OperationCodeToNum(c.code), c.num);
    }
  }
  EXPECT_EQ(OperationCodeToNum(38), 2);
  g_SysParaInit.nOperationNum = saved;
}

TEST_F(GraphProfile, AutomaticSequinKeys) {
  tagAUTO_SEQUIN_PARA para{};
  InitAutoSequinPara(para);
  EXPECT_EQ(para.dMaxStep, 3.5);
  EXPECT_EQ(para.iFourLineAngle, 90);
  EXPECT_EQ(para.nSequinOffDelay, 5000);
  para.dOutSpace = 0.35;
  para.nRepeat = 4;  // not stored
  SaveAutoSequinPara(m_profile, para);
  EXPECT_EQ(Stored(u"AUTO_SEQUIN_PARA", u"dOutSpace"), u"0.350000");
  EXPECT_EQ(Keys(u"AUTO_SEQUIN_PARA").size(), 15u);
  EXPECT_EQ(Keys(u"AUTO_SEQUIN_PARA")[4], u"dStereoInnDia");
  tagAUTO_SEQUIN_PARA back{};
  InitAutoSequinPara(back);
  LoadAutoSequinPara(m_profile, back);
  back.nRepeat = 4;
  EXPECT_EQ(back, para);
}

TEST(SequinSizes, DefaultsInInternalUnitsAndBack) {
  tagSEQUIN_SIZE_PARA para;
  InitSequinSizePara(para);
  const tagSEQUIN_SIZE_PARA mm = para;
  ConvertSequinSizePara(para, 0);
  EXPECT_DOUBLE_EQ(para.sizes[0].dOuter, 675.0);
  EXPECT_DOUBLE_EQ(para.sizes[0].dInner, 165.0);
  for (int i = 1; i < kSequinSizes; ++i) {
    EXPECT_DOUBLE_EQ(para.sizes[i].dOuter, 500.0);
    EXPECT_DOUBLE_EQ(para.sizes[i].dInner, 122.0);
  }
  for (const auto& triple : para.shapes) {
    EXPECT_DOUBLE_EQ(triple[0], 150.0);
    EXPECT_DOUBLE_EQ(triple[1], 700.0);
    EXPECT_DOUBLE_EQ(triple[2], 65.0);
  }
  // The motif block's seventh length follows the fifth and sixth.
  EXPECT_DOUBLE_EQ(para.motifs[5].d[6], 40.0 * 2 + 122.0);
  tagSEQUIN_MOTIF_BLOCK& last = ConvertSequinSizePara(para, 1);
  EXPECT_EQ(&last, &para.motifs[5]);
  for (int i = 0; i < kSequinSizes; ++i) {
    EXPECT_DOUBLE_EQ(para.sizes[i].dOuter, mm.sizes[i].dOuter);
    EXPECT_DOUBLE_EQ(para.sizes[i].dInner, mm.sizes[i].dInner);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(para.shapes[i][k], mm.shapes[i][k]);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(para.motifs[i].d[k], mm.motifs[i].d[k], 1e-12);
  }
}

TEST(SequinSizes, ValidityOfTheDiameters) {
  tagSEQUIN_SIZE_PARA para;
  InitSequinSizePara(para);
  EXPECT_EQ(ValidateSequinSizePara(para), 1);
  const struct {
    double outer, inner;
    int valid;
  } cases[] = {{5.0, 5.0, 0},  {1.0, 0.1, 1}, {100.5, 1.0, 0}, {0.9, 0.1, 0},
               {5.0, 0.09, 0}, {NAN, 1.0, 0}, {5.0, NAN, 0},   {100.0, 99.0, 1}};
  for (const auto& c : cases) {
    para.sizes[3] = {c.outer, c.inner};
    EXPECT_EQ(ValidateSequinSizePara(para), c.valid) << c.outer << " " << c.inner;
  }
}

}  // namespace
}  // namespace plintor
