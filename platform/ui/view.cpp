#include "platform/ui/view.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/sys/system_info.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/print_dialogs.h"

// ---- CView ----

PLAT_IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);  // may close the document
}

void CView::OnDraw(CDC*) {}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL activate, CView*, CView*) {
  if (activate && m_hWnd && IsTopParentActive()) SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

void CView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  // A print job that does not know its length stops after the first page unless the view says otherwise.
  if (info && dc && info->GetMaxPage() == 0xFFFF) info->m_bContinuePrinting = info->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo*) { return TRUE; }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  if (!info) return FALSE;
  CPrintDialog& dialog = *info->m_pPD;
  dialog.m_pd.nFromPage = WORD(info->GetMinPage());
  dialog.m_pd.nToPage = WORD(info->GetMaxPage());
  if (info->m_bPreview || info->m_bDirect) {
    if (!dialog.GetPrinterDC() && !dialog.GetDefaults()) return FALSE;
    if (!dialog.GetPrinterDC()) dialog.CreatePrinterDC();
    return TRUE;
  }
  dialog.m_pd.hwndOwner = m_hWnd;
  return dialog.DoModal() == IDOK;
}

// ---- CPrintInfo ----

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {
  m_pPD->m_pd.nMinPage = 1;
  m_pPD->m_pd.nMaxPage = 0xFFFF;
  m_pPD->m_pd.nFromPage = 1;
  m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

void CPrintInfo::SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = WORD(page); }
void CPrintInfo::SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = WORD(page); }
UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }
UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
UINT CPrintInfo::GetFromPage() const { return m_pPD->m_pd.nFromPage; }
UINT CPrintInfo::GetToPage() const { return m_pPD->m_pd.nToPage; }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::PostNcDestroy() {
  if (m_bAutoDelete) delete this;
}

int CView::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // A view made by a frame for a document joins the document's views.
  auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  CWnd::OnDestroy();
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

BOOL CView::IsTopParentActive() const {
  CWnd* top = GetTopLevelParent();
  return top && top->m_hWnd == plat::ActiveWindow();
}

// ---- CScrollView ----

namespace {

constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;

// Logical units of a mapping mode as pixels of the screen (sizes, so no sign).
CSize ToDevice(int mapMode, SIZE size) {
  CDC dc;
  dc.SetMapMode(mapMode);
  dc.LPtoDP(&size);
  return CSize(std::abs(size.cx), std::abs(size.cy));
}

}  // namespace

PLAT_IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
  ON_WM_SIZE()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  // Isotropic and anisotropic mappings have no fixed scale to scroll by.
  if (mapMode < MM_TEXT || mapMode > MM_TWIPS || total.cx < 0 || total.cy < 0) throw CInvalidArgException();
  m_nMapMode = mapMode;
  m_totalLog = total;
  m_totalDev = ToDevice(mapMode, total);
  m_pageDev = ToDevice(mapMode, page);
  m_lineDev = ToDevice(mapMode, line);
  if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
  if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
  if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
  if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
  if (m_hWnd) {
    UpdateBars();
    Invalidate(TRUE);
  }
}

CPoint CScrollView::GetDeviceScrollPosition() const { return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)); }

CPoint CScrollView::GetScrollPosition() const {
  CPoint point = GetDeviceScrollPosition();
  if (m_nMapMode > MM_TEXT) {
    CDC dc;
    dc.SetMapMode(m_nMapMode);
    dc.DPtoLP(&point);
  }
  return point;
}

void CScrollView::ScrollToPosition(POINT point) {
  if (m_nMapMode > MM_TEXT) {
    CDC dc;
    dc.SetMapMode(m_nMapMode);
    dc.LPtoDP(&point);
  }
  ScrollToDevicePosition(point);
}

void CScrollView::ScrollToDevicePosition(POINT point) {
  const CPoint old = GetDeviceScrollPosition();
  SetScrollPos(SB_HORZ, point.x);
  SetScrollPos(SB_VERT, point.y);
  const CPoint now = GetDeviceScrollPosition();
  if (now != old) ScrollWindow(old.x - now.x, old.y - now.y);
}

void CScrollView::GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const {
  mapMode = m_nMapMode;
  total = m_totalDev;
  page = m_pageDev;
  line = m_lineDev;
}

void CScrollView::FillOutsideRect(CDC* dc, CBrush* brush) {
  if (!dc || !brush) return;
  CRect client;
  GetClientRect(&client);
  CRect right(m_totalDev.cx, 0, client.right, client.bottom);  // the strip beside the area
  if (!right.IsRectEmpty()) dc->FillRect(&right, brush);
  CRect below(0, m_totalDev.cy, std::min(int(m_totalDev.cx), int(client.right)), client.bottom);
  if (!below.IsRectEmpty()) dc->FillRect(&below, brush);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  if (!dc) return;
  if (m_nMapMode > 0) dc->SetMapMode(m_nMapMode);
  CPoint origin(0, 0);  // paper shows the area from its origin
  if (!dc->IsPrinting()) {
    origin = -GetDeviceScrollPosition();
    if (m_bCenter) {
      CRect client;
      GetClientRect(&client);
      if (m_totalDev.cx < client.Width()) origin.x = (client.Width() - m_totalDev.cx) / 2;
      if (m_totalDev.cy < client.Height()) origin.y = (client.Height() - m_totalDev.cy) / 2;
    }
  }
  dc->SetViewportOrg(origin);
  CView::OnPrepareDC(dc, info);
}

bool CScrollView::HasBar(int bar) const {
  return m_hWnd && (m_hWnd->style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) && m_hWnd->scroll[bar].Enabled();
}

void CScrollView::UpdateBars() {
  // Showing or hiding a bar resizes the client area, which comes back here through WM_SIZE.
  if (!m_hWnd || m_nMapMode == 0 || m_bInsideUpdate) return;
  m_bInsideUpdate = TRUE;
  struct Unlock {
    BOOL& flag;
    ~Unlock() { flag = FALSE; }
  } unlock{m_bInsideUpdate};

  // The client area without the bars shown now, and what a bar takes of it.
  CRect client;
  GetClientRect(&client);
  const CSize bar(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
  CSize size(client.Width(), client.Height());
  if (m_hWnd->style & WS_VSCROLL) size.cx += bar.cx;
  if (m_hWnd->style & WS_HSCROLL) size.cy += bar.cy;
  if (size.cx <= bar.cx || size.cy <= bar.cy) {
    // No room for bars (a window of almost no size): none shows.
    if (client.right > 0 && client.bottom > 0) EnableScrollBarCtrl(SB_BOTH, FALSE);
    return;
  }

  // A bar is needed where the area is larger than the window; one bar may make the other needed.
  CSize range = m_totalDev - size;
  CPoint move = GetDeviceScrollPosition();
  bool needH = range.cx > 0;
  if (!needH)
    move.x = 0;
  else
    range.cy += bar.cy;
  const bool needV = range.cy > 0;
  if (!needV)
    move.y = 0;
  else
    range.cx += bar.cx;
  if (needV && !needH && range.cx > 0) {
    needH = true;
    range.cy += bar.cy;
  }
  if (range.cx > 0 && move.x >= range.cx) move.x = range.cx;
  if (range.cy > 0 && move.y >= range.cy) move.y = range.cy;
  if (needH) size.cy -= bar.cy;
  if (needV) size.cx -= bar.cx;

  ScrollToDevicePosition(move);
  SCROLLINFO info;
  info.fMask = SIF_PAGE | SIF_RANGE;
  info.nMin = 0;
  EnableScrollBarCtrl(SB_HORZ, needH);
  if (needH) {
    info.nPage = UINT(size.cx);
    info.nMax = m_totalDev.cx - 1;
    SetScrollInfo(SB_HORZ, &info, TRUE);
  }
  EnableScrollBarCtrl(SB_VERT, needV);
  if (needV) {
    info.nPage = UINT(size.cy);
    info.nMax = m_totalDev.cy - 1;
    SetScrollInfo(SB_VERT, &info, TRUE);
  }
}

BOOL CScrollView::OnScroll(UINT scrollCode, UINT pos, BOOL doScroll) {
  // The thumb's position travels in 16 bits; the bar's track position has all of it.
  auto thumb = [&](int bar) {
    const int track = m_hWnd ? m_hWnd->scroll[bar].trackPos : 0;
    return (UINT(track) & 0xFFFF) == (pos & 0xFFFF) ? track : int(pos);
  };
  auto target = [&](int bar, UINT code, int current, int line, int page) {
    switch (code) {
      case SB_TOP: return 0;
      case SB_BOTTOM: return INT_MAX / 2;
      case SB_LINEUP: return current - line;
      case SB_LINEDOWN: return current + line;
      case SB_PAGEUP: return current - page;
      case SB_PAGEDOWN: return current + page;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: return thumb(bar);
      default: return current;
    }
  };
  const CPoint current = GetDeviceScrollPosition();
  const int x = target(SB_HORZ, LOBYTE(scrollCode), current.x, m_lineDev.cx, m_pageDev.cx);
  const int y = target(SB_VERT, HIBYTE(scrollCode), current.y, m_lineDev.cy, m_pageDev.cy);
  const BOOL moved = OnScrollBy(CSize(x - current.x, y - current.y), doScroll);
  if (moved && doScroll) UpdateWindow();
  return moved;
}

BOOL CScrollView::OnScrollBy(CSize scroll, BOOL doScroll) {
  if (!HasBar(SB_HORZ)) scroll.cx = 0;
  if (!HasBar(SB_VERT)) scroll.cy = 0;
  const CPoint current = GetDeviceScrollPosition();
  const int x = std::clamp(current.x + scroll.cx, 0, std::max(0, GetScrollLimit(SB_HORZ)));
  const int y = std::clamp(current.y + scroll.cy, 0, std::max(0, GetScrollLimit(SB_VERT)));
  if (x == current.x && y == current.y) return FALSE;
  if (doScroll) {
    // The contents move with the position; only the uncovered strip is painted again.
    ScrollWindow(current.x - x, current.y - y);
    if (x != current.x) SetScrollPos(SB_HORZ, x);
    if (y != current.y) SetScrollPos(SB_VERT, y);
  }
  return TRUE;
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  UpdateBars();
}

void CScrollView::OnHScroll(UINT code, UINT pos, CScrollBar*) { OnScroll(MAKEWORD(BYTE(code), 0xFF), pos); }

void CScrollView::OnVScroll(UINT code, UINT pos, CScrollBar*) { OnScroll(MAKEWORD(0xFF, BYTE(code)), pos); }

BOOL CScrollView::OnMouseWheel(UINT flags, short delta, CPoint) {
  if (flags & (MK_SHIFT | MK_CONTROL)) return FALSE;
  const bool vertical = HasBar(SB_VERT);
  if (!vertical && !HasBar(SB_HORZ)) return FALSE;
  const int lines = int(-delta) * kWheelLines / kWheelDelta;
  const int line = vertical ? m_lineDev.cy : m_lineDev.cx;
  const int page = vertical ? m_pageDev.cy : m_pageDev.cx;
  const int step = std::clamp(lines * line, -page, page);
  const BOOL moved = OnScrollBy(vertical ? CSize(0, step) : CSize(step, 0), TRUE);
  if (moved) UpdateWindow();
  return moved;
}
