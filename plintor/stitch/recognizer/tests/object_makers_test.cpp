#include "plintor/base/units.h"
#include "plintor/objects/line.h"
#include "plintor/objects/stitchshapes/ceed.h"
#include "plintor/stitch/objects/run.h"
#include "plintor/stitch/objects/satin.h"
#include "plintor/stitch/objects/slant_texture.h"
#include "plintor/stitch/objects/turnceed.h"
#include "plintor/stitch/recognizer/tests/build_fixture.h"

namespace plintor::buildtest {
namespace {

TEST(ExtendLine, LongLinesGrowByTheLengthShortOnesDouble) {
  POINT a{0, 0}, b{10, 0};
  CStitchRecognizer::ExtendLine(a, b, 10.0);
  EXPECT_EQ(a.x, -5);
  EXPECT_EQ(b.x, 15);
  POINT c{0, 0}, d{0, 30};
  CStitchRecognizer::ExtendLine(c, d, 10.0);
  EXPECT_EQ(c.y, -10);
  EXPECT_EQ(d.y, 40);
}

class ColumnMaker : public BuildRig {
 protected:
  ColumnMaker() {
    r_.SetScale(1, 10.0);  // decimal factor 10
    frame_.defaults.m_satin.m_para.dMaxStep = 7.5;
    frame_.defaults.m_satin.m_LinkPara.LockMode = 1;
    frame_.defaults.m_satin.m_LinkPara.CutMode = 1;
    para_.ptStart = POINT{1, 2};
    para_.ptEnd = POINT{5, 6};
    para_.dSpacing = 4.0;
    para_.dMinStep = 3.0;
    para_.nSatinOption2 = 1;
    para_.nMinStepFlag = 1;
  }
  tagRECOG_COLUMN_PARA para_{};
  tagCEED_POINT rails_[4] = {Pt(0, 0), Pt(10, 0), Pt(0, 10), Pt(10, 10, 2)};
  tagRECOG_OUTLINE records_[3] = {{2, 0, RECOG_ROLE_RAIL_A, {}}, {2, 0, RECOG_ROLE_RAIL_B, {}},
                                  {0, 0, RECOG_ROLE_TEXTURE, {}}};
};

TEST_F(ColumnMaker, SatinTakesTheTemplateTheSpacingAndTheShortStitches) {
  double value = 0.2;  // a ratio of 1.25 on side A
  para_.ends.bShortSideA = 1;
  para_.ends.nShortCountA = 1;
  para_.ends.pShortA = &value;
  records_[2].pattern.nStitchLength = 30;
  records_[2].pattern.dShiftA = 0.25;
  records_[2].pattern.nStartOffset = 4;
  r_.m_nCursor = 5;
  int made = 0;
  r_.MakeColumnObject(nullptr, 5, 9, rails_, records_, 3, para_, &made);
  ASSERT_EQ(made, 1);
  auto* satin = At<CSatin>(0);
  ASSERT_NE(satin, nullptr);
  EXPECT_EQ(satin->m_para.dMaxStep, 7.5);  // from the template
  EXPECT_EQ(satin->m_LinkPara.LockMode, 0);
  EXPECT_EQ(satin->m_LinkPara.CutMode, 0);
  EXPECT_EQ(satin->m_para.density.nDensityMode, 0);
  EXPECT_DOUBLE_EQ(satin->m_para.density.dSpacing, 0.4);
  EXPECT_DOUBLE_EQ(satin->m_para.dMinStep, 0.3);
  EXPECT_EQ(satin->m_para.auxSwitch.bOn, 1);
  EXPECT_EQ(satin->m_para.satinExtra.nOption2, 1);
  EXPECT_EQ(satin->m_para.railVar.nSetting, 2);
  EXPECT_EQ(satin->m_para.railVar.sideA.nKind, 1);
  EXPECT_EQ(satin->m_para.railVar.sideA.nCount, 1);
  EXPECT_DOUBLE_EQ(satin->m_para.railVar.sideA.dAmount[0], -0.2);
  const CStitchPos marker = Marker(satin->m_stitch);
  EXPECT_EQ(marker.byKind, RECOG_MARKER_KIND);
  EXPECT_EQ(marker.x, 5);
  EXPECT_EQ(marker.y, 9);
  EXPECT_EQ(r_.m_nCursor, 10);

  const std::vector<int> roles = {13, 14, 1, 1, 703};
  EXPECT_EQ(satin->m_outlineRoles, roles);
  auto* rail = dynamic_cast<CCurve*>(Outline(*satin, 1, 1));
  ASSERT_NE(rail, nullptr);
  ASSERT_EQ(rail->m_points.GetCount(), 2);
  EXPECT_EQ(rail->m_points.GetTail().x, RoundToInt(10 * g_dResolution));
  EXPECT_EQ(rail->m_points.GetTail().byType, 2);
  // The empty texture record still makes its curve, paired with the slant texture.
  EXPECT_EQ(CurvePoints(Outline(*satin, 703)), 0);
  ASSERT_EQ(satin->m_patterns.GetCount(), 1);
  auto* texture = dynamic_cast<CSlantTexture*>(satin->m_patterns.GetHead());
  ASSERT_NE(texture, nullptr);
  EXPECT_DOUBLE_EQ(texture->m_para.dStep, 3.0);
  EXPECT_DOUBLE_EQ(texture->m_para.dOffsetA, 0.25);
  EXPECT_EQ(texture->m_para.ptRef.x, 4);
}

TEST_F(ColumnMaker, DirectionLinesAreLengthenedAndConverted) {
  tagRECOG_DIRLINE lines[1] = {{0, 0, 10, 0, 3, 3, 3, 3}};
  para_.lines = lines;
  para_.nLines = 1;
  int made = 0;
  r_.MakeColumnObject(nullptr, 0, 3, rails_, records_, 2, para_, &made);
  auto* line = dynamic_cast<CLine*>(Outline(*At<CSatin>(0), LINE_ROLE_DIRECTION));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->m_ptFrom.x, RoundToInt(-5 * g_dResolution));  // 10 long: doubled to 20
  EXPECT_EQ(line->m_ptTo.x, RoundToInt(15 * g_dResolution));
}

TEST_F(ColumnMaker, ATurningColumnNeverTakesShortStitches) {
  double value = 0.2;
  para_.ends.bShortSideA = 1;
  para_.ends.nShortCountA = 1;
  para_.ends.pShortA = &value;
  para_.bTurning = 1;
  frame_.defaults.m_turnCeed.m_para.dBorderMinStep = 2.5;
  int made = 0;
  r_.MakeColumnObject(nullptr, 0, 3, rails_, records_, 2, para_, &made);
  auto* turn = At<CTurnCeed>(0);
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->m_para.dBorderMinStep, 2.5);
  EXPECT_EQ(turn->m_para.railVar.nSetting, 0);
  EXPECT_EQ(turn->m_para.railVar.sideA, frame_.defaults.m_turnCeed.m_para.railVar.sideA);
  EXPECT_EQ(turn->m_para.nBorderType, 0);
}

TEST_F(ColumnMaker, WithoutDefaultsTheObjectsTakeTheirOwnDefaults) {
  g_pFrameServices = nullptr;
  int made = 0;
  r_.MakeColumnObject(nullptr, 0, 3, rails_, records_, 2, para_, &made);
  ASSERT_NE(At<CSatin>(0), nullptr);
  EXPECT_EQ(At<CSatin>(0)->m_para.dMaxStep, 12.1);
}

}  // namespace
}  // namespace plintor::buildtest
