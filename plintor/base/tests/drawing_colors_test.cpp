#include "plintor/base/drawing_colors.h"

#include <gtest/gtest.h>

#include "platform/gfx/recording_dc.h"
#include "plintor/base/colors.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/loose_thread_colors.h"
#include "plintor/base/objhead.h"
#include "profile_fixture.h"

namespace plintor {
namespace {

COLORREF PenColor(const CPen* pen) {
  LOGPEN log{};
  EXPECT_NE(pen, nullptr);
  if (pen) pen->GetLogPen(&log);
  return log.lopnColor;
}

class DrawingColors : public ::testing::Test {
 protected:
  void SetUp() override { m_savedBack = m_sysBackColor; }
  void TearDown() override {
    m_sysBackColor = m_savedBack;
    SetDefaultDrawingColors(0);
  }
  COLORREF m_savedBack = 0;
};

TEST(Colors, InvertDropsTheTopByte) {
  EXPECT_EQ(InvertColor(0xFF000000), 0xFFFFFFu);
  EXPECT_EQ(InvertColor(0xFFFFFFFF), 0u);
  EXPECT_EQ(InvertColor(RGB(1, 2, 3)), RGB(254, 253, 252));
}

TEST(Colors, LightnessChanges) {
  EXPECT_EQ(AdjustColorLightness(RGB(255, 0, 0), 1.0), RGB(255, 0, 0));
  EXPECT_EQ(AdjustColorLightness(RGB(255, 0, 0), -1.0), RGB(255, 153, 153));  // lightness 0.5 + 0.3
  EXPECT_EQ(AdjustColorLightness(RGB(255, 0, 0), -2.0), RGB(102, 0, 0));      // 0.5 - 0.3
  EXPECT_EQ(AdjustColorLightness(RGB(100, 100, 100), 0.0), RGB(0, 0, 0));
  EXPECT_EQ(AdjustColorLightness(RGB(200, 200, 200), 3.0), RGB(255, 255, 255));
}

TEST(Colors, DefaultTables) {
  COLORREF table[200];
  MakeColorTable(table, 100);
  EXPECT_EQ(table[13], RGB(21, 0, 0));
  EXPECT_EQ(table[83], RGB(231, 231, 0));
  EXPECT_EQ(table[84], 0x404040u);
  EXPECT_EQ(table[99], 0x808080u);
  MakeColorTable(table, 200);
  EXPECT_EQ(table[100], RGB(155, 255, 255));
  EXPECT_EQ(table[106], RGB(255, 0, 106));
  EXPECT_EQ(table[199], RGB(0, 56, 255));
  MakeColorTable(table, 10);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(table[i], 0u) << i;
  for (int i = 7; i < 10; ++i) EXPECT_EQ(table[i], 0xFFFFFFu) << i;
  MakeColorTable(table, 14);
  EXPECT_EQ(table[1], RGB(127, 127, 127));
  EXPECT_EQ(table[3], RGB(127, 0, 0));
  MakeColorTable(table, 3);
  EXPECT_EQ(table[2], 0xFFFFFFu);
}

TEST_F(DrawingColors, BlackBackgroundInvertsHandAndStitchColours) {
  m_sysBackColor = 0;
  SetDefaultDrawingColors(0);
  EXPECT_EQ(m_ShapeHandColor, 0x00FF00u);
  EXPECT_EQ(m_GenHandColor, 0xFFFFFFu);
  EXPECT_EQ(m_UnEmbStitchColor, 0x7F7F7Fu);
  EXPECT_EQ(m_PatternClpBackColor, 0x808040u);

  m_ShapeHandColor = m_StitchPtCol = m_PatternClpBackColor = 0x123456;
  g_LooseThreadColor.mode = LOOSE_THREAD_USER;
  SetDefaultDrawingColors(3);
  EXPECT_EQ(m_ShapeHandColor, 0x123456u);
  EXPECT_EQ(m_StitchPtCol, 0x123456u);
  EXPECT_EQ(m_PatternClpBackColor, 0x808040u);
  EXPECT_EQ(g_LooseThreadColor.mode, LOOSE_THREAD_UNIQUE);

  m_sysBackColor = 0xFFFFFF;
  SetDefaultDrawingColors(1);
  EXPECT_EQ(m_ShapeHandColor, 0xFF00FFu);
  EXPECT_EQ(m_StitchPtCol, 0x123456u);
}

TEST_F(DrawingColors, PensTakeTheirColoursXorTheMask) {
  m_sysBackColor = 0xFFFFFF;
  SetDefaultDrawingColors(0);
  RecreateDrawingPens(0xFFFFFF);
  EXPECT_EQ(PenColor(&g_penShapeHand), 0xFF00FFu ^ 0xFFFFFFu);
  EXPECT_EQ(PenColor(&g_penStitchObjOutline), 0xFF00FFu);
  EXPECT_EQ(PenColor(&g_penStitchObjOutlineXor), 0x00FF00u);
  EXPECT_EQ(PenColor(&g_penSequin[5]), 0xFF0000u);
  LOGPEN log{};
  g_penEmbStartStitchPt.GetLogPen(&log);
  EXPECT_EQ(log.lopnWidth.x, 2);
  EXPECT_NE(g_brCurStitchPt.GetSafeHandle(), nullptr);
}

TEST_F(DrawingColors, OutlinePenByRoleAndMode) {
  SetDefaultDrawingColors(0);
  RecreateDrawingPens(0xFFFFFF);
  plat::RecordingDC dc;
  COLORREF colors[200] = {};
  CPen needlePens[200];
  CPen* penTable[200];
  for (int i = 0; i < 200; ++i) penTable[i] = &needlePens[i];
  colors[4] = 0x0000AA;
  needlePens[4].CreatePen(PS_SOLID, 1, 0x0000AA);
  tagDRAW_PARA para{};
  InitDrawPara(para, colors, penTable);
  tagDRAW_CONTEXT ctx;
  ctx.m_pDrawDC = &dc;
  ctx.m_pDrawPara = &para;

  tagOBJ_ATTR outline;
  outline.m_nRole = 1;
  SelectObjectOutlinePen(ctx, outline, 0);
  EXPECT_EQ(dc.GetCurrentPen(), &g_penStitchObjOutline);
  SelectObjectOutlinePen(ctx, outline, 1);
  EXPECT_EQ(dc.GetCurrentPen(), &g_penStitchObjOutlineXor);
  para.m_bSatinOutline2 = 1;
  SelectObjectOutlinePen(ctx, outline, 1);
  EXPECT_EQ(dc.GetCurrentPen(), &g_penSatinObjOutline2);

  tagOBJ_ATTR drawing;
  drawing.m_nRole = 0;
  drawing.m_nColorIndex = 4;
  drawing.m_crLine = 0x0000AA;
  SelectObjectOutlinePen(ctx, drawing, 0);
  EXPECT_EQ(dc.GetCurrentPen(), &needlePens[4]);
  drawing.m_crLine = 0x00BB00;
  SelectObjectOutlinePen(ctx, drawing, 0);
  EXPECT_EQ(dc.GetCurrentPen(), &g_penTempOutline);
  EXPECT_EQ(PenColor(&g_penTempOutline), 0x00BB00u);
  ctx.m_nDocDrawFlag = 0xFFFFFF;
  SelectObjectOutlinePen(ctx, drawing, 1);
  EXPECT_EQ(PenColor(&g_penTempOutline), 0xFF44FFu);

  para.m_bUnEmbColorMode = 1;
  SelectObjectOutlinePen(ctx, drawing, 0);
  EXPECT_EQ(dc.GetCurrentPen(), &g_penUnEmbStitch);

  CPen override(PS_DOT, 1, COLORREF(0));
  ctx.m_pDrawPen = &override;
  ctx.m_nDrawState2 = 1;
  SelectObjectOutlinePen(ctx, outline, 1);
  EXPECT_EQ(dc.GetCurrentPen(), &override);
  dc.SelectObject(&g_penStitchPt);  // the DC must not keep a pen that goes out of scope
}

class LooseThreads : public ProfileTest {
 protected:
  void SetUp() override { ResetLooseThreadColor(g_LooseThreadColor); }
  void TearDown() override { ResetLooseThreadColor(g_LooseThreadColor); }
};

TEST_F(LooseThreads, PensAreChosenByModeAndClampedIndex) {
  tagLOOSE_THREAD_COLOR& rec = g_LooseThreadColor;
  rec.mode = LOOSE_THREAD_USER;
  ASSERT_EQ(RefreshLooseThreadPens(rec, nullptr, -1), 1);
  plat::RecordingDC dc;
  tagDRAW_CONTEXT ctx;
  ctx.m_pDrawDC = &dc;
  SelectLooseThreadPen(ctx, 250);
  EXPECT_EQ(dc.GetCurrentPen(), &rec.userPens[199]);
  SelectLooseThreadPen(ctx, -3);
  EXPECT_EQ(dc.GetCurrentPen(), &rec.userPens[0]);
  EXPECT_EQ(PenColor(dc.GetCurrentPen()), 0u);  // the first colour of the default table

  rec.mode = LOOSE_THREAD_HIDDEN;
  EXPECT_EQ(SelectLooseThreadPen(ctx, 5), nullptr);
  EXPECT_EQ(dc.GetCurrentPen(), &rec.userPens[0]);
  EXPECT_EQ(RefreshLooseThreadPens(rec, nullptr, -1), 0);
}

TEST_F(LooseThreads, DesignColoursAreNeededForTheDesignMode) {
  tagLOOSE_THREAD_COLOR& rec = g_LooseThreadColor;
  rec.mode = LOOSE_THREAD_DESIGN;
  EXPECT_EQ(RefreshLooseThreadPens(rec, nullptr, -1), 0);
  EXPECT_EQ(rec.designPens[0].GetSafeHandle(), nullptr);

  // Without the design's colours a pending refresh falls back to one colour for all.
  rec.bRefresh = 1;
  plat::RecordingDC dc;
  tagDRAW_CONTEXT ctx;
  ctx.m_pDrawDC = &dc;
  SelectLooseThreadPen(ctx, 3);
  EXPECT_EQ(rec.mode, LOOSE_THREAD_UNIQUE);
  EXPECT_EQ(dc.GetCurrentPen(), &rec.uniquePen);
  EXPECT_EQ(PenColor(&rec.uniquePen), 0x0000FFu);

  COLORREF design[200] = {};
  design[3] = RGB(255, 0, 0);
  rec.mode = LOOSE_THREAD_DESIGN;
  rec.bRefresh = 1;
  EXPECT_EQ(RefreshLooseThreadPens(rec, design, 3), 1);
  EXPECT_EQ(PenColor(&rec.designPens[3]), RGB(255, 153, 153));
  EXPECT_EQ(rec.designPens[2].GetSafeHandle(), nullptr);
}

TEST_F(LooseThreads, ProfileKeysRoundTrip) {
  tagLOOSE_THREAD_COLOR& rec = g_LooseThreadColor;
  rec.mode = LOOSE_THREAD_USER;
  rec.userlist[5] = 0x00ABCDEF;
  SaveLooseThreadColor(m_profile, rec);
  EXPECT_EQ(Stored(u"LOOSE_THREAD_COLOR", u"g_LooseThreadColor.userlist[  5]"), u"11259375");
  const std::vector<CString> keys = Keys(u"LOOSE_THREAD_COLOR");
  ASSERT_EQ(keys.size(), 202u);
  EXPECT_EQ(keys[0], u"mode");
  EXPECT_EQ(keys[2 + 123], u"g_LooseThreadColor.userlist[123]");
  tagLOOSE_THREAD_COLOR back;
  ResetLooseThreadColor(back);
  LoadLooseThreadColor(m_profile, back);
  EXPECT_EQ(back.mode, LOOSE_THREAD_USER);
  EXPECT_EQ(back.userlist[5], 0x00ABCDEFu);
  EXPECT_EQ(PenColor(&back.userPens[5]), 0x00ABCDEFu);

  tagLOOSE_THREAD_COLOR copy;
  copy.bRefresh = 1;
  CopyLooseThreadColor(copy, back);
  EXPECT_EQ(copy.userlist[5], 0x00ABCDEFu);
  EXPECT_EQ(copy.bRefresh, 0);
  EXPECT_EQ(copy.userPens[5].GetSafeHandle(), nullptr);
}

}  // namespace
}  // namespace plintor
