#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/drawcontext.h"
#include "plintor/base/sysparams.h"

namespace plintor {
namespace {

std::vector<int> ShownIndexes(const tagKIND_FILTER& filter) {
  std::vector<int> shown;
  for (int i = 0; i < KF_COUNT; ++i) {
    if (filter.m_bShow[i]) shown.push_back(i);
  }
  return shown;
}

std::vector<int> AllIndexes() {
  std::vector<int> all;
  for (int i = 0; i < KF_COUNT; ++i) all.push_back(i);
  return all;
}

class DrawSettings : public ::testing::Test {
 protected:
  DrawSettings() {
    m_settings.m_pDrawPara = &m_para;
    m_settings.m_pKindFilter = &m_filter;
  }
  tagDRAW_PARA m_para{};
  tagKIND_FILTER m_filter{};
  tagDRAW_SETTINGS m_settings{};
};

TEST_F(DrawSettings, NegativeModeShowsEveryKind) {
  COLORREF colors[200];
  CPen* pens[200];
  SetDrawSettings(m_settings, -3, nullptr, -1, -1, colors, pens);
  EXPECT_EQ(m_settings.m_nMode, 0);
  EXPECT_EQ(ShownIndexes(m_filter), AllIndexes());
  EXPECT_EQ(m_para.m_pColorTable, colors);
  EXPECT_EQ(m_para.m_pPenTable, pens);
  EXPECT_EQ(m_para.m_nStartPtPx, 12);
  EXPECT_EQ(m_para.m_nCodePtUnits, kUnsetMarkUnits);
}

TEST_F(DrawSettings, OneKindShowsOnlyItsOwnFlag) {
  SetDrawSettings(m_settings, DRAW_KIND, nullptr, 218, 0, nullptr, nullptr);
  EXPECT_EQ(ShownIndexes(m_filter),
            (std::vector<int>{KF_DISPLAY, KF_IMAGE_BACKGROUND, 39, KF_GROUP, KF_OLE_BACKGROUND}));
  SetDrawSettings(m_settings, DRAW_KIND, nullptr, 220, 0, nullptr, nullptr);
  EXPECT_EQ(ShownIndexes(m_filter), (std::vector<int>{KF_DISPLAY, KF_IMAGE_BACKGROUND, KF_GROUP, KF_OLE_BACKGROUND}));
  SetDrawSettings(m_settings, DRAW_KIND, nullptr, 20, 0, nullptr, nullptr);
  EXPECT_TRUE(m_filter.m_bShow[8]);
  SetDrawSettings(m_settings, DRAW_KIND, nullptr, 10100, 0, nullptr, nullptr);
  EXPECT_TRUE(m_filter.m_bShow[KF_OLE]);
}

TEST_F(DrawSettings, CategoriesAndSingleObjects) {
  SetDrawSettings(m_settings, DRAW_CATEGORY, nullptr, 0, 2, nullptr, nullptr);
  EXPECT_EQ(ShownIndexes(m_filter), (std::vector<int>{KF_DISPLAY, KF_IMAGE_BACKGROUND, KF_GROUP, KF_OLE_BACKGROUND}));
  SetDrawSettings(m_settings, DRAW_CATEGORY, nullptr, 0, 1, nullptr, nullptr);
  EXPECT_TRUE(m_filter.m_bShow[KF_STITCH_FIRST]);
  EXPECT_TRUE(m_filter.m_bShow[KF_TAPE]);
  EXPECT_FALSE(m_filter.m_bShow[KF_ALL_STITCH]);
  EXPECT_FALSE(m_filter.m_bShow[KF_VECTOR_FIRST]);
  EXPECT_FALSE(m_filter.m_bShow[KF_IMAGE]);
  EXPECT_FALSE(m_filter.m_bShow[KF_OLE]);

  CObject* object = reinterpret_cast<CObject*>(&m_para);
  SetDrawSettings(m_settings, DRAW_OBJECT, object, 0, 0, nullptr, nullptr);
  EXPECT_EQ(ShownIndexes(m_filter), (std::vector<int>{KF_DISPLAY, KF_IMAGE_BACKGROUND, KF_GROUP, KF_OLE_BACKGROUND}));
  SetDrawSettings(m_settings, DRAW_OBJECT, nullptr, 0, 0, nullptr, nullptr);
  EXPECT_EQ(ShownIndexes(m_filter), AllIndexes());
}

TEST_F(DrawSettings, ResetKeepsTheBackgroundFlagsShown) {
  m_filter.m_bShow[KF_IMAGE_BACKGROUND] = 0;
  m_filter.m_bShow[KF_OLE_BACKGROUND] = 0;
  InitKindFilter(m_filter, DRAW_CATEGORY, nullptr, 0, 3);
  EXPECT_EQ(m_filter.m_bShow[KF_IMAGE_BACKGROUND], 1);
  EXPECT_EQ(m_filter.m_bShow[KF_OLE_BACKGROUND], 1);
  EXPECT_EQ(m_filter.m_bShow[KF_IMAGE], 1);
}

TEST_F(DrawSettings, DetachedRecordsAreLeftAlone) {
  m_settings.m_pDrawPara = nullptr;
  m_settings.m_pKindFilter = nullptr;
  m_para.m_nSlowSpeed = 77;
  SetDrawSettings(m_settings, DRAW_KIND, nullptr, 201, 0, nullptr, nullptr);
  EXPECT_EQ(m_para.m_nSlowSpeed, 77);
  EXPECT_EQ(ShownIndexes(m_filter), std::vector<int>{});
  EXPECT_EQ(m_settings.m_nKind, 201);
}

TEST_F(DrawSettings, DrawParaDefaults) {
  const int saved = g_SysParaInit.bDrawDuplication;
  g_SysParaInit.bDrawDuplication = 1;
  m_para.m_sequin[4] = {1, 2, 3, 4};
  InitDrawPara(m_para, nullptr, nullptr);
  g_SysParaInit.bDrawDuplication = saved;
  EXPECT_EQ(m_para.m_bDrawDuplication, 1);
  EXPECT_EQ(m_para.m_nDrawFlags[2], 0);
  EXPECT_EQ(m_para.m_nDrawFlags[4], 1);
  EXPECT_EQ(m_para.m_nNeedlePos2, 7);
  EXPECT_EQ(m_para.m_nSlowSpeed, 50);
  EXPECT_EQ(m_para.m_bMarkedOutline, 1);
  EXPECT_EQ(m_para.m_sequin[1].nInnerPx, 10);
  EXPECT_EQ(m_para.m_sequin[4].nInnerUnits, 4);  // sizes 3 to 6 wait for the view
}

}  // namespace
}  // namespace plintor
