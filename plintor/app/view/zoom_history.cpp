// The zoom states the user has seen, for the previous-view and next-view commands, like a browser's history.
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "plintor/app/document/document.h"
#include "plintor/app/view/drawing_view.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

bool IsSameState(const ZOOMPAGE& entry, double zoom, POINT topLeft) {
  return entry.m_dZoom == zoom && entry.m_ptTopLeft.x == topLeft.x && entry.m_ptTopLeft.y == topLeft.y;
}

// Removes the entries from 0-based `first` to the end.
void RemoveFrom(CList<ZOOMPAGE>& list, INT_PTR first) {
  while (list.GetCount() > first) list.RemoveTail();
}

}  // namespace

void CDrawingView::EnableZoomHistory(int enable) { m_bZoomHistoryOn = enable; }

void CDrawingView::ClearZoomHistory() {
  m_ZoomPages.RemoveAll();
  m_nZoomPage = 0;
}

void CDrawingView::TrimZoomHistory() {
  while (m_nZoomPage > g_nMaxZoomPrevLevel + 1 && !m_ZoomPages.IsEmpty() && m_nZoomPage > 0) {
    m_ZoomPages.RemoveHead();
    --m_nZoomPage;
  }
}

void CDrawingView::TrimOrClearZoomHistory() {
  if (g_nMaxZoomPrevLevel > 0) {
    TrimZoomHistory();
  } else {
    ClearZoomHistory();
  }
}

int CDrawingView::RecordZoomPage(const tagDRAW_CONTEXT* ctx) {
  if (g_nMaxZoomPrevLevel < 1 || !m_bZoomHistoryOn || !ctx || ctx->m_bPageDraw || m_nLayoutState != 2 || !m_pDrawingDoc)
    return 0;
  // While a mouse tool drags, the view only passes through states.
  const CWnd* capture = CWnd::GetCapture();
  if (capture && (capture == this || capture == AfxGetMainWnd())) return 0;

  const double zoom = ctx->m_xform.m_dNum;
  const POINT topLeft{ctx->m_rcClientDesign.left, ctx->m_rcClientDesign.top};
  if (m_ZoomPages.IsEmpty() || m_nZoomPage <= 0) {
    ClearZoomHistory();
  } else {
    if (m_nZoomPage > m_ZoomPages.GetCount()) m_nZoomPage = int(m_ZoomPages.GetCount());
    POSITION pos = m_ZoomPages.FindIndex(m_nZoomPage - 1);
    if (IsSameState(m_ZoomPages.GetNext(pos), zoom, topLeft)) return 0;
    // Going a new way drops what lay ahead; when the next state is this one, the current one goes as well.
    const bool nextIsNew = pos && IsSameState(m_ZoomPages.GetAt(pos), zoom, topLeft);
    RemoveFrom(m_ZoomPages, nextIsNew ? m_nZoomPage - 1 : m_nZoomPage);
  }
  m_ZoomPages.AddTail(ZOOMPAGE{m_pDrawingDoc->m_PageSize, topLeft, zoom});
  m_nZoomPage = int(m_ZoomPages.GetCount());
  TrimZoomHistory();
  return 1;
}

int CDrawingView::RecordCurrentZoom() {
  CClientDC dc(this);
  tagDRAW_CONTEXT ctx;
  PrepareDrawContext(ctx, &dc, 1, 0);
  return RecordZoomPage(&ctx);
}

int CDrawingView::ZoomPrevious(int bQueryOnly) {
  if (m_ZoomPages.IsEmpty() || m_nZoomPage < 2) return 0;
  if (bQueryOnly) return 1;
  if (m_nZoomPage > m_ZoomPages.GetCount()) m_nZoomPage = int(m_ZoomPages.GetCount());
  const ZOOMPAGE entry = m_ZoomPages.GetAt(m_ZoomPages.FindIndex(m_nZoomPage - 2));
  if (ApplyZoomPage(&entry, 1)) {
    --m_nZoomPage;
    return 1;
  }
  // A state that can no longer be shown goes, with everything before it.
  for (int i = 0; i < m_nZoomPage - 1; ++i) m_ZoomPages.RemoveHead();
  m_nZoomPage = 0;
  return 0;
}

int CDrawingView::ZoomNext(int bQueryOnly) {
  if (m_ZoomPages.IsEmpty() || m_nZoomPage >= m_ZoomPages.GetCount()) return 0;
  if (bQueryOnly) return 1;
  if (m_nZoomPage < 0) m_nZoomPage = 0;
  const ZOOMPAGE entry = m_ZoomPages.GetAt(m_ZoomPages.FindIndex(m_nZoomPage));
  if (ApplyZoomPage(&entry, 1)) {
    ++m_nZoomPage;
    TrimZoomHistory();
    return 1;
  }
  // A state that can no longer be shown goes, with everything after it.
  RemoveFrom(m_ZoomPages, m_nZoomPage);
  m_nZoomPage = int(m_ZoomPages.GetCount());
  return 0;
}

}  // namespace plintor
