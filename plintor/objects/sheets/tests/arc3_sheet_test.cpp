#include "plintor/objects/sheets/arc3_sheet.h"

#include <gtest/gtest.h>

#include "plintor/objects/sheets/tests/sheet_fixture.h"

namespace plintor::test {
namespace {

class Arc3SheetTest : public SheetTest {
 protected:
  void MakeArc() { Make(m_arc, {{0, 0}, {500, -500, NODE_ARC}, {1000, 0}}); }

  CArc3 m_arc;
};

TEST_F(Arc3SheetTest, TemplatePageShowsEachTypesRecordAndLimit) {
  MakeArc();
  CArc3Sheet sheet(nullptr, &m_arc, 1, 1);
  EXPECT_EQ(sheet.m_strCaption, u"圆弧");
  struct Shown {
    double length, ratio, limit;
    bool lengthEnabled, ratioEnabled;
  };
  std::vector<Shown> shown;
  CString names[4];
  m_script.OnSheet([&](CPropertySheet& s) {
    auto& page = static_cast<CArc3Page&>(*s.GetPage(0));
    EXPECT_TRUE(Enabled(page, IDC_ARC_TYPE));
    EXPECT_FALSE(Enabled(page, IDC_ARC_TYPE_LENGTH)) << "a plain arc has no type length";
    for (int i = 0; i < 4; ++i) page.m_comboType.GetLBText(i, names[i]);
    for (int type : {1, 2, 3}) {
      ASSERT_TRUE(plat::UserInput::SelectItem(Item(page, IDC_ARC_TYPE), type));
      shown.push_back({Value(page, IDC_ARC_TYPE_LENGTH), Value(page, IDC_ARC_TYPE_RATIO),
                       page.m_editTypeRatio.m_dMax, Enabled(page, IDC_ARC_TYPE_LENGTH),
                       Enabled(page, IDC_ARC_TYPE_RATIO)});
    }
    // The arch has no length: even a typed one is not kept.
    page.GetDlgItem(IDC_ARC_TYPE_LENGTH)->EnableWindow(TRUE);
    ASSERT_TRUE(Type(page, IDC_ARC_TYPE_LENGTH, u"42"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(names[1], u"S型线");
  EXPECT_EQ(names[3], u"拱型线");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_DOUBLE_EQ(shown[0].length, 10.0);
  EXPECT_DOUBLE_EQ(shown[0].ratio, 0.2);
  EXPECT_DOUBLE_EQ(shown[0].limit, 0.25);
  EXPECT_DOUBLE_EQ(shown[1].length, 5.0);
  EXPECT_DOUBLE_EQ(shown[1].ratio, 0.33);
  EXPECT_DOUBLE_EQ(shown[1].limit, 0.5);
  EXPECT_TRUE(shown[1].lengthEnabled);
  EXPECT_FALSE(shown[2].lengthEnabled);
  EXPECT_TRUE(shown[2].ratioEnabled);
  EXPECT_EQ(m_arc.m_nArcType, ARC_ARCH);
  EXPECT_DOUBLE_EQ(m_arc.m_ArchPara.dLength, 10.0);
  EXPECT_DOUBLE_EQ(m_arc.m_SLinePara.dLength, 10.0);
  EXPECT_DOUBLE_EQ(m_arc.m_WavePara.dLength, 5.0);
}

TEST_F(Arc3SheetTest, TemplateTypeParametersReachTheArcAtOk) {
  MakeArc();
  m_arc.m_SLinePara.nForward = 0;
  CArc3Sheet sheet(nullptr, &m_arc, 1, 1);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    ASSERT_TRUE(plat::UserInput::SelectItem(Item(page, IDC_ARC_TYPE), ARC_S_LINE));
    EXPECT_FALSE(Checked(page, IDC_ARC_FORWARD)) << "the box keeps the plain arc's state";
    ASSERT_TRUE(Type(page, IDC_ARC_TYPE_LENGTH, u"12"));
    ASSERT_TRUE(Type(page, IDC_ARC_TYPE_RATIO, u"0.15"));
    ASSERT_TRUE(Click(page, IDC_ARC_FORWARD));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(m_arc.m_nArcType, ARC_S_LINE);
  EXPECT_DOUBLE_EQ(m_arc.m_SLinePara.dLength, 12.0);
  EXPECT_DOUBLE_EQ(m_arc.m_SLinePara.dRatio, 0.15);
  EXPECT_EQ(m_arc.m_SLinePara.nForward, 1);
  EXPECT_DOUBLE_EQ(m_arc.m_WavePara.dLength, 5.0) << "other types' records stay";
}

TEST_F(Arc3SheetTest, StoredTypePastTheEndShowsTheLastEntry) {
  MakeArc();
  m_arc.m_nArcType = 7;
  CArc3Sheet sheet(nullptr, &m_arc, 1, 1);
  int selected = -1;
  m_script.OnSheet([&](CPropertySheet& s) { selected = Selected(*s.GetPage(0), IDC_ARC_TYPE); });
  sheet.DoModal();
  EXPECT_EQ(selected, 3);
}

TEST_F(Arc3SheetTest, PlacedArcGreysTheTypeButKeepsItsRecordsThroughOk) {
  MakeArc();
  m_arc.m_nArcType = ARC_WAVE;
  m_arc.m_WavePara = tagARC_LINE_PARA{7.0, 0.4, 0};
  CArc3Sheet sheet(nullptr, &m_arc, 1, 0);
  m_script.OnSheet([&](CPropertySheet& s) {
    CWnd& page = *s.GetPage(0);
    for (int id : {IDC_ARC_TYPE, IDC_ARC_TYPE_LENGTH, IDC_ARC_TYPE_RATIO, IDC_ARC_FORWARD})
      EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_DOUBLE_EQ(Value(page, IDC_ARC_TYPE_LENGTH), 7.0);
    EXPECT_NE(Text(page, IDC_ARC_CURVE_LENGTH), u"") << "the outline length goes to 1112";
    ASSERT_TRUE(Type(page, IDC_SHAPE_X, u"10"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_DOUBLE_EQ(m_arc.m_head.m_dCenterX, 1000.0);
  EXPECT_EQ(m_arc.m_nArcType, ARC_WAVE);
  EXPECT_DOUBLE_EQ(m_arc.m_WavePara.dLength, 7.0);
  EXPECT_DOUBLE_EQ(m_arc.m_WavePara.dRatio, 0.4);
  EXPECT_EQ(m_arc.m_WavePara.nForward, 0);
  EXPECT_EQ(sheet.m_arc.m_nArcType, ARC_WAVE);
}

}  // namespace
}  // namespace plintor::test
