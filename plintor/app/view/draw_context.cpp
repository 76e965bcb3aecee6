// The view's preparation of a drawing pass.
#include <algorithm>
#include <cmath>

#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"
#include "plintor/app/document/document.h"
#include "plintor/app/view/drawing_view.h"
#include "plintor/base/filetypes.h"
#include "plintor/base/needle_guides.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"
#include "plintor/stitch/stitch_renderer.h"

namespace plintor {

namespace {

// Page clip rectangles from this size on mean "no clip".
constexpr int kMaxPageClip = 32760;
constexpr int kRendererMaxStep = 12700;
constexpr int kBorerPositions = 16;

bool IsUsablePageClip(const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  return w > 0 && w < kMaxPageClip && h > 0 && h < kMaxPageClip;
}

// A mark size (design units) in pixels for the transform, and in design units, both rounded.
void SetMarkSize(double size, const tagVIEW_XFORM& xf, int32_t& px, int32_t& units) {
  px = RoundToInt(ScaleLengthToDevice(size, xf));
  units = RoundToInt(size);
}

// Step 5: which part of the target needs drawing.
void ReadClip(tagDRAW_CONTEXT& ctx, const CDrawingView& view) {
  CDC* dc = ctx.m_pTargetDC;
  if (ctx.m_bPageDraw) {
    if (!IsUsablePageClip(view.m_rcPageClip)) return;
    dc->IntersectClipRect(&view.m_rcPageClip);
    const int kind = dc->GetClipBox(&ctx.m_rcClip);
    ctx.m_bClip = kind == SIMPLEREGION || kind == COMPLEXREGION;
    return;
  }
  if (ctx.m_bPrinting) return;
  const int kind = dc->GetClipBox(&ctx.m_rcClip);
  if (kind != SIMPLEREGION && kind != COMPLEXREGION) return;
  RECT client = ctx.m_rcClient;
  dc->DPtoLP(&client);
  ctx.m_bClip = !::EqualRect(&client, &ctx.m_rcClip);
}

// Step 6: the memory DC is clipped like the target, in its own coordinates.
void ClipMemoryDC(tagDRAW_CONTEXT& ctx) {
  if (!ctx.m_pMemDC) return;
  if (!ctx.m_bClip || !ctx.m_pTargetDC) {
    ctx.m_pMemDC->SelectClipRgn(nullptr);
    return;
  }
  POINT origin{0, 0};
  ctx.m_pTargetDC->DPtoLP(&origin);
  CRect box(ctx.m_rcClip);
  box.OffsetRect(-origin.x, -origin.y);
  CRgn region;
  region.CreateRectRgnIndirect(&box);
  ctx.m_pMemDC->SelectClipRgn(&region, RGN_COPY);
}

}  // namespace

void CDrawingView::UpdateMappingRecord() {
  m_Xform.m_ptScroll = GetViewScrollPos();
  m_Xform.m_ptOffset = m_pDrawingDoc ? m_pDrawingDoc->m_ptScaledOrigin : CPoint(0, 0);
  m_Xform.m_dNum = m_pDrawingDoc ? m_pDrawingDoc->m_dZoom : 1.0;
  m_Xform.m_dDen = g_dResolution;
}

void CDrawingView::GetMappingRecord(tagVIEW_XFORM& xform) {
  UpdateMappingRecord();
  xform = m_Xform;
}

int CDrawingView::GetCurStitchMarkSize(const tagVIEW_XFORM& xform) const {
  const int size = RoundToInt(ScaleLengthToDevice(m_CurStitchPointSize, xform));
  return std::max(size, m_CurStitchPointW2 + m_CurStitchPointFW + 2);
}

int CDrawingView::GetCurStitchMarkSize() {
  tagVIEW_XFORM xform;
  GetMappingRecord(xform);
  return GetCurStitchMarkSize(xform);
}

void CDrawingView::PrepareDrawContext(tagDRAW_CONTEXT& ctx, CDC* pDC, int bPrinting, int bUseMemDC) {
  CDrawingDoc* doc = m_pDrawingDoc;
  if (!doc) return;
  ctx.m_pTargetDC = pDC;
  ctx.m_bPrinting = bPrinting;
  ctx.m_pMemDC = m_pBackBufferDC;
  ctx.m_bUseMemDC = bUseMemDC;
  ctx.m_bPageDraw = m_bPageDraw;
  ctx.m_bOffScreen = bUseMemDC || bPrinting ? 1 : 0;
  ctx.m_pDrawDC = bUseMemDC ? ctx.m_pMemDC : pDC;

  ctx.m_nDocDrawFlag = doc->m_nDrawFlag;
  GetMappingRecord(ctx.m_xform);
  ctx.m_rcClient = g_bLibraryBuild ? RECT{0, 0, 0, 0} : RECT(GetClientArea());

  ctx.m_bClip = 0;
  ctx.m_rcClip = RECT{0, 0, 0, 0};
  ctx.m_rcClipDesign = RECT{0, 0, 0, 0};
  if (pDC) ReadClip(ctx, *this);
  if (!g_bLibraryBuild && bUseMemDC) ClipMemoryDC(ctx);

  ctx.m_bWorkBuf = m_bWorkBufReady;
  ctx.m_pWorkBuf = m_pWorkBuf;
  ctx.m_nWorkBufSize = m_nWorkBufSize;
  ctx.m_nDrawState1 = 1;
  ctx.m_nDrawState2 = 0;
  ctx.m_pDrawPen = nullptr;
  ctx.m_bDrawEditMode = 1;
  ctx.m_nDrawState4 = 0;
  ctx.m_nDrawState5 = 0;
  ctx.m_bShowImage = g_SysParaGraph.bBackgroundImage;
  ctx.m_bShowOLE = g_SysParaGraph.bBackgroundOLE;
  ctx.m_pDrawPara = &m_DrawPara;
  ctx.m_pKindFilter = &m_ObjDisplay;

  // The fields of the drawing parameters that every pass starts from.
  tagDRAW_PARA& para = m_DrawPara;
  para.m_bSuppressDraw = 0;
  para.m_bCopyStyle = 0;
  para.m_nPassStates[0] = para.m_nPassStates[1] = 0;
  para.m_bNeedleFlag = 0;
  para.m_nNeedlePos = 7;
  para.m_bNeedleFlag2 = 0;
  para.m_nNeedlePos2 = 7;
  para.m_nSlowSpeed = g_nSlowSpeed;
  para.m_pCurStitch = m_StitchEditor.m_pCurPos;
  para.m_ptCurStitch = para.m_pCurStitch ? POINT{para.m_pCurStitch->x, para.m_pCurStitch->y} : POINT{0, 0};
  para.m_bEditorMode01 = para.m_bEditorMode01Copy =
      m_StitchEditor.m_nScrollMode == 0 || m_StitchEditor.m_nScrollMode == 1;
  para.m_bMarkedOutline = 1;
  std::fill(para.m_nPassInts, para.m_nPassInts + 5, 0);
  tagOUTPUTTAPE_PARA& out = doc->m_OutputPara;
  RefreshOutputPara(out);
  para.m_pOutputPara = &out;
  para.m_bTargetHasCode10 = CStitchPos(POS_FUNCTION, 10).IsUnsupportedByTarget(&out) ? 0 : 1;
  para.m_bTargetGroup = IsJumpRunFormat(out.nc.nDataFormat);
  std::fill(std::begin(para.m_nTargetInts), std::end(para.m_nTargetInts), 0);
  POINT* frame = out.quilting.ptFrameRef;
  if (!(out.nc.nType == MACHINE_QUILTING && doc->GetFirstRefPoint(out, frame[0]) &&
        doc->GetSecondRefPoint(out, frame[1]))) {
    frame[0] = frame[1] = POINT{0, 0};
  }

  if (m_bPageDraw) {
    const RECT fitted = m_bOwnPage[0] && m_bOwnPage[1] ? m_rcOwnPage : doc->m_rcDrawing;
    m_Xform.m_dNum = ctx.m_xform.m_dNum = GetTenthMMFactor(m_dPageMM) * m_dPageFactor;
    const double scale = ctx.m_xform.m_dNum / ctx.m_xform.m_dDen;
    const POINT offset{RoundToInt(m_ptPageOrigin.x - m_ptPageCorrection.x - fitted.left * scale),
                       RoundToInt(m_ptPageOrigin.y - m_ptPageCorrection.y - fitted.top * scale)};
    m_Xform.m_ptOffset = ctx.m_xform.m_ptOffset = offset;
    ctx.m_rcClient = RECT{0, 0, 0, 0};
    para.m_nDrawStates[2] = m_nPageFlags[0];
    para.m_nDrawFlags[1] = m_nPageFlags[1];
    para.m_nDrawFlags[2] = m_nPageFlags[2];
    para.m_bShowFlags[0] = m_nPageFlags[3];
  }

  ctx.m_rcClientDesign = RECT{0, 0, 0, 0};
  if (!::IsRectEmpty(&ctx.m_rcClient)) {
    ctx.m_rcClientDesign = ctx.m_rcClient;
    MapRectToDesign(ctx.m_rcClientDesign, ctx.m_xform);
  }
  if (ctx.m_bClip) {
    ctx.m_rcClipDesign = ctx.m_rcClip;
    MapRectToDesign(ctx.m_rcClipDesign, ctx.m_xform);
  }

  const tagVIEW_XFORM& xf = ctx.m_xform;
  SetMarkSize(m_StitchPointSize, xf, para.m_nStitchPtPx, para.m_nStitchPtUnits);
  para.m_nStitchPt23Px = RoundToInt(ScaleLengthToDevice(m_StitchPointSize, xf) * 2.0 / 3.0);
  para.m_nStitchPt23Units = RoundToInt(m_StitchPointSize * 2.0 / 3.0);
  SetMarkSize(m_CodeSPointSize, xf, para.m_nCodePtPx, para.m_nCodePtUnits);
  SetMarkSize(m_EmbStartSPointSize, xf, para.m_nStartPtPx, para.m_nStartPtUnits);
  para.m_nCurStitchPx = GetCurStitchMarkSize(xf);
  para.m_nCurStitchUnits = RoundToInt(ScaleLengthToDesign(para.m_nCurStitchPx, xf));
  for (int i = 0; i < kSequinSizes; ++i) {
    const tagSEQUIN_DIAMETERS& sizes = g_SequinSizePara.sizes[i];
    tagSEQUIN_MARK& mark = para.m_sequin[i];
    SetMarkSize(sizes.dOuter, xf, mark.nOuterPx, mark.nOuterUnits);
    SetMarkSize(sizes.dInner, xf, mark.nInnerPx, mark.nInnerUnits);
  }

  if (out.nc.nType == MACHINE_SCHIFFLI) {
    tagDOZA_SCHIFFLI& schiffli = out.schiffli;
    para.m_nNeedlePos = para.m_nNeedlePos2 = schiffli.nStartConeNo;
    // The 16 borer positions, i x 4/15 mm apart, divided by the square root of 2.
    for (int i = 0; i < kBorerPositions; ++i) {
      const double offset = i * 4 / g_dInternalUnitMM / 15.0 / std::sqrt(2.0);
      para.m_nNeedleOffsetPx[i] = RoundToInt(ScaleLengthToDevice(offset, xf));
    }
    if (!bPrinting) {
      schiffli.nRunInts[SCHIFFLI_BORER_NO] = schiffli.nStartConeNo;
      schiffli.nRunInts[SCHIFFLI_BORER_IN] = 0;
    }
  }
  para.m_bSatinOutline2 = 0;

  // The realistic display, unless the page asks for none.
  if (para.m_nDrawStates[3] && !para.m_nDrawStates[2]) {
    C3DStitch& renderer = Get3DStitch();
    renderer.SetBright(g_nSimBrightness * 5 + 50);
    renderer.SetContrast(g_nSimContrast * 5 + 50);
    renderer.SetLightAngle(g_nSimLightAngle);
    renderer.SetThreadWidthDC(g_dSimThreadWidth * xf.m_dNum);
    renderer.SetExtraPixel(RoundToInt(g_dSimThreadWidth));
    renderer.SetColorList(doc->m_crColorIndex, kDocColors);
    renderer.SetMaxStep(kRendererMaxStep);
    renderer.SetCurNeedle(-1);
  }

  BuildNeedleGuides(ctx);
}

}  // namespace plintor
