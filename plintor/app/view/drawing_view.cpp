#include "plintor/app/view/drawing_view.h"

#include "plintor/app/document/document.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/view_xform.h"

namespace plintor {

int g_nSimBrightness = 0;
int g_nSimContrast = 0;
int g_nSimLightAngle = 0;
double g_dSimThreadWidth = 1.0;
int g_nSlowSpeed = 50;

BEGIN_MESSAGE_MAP(CDrawingView, CScrollView)
ON_COMMAND(ID_VIEW_ZOOM_PREVIOUS, OnViewZoomPrevious)
ON_COMMAND(ID_VIEW_ZOOM_NEXT, OnViewZoomNext)
ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_PREVIOUS, OnUpdateViewZoomPrevious)
ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_NEXT, OnUpdateViewZoomNext)
END_MESSAGE_MAP()

CDrawingView::CDrawingView(CMainFrame* frame, CDrawingDoc* doc) : m_pFrame(frame), m_pDrawingDoc(doc) {
  if (frame) {
    m_pWorkBuf = frame->m_pWorkBuf;
    m_nWorkBufSize = int(frame->m_nWorkBufLen);
    m_bWorkBufReady = frame->m_bWorkBufAlloc;
  }
  InitDrawPara(m_DrawPara, frame ? frame->m_pNeedleColors : nullptr, frame ? frame->m_pNeedlePens : nullptr);
  ResetKindFilter();
  ResetDrawSettings();
  EnableZoomHistory(0);
  ClearZoomHistory();
}

CDrawingView::~CDrawingView() = default;

void CDrawingView::ResetDrawPara() {
  if (g_bLibraryBuild) return;
  InitDrawPara(m_DrawPara, m_pFrame ? m_pFrame->m_pNeedleColors : nullptr,
               m_pFrame ? m_pFrame->m_pNeedlePens : nullptr);
}

void CDrawingView::ResetKindFilter() {
  InitKindFilter(m_ObjDisplay, DRAW_ALL, nullptr, -1, -1);
  SetFilterViewFlags();
}

void CDrawingView::SetFilterViewFlags() {
  m_ObjDisplay.m_bShow[KF_DISPLAY] = m_nDisplayFlag;
  m_ObjDisplay.m_bShow[KF_IMAGE_BACKGROUND] = g_SysParaGraph.bBackgroundImage;
  m_ObjDisplay.m_bShow[KF_OLE_BACKGROUND] = g_SysParaGraph.bBackgroundOLE;
}

void CDrawingView::ResetDrawSettings() {
  // Detached, the reset changes no record: only the filter's three view flags are set again.
  m_DrawSettings.m_pDrawPara = nullptr;
  m_DrawSettings.m_pKindFilter = nullptr;
  SetDrawSettings(m_DrawSettings, DRAW_ALL, nullptr, -1, -1, nullptr, nullptr);
  SetFilterViewFlags();
  m_DrawSettings.m_pDrawPara = &m_DrawPara;
  m_DrawSettings.m_pKindFilter = &m_ObjDisplay;
}

void CDrawingView::InitObjectHit(tagOBJ_HIT& hit, int value) {
  hit.m_nMode = m_nHitObjectMode;
  hit.m_nValue = value;
  hit.m_nFlag = 1;
  GetMappingRecord(hit.m_xform);
  hit.m_target.m_hit.m_nMode = 1;
  InitShapeHitRecord(hit.m_target.m_hit, &hit.m_xform);
  InitShapeHitTarget(hit.m_target, nullptr);
}

void CDrawingView::InitStitchHit(tagSTITCH_HIT& hit) {
  hit.m_nMode = m_nHitStitchPointMode;
  hit.m_nFlag = 1;
  GetMappingRecord(hit.m_xform);
  hit.m_dPointSize = m_StitchPointSize;
  hit.m_nHitW2 = m_nStitchPointHitW2;
  hit.m_dHitW2 = ScaleLengthToDesign(m_nStitchPointHitW2, hit.m_xform);
  hit.m_nIndex = -1;
  hit.m_dDistance = -1.0;
  hit.m_nIndex2 = -1;
}

CPoint CDrawingView::GetViewScrollPos() const { return g_bLibraryBuild ? CPoint(0, 0) : GetDeviceScrollPosition(); }

CRect CDrawingView::GetClientArea() const {
  CRect client(0, 0, 0, 0);
  GetClientRect(&client);
  return client;
}

// ---- commands ----------------------------------------------------------------------------------------------------

// The steps repaint with recording off, so that stepping through the history records nothing.
void CDrawingView::OnViewZoomPrevious() {
  EnableZoomHistory(0);
  ZoomPrevious(0);
  EnableZoomHistory(1);
}

void CDrawingView::OnViewZoomNext() {
  EnableZoomHistory(0);
  ZoomNext(0);
  EnableZoomHistory(1);
}

void CDrawingView::OnUpdateViewZoomPrevious(CCmdUI* cmdUI) { cmdUI->Enable(ZoomPrevious(1)); }

void CDrawingView::OnUpdateViewZoomNext(CCmdUI* cmdUI) { cmdUI->Enable(ZoomNext(1)); }

}  // namespace plintor
