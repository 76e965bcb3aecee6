#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "plintor/app/view/tests/view_fixture.h"
#include "plintor/stitch/stitch_renderer.h"

namespace plintor {
namespace {

using DrawContext = ViewTest;

TEST_F(DrawContext, PageClipOfNoSizeOrFullSizeIsNotApplied) {
  m_view.m_bPageDraw = 1;
  m_view.m_dPageMM = 0.1;  // one page unit per 0.1 mm
  for (const RECT clip : {RECT{0, 0, 32760, 100}, RECT{5, 5, 5, 100}, RECT{0, 0, 100, 32760}}) {
    plat::RecordingDC dc(400, 300);
    m_view.m_rcPageClip = clip;
    tagDRAW_CONTEXT ctx;
    m_view.PrepareDrawContext(ctx, &dc, 1, 0);
    EXPECT_EQ(ctx.m_bClip, 0);
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 400, 300));
  }
  plat::RecordingDC dc(400, 300);
  m_view.m_rcPageClip = RECT{10, 20, 110, 60};
  tagDRAW_CONTEXT ctx;
  m_view.PrepareDrawContext(ctx, &dc, 1, 0);
  EXPECT_EQ(ctx.m_bClip, 1);
  EXPECT_EQ(CRect(ctx.m_rcClip), CRect(10, 20, 110, 60));
}

TEST_F(DrawContext, PageDrawingFitsTheOwnPageAndCopiesThePageFlags) {
  m_view.m_bPageDraw = 1;
  m_view.m_dPageMM = 0.1;
  m_view.m_dPageFactor = 2.0;
  m_view.m_ptPageOrigin = POINT{100, 50};
  m_view.m_ptPageCorrection = POINT{10, 5};
  m_view.m_rcOwnPage = RECT{200, 300, 900, 700};
  m_view.m_bOwnPage[0] = m_view.m_bOwnPage[1] = 1;
  const int flags[4] = {1, 0, 1, 0};
  std::copy(std::begin(flags), std::end(flags), m_view.m_nPageFlags);
  plat::RecordingDC dc(400, 300);
  tagDRAW_CONTEXT ctx;
  m_view.PrepareDrawContext(ctx, &dc, 1, 0);
  EXPECT_EQ(ctx.m_xform.m_dNum, 2.0);
  EXPECT_EQ(CPoint(ctx.m_xform.m_ptOffset), CPoint(100 - 10 - 40, 50 - 5 - 60));
  EXPECT_EQ(CPoint(m_view.m_Xform.m_ptOffset), CPoint(ctx.m_xform.m_ptOffset));
  EXPECT_TRUE(CRect(ctx.m_rcClient).IsRectNull());
  EXPECT_TRUE(CRect(ctx.m_rcClientDesign).IsRectNull());
  EXPECT_EQ(m_view.m_DrawPara.m_nDrawStates[2], 1);
  EXPECT_EQ(m_view.m_DrawPara.m_nDrawFlags[1], 0);
  EXPECT_EQ(m_view.m_DrawPara.m_nDrawFlags[2], 1);
  EXPECT_EQ(m_view.m_DrawPara.m_bShowFlags[0], 0);
}

TEST_F(DrawContext, ClipBoxEqualToTheClientAreaClipsNothing) {
  OpenWindow();
  plat::RecordingDC client(200, 100);
  tagDRAW_CONTEXT ctx;
  m_view.PrepareDrawContext(ctx, &client, 0, 0);
  EXPECT_EQ(CRect(ctx.m_rcClient), CRect(0, 0, 200, 100));
  EXPECT_EQ(ctx.m_bClip, 0);
  EXPECT_EQ(CRect(ctx.m_rcClientDesign), CRect(0, 0, 2000, 1000));  // zoom 1 over resolution 10

  plat::RecordingDC larger(400, 300);
  m_view.PrepareDrawContext(ctx, &larger, 0, 0);
  EXPECT_EQ(ctx.m_bClip, 1);
  EXPECT_EQ(CRect(ctx.m_rcClipDesign), CRect(0, 0, 4000, 3000));

  // The library build has no client area to compare with.
  g_bLibraryBuild = 1;
  m_view.PrepareDrawContext(ctx, &client, 0, 0);
  EXPECT_TRUE(CRect(ctx.m_rcClient).IsRectNull());
}

TEST_F(DrawContext, MemoryDcTakesTheClipInItsOwnCoordinates) {
  OpenWindow();
  plat::RecordingDC target(400, 300);
  target.SetViewportOrg(-50, -20);  // device (0, 0) is logical (50, 20)
  target.IntersectClipRect(60, 30, 160, 80);
  plat::RecordingDC memory(400, 300);
  m_view.m_pBackBufferDC = &memory;
  tagDRAW_CONTEXT ctx;
  m_view.PrepareDrawContext(ctx, &target, 0, 1);
  EXPECT_EQ(ctx.m_pDrawDC, &memory);
  EXPECT_EQ(ctx.m_bOffScreen, 1);
  ASSERT_EQ(ctx.m_bClip, 1);
  CRect box;
  memory.GetClipBox(&box);
  EXPECT_EQ(box, CRect(10, 10, 110, 60));

  plat::RecordingDC whole(200, 100);
  m_view.PrepareDrawContext(ctx, &whole, 0, 1);
  EXPECT_EQ(ctx.m_bClip, 0);
  memory.GetClipBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 400, 300));
}

TEST_F(DrawContext, CurrentStitchMarkKeepsItsArmsAndFrameWhenZoomedOut) {
  m_doc.m_dZoom = 0.001;
  EXPECT_EQ(m_view.GetCurStitchMarkSize(), 5);  // arms 1 + frame 2 + 2
  tagDRAW_CONTEXT ctx;
  m_view.PrepareDrawContext(ctx, nullptr, 0, 0);
  EXPECT_EQ(m_view.m_DrawPara.m_nCurStitchPx, 5);
  EXPECT_EQ(m_view.m_DrawPara.m_nCurStitchUnits, 50000);
  m_doc.m_dZoom = 10.0;
  EXPECT_EQ(m_view.GetCurStitchMarkSize(), 45);  // 0.45 mm at 10 pixels per 0.1 mm
}

TEST_F(DrawContext, DrawingParametersStartEveryPassAfresh) {
  m_doc.m_OutputPara.nc.nDataFormat = 2105;
  m_doc.m_OutputPara.nc.nType = MACHINE_SCHIFFLI;
  m_doc.m_OutputPara.schiffli.nStartConeNo = 5;
  m_doc.m_OutputPara.schiffli.nRunInts[SCHIFFLI_BORER_IN] = 1;
  m_doc.m_OutputPara.quilting.ptFrameRef[1] = POINT{3, 4};
  CStitchPos current(POS_NEEDLE, kNoFunctionCode);
  current.x = 12;
  current.y = -7;
  m_view.m_StitchEditor.m_pCurPos = &current;
  m_view.m_StitchEditor.m_nScrollMode = 0;
  tagDRAW_PARA& para = m_view.m_DrawPara;
  para.m_nNeedlePos = para.m_bMarkedOutline = 9;
  para.m_bDrawDuplication = 1;
  g_nSlowSpeed = 80;
  tagDRAW_CONTEXT ctx;
  m_view.PrepareDrawContext(ctx, nullptr, 0, 0);
  EXPECT_EQ(ctx.m_pDrawPara, &para);
  EXPECT_EQ(ctx.m_pKindFilter, &m_view.m_ObjDisplay);
  EXPECT_EQ(para.m_pOutputPara, &m_doc.m_OutputPara);
  EXPECT_EQ(para.m_bTargetGroup, 1);
  EXPECT_EQ(para.m_nSlowSpeed, 80);
  EXPECT_EQ(para.m_bMarkedOutline, 1);
  EXPECT_EQ(para.m_pCurStitch, &current);
  EXPECT_EQ(CPoint(para.m_ptCurStitch), CPoint(12, -7));
  EXPECT_EQ(para.m_bEditorMode01, 1);
  EXPECT_EQ(para.m_nNeedlePos, 5);            // a schiffli machine starts at its start borer
  EXPECT_EQ(para.m_nNeedleOffsetPx[15], 28);  // 4 mm / sqrt 2 at 1 pixel per 0.1 mm
  EXPECT_EQ(m_doc.m_OutputPara.schiffli.nRunInts[SCHIFFLI_BORER_NO], 5);
  EXPECT_EQ(m_doc.m_OutputPara.schiffli.nRunInts[SCHIFFLI_BORER_IN], 0);
  EXPECT_EQ(CPoint(m_doc.m_OutputPara.quilting.ptFrameRef[1]), CPoint(0, 0));
  EXPECT_EQ(ctx.m_NeedleGuides.m_bValid, 1);  // three repeats of the schiffli part
  g_nSlowSpeed = 50;
}

// The renderer calls of a pass, in order.
class RecordingRenderer : public C3DStitch {
 public:
  void SetBright(int v) override { m_calls.push_back("SetBright " + std::to_string(v)); }
  void SetContrast(int v) override { m_calls.push_back("SetContrast " + std::to_string(v)); }
  void SetLightAngle(int v) override { m_calls.push_back("SetLightAngle " + std::to_string(v)); }
  void SetThreadWidthDC(double v) override { m_calls.push_back("SetThreadWidthDC " + std::to_string(v)); }
  void SetExtraPixel(int v) override { m_calls.push_back("SetExtraPixel " + std::to_string(v)); }
  void SetColorList(const COLORREF* colors, int count) override {
    m_colors = colors;
    m_calls.push_back("SetColorList " + std::to_string(count));
  }
  void SetMaxStep(int v) override { m_calls.push_back("SetMaxStep " + std::to_string(v)); }
  void SetCurNeedle(int v) override { m_calls.push_back("SetCurNeedle " + std::to_string(v)); }

  std::vector<std::string> m_calls;
  const COLORREF* m_colors = nullptr;
};

TEST_F(DrawContext, RealisticDisplaySetsUpTheRendererUnlessThePageForbidsIt) {
  RecordingRenderer renderer;
  C3DStitch* previous = Set3DStitch(&renderer);
  g_nSimBrightness = 4;
  g_nSimContrast = 2;
  g_nSimLightAngle = 30;
  g_dSimThreadWidth = 2.0;
  m_doc.m_dZoom = 3.0;
  m_view.m_DrawPara.m_nDrawStates[3] = 1;  // field 9: realistic display
  tagDRAW_CONTEXT ctx;
  m_view.PrepareDrawContext(ctx, nullptr, 0, 0);
  const std::vector<std::string> expected = {
      "SetBright 70",    "SetContrast 60",   "SetLightAngle 30", "SetThreadWidthDC 6.000000",
      "SetExtraPixel 2", "SetColorList 200", "SetMaxStep 12700", "SetCurNeedle -1"};
  EXPECT_EQ(renderer.m_calls, expected);
  EXPECT_EQ(renderer.m_colors, m_doc.m_crColorIndex);

  renderer.m_calls.clear();
  m_view.m_DrawPara.m_nDrawStates[2] = 1;  // field 8
  m_view.PrepareDrawContext(ctx, nullptr, 0, 0);
  EXPECT_TRUE(renderer.m_calls.empty());
  Set3DStitch(previous);
  g_nSimBrightness = g_nSimContrast = g_nSimLightAngle = 0;
  g_dSimThreadWidth = 1.0;
}

TEST_F(DrawContext, NoDocumentNoContext) {
  CDrawingView lone;
  lone.m_bAutoDelete = FALSE;
  tagDRAW_CONTEXT ctx;
  lone.PrepareDrawContext(ctx, nullptr, 1, 0);
  EXPECT_EQ(ctx.m_pDrawPara, nullptr);
  EXPECT_EQ(ctx.m_bPrinting, 0);
}

TEST_F(DrawContext, ResetsOfTheViewRecordsAndHitRecords) {
  g_SysParaGraph.bBackgroundImage = 0;
  m_view.m_nDisplayFlag = 0;
  m_view.ResetDrawSettings();
  EXPECT_EQ(m_view.m_ObjDisplay.m_bShow[KF_DISPLAY], 0);
  EXPECT_EQ(m_view.m_ObjDisplay.m_bShow[KF_IMAGE_BACKGROUND], 0);
  EXPECT_EQ(m_view.m_DrawSettings.m_pDrawPara, &m_view.m_DrawPara);
  EXPECT_EQ(m_view.m_DrawSettings.m_pKindFilter, &m_view.m_ObjDisplay);

  m_view.m_DrawPara.m_nSlowSpeed = 7;
  m_view.ResetDrawPara();  // the library build keeps the parameters
  EXPECT_EQ(m_view.m_DrawPara.m_nSlowSpeed, 7);
  g_bLibraryBuild = 0;
  m_view.ResetDrawPara();
  EXPECT_EQ(m_view.m_DrawPara.m_nSlowSpeed, 50);

  m_doc.m_dZoom = 5.0;
  tagSTITCH_HIT hit;
  m_view.InitStitchHit(hit);
  EXPECT_EQ(hit.m_nMode, m_nHitStitchPointMode);
  EXPECT_EQ(hit.m_nHitW2, m_nStitchPointHitW2);
  EXPECT_DOUBLE_EQ(hit.m_dHitW2, m_nStitchPointHitW2 * 2.0);  // 10 / 5 design units per pixel
  EXPECT_EQ(hit.m_nIndex, -1);
  EXPECT_EQ(hit.m_dDistance, -1.0);
  tagOBJ_HIT objectHit;
  m_view.InitObjectHit(objectHit, 3);
  EXPECT_EQ(objectHit.m_nValue, 3);
  EXPECT_EQ(objectHit.m_target.m_hit.m_nMode, 1);
  EXPECT_EQ(objectHit.m_target.m_pTarget, nullptr);
  EXPECT_EQ(objectHit.m_xform.m_dNum, 5.0);
}

}  // namespace
}  // namespace plintor
